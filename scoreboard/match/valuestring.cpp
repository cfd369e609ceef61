#include "valuestring.h"

#include <QString>

namespace valuestring {
namespace {

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

std::int64_t Saturate(std::int64_t v) {
    return v > Saturation ? Saturation : (v < -Saturation ? -Saturation : v);
}

} // namespace

std::int64_t IntegerPartAtStart(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
    std::int64_t whole = 0;
    while (i < text.size() && IsDigit(text[i])) {
        whole = Saturate(whole * 10 + (text[i].unicode() - u'0'));
        ++i;
    }
    bool fraction = false;
    if (i + 1 < text.size() && text[i] == u'.' && IsDigit(text[i + 1])) {
        for (++i; i < text.size() && IsDigit(text[i]); ++i)
            fraction |= text[i] != u'0';
    }
    if (!negative) return whole;
    return Saturate(-whole - (fraction ? 1 : 0));
}

std::int64_t DisplayedValue(const QList<int>& captionsUnitsFirst) {
    QString text;
    for (auto it = captionsUnitsFirst.crbegin(); it != captionsUnitsFirst.crend(); ++it)
        if (*it >= 0 && *it <= 9) text += QChar(u'0' + *it);
    return IntegerPartAtStart(text);
}

std::optional<std::int64_t> NewValue(std::int64_t current, QStringView request, int clearKey) {
    if (request.isEmpty()) return std::nullopt;
    const QChar first = request.front();
    if (first.unicode() == clearKey) return -1;
    if (IsDigit(first)) return IntegerPartAtStart(request);
    if (first == u'+') return Saturate(current + IntegerPartAtStart(request.mid(1)));
    if (first == u'-') return Saturate(current - IntegerPartAtStart(request.mid(1)));
    return std::nullopt;
}

QList<int> CaptionsFor(std::int64_t value, int digitCount) {
    QList<int> captions(digitCount, -1);
    if (value < 0) return captions;
    const QString text = QString::number(value);
    for (int i = 0; i < digitCount && i < text.size(); ++i)
        captions[i] = text[text.size() - 1 - i].unicode() - u'0';
    return captions;
}

bool IsSignedStep(QStringView entry) {
    if (entry.size() < 2 || (entry.front() != u'+' && entry.front() != u'-')) return false;
    QStringView rest = entry.mid(1);
    if (rest.front() == u'+' || rest.front() == u'-') rest = rest.mid(1);
    if (rest.isEmpty()) return false;
    for (QChar c : rest)
        if (!IsDigit(c)) return false;
    return true;
}

} // namespace valuestring
