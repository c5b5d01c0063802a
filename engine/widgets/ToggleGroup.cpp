/*
 * Keeps the toggles of a group exclusive by calling back into their Set. Toggles register
 * themselves, and the group holds handles to them in that order; its decisions look at the members
 * that are active and enabled. Start settles the initial state, and later changes arrive through
 * NotifyToggleOn.
 */
#include "engine/widgets/ToggleGroup.h"

#include <algorithm>

#include "engine/widgets/Toggle.h"

namespace engine {

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on = Members();
    std::erase_if(on, [](const Toggle* toggle) { return !toggle->IsOn(); });
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    if (!allowSwitchOff_) return;
    for (Toggle* toggle : Members()) toggle->Set(false, notify);
}

void ToggleGroup::Start() { EnsureValidState(); }

void ToggleGroup::Register(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), Handle<Toggle>(toggle)) == toggles_.end())
        toggles_.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    // Handles that no longer refer to a toggle are swept out along the way.
    std::erase_if(toggles_, [&toggle](const Handle<Toggle>& member) { return member.Get() == &toggle || !member; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // Members returns a fresh list, so a listener that registers or unregisters toggles does not
    // disturb this loop.
    for (Toggle* other : Members())
        if (other != &toggle) other->Set(false, notify);
}

void ToggleGroup::EnsureValidState() {
    const std::vector<Toggle*> members = Members();
    if (members.empty()) return;
    const std::vector<Toggle*> on = ActiveToggles();
    if (on.empty()) {
        if (!allowSwitchOff_) members.front()->SetIsOn(true);
        return;
    }
    // If several start on, the earliest registered one stays on and the others are switched off
    // with their listeners told.
    NotifyToggleOn(*on.front(), true);
}

std::vector<Toggle*> ToggleGroup::Members() const {
    std::vector<Toggle*> members;
    for (const Handle<Toggle>& handle : toggles_)
        if (Toggle* toggle = handle.Get(); toggle && toggle->IsActiveAndEnabled()) members.push_back(toggle);
    return members;
}

}  // namespace engine
