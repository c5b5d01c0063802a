#pragma once
// Named stopwatches around the game's long operations: one that runs at least the remote `anrTime` milliseconds is
// logged and reported to the server. They read the monotonic clock, so a change of the device clock is no stall.
// A repeated key, or more than MAX_COUNT open ones, empties the table. The static forms never raise.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

class TarvDiagnostic {
public:
    static constexpr std::size_t MAX_COUNT = 1000;

    // The remote `anrTime` is above 0.
    static bool ANRDiagnosticEnabled();
    // The threshold in milliseconds.
    static double AnrTime();

    static void IStartKey(std::string_view key);
    static void IEndKey(std::string_view key, std::string_view message = {});
    // Failures are not reported; the call only makes the instance.
    static void ILogError(std::string_view key, std::string_view message);
    static void SendSavedFile(bool /*doSave*/) {}

    void StartKey(std::string_view key);
    void EndKey(std::string_view key, std::string_view message, double intervalLog);
    std::size_t OpenCount() const { return timeList.size(); }

    static TarvDiagnostic& Instance();
    // No instance; ResetOnlineState calls it.
    static void ResetStatics();

private:
    // Each open key's start, in monotonic seconds.
    std::map<std::string, double, std::less<>> timeList;
};
