#include "medicaltimers.h"

#include "ruleset.h"
#include "tickset/timesource.h"

#include <algorithm>

using Tickset::Seconds;
using Kind = MedicalAllowance::Kind;

static_assert(std::size_t(MedicalTimer::Injury) == 0 && std::size_t(MedicalTimer::Blood) == 1 &&
                  std::size_t(MedicalTimer::Recovery) == 2 &&
                  std::size_t(MedicalTimer::HeadNeck) == 3,
              "a rule set lists its allowances in MedicalTimer order");

MedicalTimers::MedicalTimers(const Tickset::TimeSource& clock) : m_clock(clock) {}

bool MedicalTimers::Offers(const RuleSet& rules, MedicalTimer timer) {
    return rules.medical[std::size_t(timer)].kind != Kind::None;
}

bool MedicalTimers::Toggle(Side side, MedicalTimer timer, const RuleSet& rules) {
    MedicalState& m = m_states[std::size_t(side)];
    const std::int64_t now = m_clock.NowMs();
    if (m.Showing == timer) {
        Stop(m, now);
        m.Showing.reset();
        m.Allowance.reset();
        return true;
    }
    const MedicalAllowance allowance = rules.medical[std::size_t(timer)];
    if (allowance.kind == Kind::None) return false;
    if (m.Showing) Stop(m, now);
    // Only a cumulative allowance remembers earlier stoppages.
    if (allowance.kind != Kind::Cumulative) m.Used[std::size_t(timer)] = Seconds();
    m.Showing = timer;
    if (allowance.kind == Kind::NoLimit)
        m.Allowance.reset();
    else
        m.Allowance = Seconds::FromWhole(allowance.seconds);
    m.Running = true;
    m.StartedAtMs = now;
    return true;
}

bool MedicalTimers::IsShowing(Side side, MedicalTimer timer) const {
    return m_states[std::size_t(side)].Showing == timer;
}

void MedicalTimers::StopAll() {
    const std::int64_t now = m_clock.NowMs();
    for (MedicalState& m : m_states) {
        Stop(m, now);
        m.Showing.reset();
        m.Allowance.reset();
    }
}

void MedicalTimers::Reset() {
    m_states = {};
}

bool MedicalTimers::CatchRunOuts() {
    const std::int64_t now = m_clock.NowMs();
    bool ranOut = false;
    for (MedicalState& m : m_states) {
        if (!m.Running || !m.Showing || !m.Allowance || m.UsedAt(now) < *m.Allowance) continue;
        m.Used[std::size_t(*m.Showing)] = *m.Allowance;
        m.Running = false;
        m.StartedAtMs = 0;
        ranOut = true;
    }
    return ranOut;
}

bool MedicalTimers::AnyRunning() const {
    return std::ranges::any_of(m_states, &MedicalState::Running);
}

Seconds MedicalTimers::ShownNow(Side side) const {
    return m_states[std::size_t(side)].ShownAt(m_clock.NowMs());
}

void MedicalTimers::Stop(MedicalState& m, std::int64_t nowMs) {
    if (!m.Running) return;
    if (m.Showing) m.Used[std::size_t(*m.Showing)] = m.UsedAt(nowMs);
    m.Running = false;
    m.StartedAtMs = 0;
}
