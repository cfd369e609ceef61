#pragma once

#include "tickset/seconds.h"
#include "tickset/tickset_export.h"

#include <cstdint>

namespace Tickset {

// Where elapsed time comes from: a monotonic time point in milliseconds.
class TICKSET_EXPORT TimeSource {
public:
    virtual ~TimeSource();
    virtual std::int64_t NowMs() const = 0;
};

// The steady clock of the machine; setting the computer's time does not move it.
class TICKSET_EXPORT SteadyTimeSource final : public TimeSource {
public:
    std::int64_t NowMs() const override;
};

// A clock that moves only when told to; for tests and demonstrations.
class TICKSET_EXPORT ManualTimeSource final : public TimeSource {
public:
    explicit ManualTimeSource(std::int64_t startMs = 0) : m_nowMs(startMs) {}
    std::int64_t NowMs() const override { return m_nowMs; }
    void SetMs(std::int64_t ms) { m_nowMs = ms; }
    void AdvanceMs(std::int64_t ms) { m_nowMs += ms; }

private:
    std::int64_t m_nowMs;
};

// The source controls use unless their host gives them another.
TICKSET_EXPORT TimeSource& DefaultTimeSource();

// The tenth of a second a reading falls in (rounded towards minus infinity).
constexpr std::int64_t TenthOf(std::int64_t ms) {
    return ms >= 0 ? ms / 100 : (ms - 99) / 100;
}

// Time between two readings, each first cut to the tenth of a second.
inline Seconds ElapsedTenths(std::int64_t startMs, std::int64_t nowMs) {
    return Seconds::FromTenths(TenthOf(nowMs) - TenthOf(startMs));
}

} // namespace Tickset
