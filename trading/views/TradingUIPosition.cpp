/*
 * Places a UI element over a scene object by taking the object's world position to the screen
 * through the main camera, then back to a world position through the UI screen.
 */
#include "trading/views/TradingUIPosition.h"

#include <string>

#include "engine/scene/Camera2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"
#include "trading/views/TradingItemSlotView.h"

void TradingUIPosition::SetPosition() {
    if (!engine::RectTransform::Of(GetGameObject())) return;
    engine::GameObject* target = nullptr;
    if (auto* slot = GetComponent<TradingItemSlotView>()) target = slot->tagObject.Get();
    // Also reached when the slot exists but its tag is empty; an element "Store1" looks for
    // "Store1Tag".
    if (!target) target = engine::GameObject::Find(GetGameObject().Name() + std::string(TAG_SUFIX));
    const engine::Camera2D* camera = engine::Camera2D::Main();
    if (!target || !camera) return;
    const engine::Vector2 screen = camera->WorldToScreenPoint(target->GetTransform().Position());
    GetTransform().SetPosition(engine::UiScreen::ScreenToWorld(screen));
}
