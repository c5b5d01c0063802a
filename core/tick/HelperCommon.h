#pragma once
// The scene component whose per-frame step feeds the frame time to the play-time player tasks.
#include "engine/object/Component.h"

class HelperCommon final : public engine::Component {
public:
    void Update() override;
};
