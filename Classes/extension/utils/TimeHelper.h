#pragma once

#include <sys/time.h>

class TimeHelper {
public:
    // The engine's time of day, as a time stamp.
    static timeval now();
    // Milliseconds from a to b; 0 when either is null.
    static double timersubMillis(const timeval* a, const timeval* b);
};
