#include "core/utils/DateHelpers.h"

#include "engine/time/Clock.h"

engine::DateTime DateHelpers::CurrentDateTime() { return engine::Clock::Current().Now(); }
