#pragma once
// A stopwatch for timing by hand: Finish logs the time since Start.
#include "engine/time/DateTime.h"

class ProfilerSimp {
public:
    static inline engine::DateTime startDateTime;

    static void Start();
    static void Finish();
};
