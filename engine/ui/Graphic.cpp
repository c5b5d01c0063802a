/*
 * Ties a graphic to its object's RectTransform and its nearest canvas; by default every point
 * tested counts as a hit.
 */
#include "engine/ui/Graphic.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Graphic::Graphic() : rect_(RectTransform::Require(GetGameObject())) {}

Canvas* Graphic::GetCanvas() const { return GetGameObject().GetComponentInParent<Canvas>(true); }

bool Graphic::IsRaycastLocationValid(Vector2) const { return true; }

}  // namespace engine
