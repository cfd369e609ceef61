#include "timeledprivate.h"

#include "bagvalues.h"
#include "int16.h"
#include "tickset/propertybag.h"
#include "ticksetlog.h"

#include <QVariant>

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <limits>
#include <type_traits>

namespace Tickset {

namespace {

// How a value is stored in a layout.
enum class Kind { Integer16, Long32, Boolean, Single, String };

template <auto Member> QVariant Get(const auto& d) {
    return QVariant::fromValue(d.*Member);
}

// Taken as it is, without the property's checks; the layout and the picture catch up when the
// next value goes through its property.
template <auto Member> void Store(auto& d, const QVariant& v) {
    using T = std::remove_reference_t<decltype(d.*Member)>;
    d.*Member = v.value<T>();
    d.m_layoutStale = true;
    d.m_pictureStale = true;
}

// A stored padding is refused when negative, as by its property.
template <auto Member> void StorePadding(auto& d, const QVariant& v) {
    if (v.toInt() < 0) {
        d.Ignored("a stored padding", v.toInt(), "negative");
        return;
    }
    Store<Member>(d, v);
}

template <class Apply> void Attempt(const char* key, const QVariant& value, Apply&& apply) {
    try {
        apply();
    } catch (const std::exception& e) {
        qCInfo(lcTickset).nospace()
            << "named value " << key << " = " << value << " not applied: " << e.what();
    }
}

} // namespace

struct TimeLED::Private::NamedValue {
    const char* Key;
    Kind Type;
    QVariant Default;
    int SavedAt;                             // the key's position in a save
    QVariant (*Saved)(const Private&);       // the value a save writes
    void (*Load)(Private&, const QVariant&); // applies a loaded value; throws when it cannot
};

// In reading order; SavedAt gives the order of a save.
const std::array<TimeLED::Private::NamedValue, 14>& TimeLED::Private::NamedValues() {
    namespace D = TimeLEDDefault;
    using P = Private;
    static const std::array<NamedValue, 14> table{{
        {"PBackColor", Kind::Long32, D::BackColor, 9, Get<&P::m_backColor>,
         [](P& d, const QVariant& v) { d.ApplyBackColor(v.toInt()); }},
        {"PLitColor", Kind::Long32, D::LitColor, 8, Get<&P::m_litColor>,
         [](P& d, const QVariant& v) { d.ApplyLitColor(v.toInt()); }},
        {"PDotColor", Kind::Long32, D::SeparatorColor, 10, Get<&P::m_separatorColor>,
         Store<&P::m_separatorColor>},
        {"PDigitRatio", Kind::Long32, D::DigitRatio, 4, Get<&P::m_digitRatio>,
         [](P& d, const QVariant& v) { d.ApplyDigitRatio(v.toInt()); }},
        {"PLEDType", Kind::Long32, D::LEDType, 6, Get<&P::m_ledType>,
         [](P& d, const QVariant& v) { d.ApplyLEDType(v.toInt()); }},
        {"PPaddingH", Kind::Integer16, D::Padding, 0, Get<&P::m_paddingH>,
         StorePadding<&P::m_paddingH>},
        {"PPaddingV", Kind::Integer16, D::Padding, 1, Get<&P::m_paddingV>,
         StorePadding<&P::m_paddingV>},
        {"PPaddingI", Kind::Integer16, D::Padding, 2, Get<&P::m_paddingI>,
         [](P& d, const QVariant& v) { d.ApplyPaddingI(v.toInt()); }},
        {"PPaddingD", Kind::Integer16, D::Padding, 3, Get<&P::m_paddingD>,
         StorePadding<&P::m_paddingD>},
        {"PShowSeparators", Kind::Boolean, D::ShowSeparators, 5, Get<&P::m_showSeparators>,
         Store<&P::m_showSeparators>},
        // Stored as read, even below 9: only applying it (before the caption) checks it.
        {"PSize", Kind::Integer16, D::Size, 7, Get<&P::m_size>, Store<&P::m_size>},
        {"PGroupLengths", Kind::String, D::GroupLengths, 12, Get<&P::m_groupLengths>,
         [](P& d, const QVariant& v) { d.ApplyGroupLengths(v.toString()); }},
        {"PGroupDividers", Kind::String, D::GroupDividers, 13, Get<&P::m_groupDividers>,
         [](P& d, const QVariant& v) { d.ApplyGroupDividers(v.toString()); }},
        {"PCaption", Kind::Single, D::Caption, 11, Get<&P::m_caption>,
         [](P& d, const QVariant& v) {
             // The loaded Size goes through its property just before the caption is shown.
             Attempt("PSize", d.m_size, [&] { d.ApplySize(d.m_size); });
             d.ApplyCaption(v.toFloat());
         }},
    }};
    return table;
}

namespace {

// The value under key as its kind reads it; an unusable one gives the default.
QVariant ReadTyped(const PropertyBag& bag, const char* key, Kind type, const QVariant& fallback) {
    constexpr int Int32Min = std::numeric_limits<std::int32_t>::min();
    constexpr int Int32Max = std::numeric_limits<std::int32_t>::max();
    const QString name = QLatin1String(key);
    switch (type) {
    case Kind::Integer16:
        return BagInteger(bag, name, fallback.toInt(), Int16Min, Int16Max);
    case Kind::Long32:
        return BagInteger(bag, name, fallback.toInt(), Int32Min, Int32Max);
    case Kind::Boolean:
        return BagBoolean(bag, name, fallback.toBool());
    case Kind::Single:
        return BagSingle(bag, name, fallback.toFloat());
    case Kind::String:
        return BagString(bag, name, fallback.toString());
    }
    return fallback;
}

} // namespace

void TimeLED::Private::LoadNamedValues(const PropertyBag& bag) {
    Private& d = *this;
    const int oldPaddingH = d.m_paddingH, oldPaddingV = d.m_paddingV, oldPaddingD = d.m_paddingD,
              oldSize = d.m_size;
    for (const NamedValue& row : NamedValues()) {
        const QVariant value = ReadTyped(bag, row.Key, row.Type, row.Default);
        Attempt(row.Key, value, [&] { row.Load(d, value); });
    }
    if (!d.m_layoutStale) return;
    // Stored paddings or Size that no layout could follow would make every later change fail;
    // fall back to the ones on screen.
    try {
        d.Place(d.Plan(d.CurrentLayout()));
    } catch (const std::exception& e) {
        qCInfo(lcTickset) << "stored paddings and Size give no layout:" << e.what()
                          << "- the ones shown are kept";
        d.m_paddingH = oldPaddingH;
        d.m_paddingV = oldPaddingV;
        d.m_paddingD = oldPaddingD;
        d.m_size = oldSize;
        Attempt("layout", QVariant(), [&] { d.Place(d.Plan(d.CurrentLayout())); });
    }
}

void TimeLED::Private::SaveNamedValues(PropertyBag& bag) const {
    std::array<const NamedValue*, 14> order{};
    for (const NamedValue& row : NamedValues())
        order[row.SavedAt] = &row;
    for (const NamedValue* row : order)
        bag.Write(QLatin1String(row->Key), row->Saved(*this), row->Default);
}

} // namespace Tickset
