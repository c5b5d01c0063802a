/*
 * Ensures at construction that a clipper has a rectangle to clip to.
 */
#include "engine/ui/Clipper.h"

#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Clipper::Clipper() { RectTransform::Require(GetGameObject()); }

}  // namespace engine
