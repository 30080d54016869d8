/*
 * Stamps the engine's time of day as a timeval and measures signed gaps between stamps, negative
 * when b is earlier.
 */
#include "extension/utils/TimeHelper.h"

#include "core/Clock.h"

timeval TimeHelper::now() {
    const eng::clock::TimeOfDay time = eng::clock::now();
    return {static_cast<time_t>(time.seconds), time.microseconds};
}

double TimeHelper::timersubMillis(const timeval* a, const timeval* b) {
    if (!a || !b) return 0;
    return (b->tv_sec - a->tv_sec) * 1000.0 + (b->tv_usec - a->tv_usec) / 1000.0;
}
