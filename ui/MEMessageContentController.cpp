/*
 * Fills one panel of a window with prices, icons and purchase listeners, and decides which buy
 * buttons show and take taps. The caption on a button doubles as its stored price state:
 * InitBuyButtons and InitBigBuyButtons write it, and the lock methods and the big button choice
 * read it back through IsNoPrice. InitView keeps the visibility flag that InitBigBuyButtons needs
 * later, so the big buttons come after both InitBuyButtons and InitView. Handles are resolved at
 * each use, and a part that is gone is skipped.
 */
#include "ui/MEMessageContentController.h"

#include "core/Singleton.h"
#include "engine/form/PictureFit.h"
#include "engine/text/Text.h"
#include "factory/ItemDescription.h"
#include "ui/WindowTileIniter.h"
#include "ui/widgets/ImageDefaultSize.h"

// Compares with the object's own active flag first, so repeated calls with the same value never
// reach SetActive.
void MEMessageContentController::SetShown(const engine::Handle<engine::UIButton>& button, bool shown) {
    if (engine::UIButton* live = button.Get(); live && live->GetGameObject().ActiveSelf() != shown)
        live->GetGameObject().SetActive(shown);
}

void MEMessageContentController::SetInteractable(const engine::Handle<engine::UIButton>& button, bool value) {
    if (engine::UIButton* live = button.Get(); live && live->Interactable() != value) live->SetInteractable(value);
}

// Reads the first Text found under the button, and gives an empty string when it has none.
std::string MEMessageContentController::Caption(const engine::UIButton& button) {
    const auto* text = button.GetGameObject().GetComponentInChildren<engine::Text>(true);
    return text ? text->GetText() : std::string();
}

bool MEMessageContentController::IsNoPrice(const std::string& caption) {
    return WindowTileIniter::IsLockButtonTxt(caption);
}

// A button that is gone counts as having no price, so a panel without a silver button takes the
// big button branch in InitBigBuyButtons.
bool MEMessageContentController::IsNoPrice(const engine::Handle<engine::UIButton>& button) {
    const engine::UIButton* live = button.Get();
    return !live || IsNoPrice(Caption(*live));
}

std::string MEMessageContentController::PriceCaption(const ItemDescription& item, Currency currency) {
    return Singleton::Float2StrInt(static_cast<float>(item.PriceValue(currency)), true);
}

void MEMessageContentController::SetTextButton(engine::UIButton& button, const std::string& text) {
    if (auto* caption = button.GetGameObject().GetComponentInChildren<engine::Text>(true);
        caption && caption->GetText() != text)
        caption->SetText(text);
    // Set even when the caption was already right. It follows the price alone and replaces
    // whatever a lock had set on the button before.
    button.SetInteractable(!IsNoPrice(text));
}

void MEMessageContentController::SetTextButton(const engine::Handle<engine::UIButton>& button,
                                               const std::string& text) {
    if (engine::UIButton* live = button.Get()) SetTextButton(*live, text);
}

// At most one of the three flags comes out true, and none when buy buttons are hidden. With
// buttons visible, a silver price gives the pair whatever rbPrice is; without one, an rbPrice of 0
// gives bigGold and an rbPrice of 50 gives bigRb.
MEMessageContentController::ShownButtons MEMessageContentController::BigButtonRule(bool noSilverPrice,
                                                                                  bool visibleBuyButtons,
                                                                                  double rbPrice) {
    ShownButtons shown;
    shown.pair = !noSilverPrice && visibleBuyButtons;
    shown.bigGold = noSilverPrice && visibleBuyButtons && rbPrice <= 0.0;
    shown.bigRb = noSilverPrice && visibleBuyButtons && rbPrice > 0.0;
    return shown;
}

void MEMessageContentController::InitBigBuyButtons(ItemDescription& itemDescription,
                                                   const engine::Handle<engine::UIButton>& buyRbButtonBig) {
    SetTextButton(buyGoldButtonBig, PriceCaption(itemDescription, Currency::Gold));
    SetTextButton(buyRbButtonBig, PriceCaption(itemDescription, Currency::Rb));
    // The cast gives both pointers the same const type: the gold button is a member of a non-const
    // object, while the Rb button arrives as a const reference.
    for (const auto& [button, currency] :
         {std::pair{static_cast<const engine::Handle<engine::UIButton>*>(&buyGoldButtonBig), Currency::Gold},
          std::pair{&buyRbButtonBig, Currency::Rb}})
        if (engine::UIButton* live = button->Get()) {
            // Clears before adding, so a second fill leaves one purchase per tap. Listeners added
            // elsewhere go as well, so extra ones have to be attached after this call.
            live->OnClick().RemoveAllListeners();
            itemDescription.AddShopTileButtonListeners(*live, nullptr, currency);
        }
    // Whether there is a silver price is read from the silver button's caption, not from the
    // entry, so InitBuyButtons must have filled it for this same entry. The flag is the one
    // InitView stored.
    const ShownButtons shown =
        BigButtonRule(IsNoPrice(buyRUBButton), visibleBuyButton, itemDescription.PriceValue(Currency::Rb));
    SetShown(buyRUBButton, shown.pair);
    SetShown(buyGoldButton, shown.pair);
    SetShown(buyGoldButtonBig, shown.bigGold);
    SetShown(buyRbButtonBig, shown.bigRb);
}

// Unlocking does not enable a button blindly: its caption is checked again, so one showing "0"
// stays off. The lock icon is left to LockTile.
void MEMessageContentController::LockBigButtons(bool lock, const engine::Handle<engine::UIButton>& buyRbButtonBig) {
    for (const auto* button : {static_cast<const engine::Handle<engine::UIButton>*>(&buyGoldButtonBig), &buyRbButtonBig})
        SetInteractable(*button, !lock && !IsNoPrice(*button));
}

void MEMessageContentController::LockTile(bool lock) {
    for (const auto* button : {&buyRUBButton, &buyGoldButton})
        SetInteractable(*button, !lock && !IsNoPrice(*button));
    // The icon follows the lock alone, so an unlocked entry without prices has disabled buttons
    // but no lock icon.
    if (engine::GameObject* icon = lockIcon.Get(); icon && icon->ActiveSelf() != lock) icon->SetActive(lock);
}

void MEMessageContentController::InitBuyButtons(const std::shared_ptr<ItemDescription>& itemDescription) {
    // Without an entry the panel keeps its earlier captions and listeners.
    if (!itemDescription) return;
    SetTextButton(buyRUBButton, PriceCaption(*itemDescription, Currency::RUB));
    SetTextButton(buyGoldButton, PriceCaption(*itemDescription, Currency::Gold));
    // A panel filled again must not buy twice per tap.
    for (const auto& [button, currency] : {std::pair{&buyRUBButton, Currency::RUB}, std::pair{&buyGoldButton, Currency::Gold}})
        if (engine::UIButton* live = button->Get()) {
            live->OnClick().RemoveAllListeners();
            itemDescription->AddShopTileButtonListeners(*live, nullptr, currency);
        }
}

void MEMessageContentController::InitItemIcon(const std::shared_ptr<ItemDescription>& itemDescription,
                                              bool setNativeSize) {
    if (!itemDescription) return;
    if (engine::UiImage* icon = itemIcon.Get())
        SetSpriteImage(*icon, itemDescription->IconSprite(), itemDescription.get(), 1.0f, setNativeSize);
    if (engine::UiImage* second = subIcon1.Get()) {
        // The new picture is set before the object is switched on, so the previous entry's second
        // icon doesn't flash up. This icon never saves its size, whatever setNativeSize says.
        const bool has = !itemDescription->SubIcon1.empty();
        if (has) SetSpriteImage(*second, itemDescription->SubIcon1, itemDescription.get(), 1.0f, false);
        if (second->GetGameObject().ActiveSelf() != has) second->GetGameObject().SetActive(has);
    }
}

void MEMessageContentController::SetSpriteImage(engine::UiImage& image, const std::string& fileName,
                                                const ItemDescription* itemDescription, float sizeFactor,
                                                bool setNativeSize) {
    (void)itemDescription;
    (void)sizeFactor;
    // The size keeper is added on first use, so an image needs no preparation in its template.
    auto* defaultSize = image.GetComponent<ImageDefaultSize>();
    if (!defaultSize) defaultSize = &image.GetGameObject().AddComponent<ImageDefaultSize>();
    // Our pictures are painted to their frame and have no pixel size of their own: the frame keeps them in
    // proportion, and the native size is the frame's.
    if (setNativeSize)
        defaultSize->SaveSize();
    else
        defaultSize->RestoreSize();
    // An image with a PictureFit is drawn through it; others get the sprite directly.
    if (auto* fit = image.GetComponent<engine::form::PictureFit>())
        fit->Show(fileName, {});
    else
        image.SetSprite(fileName);
}

void MEMessageContentController::InitView(const std::shared_ptr<ItemDescription>& item, bool visibleBuyButtons,
                                          const std::shared_ptr<SceneObjectState>& sceneObjectState) {
    (void)item;
    (void)sceneObjectState;
    visibleBuyButton = visibleBuyButtons;
    // Shows the big gold button together with the pair. InitBigBuyButtons narrows that to one
    // choice, so running it before this would let all three show again. The big Rb button is not a
    // member and is not touched here.
    for (const auto* button : {&buyRUBButton, &buyGoldButton, &buyGoldButtonBig}) SetShown(*button, visibleBuyButtons);
    if (engine::GameObject* icon = lockIcon.Get(); icon && icon->ActiveSelf()) icon->SetActive(false);
}
