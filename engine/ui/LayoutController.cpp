#include "engine/ui/LayoutController.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

LayoutController::LayoutController() : rect_(RectTransform::Require(GetGameObject())) {}

void LayoutController::OnEnable() { active_.push_back(this); }

void LayoutController::OnDisable() { std::erase(active_, this); }

}  // namespace engine
