/*
 * Fills a purchase button from two sources: the reward comes from the game's catalogue and the
 * price from the store. SetData is the centre of it, called on enabling, on the store's
 * initialisation event and by its own retry timer, until setDataSuccess ends the attempts. A click
 * passes the product id on to the purchase controller.
 */
#include "windows/store/DonateButton.h"

#include <fmt/format.h>

#include <exception>

#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/tick/TimerController.h"
#include "core/utils/DebugQuor.h"
#include "economy/store/DonateManager.h"
#include "economy/store/PurchaseController.h"
#include "economy/store/StoreProvider.h"
#include "engine/object/GameObject.h"
#include "engine/time/TimeSpan.h"

using Zorv::Core::IAP::PurchaseController;

void DonateButton::Start() {
    try {
        if (engine::UIButton* live = button.Get()) live->OnClick().AddListener([this] { ButtonClick(); });
        PurchaseController& controller = PurchaseController::Instance();
        // Only a weak reference is kept, so the button doesn't prolong the controller's life and
        // OnDestroy can tell whether there is still something to unsubscribe from.
        subscribedTo_ = controller.weak_from_this();
        initialized_ = controller.OnInitialize.Subscribe([handle = engine::Handle<DonateButton>(this)] {
            if (DonateButton* live = handle.Get()) live->SetData();
        });
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("DonateButton.Start() | {0}", error.what()));
    }
}

void DonateButton::OnDestroy() {
    if (timer_) timer_->Dispose();
    if (const auto controller = subscribedTo_.lock()) controller->OnInitialize.Unsubscribe(initialized_);
}

void DonateButton::SetData() {
    try {
        // A retry that fires while the button is inactive ends here without starting another
        // timer. OnEnable takes the attempts up again.
        if (!GetGameObject().ActiveInHierarchy() || setDataSuccess) return;
        if (!StoreProvider::Current()) {
            ShowNotReady(STORE_UNAVAILABLE_LABEL);
            return;
        }
        const PurchaseController& controller = PurchaseController::Instance();
        // An empty id or a store that is not initialised counts as an unknown product, so both
        // take the retry path below.
        const StoreProduct* product =
            productId.empty() || !controller.IsInitialized() ? nullptr : controller.GetProductById(productId);
        if (!product || product->localizedPriceString.empty()) {
            ShowNotReady(STORE_NOT_READY_LABEL);
            // SetData can also be called by OnEnable or the store event while a retry is pending.
            // Dropping the old timer keeps it to one pending retry.
            if (timer_) timer_->Dispose();
            timer_ = TimerController::Timer(engine::TimeSpan::FromSeconds(RETRY_SECONDS))
                         ->Subscribe([handle = engine::Handle<DonateButton>(this)] {
                             if (DonateButton* live = handle.Get()) live->SetData();
                         });
            return;
        }
        std::string subtype;
        // The call returns the amount and writes the currency caption into subtype, so it has to
        // come before the text is put together.
        const std::int32_t amount = DonateManager::Instance().GetRewardFromProductById(productId, subtype);
        if (textValue) textValue->SetText("+" + Singleton::Double2StrInt(amount, true) + " " + subtype);
        if (textPrice) textPrice->SetText(product->localizedPriceString);
        if (button) button->SetInteractable(true);
        // Set last, so an exception above leaves the button open to a later attempt.
        setDataSuccess = true;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("DonateButton.SetData() | {0}", error.what()));
    }
}

void DonateButton::ShowNotReady(std::string_view label) {
    if (textValue) textValue->SetText("");
    if (textPrice) textPrice->SetText(LangManager::Translate(label));
    if (button) button->SetInteractable(false);
}

void DonateButton::ButtonClick() {
    if (productId.empty()) {
        DebugQuor::LogError("DonateButton.ButtonClick: the button has no product");
        return;
    }
    PurchaseController& controller = PurchaseController::Instance();
    // The store is checked again at the click, because a button that has been filled once stays
    // clickable whatever the store's state becomes.
    if (!controller.IsInitialized()) {
        DebugQuor::LogWarning("DonateButton.ButtonClick: the store is not initialised");
        return;
    }
    controller.Purchase(productId);
}
