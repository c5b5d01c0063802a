/*
 * Keeps the list of running controllers in step with enabling and disabling, and asks for a new
 * layout both times, since a controller coming or going can change the result.
 */
#include "engine/ui/LayoutController.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

LayoutController::LayoutController() : rect_(RectTransform::Require(GetGameObject())) {}

void LayoutController::OnEnable() {
    active_.push_back(this);
    LayoutRebuilder::MarkLayoutForRebuild(GetGameObject());
}

void LayoutController::OnDisable() {
    std::erase(active_, this);
    LayoutRebuilder::MarkLayoutForRebuild(GetGameObject());
}

}  // namespace engine
