#pragma once
// The controller of one panel of the entity info window: it fills the panel from the entry (and the saved state it
// is about), wires the buy buttons to the entry's purchase, greys them out while the entry is locked, and attaches
// tutorial views. A button's caption is its price; a caption of "0" means no price in that currency, and such a
// button never takes taps.
//
// The slots, in order: LockTile, InitBuyButtons, InitItemIcon, InitView, PostInitView, the first activation (the
// component's Start), CloseWindowAction, the per-frame step (its Update) and InitEduView.
#include <cstdint>
#include <memory>
#include <string>

#include "core/utils/GameEnums.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/view/UIButton.h"
#include "engine/widgets/UiImage.h"

class ItemDescription;
class SceneObjectState;
class WindowController;

class MEMessageContentController : public engine::Behaviour {
public:
    engine::Handle<engine::UIButton> buyRUBButton;
    engine::Handle<engine::UIButton> buyGoldButton;
    // The one large gold button of an entry without a silver price.
    engine::Handle<engine::UIButton> buyGoldButtonBig;
    engine::Handle<engine::GameObject> lockIcon;
    engine::Handle<engine::UiImage> itemIcon;
    engine::Handle<engine::UiImage> subIcon1;
    engine::Handle<WindowController> parentWindow;
    std::int32_t messageNum = 0;
    bool visibleBuyButton = false;

    WindowController* ParentWindow() const { return parentWindow.Get(); }
    std::int32_t MessageNum() const { return messageNum; }

    // The silver and gold buttons take taps exactly when not locked and priced; the lock icon shows the lock.
    virtual void LockTile(bool lock);
    // Silver and gold captions from the prices, their listeners the entry's purchase in RUB and in Gold.
    virtual void InitBuyButtons(const std::shared_ptr<ItemDescription>& itemDescription);
    // The entry's icon; with setNativeSize the frame's size is remembered first, else put back. The second icon
    // shows the entry's, hidden when it has none.
    virtual void InitItemIcon(const std::shared_ptr<ItemDescription>& itemDescription, bool setNativeSize);
    // Keeps whether buy buttons may show, shows or hides the three buttons by it and hides the lock icon.
    virtual void InitView(const std::shared_ptr<ItemDescription>& item, bool visibleBuyButtons,
                          const std::shared_ptr<SceneObjectState>& sceneObjectState);
    virtual void PostInitView() {}
    virtual void CloseWindowAction() {}
    virtual void InitEduView() {}

    // Which buy buttons show, once their captions are set: the pair when there is a silver price, else the big Rb
    // button for an entry with an Rb price and the big gold one for the rest; none while buy buttons are hidden.
    struct ShownButtons {
        bool pair = false;
        bool bigGold = false;
        bool bigRb = false;
        friend bool operator==(const ShownButtons&, const ShownButtons&) = default;
    };
    static ShownButtons BigButtonRule(bool noSilverPrice, bool visibleBuyButtons, double rbPrice);

    // The caption, and interactable exactly when it is not "0".
    static void SetTextButton(engine::UIButton& button, const std::string& text);
    static void SetTextButton(const engine::Handle<engine::UIButton>& button, const std::string& text);
    static std::string Caption(const engine::UIButton& button);
    // A price caption "0": no price in that currency.
    static bool IsNoPrice(const std::string& caption);
    static bool IsNoPrice(const engine::Handle<engine::UIButton>& button);
    // The price as a whole number with digit groups.
    static std::string PriceCaption(const ItemDescription& item, Currency currency);
    // The icon rule of InitItemIcon; the size factor is 1 everywhere.
    static void SetSpriteImage(engine::UiImage& image, const std::string& fileName,
                               const ItemDescription* itemDescription, float sizeFactor, bool setNativeSize);

protected:
    // For panels with the big buttons: their captions and the entry's purchases in Gold and Rb, then which of the
    // four show by BigButtonRule.
    void InitBigBuyButtons(ItemDescription& itemDescription, const engine::Handle<engine::UIButton>& buyRbButtonBig);
    // The big buttons take taps exactly when not locked and priced.
    void LockBigButtons(bool lock, const engine::Handle<engine::UIButton>& buyRbButtonBig);
    static void SetShown(const engine::Handle<engine::UIButton>& button, bool shown);
    static void SetInteractable(const engine::Handle<engine::UIButton>& button, bool value);
};
