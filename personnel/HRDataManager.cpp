/*
 * Keeps a count of candidates and a search start stamp under each staff key, and works the elapsed
 * time out from the clock when asked, so nothing has to count down. RecruitEmpl takes a candidate
 * and stamps a start. Update then measures each stamped key, CompleteSearch turns overdue time
 * into candidates, AddAvailableQty stores them, and the key is either stamped anew or dropped
 * because its pool is full. Hiring and adding reach the count through AvailableQtyRef, which puts
 * the starting count in place first.
 */
#include "personnel/HRDataManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/save/LoadedValue.h"
#include "core/utils/DebugQuor.h"
#include "engine/time/TimeSpan.h"
#include "personnel/ManDescription.h"
#include "story/NotifCenterDataManager.h"

namespace {

std::int32_t StartQty(const ManDescription& entry) {
    if (entry.lvl == 0 && entry.manType == ManType::Worker) return HRDataManager::WORKER_AVAILABLE_START_QTY;
    if (entry.lvl == 0 && entry.manType == ManType::Engineer) return HRDataManager::ENGINEER_AVAILABLE_START_QTY;
    return entry.AvailableQtyMax();
}

}  // namespace

// The leading 1 is the search that has just ended, and the division adds the further whole
// searches that fit into the overdue time. With left = -150 and a search time of 60 this gives 1 +
// 2 = 3 found and a rest of 30; with left = 0 it gives 1 and 0.
HRDataManager::SearchResult HRDataManager::CompleteSearch(std::int64_t left, std::int64_t searchingTime) {
    if (left > 0) return {};
    const std::int64_t period = std::max<std::int64_t>(searchingTime, 1);
    const std::int64_t overdue = -left;
    return {1 + overdue / period, overdue % period};
}

HRDataManager* HRDataManager::Instance() {
    GameDataManager* gameData = GameDataManager::Instance();
    return gameData ? gameData->hrDataManager.get() : nullptr;
}

std::int32_t& HRDataManager::AvailableQtyRef(const ManDescription& manDescription) {
    const std::string& key = manDescription.DictKey();
    if (!emplAvailableDict.ContainsKey(key)) emplAvailableDict.Add(key, StartQty(manDescription));
    return emplAvailableDict.At(key);
}

std::int32_t HRDataManager::GetAvailableQty(const ManDescription& manDescription) {
    try {
        return AvailableQtyRef(manDescription);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("HRDataManager.GetAvailableQty() | {0}", error.what()));
        return 0;
    }
}

void HRDataManager::RecruitEmpl(const ManDescription& manDescription) {
    try {
        std::int32_t& qty = AvailableQtyRef(manDescription);
        // A hire at 0 leaves the count at 0 but still asks for a search; one already running keeps
        // its start, so a second hire does not throw away the time spent.
        qty = std::max(0, qty - 1);
        StartSearching(manDescription, false, 0);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("HRDataManager.RecruitEmpl() | {0}", error.what()));
    }
}

void HRDataManager::StartSearching(const ManDescription& manDescription, bool force, std::int64_t timeOffset) {
    try {
        const std::string& key = manDescription.DictKey();
        if (force || !startSearchingTimeDict.ContainsKey(key)) {
            engine::DateTime start = Singleton::CurrentDateTime();
            // Only a negative offset counts: -30 puts the start 30 seconds back, as if that much
            // of the search were done. Zero or a positive offset starts it now.
            if (timeOffset < 0) start = start.AddSeconds(static_cast<double>(timeOffset));
            startSearchingTimeDict[key] = start;
        }
        manDescription.UpdateView();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("HRDataManager.StartSearching() | {0}", error.what()));
    }
}

void HRDataManager::AddAvailableQty(const ManDescription& manDescription, std::int64_t incQty,
                                    bool showNotifCenterMessage) {
    try {
        std::int32_t& qty = AvailableQtyRef(manDescription);
        // Checked before the count changes, because the message depends on the old count having
        // been 0 or less.
        if (NotifCenterDataManager* centre = NotifCenterDataManager::Instance();
            centre && incQty > 0 && qty <= 0 && showNotifCenterMessage)
            centre->ReplaceMessage(NotifCenterDataManager::MessageType::EmplAvailableForHire, manDescription.ItemId(),
                                   true);
        const std::int64_t max = manDescription.AvailableQtyMax();
        // The sum is made in 64 bits, so a large gain after a long absence is cut to the maximum
        // before it is narrowed. With a maximum of 3, 7 + 1 becomes 3 and 2 - 5 becomes 0.
        qty = static_cast<std::int32_t>(std::max<std::int64_t>(0, std::min(max, qty + incQty)));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("HRDataManager.AddAvailableQty() | {0}", error.what()));
    }
}

void HRDataManager::AddAvailableQtyAllTypes(std::int32_t incQty) {
    for (const auto& entry : Singleton::Instance().emplAllList)
        if (entry) AddAvailableQty(*entry, incQty, true);
}

void HRDataManager::ResetMaxAvailable() {
    for (const auto& entry : Singleton::Instance().emplAllList) {
        if (!entry) continue;
        const std::int32_t qty = GetAvailableQty(*entry);
        const std::int32_t max = entry->AvailableQtyMax();
        // The difference is negative, such as 3 - 5 = -2, so no notification is sent even though
        // the flag is true.
        if (qty > max) AddAvailableQty(*entry, static_cast<std::int64_t>(max) - qty, true);
    }
}

bool HRDataManager::IsSearching(const ManDescription& manDescription) const {
    return startSearchingTimeDict.ContainsKey(manDescription.DictKey());
}

std::int64_t HRDataManager::SearchingTimeSec(const ManDescription& manDescription) const {
    engine::DateTime start;
    if (!startSearchingTimeDict.TryGetValue(manDescription.DictKey(), start)) return 0;
    // A start stamp from a damaged save may lie ages away; the seconds stay within what the sums below can take.
    constexpr double most = static_cast<double>(std::numeric_limits<std::int32_t>::max());
    const double seconds = std::trunc((Singleton::CurrentDateTime() - start).TotalSeconds());
    return static_cast<std::int64_t>(std::clamp(seconds, -most, most));
}

std::int64_t HRDataManager::SearchingTimeLeftSec(const ManDescription& manDescription, bool allowMinus) const {
    const std::int64_t left = manDescription.SearchingTime() - SearchingTimeSec(manDescription);
    return allowMinus ? left : std::max<std::int64_t>(0, left);
}

void HRDataManager::FinishSearchingOne(const ManDescription& manDescription) {
    try {
        if (!IsSearching(manDescription)) return;
        // Moving the start back by one full search time leaves 0 seconds to go, so the next Update
        // completes the search along the usual path and the count is not touched here.
        startSearchingTimeDict[manDescription.DictKey()] =
            Singleton::CurrentDateTime().AddSeconds(-static_cast<double>(manDescription.SearchingTime()));
        const std::string itemId(manDescription.ItemId());
        // One mark per entry is enough: a duplicate would survive the check in UpdateKey and
        // silence the following search as well.
        if (std::ranges::find(advertRewardedEmplList, itemId) == advertRewardedEmplList.end())
            advertRewardedEmplList.push_back(itemId);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("HRDataManager.FinishSearchingOne() | {0}", error.what()));
    }
}

bool HRDataManager::ValidateAdvertRewardedEmpl(const ManDescription& manDescription, bool removeAfterCheck) {
    const auto found = std::ranges::find(advertRewardedEmplList, manDescription.ItemId());
    if (found == advertRewardedEmplList.end()) return false;
    if (removeAfterCheck) advertRewardedEmplList.erase(found);
    return true;
}

void HRDataManager::FastSearching(const ManDescription& manDescription) {
    try {
        startSearchingTimeDict.Remove(manDescription.DictKey());
        // Adding a whole maximum fills the pool from any count, since AddAvailableQty cuts the
        // sum: 1 + 3 with a maximum of 3 gives 3.
        AddAvailableQty(manDescription, manDescription.AvailableQtyMax(), false);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("HRDataManager.FastSearching() | {0}", error.what()));
    }
}

// A call made while emplAllList is still empty leaves the lookup empty too, so the next call tries
// again; once filled it is not rebuilt.
std::shared_ptr<ManDescription> HRDataManager::GetManDescription(const std::string& key) {
    // Built once the catalogue is; emplAllList holds the workers, engineers and repairers in that order.
    if (manDescriptionDict.Count() == 0)
        for (const auto& entry : Singleton::Instance().emplAllList)
            if (entry && !manDescriptionDict.ContainsKey(entry->DictKey()))
                manDescriptionDict.Add(entry->DictKey(), entry);
    std::shared_ptr<ManDescription> entry;
    manDescriptionDict.TryGetValue(key, entry);
    return entry;
}

bool HRDataManager::UpdateKey(const std::string& key, std::vector<std::string>& finished) {
    const std::shared_ptr<ManDescription> entry = GetManDescription(key);
    if (!entry) return false;
    // The overdue time is needed here, so a negative result is allowed. A 60-second search started
    // 150 seconds ago has -90 left: 2 found and 30 seconds kept for the next.
    const SearchResult result = CompleteSearch(SearchingTimeLeftSec(*entry, true), entry->SearchingTime());
    if (result.found > 0) {
        AddAvailableQty(*entry, result.found, !ValidateAdvertRewardedEmpl(*entry, true));
        // Below the maximum the overdue rest counts towards the next candidate; a full pool does not search.
        if (GetAvailableQty(*entry) < entry->AvailableQtyMax())
            StartSearching(*entry, true, -result.rest);
        else
            finished.push_back(key);
    }
    entry->UpdateView();
    return true;
}

void HRDataManager::Update() {
    try {
        // The keys are copied because UpdateKey writes to the dictionary being walked; for the
        // same reason full pools are gathered in finished and removed after the loop.
        std::vector<std::string> keys;
        for (const auto& [key, start] : startSearchingTimeDict) keys.push_back(key);
        std::vector<std::string> finished;
        for (const std::string& key : keys) {
            try {
                if (!UpdateKey(key, finished))
                    DebugQuor::LogError(fmt::format("HRDataManager.Update() | no staff entry has the key {0}", key));
            } catch (const std::exception& error) {
                DebugQuor::LogError(fmt::format("HRDataManager.Update() {0} | {1}", key, error.what()));
            }
        }
        for (const std::string& key : finished) startSearchingTimeDict.Remove(key);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("HRDataManager.Update() | {0}", error.what()));
    }
}

void HRDataManager::UpdateStatic() {
    if (HRDataManager* pool = Instance()) pool->Update();
}

// The upper bound is only the type's own, not AvailableQtyMax, because the level-0 starting counts
// may rightly lie above that maximum.
void HRDataManager::OnDeserialized() {
    for (auto& [key, qty] : emplAvailableDict)
        LoadedValue::Clamp(fmt::format("HRDataManager.emplAvailableDict[{0}]", key), qty, 0,
                           std::numeric_limits<std::int32_t>::max());
}
