#pragma once

// The pace of the test run. The wall-clock bounds of the tests and their helpers hold for a
// plain build; an instrumented build (the sanitizer run) starts and works several times slower
// for reasons of its own, so its run stretches them by the factor in VELMORA_TEST_TIME_SCALE.
// A hang still fails.
#include <QString>

inline double testTimeScale()
{
    const double scale = qEnvironmentVariable("VELMORA_TEST_TIME_SCALE").toDouble();
    return scale >= 1 ? scale : 1;
}

// A time limit of a plain build's run, stretched to this run's pace; a negative one (no limit)
// stays so.
inline int scaledTimeoutMs(int plainMs)
{
    return plainMs < 0 ? plainMs : int(plainMs * testTimeScale());
}
