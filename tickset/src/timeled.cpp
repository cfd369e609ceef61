#include "tickset/timeled.h"

#include "bagvalues.h"
#include "captionrender.h"
#include "dividervalues.h"
#include "grouparrangement.h"
#include "grouplengths.h"
#include "int16.h"
#include "separatordot.h"
#include "tickset/propertybag.h"

#include "ledcolor.h"
#include "numberled.h"
#include "twips.h"

#include <QPainter>

#include <optional>
#include <stdexcept>

namespace Tickset {

namespace {

constexpr int MinSize = 9;
constexpr double DotPerSize = 2.5;

// What a newly placed display holds, and what a layout without a key gives.
constexpr int DefaultBackColor = 0;
constexpr int DefaultLitColor = 33023;
constexpr int DefaultSeparatorColor = 0xFFFFFF;
constexpr int DefaultDigitRatio = Size_H7_W4;
constexpr int DefaultLEDType = Lumiseg;
constexpr int DefaultPadding = 90;
constexpr bool DefaultShowSeparators = true;
constexpr int DefaultSize = 45;
constexpr float DefaultCaption = 0.0f;
const QString DefaultGroupLengths = QStringLiteral("2,2");
const QString DefaultGroupDividers = QStringLiteral("60,1");

constexpr int Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr int Int32Max = std::numeric_limits<std::int32_t>::max();

void CheckInteger(int twips) {
    if (twips > Int16Max || twips < Int16Min) throw std::overflow_error("value exceeds 16 bits");
}

QSizeF PixelsToTwipsSize(QSize pixels) {
    return QSizeF(PixelsToTwips(pixels.width()), PixelsToTwips(pixels.height()));
}

} // namespace

// A layout change in the making: the values ArrangeGroups reads, and what every group is told.
struct TimeLED::LayoutChange {
    int PaddingH = 0;
    int PaddingV = 0;
    int PaddingD = 0;
    int Size = 0;
    QSizeF Dot;
    QList<int> Maxes;
    std::optional<int> GroupSize;
    std::optional<int> PaddingI;
    std::optional<int> LEDType;
    std::optional<int> DigitRatio;

    void ApplyTo(NumberLED& group) const {
        if (LEDType) group.setLEDType(*LEDType);
        if (DigitRatio) group.setDigitRatio(*DigitRatio);
        if (PaddingI) group.setPaddingI(*PaddingI);
        if (GroupSize) group.setSize(*GroupSize);
    }
};

TimeLED::TimeLED(QWidget* parent) : ControlSurface(parent), m_probe(std::make_unique<NumberLED>()) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_dotTwips = QSizeF(DotPerSize * DefaultSize, DotPerSize * DefaultSize);
    m_groups.append(NewGroup(0));
    m_pairs.append(NewPair(0));

    // A new display is set up in this order, some values through their property and some
    // only stored, as a layout read with no keys at all.
    ApplyBackColor(DefaultBackColor);
    ApplyLitColor(DefaultLitColor);
    m_separatorColor = DefaultSeparatorColor;
    ApplyDigitRatio(DefaultDigitRatio);
    ApplyLEDType(DefaultLEDType);
    m_paddingH = DefaultPadding;
    m_paddingV = DefaultPadding;
    ApplyPaddingI(DefaultPadding);
    m_paddingD = DefaultPadding;
    m_showSeparators = DefaultShowSeparators;
    m_size = DefaultSize;
    ApplyGroupLengths(DefaultGroupLengths);
    ApplyGroupDividers(DefaultGroupDividers);
    ApplySize(DefaultSize);
    ApplyCaption(DefaultCaption);
}

TimeLED::~TimeLED() = default;

// ---- groups and separator pairs

NumberLED* TimeLED::NewGroup(int index) {
    auto* group = new NumberLED(this);
    group->setObjectName(QStringLiteral("pledNumber"));
    group->setIndex(index);
    group->hide();
    if (!m_groups.isEmpty()) {
        // A new group starts with the settings of group 0.
        const NumberLED& first = *m_groups[0];
        group->setMax(first.Max());
        group->setLeadingZeros(first.LeadingZeros());
        group->setValueKind(first.ValueKind());
        group->setDecimals(first.Decimals());
        group->setLitColor(first.LitColor());
        group->setBackColor(first.BackColor());
        group->setLEDType(first.LEDType());
        group->setDigitRatio(first.DigitRatio());
        group->setPaddingI(first.PaddingI());
        group->setSize(first.Size());
        group->setValue(first.Value());
    }
    // The host hears a group's events as the display's own; which group it was stays inside.
    connect(group, &NumberLED::Click, this, [this](int) { emit Click(); });
    connect(group, &NumberLED::DblClick, this, [this](int) { emit DblClick(); });
    connect(group, &NumberLED::KeyDown, this,
            [this](int, int keyCode, int shift) { emit KeyDown(keyCode, shift); });
    connect(group, &NumberLED::KeyPress, this,
            [this](int, int keyAscii) { emit KeyPress(keyAscii); });
    connect(group, &NumberLED::KeyUp, this,
            [this](int, int keyCode, int shift) { emit KeyUp(keyCode, shift); });
    connect(group, &NumberLED::MouseDown, this,
            [this](int, int button, int shift, float x, float y) {
                emit MouseDown(button, shift, x, y);
            });
    connect(group, &NumberLED::MouseMove, this,
            [this](int, int button, int shift, float x, float y) {
                emit MouseMove(button, shift, x, y);
            });
    connect(group, &NumberLED::MouseUp, this, [this](int, int button, int shift, float x, float y) {
        emit MouseUp(button, shift, x, y);
    });
    return group;
}

void TimeLED::DropGroup(NumberLED* group) {
    // The group may be the one whose event is being handled, so it goes once that is over.
    disconnect(group, nullptr, this, nullptr);
    group->hide();
    group->setParent(nullptr);
    group->deleteLater();
}

TimeLED::Pair TimeLED::NewPair(int index) {
    Pair pair{new SeparatorDot(QStringLiteral("shpTop"), index, this),
              new SeparatorDot(QStringLiteral("shpBottom"), index, this)};
    for (SeparatorDot* dot : {pair.Top, pair.Bottom}) {
        dot->setFillColor(m_backColor);
        dot->SetTwipsRect(QRectF(QPointF(0, 0), m_dotTwips));
        dot->show();
    }
    return pair;
}

void TimeLED::DropPair(const Pair& pair) {
    delete pair.Top;
    delete pair.Bottom;
}

// ---- layout

TimeLED::LayoutChange TimeLED::CurrentLayout() const {
    LayoutChange change;
    change.PaddingH = m_paddingH;
    change.PaddingV = m_paddingV;
    change.PaddingD = m_paddingD;
    change.Size = m_size;
    change.Dot = m_dotTwips;
    for (const NumberLED* group : m_groups)
        change.Maxes.append(group->Max());
    return change;
}

Arrangement TimeLED::Plan(const LayoutChange& change) const {
    // The probe is set up as group 0 with the change applied, so it measures what a group will
    // measure once the change is made, without touching one.
    NumberLED& probe = *m_probe;
    const NumberLED& first = *m_groups[0];
    probe.setLEDType(first.LEDType());
    probe.setDigitRatio(first.DigitRatio());
    probe.setPaddingI(first.PaddingI());
    probe.setSize(first.Size());
    change.ApplyTo(probe);

    ArrangementInput input;
    input.PaddingH = change.PaddingH;
    input.PaddingV = change.PaddingV;
    input.PaddingD = change.PaddingD;
    input.Size = change.Size;
    input.Dot = change.Dot;
    for (int max : change.Maxes) {
        probe.setMax(max);
        input.Groups.append(PixelsToTwipsSize(probe.sizeHint()));
    }
    return ArrangeGroups(input);
}

void TimeLED::Place(const Arrangement& arrangement) {
    m_groupTwips = arrangement.Groups;
    for (qsizetype i = 0; i < m_groups.size(); ++i) {
        const QPointF at = arrangement.Groups[i];
        m_groups[i]->move(TwipsToPixels(at.x()), TwipsToPixels(at.y()));
        m_groups[i]->show();
    }
    for (qsizetype k = 0; k < m_pairs.size(); ++k) {
        const Pair& pair = m_pairs[k];
        for (SeparatorDot* dot : {pair.Top, pair.Bottom}) {
            const QPointF at =
                k < arrangement.Pairs.size()
                    ? (dot == pair.Top ? arrangement.Pairs[k].Top : arrangement.Pairs[k].Bottom)
                    : dot->TwipsRect().topLeft();
            dot->SetTwipsRect(QRectF(at, m_dotTwips));
        }
    }
    // With a single group pair 0 has no gap to stand in.
    const bool gap = m_groups.size() > 1;
    m_pairs[0].Top->setVisible(gap);
    m_pairs[0].Bottom->setVisible(gap);

    m_twipsWidth = arrangement.Width;
    m_twipsHeight = arrangement.Height;
    const QSize pixels(TwipsToPixels(m_twipsWidth), TwipsToPixels(m_twipsHeight));
    if (pixels != size()) {
        resize(pixels);
        updateGeometry();
    }
    m_layoutStale = false;
}

QPointF TimeLED::GroupTwipsPosition(int index) const {
    if (index < 0 || index >= m_groupTwips.size()) return {};
    return m_groupTwips[index];
}

QSize TimeLED::sizeHint() const {
    return QSize(TwipsToPixels(m_twipsWidth), TwipsToPixels(m_twipsHeight));
}

// ---- rendering

CaptionPicture TimeLED::Picture(float caption, int backColor, int separatorColor, bool show) const {
    CaptionInput input;
    input.Caption = caption;
    input.Dividers = m_dividerValues;
    for (const NumberLED* group : m_groups)
        input.ShownValues.append(group->Value());
    input.ShowSeparators = show;
    input.BackColor = backColor;
    input.SeparatorColor = separatorColor;
    return RenderCaption(input);
}

void TimeLED::Show(const CaptionPicture& picture) {
    for (qsizetype i = 0; i < picture.Groups.size() && i < m_groups.size(); ++i) {
        if (!picture.Groups[i]) continue;
        const GroupShow& show = *picture.Groups[i];
        NumberLED& group = *m_groups[i];
        if (show.ValueKind == 1) {
            group.setLeadingZeros(show.LeadingZeros);
            group.setValueKind(1);
        } else {
            group.setValueKind(0);
            group.setLeadingZeros(false);
            group.setDecimals(show.Decimals);
        }
        group.setValue(show.Value);
    }
    for (qsizetype k = 0; k < picture.Pairs.size() && k < m_pairs.size(); ++k) {
        if (!picture.Pairs[k]) continue;
        m_pairs[k].Top->setFillColor(picture.Pairs[k]->Top);
        m_pairs[k].Bottom->setFillColor(picture.Pairs[k]->Bottom);
    }
    m_pictureStale = false;
}

void TimeLED::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), FromBgr(m_backColor));
}

// ---- properties

void TimeLED::EmitIfChanged(int before, int after, void (TimeLED::*signal)(int)) {
    if (before != after) emit(this->*signal)(after);
}

void TimeLED::ApplyPadding(int LayoutChange::*field, int TimeLED::*member, int twips) {
    if (twips < 0) return;
    CheckInteger(twips);
    LayoutChange change = CurrentLayout();
    change.*field = twips;
    const Arrangement arrangement = Plan(change);
    this->*member = twips;
    Place(arrangement);
}

void TimeLED::setPaddingD(int twips) {
    if (twips == m_paddingD && !m_layoutStale) return;
    const int before = m_paddingD;
    ApplyPadding(&LayoutChange::PaddingD, &TimeLED::m_paddingD, twips);
    EmitIfChanged(before, m_paddingD, &TimeLED::PaddingDChanged);
}

void TimeLED::setPaddingH(int twips) {
    if (twips == m_paddingH && !m_layoutStale) return;
    const int before = m_paddingH;
    ApplyPadding(&LayoutChange::PaddingH, &TimeLED::m_paddingH, twips);
    EmitIfChanged(before, m_paddingH, &TimeLED::PaddingHChanged);
}

void TimeLED::setPaddingV(int twips) {
    if (twips == m_paddingV && !m_layoutStale) return;
    const int before = m_paddingV;
    ApplyPadding(&LayoutChange::PaddingV, &TimeLED::m_paddingV, twips);
    EmitIfChanged(before, m_paddingV, &TimeLED::PaddingVChanged);
}

void TimeLED::ApplyPaddingI(int twips) {
    if (twips < 0) return;
    CheckInteger(twips);
    LayoutChange change = CurrentLayout();
    change.PaddingI = twips;
    const Arrangement arrangement = Plan(change);
    m_paddingI = twips;
    for (NumberLED* group : m_groups)
        change.ApplyTo(*group);
    Place(arrangement);
}

void TimeLED::setPaddingI(int twips) {
    if (twips == m_paddingI && !m_layoutStale) return;
    const int before = m_paddingI;
    ApplyPaddingI(twips);
    EmitIfChanged(before, m_paddingI, &TimeLED::PaddingIChanged);
}

void TimeLED::ApplySize(int size) {
    if (size < MinSize) return;
    CheckInteger(size);
    LayoutChange change = CurrentLayout();
    change.Size = size;
    change.GroupSize = size;
    change.Dot = QSizeF(DotPerSize * size, DotPerSize * size);
    const Arrangement arrangement = Plan(change);
    m_size = size;
    m_dotTwips = change.Dot;
    for (NumberLED* group : m_groups)
        change.ApplyTo(*group);
    Place(arrangement);
}

void TimeLED::setSize(int size) {
    if (size == m_size && !m_layoutStale) return;
    const int before = m_size;
    ApplySize(size);
    EmitIfChanged(before, m_size, &TimeLED::SizeChanged);
}

// A group's width follows its digit style, so the groups are placed again at once.
void TimeLED::ApplyLEDType(int type) {
    LayoutChange change = CurrentLayout();
    change.LEDType = type;
    const Arrangement arrangement = Plan(change);
    m_ledType = type;
    for (NumberLED* group : m_groups)
        change.ApplyTo(*group);
    Place(arrangement);
}

void TimeLED::setLEDType(int type) {
    if (type == m_ledType && !m_layoutStale) return;
    const int before = m_ledType;
    ApplyLEDType(type);
    EmitIfChanged(before, m_ledType, &TimeLED::LEDTypeChanged);
}

void TimeLED::ApplyDigitRatio(int ratio) {
    LayoutChange change = CurrentLayout();
    change.DigitRatio = ratio;
    const Arrangement arrangement = Plan(change);
    m_digitRatio = ratio;
    for (NumberLED* group : m_groups)
        change.ApplyTo(*group);
    Place(arrangement);
}

void TimeLED::setDigitRatio(int ratio) {
    if (ratio == m_digitRatio && !m_layoutStale) return;
    const int before = m_digitRatio;
    ApplyDigitRatio(ratio);
    EmitIfChanged(before, m_digitRatio, &TimeLED::DigitRatioChanged);
}

void TimeLED::ApplyGroupLengths(const QString& lengths) {
    const QList<int> places = ParseGroupLengths(lengths);
    LayoutChange change = CurrentLayout();
    if (places.isEmpty()) {
        // Nothing usable: group 0 stays as it is and stands alone.
        change.Maxes = {m_groups[0]->Max()};
    } else {
        change.Maxes.clear();
        for (int n : places)
            change.Maxes.append(MaxForPlaces(n));
    }
    const Arrangement arrangement = Plan(change);

    m_groupLengths = lengths;
    for (qsizetype k = 0; k < places.size(); ++k) {
        if (k >= m_groups.size()) m_groups.append(NewGroup(int(k)));
        m_groups[k]->setMax(change.Maxes[k]);
        m_groups[k]->setLeadingZeros(k != 0);
    }
    while (m_groups.size() > change.Maxes.size())
        DropGroup(m_groups.takeLast());
    const qsizetype pairsWanted = std::max<qsizetype>(1, m_groups.size() - 1);
    while (m_pairs.size() < pairsWanted)
        m_pairs.append(NewPair(int(m_pairs.size())));
    while (m_pairs.size() > pairsWanted)
        DropPair(m_pairs.takeLast());
    Place(arrangement);
    // The groups now differ from what the last Caption showed.
    m_pictureStale = true;
}

void TimeLED::setGroupLengths(const QString& lengths) {
    if (lengths == m_groupLengths && !m_layoutStale) return;
    const QString before = m_groupLengths;
    ApplyGroupLengths(lengths);
    if (before != m_groupLengths) emit GroupLengthsChanged(m_groupLengths);
}

void TimeLED::ApplyGroupDividers(const QString& dividers) {
    m_groupDividers = dividers;
    m_dividerValues = ParseGroupDividers(dividers);
    m_pictureStale = true;
}

void TimeLED::setGroupDividers(const QString& dividers) {
    if (dividers == m_groupDividers) return;
    ApplyGroupDividers(dividers);
    emit GroupDividersChanged(m_groupDividers);
}

void TimeLED::ApplyCaption(float seconds) {
    const CaptionPicture picture =
        Picture(seconds, m_backColor, m_separatorColor, m_showSeparators);
    m_caption = seconds;
    Show(picture);
}

void TimeLED::setCaption(float seconds) {
    if (seconds == m_caption && !m_pictureStale) return;
    const float before = m_caption;
    ApplyCaption(seconds);
    if (!(before == m_caption)) emit CaptionChanged(m_caption);
}

void TimeLED::ApplyBackColor(int bgr) {
    const CaptionPicture picture = Picture(m_caption, bgr, m_separatorColor, m_showSeparators);
    const int before = m_backColor;
    m_backColor = bgr;
    update();
    for (NumberLED* group : m_groups)
        group->setBackColor(bgr);
    // A hidden dot stays hidden on the new background, also where no divider colours it.
    for (const Pair& pair : m_pairs)
        for (SeparatorDot* dot : {pair.Top, pair.Bottom})
            if (dot->FillColor() == before) dot->setFillColor(bgr);
    Show(picture);
}

void TimeLED::setBackColor(int bgr) {
    if (bgr == m_backColor && !m_pictureStale) return;
    const int before = m_backColor;
    ApplyBackColor(bgr);
    EmitIfChanged(before, m_backColor, &TimeLED::BackColorChanged);
}

void TimeLED::ApplyLitColor(int bgr) {
    m_litColor = bgr;
    for (NumberLED* group : m_groups)
        group->setLitColor(bgr);
}

void TimeLED::setLitColor(int bgr) {
    if (bgr == m_litColor) return;
    ApplyLitColor(bgr);
    emit LitColorChanged(m_litColor);
}

void TimeLED::ApplySeparatorColor(int bgr) {
    const CaptionPicture picture = Picture(m_caption, m_backColor, bgr, m_showSeparators);
    m_separatorColor = bgr;
    Show(picture);
}

void TimeLED::setSeparatorColor(int bgr) {
    if (bgr == m_separatorColor && !m_pictureStale) return;
    const int before = m_separatorColor;
    ApplySeparatorColor(bgr);
    EmitIfChanged(before, m_separatorColor, &TimeLED::SeparatorColorChanged);
}

void TimeLED::setShowSeparators(bool show) {
    if (show == m_showSeparators) return;
    const CaptionPicture picture = Picture(m_caption, m_backColor, m_separatorColor, show);
    m_showSeparators = show;
    Show(picture);
    emit ShowSeparatorsChanged(m_showSeparators);
}

// ---- named values

void TimeLED::ReadProperties(const PropertyBag& bag) {
    // Each value is applied on its own; one that cannot be applied leaves its property as it was.
    auto attempt = [](auto&& apply) {
        try {
            apply();
        } catch (const std::exception&) {
        }
    };
    const int oldPaddingH = m_paddingH, oldPaddingV = m_paddingV, oldPaddingD = m_paddingD,
              oldPaddingI = m_paddingI, oldSize = m_size, oldBack = m_backColor,
              oldLit = m_litColor, oldSeparator = m_separatorColor, oldType = m_ledType,
              oldRatio = m_digitRatio;
    const float oldCaption = m_caption;
    const bool oldShow = m_showSeparators;
    const QString oldLengths = m_groupLengths, oldDividers = m_groupDividers;

    const int back = BagInteger(bag, "PBackColor", DefaultBackColor, Int32Min, Int32Max);
    attempt([&] { ApplyBackColor(back); });
    ApplyLitColor(BagInteger(bag, "PLitColor", DefaultLitColor, Int32Min, Int32Max));
    m_separatorColor = BagInteger(bag, "PDotColor", DefaultSeparatorColor, Int32Min, Int32Max);
    const int ratio = BagInteger(bag, "PDigitRatio", DefaultDigitRatio, Int32Min, Int32Max);
    attempt([&] { ApplyDigitRatio(ratio); });
    const int type = BagInteger(bag, "PLEDType", DefaultLEDType, Int32Min, Int32Max);
    attempt([&] { ApplyLEDType(type); });
    // A negative padding is ignored here as it is by the property.
    if (const int h = BagInteger(bag, "PPaddingH", DefaultPadding, Int16Min, Int16Max); h >= 0)
        m_paddingH = h;
    if (const int v = BagInteger(bag, "PPaddingV", DefaultPadding, Int16Min, Int16Max); v >= 0)
        m_paddingV = v;
    m_layoutStale = true;
    const int paddingI = BagInteger(bag, "PPaddingI", DefaultPadding, Int16Min, Int16Max);
    attempt([&] { ApplyPaddingI(paddingI); });
    if (const int d = BagInteger(bag, "PPaddingD", DefaultPadding, Int16Min, Int16Max); d >= 0)
        m_paddingD = d;
    m_showSeparators = BagBoolean(bag, "PShowSeparators", DefaultShowSeparators);
    // Size is stored as read, even below 9; only applying it checks it.
    m_size = BagInteger(bag, "PSize", DefaultSize, Int16Min, Int16Max);
    m_layoutStale = true;
    m_pictureStale = true;
    const QString lengths = BagString(bag, "PGroupLengths", DefaultGroupLengths);
    attempt([&] { ApplyGroupLengths(lengths); });
    ApplyGroupDividers(BagString(bag, "PGroupDividers", DefaultGroupDividers));
    attempt([&] { ApplySize(m_size); });
    const float caption = BagSingle(bag, "PCaption", DefaultCaption);
    attempt([&] { ApplyCaption(caption); });

    if (m_layoutStale) {
        // Stored paddings or Size that no layout could follow would make every later change
        // fail; fall back to the ones on screen.
        try {
            Place(Plan(CurrentLayout()));
        } catch (const std::exception&) {
            m_paddingH = oldPaddingH;
            m_paddingV = oldPaddingV;
            m_paddingD = oldPaddingD;
            m_size = oldSize;
            attempt([&] { Place(Plan(CurrentLayout())); });
        }
    }

    EmitIfChanged(oldPaddingD, m_paddingD, &TimeLED::PaddingDChanged);
    EmitIfChanged(oldPaddingH, m_paddingH, &TimeLED::PaddingHChanged);
    EmitIfChanged(oldPaddingV, m_paddingV, &TimeLED::PaddingVChanged);
    EmitIfChanged(oldPaddingI, m_paddingI, &TimeLED::PaddingIChanged);
    EmitIfChanged(oldBack, m_backColor, &TimeLED::BackColorChanged);
    EmitIfChanged(oldLit, m_litColor, &TimeLED::LitColorChanged);
    if (!(oldCaption == m_caption)) emit CaptionChanged(m_caption);
    EmitIfChanged(oldSize, m_size, &TimeLED::SizeChanged);
    EmitIfChanged(oldType, m_ledType, &TimeLED::LEDTypeChanged);
    EmitIfChanged(oldRatio, m_digitRatio, &TimeLED::DigitRatioChanged);
    if (oldLengths != m_groupLengths) emit GroupLengthsChanged(m_groupLengths);
    if (oldDividers != m_groupDividers) emit GroupDividersChanged(m_groupDividers);
    if (oldShow != m_showSeparators) emit ShowSeparatorsChanged(m_showSeparators);
    EmitIfChanged(oldSeparator, m_separatorColor, &TimeLED::SeparatorColorChanged);
}

void TimeLED::WriteProperties(PropertyBag& bag) const {
    bag.Write("PPaddingH", m_paddingH, DefaultPadding);
    bag.Write("PPaddingV", m_paddingV, DefaultPadding);
    bag.Write("PPaddingI", m_paddingI, DefaultPadding);
    bag.Write("PPaddingD", m_paddingD, DefaultPadding);
    bag.Write("PDigitRatio", m_digitRatio, DefaultDigitRatio);
    bag.Write("PShowSeparators", m_showSeparators, DefaultShowSeparators);
    bag.Write("PLEDType", m_ledType, DefaultLEDType);
    bag.Write("PSize", m_size, DefaultSize);
    bag.Write("PLitColor", m_litColor, DefaultLitColor);
    bag.Write("PBackColor", m_backColor, DefaultBackColor);
    bag.Write("PDotColor", m_separatorColor, DefaultSeparatorColor);
    bag.Write("PCaption", m_caption, DefaultCaption);
    bag.Write("PGroupLengths", m_groupLengths, DefaultGroupLengths);
    bag.Write("PGroupDividers", m_groupDividers, DefaultGroupDividers);
}

} // namespace Tickset
