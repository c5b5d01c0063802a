#pragma once
// A new game with its head employees, and a way to put one role into any hired, level and premium state.
#include <cstdint>

#include "core/settings/RemoteConfigManager.h"
#include "engine/object/GameObject.h"
#include "personnel/HeadEmplDataManager.h"
#include "tests/personnel/PersonnelTest.h"

namespace personnel::testing {

class HeadEmplTest : public PersonnelTest {
protected:
    using Type = HeadEmplDescription::HeadEmplType;

    static HeadEmplState& State(Type type) { return *HeadEmplState::GetState(type); }
    static HeadEmplState& Set(Type type, bool active, std::int32_t level, bool premium) {
        HeadEmplState& state = State(type);
        state.isActive = active;
        state.currentLevel = level;
        state.isPremiumActive = premium;
        return state;
    }

    RemoteConfigManager& config = engine::GameObject::Create("config").AddComponent<RemoteConfigManager>();
};

}  // namespace personnel::testing
