/*
 * Runs a display made of digit groups with a pair of dots between neighbours, and keeps its
 * layout, colours and shown time in step. A layout setter builds a change, measures it on a spare
 * group, stores it, then moves the real widgets; a caption, separator or background setter renders
 * a picture first, then stores and shows it. An exception while planning or rendering therefore
 * leaves the old state whole. Two stale flags mark values stored without being laid out or drawn,
 * so setters know when an unchanged value still has work to do. Signals come from the public
 * setters and from reading a property bag, after the state has changed.
 */
#include "tickset/timeled.h"

#include "dividervalues.h"
#include "grouplengths.h"
#include "int16.h"
#include "quietwrite.h"
#include "separatordot.h"
#include "ticksetlog.h"
#include "timeledprivate.h"

#include "numberled.h"
#include "twips.h"

#include <QPainter>

#include <algorithm>
#include <stdexcept>

namespace Tickset {

namespace {

constexpr int MinSize = 9;
constexpr double DotPerSize = 2.5;

// Throws rather than clips. The callers below turn away negative or too small values first, so for
// them the upper limit is the one that matters: a padding of 70000 passes the sign test and is
// stopped here, before anything is stored.
void CheckInteger(int twips) {
    if (twips > Int16Max || twips < Int16Min) throw std::overflow_error("value exceeds 16 bits");
}

QSizeF PixelsToTwipsSize(QSize pixels) {
    return QSizeF(PixelsToTwips(pixels.width()), PixelsToTwips(pixels.height()));
}

// Callers pass the member as it stands after the change, not the requested value. A refused value
// leaves the member alone, so before equals after and no signal goes out.
void EmitIfChanged(TimeLED& q, int before, int after, void (TimeLED::*signal)(int)) {
    if (before != after) emit(q.*signal)(after);
}

} // namespace

// ---- the display's state and operations

void TimeLED::Private::LayoutChange::ApplyTo(NumberLED& group) const {
    // An empty field means "leave this setting alone", while a field holding 0 is still applied.
    // The same change goes first to the probe in Plan and then to the real groups, which is what
    // makes the measured sizes match. Maxes and the outer paddings are not handled here, because
    // they differ per group or belong to the arrangement.
    if (LEDType) group.setLEDType(*LEDType);
    if (DigitRatio) group.setDigitRatio(*DigitRatio);
    if (PaddingI) group.setPaddingI(*PaddingI);
    if (GroupSize) group.setSize(*GroupSize);
}

// The owner is still under construction when this runs, so the reference is just kept, not used.
// The probe has no parent widget; the unique_ptr owns it.
TimeLED::Private::Private(TimeLED& owner)
    : q(owner), m_probe(std::make_unique<NumberLED>()),
      m_dotTwips(DotPerSize * TimeLEDDefault::Size, DotPerSize * TimeLEDDefault::Size) {}

TimeLED::Private::~Private() = default;

void TimeLED::Private::Ignored(const char* property, int value, const char* reason) const {
    qCDebug(lcTickset).nospace() << "TimeLED " << q.objectName() << ": " << property << " = "
                                 << value << " ignored: " << reason;
}

// The new group is a hidden child of the display until Place positions and shows it, so it does
// not flash up at the origin. The caller has to append it to m_groups. For the very first group
// the list is still empty and there is nothing to copy.
NumberLED* TimeLED::Private::NewGroup(int index) {
    auto* group = new NumberLED(&q);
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
    TimeLED* host = &q;
    // The display is given as the context object of each connection. That ends the connection if
    // the display goes away, and it lets DropGroup cut all of them with one disconnect. The
    // unnamed first argument of each lambda is the one that is not passed on.
    QObject::connect(group, &NumberLED::Click, host, [host](int) { emit host->Click(); });
    QObject::connect(group, &NumberLED::DblClick, host, [host](int) { emit host->DblClick(); });
    QObject::connect(group, &NumberLED::KeyDown, host,
                     [host](int, int keyCode, int shift) { emit host->KeyDown(keyCode, shift); });
    QObject::connect(group, &NumberLED::KeyPress, host,
                     [host](int, int keyAscii) { emit host->KeyPress(keyAscii); });
    QObject::connect(group, &NumberLED::KeyUp, host,
                     [host](int, int keyCode, int shift) { emit host->KeyUp(keyCode, shift); });
    QObject::connect(group, &NumberLED::MouseDown, host,
                     [host](int, int button, int shift, float x, float y) {
                         emit host->MouseDown(button, shift, x, y);
                     });
    QObject::connect(group, &NumberLED::MouseMove, host,
                     [host](int, int button, int shift, float x, float y) {
                         emit host->MouseMove(button, shift, x, y);
                     });
    QObject::connect(group, &NumberLED::MouseUp, host,
                     [host](int, int button, int shift, float x, float y) {
                         emit host->MouseUp(button, shift, x, y);
                     });
    return group;
}

// The caller must already have taken the group out of m_groups. Disconnecting comes first so that
// nothing the group still emits while it waits for deletion reaches the host, and clearing the
// parent takes it out of the display's children at once.
void TimeLED::Private::DropGroup(NumberLED* group) {
    // The group may be the one whose event is being handled, so it goes once that is over.
    QObject::disconnect(group, nullptr, &q, nullptr);
    group->hide();
    group->setParent(nullptr);
    group->deleteLater();
}

TimeLED::Private::Pair TimeLED::Private::NewPair(int index) {
    Pair pair{new SeparatorDot(QStringLiteral("shpTop"), index, &q),
              new SeparatorDot(QStringLiteral("shpBottom"), index, &q)};
    // Filled with the background colour, a new dot cannot be seen until Show gives it another one.
    // Its place at the origin is provisional; only the size is already right.
    for (SeparatorDot* dot : {pair.Top, pair.Bottom}) {
        dot->setFillColor(m_backColor);
        dot->SetTwipsRect(QRectF(QPointF(0, 0), m_dotTwips));
        dot->show();
    }
    return pair;
}

// Dots can be deleted on the spot, unlike groups: no event of theirs is relayed to the host, so no
// handler can be running on their behalf. Deleting a child also removes it from the display's
// children.
void TimeLED::Private::DropPair(const Pair& pair) {
    delete pair.Top;
    delete pair.Bottom;
}

// The starting point for each change: callers overwrite what they want different and hand the
// result to Plan. The type, ratio, inner padding and group size stay empty, which makes Plan use
// those of group 0.
TimeLED::Private::LayoutChange TimeLED::Private::CurrentLayout() const {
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

// Needs at least one group. It writes to the probe but to no member that describes the display, so
// a caller can let an exception pass through and nothing has to be undone.
Arrangement TimeLED::Private::Plan(const LayoutChange& change) const {
    // The probe is set up as group 0 with the change applied, so it measures what a group will
    // measure once the change is made, without touching one.
    NumberLED& probe = *m_probe;
    const NumberLED& first = *m_groups[0];
    // All four settings are copied again on each call, because the probe still carries those of
    // the last plan, which may have been one that failed.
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
    // The groups share every setting but their maximum, so one probe can measure them in turn. The
    // sizes come back in pixels and are turned into twips, the unit of the paddings and the dot.
    for (int max : change.Maxes) {
        probe.setMax(max);
        input.Groups.append(PixelsToTwipsSize(probe.sizeHint()));
    }
    return ArrangeGroups(input);
}

// The arrangement must come from a plan with as many Maxes as there are groups now, since it is
// indexed by group without a check. Callers therefore add or drop groups and update m_dotTwips
// before they get here.
void TimeLED::Private::Place(const Arrangement& arrangement) {
    m_groupTwips = arrangement.Groups;
    for (qsizetype i = 0; i < m_groups.size(); ++i) {
        const QPointF at = arrangement.Groups[i];
        m_groups[i]->move(TwipsToPixels(at.x()), TwipsToPixels(at.y()));
        m_groups[i]->show();
    }
    for (qsizetype k = 0; k < m_pairs.size(); ++k) {
        const Pair& pair = m_pairs[k];
        for (SeparatorDot* dot : {pair.Top, pair.Bottom}) {
            // There can be more pairs than gaps: one group has no gap, yet pair 0 is kept. Such a
            // pair stays where it is and just takes the new dot size.
            const QPointF at =
                k < arrangement.Pairs.size()
                    ? (dot == pair.Top ? arrangement.Pairs[k].Top : arrangement.Pairs[k].Bottom)
                    : dot->TwipsRect().topLeft();
            dot->SetTwipsRect(QRectF(at, m_dotTwips));
        }
    }
    // With a single group pair 0 has no gap to stand in.
    const bool gap = m_groups.size() > 1;
    // Pair 0 is the one pair that needs this. Further pairs exist only from three groups on, and
    // then they have a gap; NewPair has already shown them.
    m_pairs[0].Top->setVisible(gap);
    m_pairs[0].Bottom->setVisible(gap);

    // These are set before the resize because sizeHint computes from them, and updateGeometry
    // makes a surrounding layout ask for it again.
    m_twipsWidth = arrangement.Width;
    m_twipsHeight = arrangement.Height;
    const QSize pixels(TwipsToPixels(m_twipsWidth), TwipsToPixels(m_twipsHeight));
    if (pixels != q.size()) {
        q.resize(pixels);
        q.updateGeometry();
    }
    // Cleared at the very end, so a layout that failed on the way stays marked and the next setter
    // call tries again even with an unchanged value.
    m_layoutStale = false;
}

// Colours, caption and the show flag come in as arguments so that a setter can render with its new
// value before storing it. Dividers and the values now in the groups are read from the current
// state.
CaptionPicture TimeLED::Private::Picture(float caption, int backColor, int separatorColor,
                                         bool show) const {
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

void TimeLED::Private::Show(const CaptionPicture& picture) {
    for (qsizetype i = 0; i < picture.Groups.size() && i < m_groups.size(); ++i) {
        // An empty entry means the picture has nothing to say about this group, which then keeps
        // its value and format. The pairs below work the same way. Both loops stop at the shorter
        // list, so a picture of another length is harmless.
        if (!picture.Groups[i]) continue;
        const GroupShow& show = *picture.Groups[i];
        NumberLED& group = *m_groups[i];
        // The format is set before the value in both branches. Switching to kind 0 also clears the
        // leading zeros, which ApplyGroupLengths or an earlier picture may have left on.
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

// The two member pointers must name the same padding, one in the change and one in the display. A
// negative value is logged and dropped, one too large throws, and 0 is accepted. These paddings
// lie outside the groups, so no group has to be told.
void TimeLED::Private::ApplyPadding(int LayoutChange::*field, int Private::*member, int twips,
                                    const char* name) {
    if (twips < 0) {
        Ignored(name, twips, "negative");
        return;
    }
    CheckInteger(twips);
    LayoutChange change = CurrentLayout();
    change.*field = twips;
    const Arrangement arrangement = Plan(change);
    this->*member = twips;
    Place(arrangement);
}

// Unlike the other paddings this one is a setting of the groups themselves and changes their
// measured size. It therefore travels through the change to the probe, and after the plan has
// succeeded to each real group.
void TimeLED::Private::ApplyPaddingI(int twips) {
    if (twips < 0) {
        Ignored("PaddingI", twips, "negative");
        return;
    }
    CheckInteger(twips);
    LayoutChange change = CurrentLayout();
    change.PaddingI = twips;
    const Arrangement arrangement = Plan(change);
    m_paddingI = twips;
    for (NumberLED* group : m_groups)
        change.ApplyTo(*group);
    Place(arrangement);
}

void TimeLED::Private::ApplySize(int size) {
    if (size < MinSize) {
        Ignored("Size", size, "below 9");
        return;
    }
    CheckInteger(size);
    LayoutChange change = CurrentLayout();
    // The size goes in twice: Size feeds the arrangement, GroupSize the groups. The dot must
    // follow in the same change, or the plan would leave room for the old one. For Size 12 it
    // becomes 30 by 30 twips.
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

// There is no range check here. The value reaches the probe first, so if it is rejected by an
// exception there, m_ledType and the groups still hold the old type. ApplyDigitRatio relies on the
// same order.
void TimeLED::Private::ApplyLEDType(int type) {
    LayoutChange change = CurrentLayout();
    change.LEDType = type;
    const Arrangement arrangement = Plan(change);
    m_ledType = type;
    for (NumberLED* group : m_groups)
        change.ApplyTo(*group);
    Place(arrangement);
}

void TimeLED::Private::ApplyDigitRatio(int ratio) {
    LayoutChange change = CurrentLayout();
    change.DigitRatio = ratio;
    const Arrangement arrangement = Plan(change);
    m_digitRatio = ratio;
    for (NumberLED* group : m_groups)
        change.ApplyTo(*group);
    Place(arrangement);
}

// Parsing and planning come before the first write. The text is stored as given even when nothing
// usable is found in it, so GroupLengths can return a text that has no effect on the groups.
void TimeLED::Private::ApplyGroupLengths(const QString& lengths) {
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
    // Existing groups are reused and keep their value. Group 0 is handled first, so groups added
    // later copy its new settings, and their own maximum then replaces the copied one. All but the
    // first get leading zeros. With no usable lengths the loop does not run, and the one entry in
    // Maxes makes the next loop drop all groups but the first.
    for (qsizetype k = 0; k < places.size(); ++k) {
        if (k >= m_groups.size()) m_groups.append(NewGroup(int(k)));
        m_groups[k]->setMax(change.Maxes[k]);
        m_groups[k]->setLeadingZeros(k != 0);
    }
    while (m_groups.size() > change.Maxes.size())
        DropGroup(m_groups.takeLast());
    // One pair per gap, but at least one, because Place uses pair 0 without a check. Four groups
    // need 3 pairs, two need 1, and a single group still keeps 1, hidden.
    const qsizetype pairsWanted = std::max<qsizetype>(1, m_groups.size() - 1);
    while (m_pairs.size() < pairsWanted)
        m_pairs.append(NewPair(int(m_pairs.size())));
    while (m_pairs.size() > pairsWanted)
        DropPair(m_pairs.takeLast());
    Place(arrangement);
    // The groups now differ from what the last Caption showed.
    m_pictureStale = true;
}

// Nothing is redrawn here. The stale flag lets setCaption through with the same seconds, and that
// call, or another that renders a picture, brings the new dividers to the screen.
void TimeLED::Private::ApplyGroupDividers(const QString& dividers) {
    m_groupDividers = dividers;
    m_dividerValues = ParseGroupDividers(dividers);
    m_pictureStale = true;
}

// The picture is rendered before the caption is stored, so if rendering throws, Caption still
// returns the value on screen.
void TimeLED::Private::ApplyCaption(float seconds) {
    const CaptionPicture picture =
        Picture(seconds, m_backColor, m_separatorColor, m_showSeparators);
    m_caption = seconds;
    Show(picture);
}

void TimeLED::Private::ApplyBackColor(int bgr) {
    const CaptionPicture picture = Picture(m_caption, bgr, m_separatorColor, m_showSeparators);
    const int before = m_backColor;
    m_backColor = bgr;
    q.update();
    for (NumberLED* group : m_groups)
        group->setBackColor(bgr);
    // A hidden dot stays hidden on the new background, also where no divider colours it.
    for (const Pair& pair : m_pairs)
        for (SeparatorDot* dot : {pair.Top, pair.Bottom})
            if (dot->FillColor() == before) dot->setFillColor(bgr);
    Show(picture);
}

// The lit colour is no input to the arrangement or to the picture, so the groups can take it
// directly and neither stale flag matters.
void TimeLED::Private::ApplyLitColor(int bgr) {
    m_litColor = bgr;
    for (NumberLED* group : m_groups)
        group->setLitColor(bgr);
}

void TimeLED::Private::ApplySeparatorColor(int bgr) {
    const CaptionPicture picture = Picture(m_caption, m_backColor, bgr, m_showSeparators);
    m_separatorColor = bgr;
    Show(picture);
}

void TimeLED::Private::ApplyShowSeparators(bool show) {
    const CaptionPicture picture = Picture(m_caption, m_backColor, m_separatorColor, show);
    m_showSeparators = show;
    Show(picture);
}

// ---- the display

TimeLED::TimeLED(QWidget* parent) : ControlSurface(parent), d(std::make_unique<Private>(*this)) {
    // paintEvent fills the whole rectangle, so Qt need not erase it first. The fixed policy below
    // makes layouts keep to sizeHint, which follows the contents.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Group 0 and pair 0 must exist before the load, because Plan and Place use them without a
    // check. From then on they are reused and not replaced, so GroupCount is at least 1.
    d->m_groups.append(d->NewGroup(0));
    d->m_pairs.append(d->NewPair(0));
    // A new display is set up as a layout with no keys at all is read.
    d->LoadNamedValues(PropertyBag());
}

TimeLED::~TimeLED() = default;

int TimeLED::PaddingD() const {
    return d->m_paddingD;
}
int TimeLED::PaddingH() const {
    return d->m_paddingH;
}
int TimeLED::PaddingV() const {
    return d->m_paddingV;
}
int TimeLED::PaddingI() const {
    return d->m_paddingI;
}
int TimeLED::BackColor() const {
    return d->m_backColor;
}
int TimeLED::LitColor() const {
    return d->m_litColor;
}
float TimeLED::Caption() const {
    return d->m_caption;
}
int TimeLED::Size() const {
    return d->m_size;
}
int TimeLED::LEDType() const {
    return d->m_ledType;
}
int TimeLED::DigitRatio() const {
    return d->m_digitRatio;
}
QString TimeLED::GroupLengths() const {
    return d->m_groupLengths;
}
QString TimeLED::GroupDividers() const {
    return d->m_groupDividers;
}
bool TimeLED::ShowSeparators() const {
    return d->m_showSeparators;
}
int TimeLED::SeparatorColor() const {
    return d->m_separatorColor;
}
QList<float> TimeLED::DividerValues() const {
    return d->m_dividerValues;
}
int TimeLED::GroupCount() const {
    return int(d->m_groups.size());
}
double TimeLED::TwipsWidth() const {
    return d->m_twipsWidth;
}
double TimeLED::TwipsHeight() const {
    return d->m_twipsHeight;
}

QPointF TimeLED::GroupTwipsPosition(int index) const {
    // An index out of range gives (0, 0), which a caller cannot tell from a group placed at the
    // origin; compare with GroupCount first.
    if (index < 0 || index >= d->m_groupTwips.size()) return {};
    return d->m_groupTwips[index];
}

QSize TimeLED::sizeHint() const {
    // The same conversion as in Place, so the hint equals the size the display has given itself
    // and a layout has no reason to change it.
    return QSize(TwipsToPixels(d->m_twipsWidth), TwipsToPixels(d->m_twipsHeight));
}

void TimeLED::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), FromBgr(d->m_backColor));
}

// ---- setters: an unchanged value returns early unless it was stored without being shown

void TimeLED::setPaddingD(int twips) {
    if (twips == d->m_paddingD && !d->m_layoutStale) return;
    // The old value is kept because ApplyPadding may refuse the new one. The signal depends on
    // what was really stored, and an exception skips it. The other layout setters follow the same
    // pattern.
    const int before = d->m_paddingD;
    d->ApplyPadding(&Private::LayoutChange::PaddingD, &Private::m_paddingD, twips, "PaddingD");
    EmitIfChanged(*this, before, d->m_paddingD, &TimeLED::PaddingDChanged);
}

void TimeLED::setPaddingH(int twips) {
    if (twips == d->m_paddingH && !d->m_layoutStale) return;
    const int before = d->m_paddingH;
    d->ApplyPadding(&Private::LayoutChange::PaddingH, &Private::m_paddingH, twips, "PaddingH");
    EmitIfChanged(*this, before, d->m_paddingH, &TimeLED::PaddingHChanged);
}

void TimeLED::setPaddingV(int twips) {
    if (twips == d->m_paddingV && !d->m_layoutStale) return;
    const int before = d->m_paddingV;
    d->ApplyPadding(&Private::LayoutChange::PaddingV, &Private::m_paddingV, twips, "PaddingV");
    EmitIfChanged(*this, before, d->m_paddingV, &TimeLED::PaddingVChanged);
}

void TimeLED::setPaddingI(int twips) {
    if (twips == d->m_paddingI && !d->m_layoutStale) return;
    const int before = d->m_paddingI;
    d->ApplyPaddingI(twips);
    EmitIfChanged(*this, before, d->m_paddingI, &TimeLED::PaddingIChanged);
}

void TimeLED::setSize(int size) {
    if (size == d->m_size && !d->m_layoutStale) return;
    const int before = d->m_size;
    d->ApplySize(size);
    EmitIfChanged(*this, before, d->m_size, &TimeLED::SizeChanged);
}

void TimeLED::setLEDType(int type) {
    if (type == d->m_ledType && !d->m_layoutStale) return;
    const int before = d->m_ledType;
    d->ApplyLEDType(type);
    EmitIfChanged(*this, before, d->m_ledType, &TimeLED::LEDTypeChanged);
}

void TimeLED::setDigitRatio(int ratio) {
    if (ratio == d->m_digitRatio && !d->m_layoutStale) return;
    const int before = d->m_digitRatio;
    d->ApplyDigitRatio(ratio);
    EmitIfChanged(*this, before, d->m_digitRatio, &TimeLED::DigitRatioChanged);
}

void TimeLED::setGroupLengths(const QString& lengths) {
    // The texts are compared, not the parsed lengths, so a different spelling of the same groups
    // is laid out and signalled again.
    if (lengths == d->m_groupLengths && !d->m_layoutStale) return;
    const QString before = d->m_groupLengths;
    d->ApplyGroupLengths(lengths);
    if (before != d->m_groupLengths) emit GroupLengthsChanged(d->m_groupLengths);
}

void TimeLED::setGroupDividers(const QString& dividers) {
    if (dividers == d->m_groupDividers) return;
    d->ApplyGroupDividers(dividers);
    emit GroupDividersChanged(d->m_groupDividers);
}

void TimeLED::setCaption(float seconds) {
    // NaN is unequal even to itself, so it does not take this early return, and if it is accepted
    // as a caption it is signalled each time it is set.
    if (seconds == d->m_caption && !d->m_pictureStale) return;
    const float before = d->m_caption;
    d->ApplyCaption(seconds);
    if (!(before == d->m_caption)) emit CaptionChanged(d->m_caption);
}

void TimeLED::setBackColor(int bgr) {
    if (bgr == d->m_backColor && !d->m_pictureStale) return;
    const int before = d->m_backColor;
    d->ApplyBackColor(bgr);
    EmitIfChanged(*this, before, d->m_backColor, &TimeLED::BackColorChanged);
}

void TimeLED::setLitColor(int bgr) {
    if (bgr == d->m_litColor) return;
    d->ApplyLitColor(bgr);
    emit LitColorChanged(d->m_litColor);
}

void TimeLED::setSeparatorColor(int bgr) {
    if (bgr == d->m_separatorColor && !d->m_pictureStale) return;
    const int before = d->m_separatorColor;
    d->ApplySeparatorColor(bgr);
    EmitIfChanged(*this, before, d->m_separatorColor, &TimeLED::SeparatorColorChanged);
}

void TimeLED::setShowSeparators(bool show) {
    if (show == d->m_showSeparators) return;
    d->ApplyShowSeparators(show);
    emit ShowSeparatorsChanged(d->m_showSeparators);
}

// ---- the property system's writes

void TimeLED::writePaddingD(int twips) {
    // Going through the public setter keeps its checks, early return and signal for these writes
    // too. The lambdas capture by reference, so WriteQuietly has to run them before it returns.
    WriteQuietly(*this, "PaddingD", twips, [&] { setPaddingD(twips); });
}
void TimeLED::writePaddingH(int twips) {
    WriteQuietly(*this, "PaddingH", twips, [&] { setPaddingH(twips); });
}
void TimeLED::writePaddingV(int twips) {
    WriteQuietly(*this, "PaddingV", twips, [&] { setPaddingV(twips); });
}
void TimeLED::writePaddingI(int twips) {
    WriteQuietly(*this, "PaddingI", twips, [&] { setPaddingI(twips); });
}
void TimeLED::writeBackColor(int bgr) {
    WriteQuietly(*this, "BackColor", bgr, [&] { setBackColor(bgr); });
}
void TimeLED::writeLitColor(int bgr) {
    WriteQuietly(*this, "LitColor", bgr, [&] { setLitColor(bgr); });
}
void TimeLED::writeCaption(float seconds) {
    WriteQuietly(*this, "Caption", seconds, [&] { setCaption(seconds); });
}
void TimeLED::writeSize(int size) {
    WriteQuietly(*this, "Size", size, [&] { setSize(size); });
}
void TimeLED::writeLEDType(int type) {
    WriteQuietly(*this, "LEDType", type, [&] { setLEDType(type); });
}
void TimeLED::writeDigitRatio(int ratio) {
    WriteQuietly(*this, "DigitRatio", ratio, [&] { setDigitRatio(ratio); });
}
void TimeLED::writeGroupLengths(const QString& lengths) {
    WriteQuietly(*this, "GroupLengths", lengths, [&] { setGroupLengths(lengths); });
}
void TimeLED::writeGroupDividers(const QString& dividers) {
    WriteQuietly(*this, "GroupDividers", dividers, [&] { setGroupDividers(dividers); });
}
void TimeLED::writeShowSeparators(bool show) {
    WriteQuietly(*this, "ShowSeparators", show, [&] { setShowSeparators(show); });
}
void TimeLED::writeSeparatorColor(int bgr) {
    WriteQuietly(*this, "SeparatorColor", bgr, [&] { setSeparatorColor(bgr); });
}

// ---- named values

void TimeLED::ReadProperties(const PropertyBag& bag) {
    // The old values are noted first because loading goes through the Apply functions, which emit
    // nothing. Comparing afterwards gives at most one signal per property from here, sent once the
    // whole bag is loaded, so a handler does not see a half-loaded display. A value that was
    // changed and put back during the load, such as a padding that gave no layout, is not
    // signalled.
    const int oldPaddingH = d->m_paddingH, oldPaddingV = d->m_paddingV, oldPaddingD = d->m_paddingD,
              oldPaddingI = d->m_paddingI, oldSize = d->m_size, oldBack = d->m_backColor,
              oldLit = d->m_litColor, oldSeparator = d->m_separatorColor, oldType = d->m_ledType,
              oldRatio = d->m_digitRatio;
    const float oldCaption = d->m_caption;
    const bool oldShow = d->m_showSeparators;
    const QString oldLengths = d->m_groupLengths, oldDividers = d->m_groupDividers;

    d->LoadNamedValues(bag);

    EmitIfChanged(*this, oldPaddingD, d->m_paddingD, &TimeLED::PaddingDChanged);
    EmitIfChanged(*this, oldPaddingH, d->m_paddingH, &TimeLED::PaddingHChanged);
    EmitIfChanged(*this, oldPaddingV, d->m_paddingV, &TimeLED::PaddingVChanged);
    EmitIfChanged(*this, oldPaddingI, d->m_paddingI, &TimeLED::PaddingIChanged);
    EmitIfChanged(*this, oldBack, d->m_backColor, &TimeLED::BackColorChanged);
    EmitIfChanged(*this, oldLit, d->m_litColor, &TimeLED::LitColorChanged);
    if (!(oldCaption == d->m_caption)) emit CaptionChanged(d->m_caption);
    EmitIfChanged(*this, oldSize, d->m_size, &TimeLED::SizeChanged);
    EmitIfChanged(*this, oldType, d->m_ledType, &TimeLED::LEDTypeChanged);
    EmitIfChanged(*this, oldRatio, d->m_digitRatio, &TimeLED::DigitRatioChanged);
    if (oldLengths != d->m_groupLengths) emit GroupLengthsChanged(d->m_groupLengths);
    if (oldDividers != d->m_groupDividers) emit GroupDividersChanged(d->m_groupDividers);
    if (oldShow != d->m_showSeparators) emit ShowSeparatorsChanged(d->m_showSeparators);
    EmitIfChanged(*this, oldSeparator, d->m_separatorColor, &TimeLED::SeparatorColorChanged);
}

void TimeLED::WriteProperties(PropertyBag& bag) const {
    // What is saved are the stored property values, so group lengths and dividers are written as
    // the text that was set, not in their parsed form.
    d->SaveNamedValues(bag);
}

} // namespace Tickset
