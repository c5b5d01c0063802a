/*
 * The static functions create and find the window, while the instance functions show one offer at
 * a time through handles bound once at build time.
 */
#pragma once
// The special-offer window: the offered model's name, Rb price, profits and icon, the purchases made of those
// allowed, the time left, and a button that buys the model for Rb.
#include <memory>
#include <string_view>

#include "engine/form/WindowDescription.h"
#include "engine/look/Theme.h"
#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "engine/view/UIButton.h"
#include "engine/widgets/UiImage.h"
#include "ui/WindowController.h"

// A forward declaration is enough here, since shared_ptr can hold an incomplete type; code that
// calls the state needs its full definition.
class SpecOfferState;

class SpecOfferWindowController final : public WindowController {
public:
    // Serves as the key for both registering the layout and building the form, so the two cannot
    // drift apart.
    static constexpr std::string_view Name = "SpecOfferWindow";
    static constexpr std::string_view TITLE_LABEL = "SPEC_OFFER_TITLE";
    static constexpr std::string_view BUY_LABEL = "SPEC_OFFER_BUY";
    static constexpr std::string_view TIME_LABEL = "SPEC_OFFER_TIME";
    static constexpr std::string_view COUNT_LABEL = "SPEC_OFFER_COUNT";
    static constexpr std::string_view NOT_ENOUGH_RB_LABEL = "LBLW0412";

    // These handles are bound by Build, so a component added in another way has nothing to write
    // to.
    engine::Handle<engine::Text> offerItemNameText;
    engine::Handle<engine::Text> priceText;
    engine::Handle<engine::Text> profitTextAu;
    engine::Handle<engine::Text> profitTextAg;
    engine::Handle<engine::Text> profitTextXp;
    engine::Handle<engine::Text> timeStateText;
    engine::Handle<engine::UiImage> offerItemIconImage;
    engine::Handle<engine::Text> countPurchases;
    // Shared with the caller and replaced by each Show; closing through the buy button does not
    // clear it.
    std::shared_ptr<SpecOfferState> specOfferState;

    static SpecOfferWindowController* Instance();
    static engine::form::WindowDescription Describe(const engine::Theme& theme);
    static void Register();
    static SpecOfferWindowController* Build(const engine::Theme& theme, engine::GameObject& canvas);

    // Accepts null, which drops the current offer without opening the window.
    void Show(const std::shared_ptr<SpecOfferState>& state);
    void BuyOfferItem();
    void CloseIfOpen() { CloseIfActive(); }

protected:
    void Update() override;

private:
    void InitView();
    void UpdateTimeText();
};
