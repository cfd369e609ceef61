#include "rulesetsummary.h"

#include "periodduration.h"
#include "ruleset.h"

#include <QStringList>

namespace {

constexpr const char* TimerNames[] = {"injury", "blood", "recovery", "head/neck"};

QString Sentence(QString text) {
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text + u'.';
}

} // namespace

QString RuleSetSummary(const RuleSet& rules) {
    using Kind = MedicalAllowance::Kind;
    if (rules.id == RuleSetId::Custom)
        return QStringLiteral("The period lengths as set below. Every medical timer counts up, "
                              "without a limit.");
    QStringList perMatch, perIncident, countsUp;
    for (std::size_t i = 0; i < rules.medical.size(); ++i) {
        const MedicalAllowance& a = rules.medical[i];
        const QString name = QLatin1String(TimerNames[i]);
        if (a.kind == Kind::Cumulative)
            perMatch << name + u' ' + UpdatePeriodDuration(a.seconds);
        else if (a.kind == Kind::PerIncident)
            perIncident << name + u' ' + UpdatePeriodDuration(a.seconds);
        else if (a.kind == Kind::NoLimit)
            countsUp << name;
    }
    QStringList medical;
    if (!perMatch.isEmpty()) medical << perMatch.join(QLatin1String(" and ")) + " per match";
    if (!perIncident.isEmpty())
        medical << perIncident.join(QLatin1String(" and ")) + " per incident";
    if (!countsUp.isEmpty())
        medical << countsUp.join(QLatin1String(" and ")) +
                       (countsUp.size() == 1 ? " counts up" : " count up");
    QStringList sentences{Sentence(medical.join(QLatin1String("; ")))};
    if (rules.ridingPointSeconds > 0)
        sentences << QStringLiteral("Riding-time point at %1 net.")
                         .arg(UpdatePeriodDuration(rules.ridingPointSeconds));
    sentences << Sentence(QStringLiteral("usual colours ") + QLatin1String(rules.usualColours));
    return sentences.join(u' ');
}
