/*
 * Remembers recent purchase ids in the live game's save data so that a repeated delivery can be
 * recognised. The static calls reach the list through GameDataManager and turn exceptions into log
 * lines; the member calls work on the list itself. Add drops at most one id per call, so an
 * overlong loaded list needs MendLoaded to bring it back to size.
 */
#include "economy/store/IAPLog.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <utility>

#include "core/save/GameDataManager.h"
#include "core/utils/DebugQuor.h"

namespace {

IAPLog* LiveLog() {
    GameDataManager* gameData = GameDataManager::Instance();
    return gameData ? gameData->iapLog.get() : nullptr;
}

}  // namespace

void IAPLog::Save(std::string_view purchId) {
    try {
        if (IAPLog* log = LiveLog()) log->Add(std::string(purchId));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("IAPLog.Save() | {0}", error.what()));
    }
}

bool IAPLog::Exists(std::string_view purchId) {
    try {
        const IAPLog* log = LiveLog();
        return log && log->CheckExists(purchId);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("IAPLog.Exists() | {0}", error.what()));
        return false;
    }
}

// With 10 ids held nothing is dropped and the list grows to 11; with 11 the oldest goes first, so
// it stays at 11.
void IAPLog::Add(std::string purchId) {
    if (purchIdList.size() > LOG_LEN) purchIdList.erase(purchIdList.begin());
    purchIdList.push_back(std::move(purchId));
}

bool IAPLog::CheckExists(std::string_view purchId) const {
    return std::find(purchIdList.begin(), purchIdList.end(), purchId) != purchIdList.end();
}

void IAPLog::MendLoaded() {
    if (purchIdList.size() <= LOG_LEN + 1) return;
    // 14 loaded ids give 3 to drop, taken from the front where the oldest are.
    const std::size_t dropped = purchIdList.size() - (LOG_LEN + 1);
    DebugQuor::LogWarning(
        fmt::format("GameDataManager.iapLog: {0} ids, more than the log holds; the oldest {1} dropped",
                    purchIdList.size(), dropped));
    purchIdList.erase(purchIdList.begin(), purchIdList.begin() + static_cast<std::ptrdiff_t>(dropped));
}
