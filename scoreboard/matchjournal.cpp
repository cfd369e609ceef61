#include "matchjournal.h"

#include "scoreboardlog.h"

#include "clockface.h"
#include "command.h"
#include "journal.h"
#include "match.h"
#include "modwrestling.h"
#include "tickset/timesource.h"

#include <array>

namespace {

constexpr QLatin1String Running("Running"), UndoReason("Undo"), RedoReason("Redo"),
    Opened("Opened");

// The riding times and points of a bout are worth logging once anything happened in it.
bool InProgress(const MatchState& s) {
    auto positive = [](int v) { return v > 0; };
    return positive(s.HomeMatch) || positive(s.GuestMatch) || s.Period > 1 ||
           s.Clock.Accumulated > Tickset::Seconds() || s.HomeRiding.Time > Tickset::Seconds() ||
           s.GuestRiding.Time > Tickset::Seconds();
}

std::optional<int> Shown(int value) {
    return value == MatchState::Dark ? std::nullopt : std::optional<int>(value);
}

qint64 Tenths(Tickset::Seconds s) {
    return s.Ticks() / (Tickset::Seconds::TicksPerSecond / 10);
}

} // namespace

MatchJournal::MatchJournal(Journal& journal, Match& match, const modWrestling& settings,
                           Seams seams, const std::optional<MatchState>& restore, QObject* parent)
    : QObject(parent), m_journal(journal), m_match(match), m_settings(settings),
      m_seams(std::move(seams)) {
    if (restore && *restore != match.State())
        match.Apply(*restore, QLatin1String(ChangeReason::Restored));
    // The match as it starts is the state the first change can be undone to.
    const MatchState start = match.State().FrozenAt(NowMs());
    if (start != restore) Commit(start, Opened, false);
    m_last = start;
    m_matchStartedMs = m_journal.MatchStartedAtMs().value_or(m_seams.WallClockMs());

    m_running.setInterval(1000);
    connect(&m_running, &QTimer::timeout, this, &MatchJournal::CommitRunning);
    connect(&match, &Match::Changed, this, &MatchJournal::Follow);
    TellOperator();
}

bool MatchJournal::IsUndoable(const QString& reason) {
    static const std::array undoable{QLatin1String(CommandName(Command::ResetClock)),
                                     QLatin1String(CommandName(Command::NewMatch)),
                                     QLatin1String(CommandName(Command::NextPeriod)),
                                     QLatin1String(CommandName(Command::HomePoint)),
                                     QLatin1String(CommandName(Command::GuestPoint)),
                                     QLatin1String(ChangeReason::Typed),
                                     QLatin1String(ChangeReason::Advantage)};
    return std::ranges::find(undoable, reason) != undoable.end();
}

bool MatchJournal::WorthRestoring(const MatchState& s) {
    return InProgress(s) || s.HomeMatch != 0 || s.GuestMatch != 0 || s.HomeScore != 0 ||
           s.GuestScore != 0 || s.Match != 0 || s.Weight != 0 || s.Period != 1 ||
           s.Advantage != AdvantageHolder::None || s.Clock.ResetSeconds != 120;
}

qint64 MatchJournal::NowMs() const {
    return m_match.TimeSource().NowMs();
}

void MatchJournal::Follow(const MatchState& state, const QString& reason) {
    const MatchState frozen = state.FrozenAt(NowMs());
    if (reason == Journal::kNewMatchReason) {
        LogBout(m_last);
        m_matchStartedMs = m_seams.WallClockMs();
    }
    Commit(frozen, reason, IsUndoable(reason));
    const bool counting =
        state.Clock.Running || state.HomeRiding.Running || state.GuestRiding.Running;
    if (counting && !m_running.isActive()) m_running.start();
    if (!counting) m_running.stop();
}

void MatchJournal::Commit(const MatchState& state, const QString& reason, bool undoable) {
    m_last = state;
    m_journal.Commit(state.ToJson(), reason, undoable, m_seams.WallClockMs());
    TellOperator();
}

void MatchJournal::CommitRunning() {
    const MatchState now = m_match.State().FrozenAt(NowMs());
    if (now != m_last) Commit(now, Running, false);
}

void MatchJournal::Undo() {
    Step(true);
}

void MatchJournal::Redo() {
    Step(false);
}

void MatchJournal::Step(bool undo) {
    const std::optional<QJsonObject> json = undo ? m_journal.Undo() : m_journal.Redo();
    TellOperator();
    if (!json) return;
    std::optional<MatchState> target = MatchState::FromJson(*json);
    if (!target) return;
    const MatchState& now = m_match.State();
    if (now.Clock.Running) {
        // Play goes on: only the values around the running clock go back.
        target->Clock = now.Clock;
        target->Advantage = now.Advantage;
        target->HomeRiding = now.HomeRiding;
        target->GuestRiding = now.GuestRiding;
    }
    m_match.Apply(*target, undo ? UndoReason : RedoReason);
}

void MatchJournal::LogBout(const MatchState& finished) {
    if (!InProgress(finished)) return;
    Bout bout;
    bout.match = Shown(finished.Match);
    bout.weight = Shown(finished.Weight);
    bout.period = Shown(finished.Period);
    bout.homePoints = Shown(finished.HomeMatch);
    bout.guestPoints = Shown(finished.GuestMatch);
    bout.homeScore = Shown(finished.HomeScore);
    bout.guestScore = Shown(finished.GuestScore);
    bout.homeRidingTenths = Tenths(finished.HomeRiding.Time);
    bout.guestRidingTenths = Tenths(finished.GuestRiding.Time);
    bout.homeTeam = m_settings.HomeText;
    bout.guestTeam = m_settings.GuestText;
    bout.startedAtMs = m_matchStartedMs;
    bout.endedAtMs = m_seams.WallClockMs();
    m_journal.AddBout(bout);
    emit BoutLogged(bout);
    TellOperator();
}

void MatchJournal::LogMatchInProgress() {
    LogBout(m_match.State().FrozenAt(NowMs()));
}

void MatchJournal::TellOperator() {
    const QString notice = m_journal.TakeNotice();
    if (!notice.isEmpty() && m_seams.Notify) m_seams.Notify(notice);
}

std::optional<MatchState> JournalledMatch(Journal& journal, QString* notice) {
    const std::optional<QJsonObject> json = journal.LastState();
    if (!json) return std::nullopt;
    QString reason;
    std::optional<MatchState> state = MatchState::FromJson(*json, &reason);
    if (!state) qCWarning(lcScoreboard) << "The journalled match was refused:" << reason;
    if (!state && notice)
        *notice = QStringLiteral("The match in the journal could not be read (%1); the "
                                 "scoreboard starts on a fresh board.")
                      .arg(reason);
    return state;
}

QString RestoredSummary(const MatchState& state) {
    auto number = [](int v) {
        return v == MatchState::Dark ? QStringLiteral("-") : QString::number(v);
    };
    // As the board shows it.
    const ClockFace face = ClockFaceFor(state.Clock.ShownAt(0), true);
    QString clock;
    for (int d = 0; d < 4; ++d) {
        if (face.Digits[d] >= 0) clock += QChar(u'0' + face.Digits[d]);
        if (d == 1) clock += face.Colon ? u':' : u'.';
    }
    return QStringLiteral("Restored: match %1, period %2, %3")
        .arg(number(state.Match), number(state.Period), clock);
}
