#pragma once
// Implemented by controls that can be switched off for the player (buttons, toggles, sliders, inputs).
namespace engine {

class IInteractable {
public:
    virtual ~IInteractable() = default;
    // Whether the control reacts to the player now (its own flag and anything above it that disables it).
    virtual bool IsInteractable() const = 0;
};

}  // namespace engine
