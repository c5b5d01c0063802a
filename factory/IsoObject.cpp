/*
 * Places an object on its tile, orders its drawing and measures touches on it. SetPositionIso
 * keeps the tile in the state object and derives the draw order and the scene position from the
 * same value. A touch starts its sum in OnTouchDown, grows it through CountDeltaPosTouch on each
 * Update, and loses it in IsMoveTouch or OnTouchUp.
 */
#include "factory/IsoObject.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>

#include "core/Singleton.h"
#include "core/utils/DebugQuor.h"
#include "engine/object/Transform.h"
#include "engine/render/Drawable.h"
#include "engine/scene/SceneInput.h"
#include "engine/scene/Screen.h"
#include "factory/CamController.h"
#include "factory/PathFinder.h"
#include "factory/Workshop.h"

std::int32_t IsoObject::SortOrderOf(engine::Vector2 pos, engine::Vector2 offset, std::int32_t lenX,
                                    std::int32_t lenY) {
    const auto tileX = PathFinder::TileOf(pos.x + offset.x);
    const auto tileY = PathFinder::TileOf(pos.y + offset.y);
    // On a map of 10 x 8, tile (3, 2) gets 6 * 10 + 7 + 1 = 68 and tile (3, 1), one row nearer,
    // gets 78. A tile far enough outside the map would fall to 0 or below and takes the default.
    const auto order = (lenY - tileY) * 10 + (lenX - tileX) + 1;
    return order <= 0 ? SORTORDER_DEFAULT : order;
}

void IsoObject::SetSortOrder(engine::GameObject& object, engine::Vector2 pos, engine::Vector2 offset) const {
    auto* drawable = object.GetComponent<engine::Drawable>();
    if (!drawable) return;
    const auto& workshop = Singleton::Instance().workshop;
    const auto lenX = workshop ? workshop->GetLenX() : Workshop::LenXWorkshopDefault;
    const auto lenY = workshop ? workshop->GetLenY() : Workshop::LenYWorkshopDefault;
    drawable->SetSortOrder(SortOrderOf(pos, offset, lenX, lenY));
}

void IsoObject::SetPositionIso(engine::Vector2 pos) {
    try {
        // Without a state the object still moves in the scene, but IsoPos keeps answering (0, 0).
        if (sceneObjectState) {
            sceneObjectState->curIsoPos = pos;
        } else {
            DebugQuor::LogError(fmt::format("Класса состояния для объекта {0}, не определен", GetGameObject().Name()));
        }
        SetSortOrder(GetGameObject(), pos, {});
        GetGameObject().GetTransform().SetPosition(CalcPositionIsoWithZeroTileOffset(pos));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("IsoObject.SetPositionIso() error: {0}", error.what()));
    }
}

void IsoObject::SetAnimation(std::int32_t animationValue) {
    if (sceneObjectState) sceneObjectState->actionState = animationValue;
    SetAnimation();
}

void IsoObject::SetAnimation() {
    if (sceneObjectState) SetAnimationVarInt(RUN_ACTION_VAR_NAME, sceneObjectState->actionState);
}

void IsoObject::SetAnimationVarInt(std::string_view name, std::int32_t value) {
    engine::Animator* controller = animator.Get();
    if (controller && controller->GetInteger(name) != value) controller->SetInteger(name, value);
}

void IsoObject::SetAnimathinEnabled(bool value) {
    if (engine::Animator* controller = animator.Get()) controller->SetEnabled(value);
}

void IsoObject::OnScenePointerDown(const engine::ScenePointerEventData& /*eventData*/) {
    // The flag is set in Start, so presses before that are ignored.
    if (eventTriggers_) OnTouchDown();
}

void IsoObject::OnScenePointerUp(const engine::ScenePointerEventData& /*eventData*/) {
    if (eventTriggers_) OnTouchUp();
}

void IsoObject::OnTouchDown() { CountDeltaPosTouch(true); }

// Clears the summed movement, so an override that needs IsMoveTouch must ask it before calling
// this one.
void IsoObject::OnTouchUp() { CountDeltaPosTouch(false); }

engine::Vector2 IsoObject::IsoPos() const { return sceneObjectState ? sceneObjectState->curIsoPos : engine::Vector2{}; }

engine::Vector3 IsoObject::CalcPositionIsoWithZeroTileOffset(engine::Vector2 pos) const {
    const auto zero = ZeroTilePos();
    const auto iso = Singleton::Instance().isoWorld.ToScreenFromIso2(pos);
    return {zero.x + iso.x, zero.y + iso.y, zero.z + iso.z};
}

void IsoObject::CountDeltaPosTouch() {
    if (!countDeltaPosTouch) return;
    const auto& touches = engine::SceneInput::Touches();
    // Movement made while several fingers are down is not added.
    if (touches.size() == 1 && touches.front().phase == engine::TouchPhase::Moved) {
        deltaPosTouch = deltaPosTouch + touches.front().deltaPosition;
    } else if (touches.size() > 1) {
        isMultiTouch = true;
    }
}

void IsoObject::CountDeltaPosTouch(bool value) {
    countDeltaPosTouch = value;
    deltaPosTouch = {};
    // Reset only when a touch begins, so IsMultiTouch can still be asked after the touch has
    // ended.
    if (value) isMultiTouch = false;
}

bool IsoObject::IsMoveTouch() {
    const float threshold = CamController::TapThreshold(engine::Screen::Dpi());
    // The sum is signed and each axis is tested alone: 30 to the right and 30 back give 0, which
    // is no drag.
    const bool moved = std::fabs(deltaPosTouch.x) > threshold || std::fabs(deltaPosTouch.y) > threshold;
    CountDeltaPosTouch(false);
    return moved;
}
