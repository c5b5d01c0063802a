// The hub's part of the notification centre: the unread count on the main button, the pulses that tell of a new
// message, and the product a message names.
#include <fmt/format.h>

#include <exception>

#include "core/Singleton.h"
#include "core/preload/LoadScenePreloaderController.h"
#include "core/utils/DebugQuor.h"
#include "economy/OrderItemRepository.h"
#include "factory/ResearchDataManager.h"
#include "story/NotifCenterButtonTopUIController.h"
#include "story/NotifCenterDataManager.h"
#include "ui/WindowController.h"
#include "windows/NewLevelInfoController.h"
#include "windows/ProductUnlockWindowController.h"
#include "windows/UIManager.h"
#include "windows/WindowOrdersInfoController.h"

// Keeps the unread count on the hub's button in step with the data manager, starts and stops the
// pulse for new messages, and opens the window for a product named by its order id. The count last
// shown is remembered, so the text and the alarm are touched just when it changes; a missing data
// manager counts as 0 unread. The pulse goes either to the main button or to its copy in the top
// UI, depending on whether a window is open. Widgets and windows that are absent are skipped
// quietly.
void UIManager::UpdateNotifCenterCounter() {
    NotifCenterDataManager* centre = NotifCenterDataManager::Instance();
    const std::int32_t unread = centre ? centre->MessageUnreadCounter() : 0;
    if (unread == notifCenterUnreadMessageCounterLast) return;
    notifCenterUnreadMessageCounterLast = unread;
    if (engine::Text* counter = notifCenterUnreadMessageCounterText.Get())
        counter->SetText(Singleton::Int2Str(unread, true));
    if (engine::GameObject* alarm = notifCenterButtonAlarmBG.Get()) alarm->SetActive(unread != 0);
}

void UIManager::ShowNotifCenterButtonAnimation() {
    try {
        LoadScenePreloaderController* preloader = LoadScenePreloaderController::Instance();
        const bool preloading = preloader && preloader->IsActive();
        NotifCenterButtonTopUIController* topCopy = notifCenterButtonTopUIController.Get();
        // An open window sends the pulse to the top copy. The level info and an active preloader
        // are exceptions: with either of them the main button is used, even when the window count
        // is above 0.
        if (WindowController::WindowCounter() > 0 && !NewLevelInfoController::IsActivated() && !preloading) {
            if (topCopy) topCopy->RunTopUIButtonAnimation();
            return;
        }
        const engine::GameObject* newLabel = notifCenterButtonNewLabel.Get();
        engine::Animator* animator = notifCenterMainButtonAnimator.Get();
        // A visible label already tells of something new, so no trigger is sent; a missing label
        // does not hold the pulse back.
        if (!animator || (newLabel && newLabel->ActiveSelf())) return;
        // Keeps messages in quick succession from triggering a pulse that is already playing. The
        // comparison relies on the motion and the trigger sharing one name.
        if (animator->PlayingMotion() == NotifCenterButtonTopUIController::RUN_CLICK_BITE_ANI_PARM) return;
        animator->SetTrigger(NotifCenterButtonTopUIController::RUN_CLICK_BITE_ANI_PARM);
    } catch (const std::exception& error) {
        DebugQuor::LogError(error.what());
    }
}

// Stops the top copy if it is pulsing and hides the label; the main button's animator is not
// touched.
void UIManager::StopNotifCenterButtonAnimation() {
    NotifCenterButtonTopUIController* topCopy = notifCenterButtonTopUIController.Get();
    if (topCopy && topCopy->IsClickBiteAnimationActive()) topCopy->StopTopUIButtonAnimation();
    // The centre is open: what was new has been seen.
    if (engine::GameObject* newLabel = notifCenterButtonNewLabel.Get()) newLabel->SetActive(false);
}

void UIManager::ShowProductInfo(std::string_view orderId) {
    const OrderItemRepository* products = OrderItemRepository::Instance();
    const auto product = products ? products->FindOrder(orderId, true) : nullptr;
    // An unknown id, or no repository, ends here without opening a window.
    if (!product) return;
    // The same product goes to one of two windows: the order info once it is unlocked, the unlock
    // window until then.
    if (ResearchDataManager::IsProductUnlocked(orderId)) {
        if (WindowOrdersInfoController* window = WindowOrdersInfoController::Instance())
            window->ShowOrderInfoWindowAll(product, true);
    } else if (ProductUnlockWindowController* window = ProductUnlockWindowController::Instance()) {
        window->Show(product, true);
    }
}
