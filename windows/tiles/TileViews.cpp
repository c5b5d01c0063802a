/*
 * Holds the layout and caption helpers that tiles share. Layout is set through anchors and size
 * deltas relative to the parent, so rows and bodies follow a parent that changes size. Captions
 * pass through SetText, which skips an equal value. SetCaption and SetPriceButton accept an empty
 * handle and then do nothing.
 */
#include "windows/tiles/TileViews.h"

#include "engine/form/FormBuilder.h"
#include "engine/look/SpriteName.h"
#include "engine/ui/RectTransform.h"
#include "ui/WindowTileIniter.h"

namespace TileViews {

void MakeRowRoot(engine::GameObject& root, float height) {
    auto& rect = engine::RectTransform::Require(root);
    // Both anchors lie on the parent's top edge, so the width stretches with the parent while the
    // size delta gives the full height: {0, 80} makes a row as wide as the list and 80 tall.
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta({0, height});
    root.AddComponent<engine::UiImage>().SetColor({1, 1, 1, 0.2f});
}

engine::form::Form& BuildBody(const engine::Theme& theme, const engine::form::Part& body, engine::GameObject& root) {
    engine::form::Form& built = engine::form::FormBuilder(theme).Build(body, root, "Body");
    auto& rect = engine::RectTransform::Require(built.GetGameObject());
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    return built;
}


void SetCaption(const engine::Handle<engine::UIButton>& button, std::string caption) {
    if (button) SetText(button->GetGameObject().GetComponentInChildren<engine::Text>(true), std::move(caption));
}

void SetPriceButton(const engine::Handle<engine::UIButton>& button, std::string price) {
    if (!button) return;
    // The lock test must read the price before the next line moves the string away.
    button->SetInteractable(!WindowTileIniter::IsLockButtonTxt(price));
    SetCaption(button, std::move(price));
}

std::string Caption(const engine::UIButton& button) {
    const auto* text = button.GetGameObject().GetComponentInChildren<engine::Text>(true);
    return text ? text->GetText() : std::string();
}

engine::GameObject& AddGaugeArrow(engine::UiImage& dial, engine::Vector2 size) {
    engine::GameObject& arrow = engine::GameObject::Create("Arrow");
    arrow.SetParent(&dial.GetGameObject(), false);
    auto& rect = engine::RectTransform::Require(arrow);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({1.0f, 0.5f});
    rect.SetSizeDelta(size);
    auto& image = arrow.AddComponent<engine::UiImage>();
    image.SetSprite(engine::SpriteName::Icon(engine::IconKind::Pointer, 64));
    // The needle lies over the dial, so it must not catch taps meant for what is below it.
    image.SetRaycastTarget(false);
    return arrow;
}

}  // namespace TileViews
