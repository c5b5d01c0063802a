#pragma once
// Answers a tap on a scene object: logs the object's name and gives it a short bounce.
#include "engine/object/Component.h"
#include "engine/scene/SceneInputHandlers.h"

namespace joinery::demo {

class TapLogger final : public engine::Component, public engine::IScenePointerClickHandler {
public:
    void OnScenePointerClick(const engine::ScenePointerEventData& eventData) override;
};

}  // namespace joinery::demo
