/*
 * Turns a rule set into one translated paragraph. The medical timers are sorted by kind of
 * allowance into clauses that form the first sentence, followed by the riding-time point, if there
 * is one, and the usual colours. The custom set skips all this and gets a fixed text.
 */
#include "rulesetsummary.h"

#include "periodduration.h"
#include "ruleset.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// Matched by index with RuleSet::medical, so the order must be the same and there must be a name
// for each entry. The names are only marked here; Tr translates them.
constexpr const char* TimerNames[] = {QT_TRANSLATE_NOOP("RuleSetSummary", "injury"),
                                      QT_TRANSLATE_NOOP("RuleSetSummary", "blood"),
                                      QT_TRANSLATE_NOOP("RuleSetSummary", "recovery"),
                                      QT_TRANSLATE_NOOP("RuleSetSummary", "head/neck")};

QString Tr(const char* text) {
    return QCoreApplication::translate("RuleSetSummary", text);
}

// Raises only the first character and leaves the rest alone, so "usual colours ..." becomes "Usual
// colours ...". The full stop is part of a translatable pattern.
QString Sentence(QString text) {
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return QCoreApplication::translate("RuleSetSummary", "%1.", "a sentence's full stop").arg(text);
}

} // namespace

QString RuleSetSummary(const RuleSet& rules) {
    using Kind = MedicalAllowance::Kind;
    if (rules.id == RuleSetId::Custom)
        return QCoreApplication::translate(
            "RuleSetSummary",
            "The period lengths as set below. Every medical timer counts up, without a "
            "limit.");
    // Timers of one kind share a clause. Cumulative injury and recovery timers of 90 and 120
    // seconds give "injury 1:30 and recovery 2:00 per match". A timer of a kind not tested below
    // is left out.
    QStringList perMatch, perIncident, countsUp;
    for (std::size_t i = 0; i < rules.medical.size(); ++i) {
        const MedicalAllowance& a = rules.medical[i];
        const QString name = Tr(TimerNames[i]);
        if (a.kind == Kind::Cumulative)
            perMatch << name + u' ' + UpdatePeriodDuration(a.seconds);
        else if (a.kind == Kind::PerIncident)
            perIncident << name + u' ' + UpdatePeriodDuration(a.seconds);
        else if (a.kind == Kind::NoLimit)
            countsUp << name;
    }
    // Holds at most three clauses, in a fixed order: per match, per incident, counting up. A kind
    // without timers adds none.
    QStringList medical;
    const QString both = QCoreApplication::translate("RuleSetSummary", " and ");
    if (!perMatch.isEmpty())
        medical << QCoreApplication::translate("RuleSetSummary", "%1 per match")
                       .arg(perMatch.join(both));
    if (!perIncident.isEmpty())
        medical << QCoreApplication::translate("RuleSetSummary", "%1 per incident")
                       .arg(perIncident.join(both));
    // The verb follows the number of timers: "blood counts up", but "blood and recovery count up".
    if (!countsUp.isEmpty())
        medical << (countsUp.size() == 1
                        ? QCoreApplication::translate("RuleSetSummary", "%1 counts up")
                        : QCoreApplication::translate("RuleSetSummary", "%1 count up"))
                       .arg(countsUp.join(both));
    QStringList sentences{
        Sentence(medical.join(QCoreApplication::translate("RuleSetSummary", "; ")))};
    // Zero means no sentence about riding time; 60 gives "Riding-time point at 1:00 net."
    if (rules.ridingPointSeconds > 0)
        sentences << QCoreApplication::translate("RuleSetSummary", "Riding-time point at %1 net.")
                         .arg(UpdatePeriodDuration(rules.ridingPointSeconds));
    // The colours are looked up in the context "RuleSet", like the set's caption, and not in this
    // function's own.
    sentences << Sentence(QCoreApplication::translate("RuleSetSummary", "usual colours %1")
                              .arg(QCoreApplication::translate("RuleSet", rules.usualColours)));
    // The separator is translatable too, as some languages put no space between sentences.
    return sentences.join(QCoreApplication::translate("RuleSetSummary", " ", "between sentences"));
}
