#pragma once
// The filler of a list tile, and the base of every tile kind: the list panel hands it an entry (a catalogue entry,
// a saved state, or both) and the window that owns the list, then calls Init. Tiles are reused for other entries,
// so a kind clears in Reset what a previous entry left. The base checks that a catalogue entry was given, and
// holds the helpers the kinds share: button captions, icons, the tile colour, whether the tile is on the screen.
#include <memory>
#include <string>
#include <string_view>

#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "ui/IUIWindowTile.h"

namespace engine {
class RectTransform;
class UIButton;
class UiImage;
}  // namespace engine
class OrderDescription;
class WindowContentController;
class WindowContentScrollController;
class WindowController;

class WindowTileIniter : public engine::Behaviour {
public:
    static constexpr std::string_view EMPTY_COLOR = "FFFFFF00";
    static constexpr std::string_view DEFAULT_COLOR = "FFFFFF33";
    // The child of a button that holds its caption.
    static constexpr std::string_view TEXT_UINAME = "Text";
    // The price text of a locked price.
    static constexpr std::string_view DEFAULT_PRICE_STR_FORMAT = "0";
    // A tile whose lower edge sinks more than this share of its height below the list's lower edge is unseen.
    static constexpr float VISIBLE_TILE_SHARE = 0.2f;

    std::shared_ptr<ItemDescription> itemDescription;
    std::shared_ptr<SceneObjectState> sceneObjectState;

    // In slot order.
    virtual void Reset() {}
    virtual void SetTextButton(engine::UIButton& button, std::string_view text) { SetTextButtonStc(button, text); }
    // The size factor is the kinds' to apply.
    virtual void SetSpriteImage(engine::UiImage& image, const std::string& sprite, float sizeFactor);
    virtual bool NeedCheckItemDescription() { return true; }
    virtual void CheckItemDescription();
    virtual void Init();
    void Start() override { CheckItemDescription(); }
    virtual void ShowMainEngineerMessage(bool visibleBuyButtons);
    virtual void ShowMainEngineerMessageFromOrderInfo(const OrderDescription* order, bool visibleBuyButtons);
    virtual void UpdateViewFromResearch() {}
    virtual void InitViewByItemResearchStatus() {}
    virtual void InitEduView() {}

    // The entry itself.
    const std::shared_ptr<IUIWindowTile>& SourceObject() const { return sourceObject_; }
    void SetSourceObject(std::shared_ptr<IUIWindowTile> entry) { sourceObject_ = std::move(entry); }
    WindowController* ParentWindowController() const { return windowController_.Get(); }
    void SetWindowController(WindowController* window);
    engine::RectTransform* RectTransformGO();
    // The panel that made the tile; set after the tile was filled, so a reused tile still names its last panel
    // while Init runs.
    ::WindowContentController* WindowContentController() const { return windowContentController_.Get(); }
    void SetWindowContentController(::WindowContentController* panel);
    // The owning panel when it is a list panel; nullptr otherwise.
    ::WindowContentScrollController* WindowContentScrollController() const;

    // Closes the window that owns the list, when there is one.
    void CloseParentWindow();
    // An eight-digit hexadecimal red, green, blue, alpha, on the tile's image when it has one.
    void SetTileColor(std::string_view color);
    // False only when the tile lies wholly above or wholly below the screen.
    bool InScreenV();
    // False only when the tile lies wholly left or wholly right of the screen.
    bool InScreenH();
    // Whether the window is fully shown and the tile's lower edge lies within VISIBLE_TILE_SHARE of its height
    // below the list's lower edge. Never throws: a failure is logged and gives false.
    bool NotifTileIsVisible();

    static void SetTextButtonStc(engine::UIButton& button, std::string_view text);
    // The empty text when the button has no caption.
    static std::string GetTextButton(const engine::UIButton& button);
    // Exactly DEFAULT_PRICE_STR_FORMAT: buy buttons show it for a locked price.
    static bool IsLockButtonTxt(std::string_view text) { return text == DEFAULT_PRICE_STR_FORMAT; }

private:
    std::shared_ptr<IUIWindowTile> sourceObject_;
    engine::Handle<WindowController> windowController_;
    engine::Handle<engine::RectTransform> rectTransform_;
    engine::Handle<::WindowContentController> windowContentController_;
};
