#pragma once
// A stopwatch for timing by hand: Finish logs the time since Start.
#include "engine/time/DateTime.h"

class ProfilerSimp {
public:
    static inline engine::DateTime startDateTime;

    static void Start();
    static void Finish();
    // Never started, as at start-up; ResetCoreState calls it.
    static void ResetStatics() { startDateTime = {}; }
};
