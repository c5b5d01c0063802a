#pragma once
// Whether the display may dim and sleep while the game runs: as the system decides, or never. The SDL backend
// switches the system's screen saver to match; headless there is no screen to keep awake. Screen::Reset puts the
// system's choice back.
namespace engine {

enum class SleepTimeout { SystemSetting, NeverSleep };

class ScreenSleep {
public:
    static SleepTimeout Timeout() { return timeout_; }
    static void SetTimeout(SleepTimeout timeout) { timeout_ = timeout; }
    static void Reset() { timeout_ = SleepTimeout::SystemSetting; }

private:
    static inline SleepTimeout timeout_ = SleepTimeout::SystemSetting;
};

}  // namespace engine
