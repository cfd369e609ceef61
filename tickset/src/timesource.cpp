/*
 * Supplies milliseconds from the steady clock, so a measured span does not jump when the system
 * time is changed.
 */
#include "tickset/timesource.h"

#include <chrono>

namespace Tickset {

TimeSource::~TimeSource() = default;

std::int64_t SteadyTimeSource::NowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

TimeSource& DefaultTimeSource() {
    static SteadyTimeSource source;
    return source;
}

} // namespace Tickset
