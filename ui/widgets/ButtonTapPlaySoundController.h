#pragma once
// The tap sound of a button: a persistent listener of the click of the button on its object while it lives, so
// windows that rebind the button keep it.
#include "engine/object/Component.h"

namespace engine {
class GameObject;
}

class ButtonTapPlaySoundController : public engine::Component {
public:
    // Through the scene's sound manager, when there is one; a failure is ignored.
    void PlayTapButton();

    // Every button under `root` (itself included, inactive ones too) gets the tap sound once.
    static void AddToButtons(engine::GameObject& root);

protected:
    void Awake() override;
    void OnDestroy() override;
};
