#pragma once
// The stall report: the "error.php" "ANR" form with a copy of the saved game, posted without waiting for an
// answer. A label goes at most once in REPORT_INTERVAL_SECONDS of the monotonic clock and a run sends at most
// MAX_REPORTS, since each report serialises the save on the main thread and one stall would feed the next.
#include <map>
#include <string>
#include <string_view>

#include "engine/net/HttpForm.h"
#include "engine/routine/Behaviour.h"

class TarvWeb final : public engine::Behaviour {
public:
    static constexpr std::string_view DIAGNOSTIC_PHP_FILENAME = "error.php";
    static constexpr std::string_view ANR_METHOD_NAME = "ANR";
    static constexpr double REPORT_INTERVAL_SECONDS = 600.0;
    static constexpr int MAX_REPORTS = 20;

    static TarvWeb* Instance();

    // Says whether a report went out.
    bool SendDiagnosticMessage(std::string_view label, std::string_view comment, long long time);
    static engine::HttpForm BuildFormDiagnosticMessage(std::string_view label, std::string_view comment,
                                                       long long time);
    // The framed, compressed save string; "" without a saved state.
    static std::string GetSavedData();

private:
    bool Allowed(std::string_view label);

    std::map<std::string, double, std::less<>> lastSent_;
    int sent_ = 0;
};
