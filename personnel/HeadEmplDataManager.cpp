/*
 * Keeps one saved state per head-employee role in a list where a state's position equals the
 * numeric value of its role. Create fills the list for a new game, and OnDeserialized restores
 * that position rule after a load, so GetHeadEmplState can index straight into it. The static
 * queries find the live list through Instance and fall back to zero, or do nothing, when there is
 * no game data.
 */
#include "personnel/HeadEmplDataManager.h"

#include <fmt/format.h>

#include <exception>

#include "core/save/GameDataManager.h"
#include "core/utils/DebugQuor.h"

namespace {

using HeadEmplType = HeadEmplDescription::HeadEmplType;

HeadEmplType TypeAt(std::int32_t index) { return static_cast<HeadEmplType>(index); }

// Every cast of a role to an index relies on this test, because an enum read from a save or cast
// from a number can hold a value outside its named ones.
bool IsRole(HeadEmplType type) {
    const auto index = static_cast<std::int32_t>(type);
    return index >= 0 && index < HeadEmplDescription::TYPE_COUNT;
}

}  // namespace

std::shared_ptr<HeadEmplDataManager> HeadEmplDataManager::Create() {
    auto manager = std::make_shared<HeadEmplDataManager>();
    for (std::int32_t index = 0; index < HeadEmplDescription::TYPE_COUNT; ++index)
        manager->headEmplStateList.push_back(std::make_shared<HeadEmplState>(TypeAt(index)));
    return manager;
}

HeadEmplDataManager* HeadEmplDataManager::Instance() {
    GameDataManager* gameData = GameDataManager::Instance();
    return gameData ? gameData->headEmplDataManager.get() : nullptr;
}

HeadEmplState* HeadEmplDataManager::GetHeadEmplState(HeadEmplType type) const {
    if (!IsRole(type)) return nullptr;
    const auto index = static_cast<std::size_t>(type);
    // A default-constructed manager still has an empty list, so the length is checked even for a
    // valid role.
    return index < headEmplStateList.size() ? headEmplStateList[index].get() : nullptr;
}

void HeadEmplDataManager::ProcessTimerPremiumAll() {
    try {
        const HeadEmplDataManager* manager = Instance();
        if (!manager) return;
        for (const auto& state : manager->headEmplStateList)
            if (state && state->IsPremiumActive()) state->ProcessPremiumTimer();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("HeadEmplState.ProcessTimerPremiumAll() error: {0}", error.what()));
    }
}

std::int32_t HeadEmplDataManager::Count() {
    const HeadEmplDataManager* manager = Instance();
    if (!manager) return 0;
    std::int32_t count = 0;
    for (const auto& state : manager->headEmplStateList)
        if (state && state->IsActive()) ++count;
    return count;
}

float HeadEmplDataManager::CalcLvlPercentAvg() {
    const HeadEmplDataManager* manager = Instance();
    if (!manager) return 0.0f;
    float sum = 0.0f;
    for (const auto& state : manager->headEmplStateList)
        if (state) sum += state->LevelPercent();
    // The divisor is the fixed role count, so a missing state counts as level 0. Two roles at
    // level 9 and seven at 0 give 1.8 / 9 × 100 = 20.
    return sum / static_cast<float>(HeadEmplDescription::TYPE_COUNT) * 100.0f;
}

void HeadEmplDataManager::OnDeserialized() {
    // Each loaded state goes to its role's slot; a role without one starts as in a new game.
    std::vector<std::shared_ptr<HeadEmplState>> mended(HeadEmplDescription::TYPE_COUNT);
    bool changed = headEmplStateList.size() != mended.size();
    for (std::size_t index = 0; index < headEmplStateList.size(); ++index) {
        const auto& state = headEmplStateList[index];
        // The role is checked before it is used as an index. When two states claim one role, the
        // first in the list wins and the later one is dropped.
        if (!state || !IsRole(state->Type()) || mended[static_cast<std::size_t>(state->Type())]) {
            changed = true;
            continue;
        }
        // A state in the wrong position is kept and only moved: a CFO state found at index 1 goes
        // to slot 5 with its progress.
        if (static_cast<std::size_t>(state->Type()) != index) changed = true;
        mended[static_cast<std::size_t>(state->Type())] = state;
    }
    for (std::int32_t index = 0; index < HeadEmplDescription::TYPE_COUNT; ++index)
        if (!mended[static_cast<std::size_t>(index)])
            mended[static_cast<std::size_t>(index)] = std::make_shared<HeadEmplState>(TypeAt(index));
    // The warning has to come before the list is replaced, since it reports the length that was
    // loaded.
    if (changed)
        DebugQuor::LogWarning(fmt::format("HeadEmplDataManager.OnDeserialized() | {0} saved states mended to {1}",
                                          headEmplStateList.size(), HeadEmplDescription::TYPE_COUNT));
    headEmplStateList = std::move(mended);
}
