/*
 * Implements the shared behaviour of list tiles around weakly assumed surroundings: entry, window,
 * panel, image and caption may each be absent, and the helpers then do nothing or return a neutral
 * answer. The two screen tests measure against the whole screen and answer true when the tile has
 * no rectangle. NotifTileIsVisible measures against the list's viewport and answers false when
 * anything it needs is absent.
 */
#include "ui/WindowTileIniter.h"

#include <fmt/format.h>

#include <exception>

#include "core/Singleton.h"
#include "core/utils/DebugQuor.h"
#include "engine/scene/Screen.h"
#include "engine/text/Text.h"
#include "engine/ui/RectTransform.h"
#include "engine/view/UIButton.h"
#include "engine/view/UIView.h"
#include "engine/widgets/UiImage.h"
#include "factory/ItemDescription.h"
#include "ui/WindowController.h"
#include "ui/content/WindowContentScrollController.h"

namespace {

// Null both when the button has no child of that name and when the child carries no text, so
// callers need one check.
engine::Text* Caption(const engine::UIButton& button) {
    const engine::GameObject* child = button.GetGameObject().FindChild(WindowTileIniter::TEXT_UINAME);
    return child ? child->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

void WindowTileIniter::SetSpriteImage(engine::UiImage& image, const std::string& sprite, float /*sizeFactor*/) {
    image.SetSprite(sprite);
}

// This only warns; Init carries on, so code after it must still cope with a null itemDescription.
// Init and Start both call it, so one tile can be reported twice. A kind that works without a
// catalogue entry returns false from NeedCheckItemDescription.
void WindowTileIniter::CheckItemDescription() {
    if (!itemDescription && NeedCheckItemDescription())
        DebugQuor::LogWarning("itemDescription для ShopTileIniter не инициализирован");
}

void WindowTileIniter::Init() {
    CheckItemDescription();
    InitEduView();
}

void WindowTileIniter::ShowMainEngineerMessage(bool visibleBuyButtons) {
    if (itemDescription) itemDescription->ShowMainEngineerMessage(visibleBuyButtons, true);
}

void WindowTileIniter::ShowMainEngineerMessageFromOrderInfo(const OrderDescription* order, bool visibleBuyButtons) {
    if (itemDescription) itemDescription->ShowMainEngineerMessageFromOrderInfo(order, visibleBuyButtons);
}

void WindowTileIniter::SetWindowController(WindowController* window) { windowController_ = engine::Handle(window); }

void WindowTileIniter::SetWindowContentController(::WindowContentController* panel) {
    windowContentController_ = engine::Handle(panel);
}

::WindowContentScrollController* WindowTileIniter::WindowContentScrollController() const {
    // Inside the class the plain name means this method, hence the leading :: on the type. The
    // cast also passes a null panel through as null.
    return dynamic_cast<::WindowContentScrollController*>(WindowContentController());
}

// The lookup is repeated while the handle is empty, so a failed search is not remembered.
engine::RectTransform* WindowTileIniter::RectTransformGO() {
    if (!rectTransform_) rectTransform_ = engine::Handle(GetComponent<engine::RectTransform>());
    return rectTransform_.Get();
}

void WindowTileIniter::CloseParentWindow() {
    if (WindowController* window = ParentWindowController()) window->CloseWindow();
}

// For example, DEFAULT_COLOR "FFFFFF33" is white with alpha 51 of 255, a fifth opaque.
void WindowTileIniter::SetTileColor(std::string_view color) {
    if (auto* image = GetComponent<engine::UiImage>()) image->SetColor(Singleton::ParseHexStringColor(color));
}

bool WindowTileIniter::InScreenV() {
    const engine::RectTransform* rect = RectTransformGO();
    if (!rect) return true;
    // Screen y runs down: wholly above is a lower edge above 0, wholly below a top edge past the height.
    const engine::Rect screen = rect->ScreenRect();
    // On a screen 1080 high, a tile from 1000 to 1200 counts as on screen, and one from -200 to
    // -50 does not. Touching an edge still counts.
    return !(screen.YMax() < 0.0f || screen.y > static_cast<float>(engine::Screen::Height()));
}

bool WindowTileIniter::InScreenH() {
    const engine::RectTransform* rect = RectTransformGO();
    if (!rect) return true;
    const engine::Rect screen = rect->ScreenRect();
    return !(screen.x > static_cast<float>(engine::Screen::Width()) || screen.XMax() < 0.0f);
}

bool WindowTileIniter::NotifTileIsVisible() {
    try {
        WindowController* window = ParentWindowController();
        const engine::UIView* view = window ? window->UIViewWindow() : nullptr;
        if (!view || view->Visibility() != engine::UIView::VisibilityState::Visible) return false;
        // The viewport is taken to be two levels up: the tile's parent holds the tiles, and its
        // parent clips them. Another nesting would measure against the wrong rectangle.
        const engine::GameObject* parent = GetGameObject().Parent();
        const engine::GameObject* viewportObject = parent ? parent->Parent() : nullptr;
        const engine::RectTransform* viewport =
            viewportObject ? viewportObject->GetComponent<engine::RectTransform>() : nullptr;
        const engine::RectTransform* tile = RectTransformGO();
        if (!viewport || !tile) return false;
        const engine::Rect tileScreen = tile->ScreenRect();
        // With the viewport's lower edge at 800 and a tile 100 high, the limit is 820: a lower
        // edge at 815 passes, one at 825 fails. The upper side is not tested, so a tile scrolled
        // off above passes too.
        return tileScreen.YMax() <= viewport->ScreenRect().YMax() + VISIBLE_TILE_SHARE * tileScreen.height;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowTileIniter.NotifTileIsVisible() | {0}", error.what()));
        return false;
    }
}

void WindowTileIniter::SetTextButtonStc(engine::UIButton& button, std::string_view text) {
    if (engine::Text* caption = Caption(button)) caption->SetText(std::string(text));
}

// A button without a caption gives the empty text, which IsLockButtonTxt does not take for a
// locked price.
std::string WindowTileIniter::GetTextButton(const engine::UIButton& button) {
    const engine::Text* caption = Caption(button);
    return caption ? caption->GetText() : std::string();
}
