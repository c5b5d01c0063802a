#pragma once
// The tap sound of a button, bound to its click.
#include "engine/object/Component.h"

class ButtonTapPlaySoundController : public engine::Component {
public:
    // Through the scene's sound manager, when there is one; a failure is ignored.
    void PlayTapButton();
};
