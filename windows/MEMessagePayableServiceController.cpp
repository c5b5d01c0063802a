/*
 * Fills the card of a paid service, keeps its buy buttons in step with whether it can be bought,
 * and switches between its ordinary and premium variants. InitView stores the service and binds
 * the buttons, Update then follows the service's enabled state, and SwitchToPremium feeds the
 * other variant back into InitView. All of them share serviceDescription, and while it is null
 * Update, PostInitView, SwitchToPremium and InitEduView do nothing.
 */
#include "windows/MEMessagePayableServiceController.h"

#include <fmt/format.h>

#include <exception>
#include <vector>

#include "core/Singleton.h"
#include "core/lang/DurationExtensions.h"
#include "core/utils/DebugQuor.h"
#include "economy/PayableServiceItemDescription.h"
#include "engine/form/PictureFit.h"
#include "story/StoryStateEdu.h"
#include "story/StoryStateEdu_RunProduct.h"
#include "story/StoryStateViewLock.h"
#include "story/StoryStateViewMarks.h"
#include "ui/WindowController.h"
#include "windows/tiles/TileViews.h"

namespace {

using Service = PayableServiceItemDescription;

// The value is narrowed to float, which holds whole numbers exactly up to 16,777,216.
std::string Amount(double value, Currency currency) {
    return fmt::format("{0} {1}", Singleton::Float2StrInt(static_cast<float>(value), true),
                       DurationExtensions::ToDescription(currency));
}

}  // namespace

// The first matching branch wins: an Rb price, then any additional price, then silver, then gold
// alone. A plus joins parts paid together and a slash separates alternatives, so silver 100 and
// gold 3 without extras read as 100 and 3 with a slash between, each followed by its currency.
// With no price at all the result is empty.
std::string MEMessagePayableServiceController::CostText(const PayableServiceItemDescription& service) {
    const double rb = service.PriceValue(Currency::Rb);
    const double rub = service.PriceValue(Currency::RUB);
    const double gold = service.PriceValue(Currency::Gold);
    std::string text;
    // Appends to what is already there, so each branch must assign the main price before calling
    // it; a later assignment would wipe the extras.
    const auto add = [&text](bool shown, const std::string& part) {
        if (shown) text += " + " + part;
    };
    if (rb > 0.0) {
        text = Amount(rb, Currency::Rb);
        add(service.AdditionalPriceAu() > 0, service.AdditionalPriceAuStr());
        add(service.AdditionalPriceAg() > 0, service.AdditionalPriceAgStr());
    } else if (service.AdditionalPriceAg() > 0 || service.AdditionalPriceAu() > 0 || service.AdditionalPriceRb() > 0) {
        // Any additional price leads here when there is no Rb price, even if a silver price
        // exists, and the line then starts from gold.
        text = Amount(gold, Currency::Gold);
        add(service.AdditionalPriceAu() > 0, service.AdditionalPriceAuStr());
        add(service.AdditionalPriceAg() > 0, service.AdditionalPriceAgStr());
        add(service.AdditionalPriceRb() > 0, service.AdditionalPriceRbStr());
    } else if (rub > 0.0) {
        text = fmt::format("{0} / {1}", Amount(rub, Currency::RUB), Amount(gold, Currency::Gold));
    } else if (gold > 0.0) {
        text = Amount(gold, Currency::Gold);
    }
    return text;
}

void MEMessagePayableServiceController::LockTile(bool lock) {
    MEMessageContentController::LockTile(lock);
    LockBigButtons(lock, buyRbButtonBig);
}

// Needs a non-null serviceDescription, since it is dereferenced at once; InitView returns before
// this call when the cast fails.
void MEMessagePayableServiceController::InitServiceBuyButtons(
    const std::shared_ptr<SceneObjectState>& sceneObjectState) {
    Service& service = *serviceDescription;
    // The button shows one total while CostText lists the parts: a gold price of 10 with 5 extra
    // gives 15 here. The sum is made before the narrowing to float.
    const std::string gold = Singleton::Float2StrInt(
        static_cast<float>(service.PriceValue(Currency::Gold) + service.AdditionalPriceAu()), true);
    SetTextButton(buyRUBButton, PriceCaption(service, Currency::RUB));
    SetTextButton(buyGoldButton, gold);
    SetTextButton(buyGoldButtonBig, gold);
    SetTextButton(buyRbButtonBig, PriceCaption(service, Currency::Rb));
    const std::pair<const engine::Handle<engine::UIButton>*, Currency> buttons[] = {
        {&buyRUBButton, Currency::RUB}, {&buyGoldButton, Currency::Gold}, {&buyGoldButtonBig, Currency::Gold},
        {&buyRbButtonBig, Currency::Rb}};
    for (const auto& [button, currency] : buttons)
        if (engine::UIButton* live = button->Get()) {
            // The same buttons serve one service after another, so the old handlers must go;
            // otherwise a click could still buy the variant shown before.
            live->OnClick().RemoveAllListeners();
            service.AddListenerBuyButton(*live, sceneObjectState, currency, ParentWindow());
        }
    // Worked out after the captions are written, because the rule asks about the silver button
    // itself. Silver and gold share one flag and so appear or vanish together.
    const ShownButtons shown =
        BigButtonRule(IsNoPrice(buyRUBButton), visibleBuyButton, service.PriceValue(Currency::Rb));
    SetShown(buyRUBButton, shown.pair);
    SetShown(buyGoldButton, shown.pair);
    SetShown(buyGoldButtonBig, shown.bigGold);
    SetShown(buyRbButtonBig, shown.bigRb);
}

void MEMessagePayableServiceController::InitView(const std::shared_ptr<ItemDescription>& item,
                                                 bool visibleBuyButtons,
                                                 const std::shared_ptr<SceneObjectState>& sceneObjectState) {
    try {
        const auto service = std::dynamic_pointer_cast<PayableServiceItemDescription>(item);
        MEMessageContentController::InitView(item, visibleBuyButtons, sceneObjectState);
        SetShown(buyRbButtonBig, visibleBuyButtons);
        // Stored even when null, so a wrong entry does not leave the earlier service behind for
        // Update or the switch to act on.
        serviceDescription = service;
        if (!service) {
            DebugQuor::LogWarning("MEMessagePayableServiceController.InitView() | the entry is not a paid service");
            return;
        }
        InitServiceBuyButtons(sceneObjectState);
        InitItemIcon(service, false);
        TileViews::SetText(serviceTypeText, service->TileTxt());
        if (std::string cost = CostText(*service); !cost.empty()) TileViews::SetText(costText, cost);
        TileViews::SetText(expUpText, service->ExpUpStr());
        TileViews::SetText(descriptionText, service->ExtendedDescription());
        if (engine::Toggle* toggle = switchToPremiumToggle.Get()) {
            // The switch's row, with its rocket and caption, shows only for a service with two variants.
            engine::GameObject* row = toggle->GetGameObject().Parent();
            // Falls back to the toggle itself when it has no parent, and calls SetActive only if
            // the state has to change.
            if (engine::GameObject& shown = row ? *row : toggle->GetGameObject();
                shown.ActiveSelf() != service->IsPremiumAllowed())
                shown.SetActive(service->IsPremiumAllowed());
            // Set without notifying, so that filling the card does not raise the change event
            // meant for the player's own click.
            toggle->SetIsOnWithoutNotify(service->IsPremium());
        }
        // Must follow the toggle's update, because the picture is chosen from IsOn. Without a
        // toggle the disabled picture is used.
        if (engine::UiImage* rocket = premiumToggleRocketIcon.Get()) {
            const engine::Toggle* toggle = switchToPremiumToggle.Get();
            const std::string& sprite = toggle && toggle->IsOn() ? premiumToggleRocketEnabledSprite
                                                                 : premiumToggleRocketDisabledSprite;
            if (auto* fit = rocket->GetComponent<engine::form::PictureFit>())
                fit->Show(sprite, {});
            else
                rocket->SetSprite(sprite);
        }
        // A starting value; the next Update replaces it with the service's own answer.
        buyButtonIsEnabled = true;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MEMessagePayableServiceController.InitView() | {0}", error.what()));
    }
}

void MEMessagePayableServiceController::PostInitView() {
    // Shown, then closed at once: the window opens after the panel is filled.
    if (serviceDescription && serviceDescription->HasNoPrice())
        if (WindowController* parent = ParentWindow()) parent->CloseIfActive();
}

void MEMessagePayableServiceController::Update() {
    try {
        if (!serviceDescription) return;
        buyButtonIsEnabled = serviceDescription->BuyButtonIsEnabled();
        const engine::UIButton* gold = buyGoldButton.Get();
        // The gold button stands for all four: if its state already matches, nothing is written.
        // When buying becomes possible again the whole set is updated, but a button without a
        // price stays off.
        if (!gold || gold->Interactable() == buyButtonIsEnabled) return;
        for (const auto* button : {&buyRUBButton, &buyGoldButton, &buyGoldButtonBig, &buyRbButtonBig})
            SetInteractable(*button, buyButtonIsEnabled && !IsNoPrice(*button));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MEMessagePayableServiceController.Update() | {0}", error.what()));
    }
}

void MEMessagePayableServiceController::SwitchToPremium() {
    try {
        if (!serviceDescription) return;
        const auto other = PayableServiceItemDescription::SwitchToPremiumDescription(serviceDescription);
        if (!other) return;
        // Getting the same type back means there is no other variant to show. The click has
        // already flipped the toggle, so it is flipped back silently.
        if (other->Type() == serviceDescription->Type()) {
            if (engine::Toggle* toggle = switchToPremiumToggle.Get()) toggle->SetIsOnWithoutNotify(!toggle->IsOn());
            return;
        }
        PayableServiceItemDescription::RecordPremiumChoice(other->Type());
        // Refilling replaces serviceDescription with the other variant, so the next click starts
        // from that one and can switch back. The choice is recorded before the refill.
        InitView(other, visibleBuyButton, nullptr);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MEMessagePayableServiceController.SwitchToPremium() | {0}", error.what()));
    }
}

void MEMessagePayableServiceController::InitEduView() {
    try {
        const StoryStateType lesson = StoryStateType::Of<StoryStateEdu_RunProduct2>();
        engine::UIButton* gold = buyGoldButtonBig.Get();
        // The mark needs the tutorial running, the big gold button present, a BuyAll service on
        // the card and this lesson active; if one is missing, nothing is marked.
        if (!StoryStateEdu::IsEduActive() || !gold || !serviceDescription ||
            serviceDescription->Type() != PayableServiceItemDescription::ServiceType::BuyAll ||
            !StoryState::IsStoryActive(lesson))
            return;
        StoryState::ActivateView<StoryStateViewClickBite>(gold->GetGameObject(), lesson);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MEMessagePayableServiceController.InitEduView() | {0}", error.what()));
    }
}
