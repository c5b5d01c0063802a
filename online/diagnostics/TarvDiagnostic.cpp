/*
 * Times operations by key and reports the slow ones. StartKey stores a monotonic start time, and
 * EndKey takes it out, compares the elapsed milliseconds with the threshold and passes a long one
 * to TarvWeb. Both do nothing unless the remote config exists and enables the diagnostic. The
 * static forms reach a lazily made instance and swallow what is thrown, so timing cannot break the
 * operation being timed.
 */
#include "online/diagnostics/TarvDiagnostic.h"

#include <fmt/format.h>

#include <exception>
#include <memory>

#include "core/settings/RemoteConfigManager.h"
#include "core/utils/DebugQuor.h"
#include "engine/time/Clock.h"
#include "online/diagnostics/TarvWeb.h"

namespace {

std::unique_ptr<TarvDiagnostic>& Slot() {
    static std::unique_ptr<TarvDiagnostic> instance;
    return instance;
}

}  // namespace

TarvDiagnostic& TarvDiagnostic::Instance() {
    if (!Slot()) Slot() = std::make_unique<TarvDiagnostic>();
    return *Slot();
}

void TarvDiagnostic::ResetStatics() { Slot().reset(); }

double TarvDiagnostic::AnrTime() {
    const RemoteConfigManager* config = RemoteConfigManager::Instance();
    return config ? config->ANRTime() : 0.0;
}

bool TarvDiagnostic::ANRDiagnosticEnabled() {
    const RemoteConfigManager* config = RemoteConfigManager::Instance();
    return config && config->ANRDiagnosticEnabled();
}

void TarvDiagnostic::IStartKey(std::string_view key) {
    try {
        Instance().StartKey(key);
    } catch (...) {
    }
}

void TarvDiagnostic::IEndKey(std::string_view key, std::string_view message) {
    try {
        Instance().EndKey(key, message, AnrTime());
    } catch (...) {
    }
}

void TarvDiagnostic::ILogError(std::string_view /*key*/, std::string_view /*message*/) {
    try {
        Instance();
    } catch (...) {
    }
}

void TarvDiagnostic::StartKey(std::string_view key) {
    try {
        if (!ANRDiagnosticEnabled()) return;
        // emplace leaves an existing entry untouched and reports false, which is how a second
        // start without an end shows up.
        if (!timeList.emplace(std::string(key), engine::Clock::Current().MonotonicSeconds()).second) {
            timeList.clear();
            DebugQuor::LogWarning(fmt::format("TarvDiagnostic.StartKey() | the key {0} is already open", key));
            return;
        }
        // The check follows the insert, so the 1001st open key is dropped together with the rest.
        if (timeList.size() > MAX_COUNT) timeList.clear();
    } catch (const std::exception& error) {
        timeList.clear();
        DebugQuor::LogError(fmt::format("TarvDiagnostic.StartKey() | {0}", error.what()));
    }
}

void TarvDiagnostic::EndKey(std::string_view key, std::string_view message, double intervalLog) {
    try {
        if (!ANRDiagnosticEnabled()) return;
        const auto open = timeList.find(key);
        if (open == timeList.end()) return;
        // Starting at 10.0 s and ending at 12.5 s gives 2500, reported when intervalLog is 2500 or
        // less.
        const double diff = (engine::Clock::Current().MonotonicSeconds() - open->second) * 1000.0;
        // Erased before the threshold check, so a quick operation closes its key too and can be
        // started again.
        timeList.erase(open);
        if (diff < intervalLog) return;
        DebugQuor::Log(fmt::format("TarvDiagnostic_LongTime: key - <{0}>, diff - <{1}>, message - <{2}>", key, diff,
                                   message));
        TarvWeb* web = TarvWeb::Instance();
        // Caught below, so a missing TarvWeb also empties the table.
        if (!web) throw std::runtime_error("no TarvWeb");
        web->SendDiagnosticMessage(key, message, static_cast<long long>(diff));
    } catch (const std::exception& error) {
        timeList.clear();
        DebugQuor::LogError(fmt::format("TarvDiagnostic.EndKey() | {0}", error.what()));
    }
}
