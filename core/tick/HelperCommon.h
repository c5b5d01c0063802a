#pragma once
// The scene component whose per-frame step feeds the frame time to the play-time player tasks.
// UNWIRED: PlayerTaskManager.PlayerTaskStateGameTimeAddDelta (every frame, the frame's duration in seconds)
#include "engine/object/Component.h"

class HelperCommon final : public engine::Component {};
