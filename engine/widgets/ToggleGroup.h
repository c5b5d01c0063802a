#pragma once
// Radio buttons: of the toggles in the group at most one is on. Without allowSwitchOff one always is, and tapping
// it does not turn it off.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Handle.h"

namespace engine {

class Toggle;

class ToggleGroup final : public Component {
public:
    bool AllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }

    bool AnyTogglesOn() const;
    // The toggles of the group that are on (at most one unless set behind the group's back).
    std::vector<Toggle*> ActiveToggles() const;
    // Turns every toggle off, when switching off is allowed.
    void SetAllTogglesOff(bool notify = true);

protected:
    void Start() override;

private:
    friend class Toggle;

    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    // Turns the others off.
    void NotifyToggleOn(Toggle& toggle, bool notify);
    // Without allowSwitchOff, turns the first toggle on when none is.
    void EnsureValidState();
    std::vector<Toggle*> Members() const;

    bool allowSwitchOff_ = false;
    std::vector<Handle<Toggle>> toggles_;
};

}  // namespace engine
