#include "windows/tiles/TileViews.h"

#include "ui/WindowTileIniter.h"

namespace TileViews {

void SetCaption(const engine::Handle<engine::UIButton>& button, std::string caption) {
    if (button) SetText(button->GetGameObject().GetComponentInChildren<engine::Text>(true), std::move(caption));
}

void SetPriceButton(const engine::Handle<engine::UIButton>& button, std::string price) {
    if (!button) return;
    button->SetInteractable(!WindowTileIniter::IsLockButtonTxt(price));
    SetCaption(button, std::move(price));
}

std::string Caption(const engine::UIButton& button) {
    const auto* text = button.GetGameObject().GetComponentInChildren<engine::Text>(true);
    return text ? text->GetText() : std::string();
}

}  // namespace TileViews
