/*
 * Fills the speed-up panel in two passes. InitView sets the texts and the icon once, then calls
 * InitDynamicView, which Update runs again each time for the price, the bar and the time. The
 * figures come from static calls on the manager, so the panel keeps no stock or price of its own,
 * and both button actions go straight back to that manager.
 */
#include "windows/MEMessageProductionSpeedUpController.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>
#include <string>

#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/TextFormat.h"
#include "engine/form/ThemedControls.h"
#include "factory/ProductionSpeedUpManager.h"
#include "ui/UIIconRepository.h"
#include "windows/UIManager.h"
#include "windows/tiles/TileViews.h"

using Manager = ProductionSpeedUpManager;

void MEMessageProductionSpeedUpController::InitView(const std::shared_ptr<ItemDescription>& item,
                                                    bool visibleBuyButtons,
                                                    const std::shared_ptr<SceneObjectState>& sceneObjectState) {
    try {
        MEMessageContentController::InitView(item, visibleBuyButtons, sceneObjectState);
        TileViews::SetText(advertRewardText,
                           TextFormat::Format(LangManager::Translate(ADVERT_REWARD_LABEL),
                                              Singleton::Int2Str(ADVERT_REWARD_MINUTES, true)));
        TileViews::SetText(descriptionText, Manager::DescriptionStr());
        TileViews::SetText(titleTextLocal, Manager::TitleStr());
        TileViews::SetText(titleTextGlobal, "");
        if (engine::UiImage* icon = itemIcon.Get(); icon && UIIconRepository::Instance())
            SetSpriteImage(*icon, UIIconRepository::Instance()->productionSpeedUp, nullptr, 1.0f, false);
        // Whether the button shows is settled here alone; InitDynamicView changes its price and
        // whether it takes taps, not its visibility.
        SetShown(buyRbButton, Manager::CanBuy());
        if (engine::GameObject* lock = lockIcon.Get(); lock && lock->ActiveSelf()) lock->SetActive(false);
        InitDynamicView();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MEMessageProductionSpeedUpController.InitView() | {0}", error.what()));
    }
}

void MEMessageProductionSpeedUpController::Update() {
    try {
        InitDynamicView();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MEMessageProductionSpeedUpController.Update() | {0}", error.what()));
    }
}

void MEMessageProductionSpeedUpController::InitDynamicView() {
    // While buying is off, the price and the button keep their last state; the bar and the time
    // below are refreshed either way.
    if (Manager::CanBuy()) {
        TileViews::SetText(priceRbText, Singleton::Int2Str(Manager::PriceRbPercent(), true));
        // A full stock has nothing to fill, and the refill refuses it: the button says so by not taking taps.
        SetInteractable(buyRbButton, Manager::GetSpeedUpTime() < Manager::MAX_TIME);
    }
    if (engine::GameObject* bar = timeProgressbarFillImage.Get())
        engine::form::ThemedControls::SetProgress(*bar, Manager::GetSpeedUpTimePercent());
    // Rounded to the nearest whole number before formatting, so a stock of 59.6 reads as 60, not
    // 59.
    TileViews::SetText(timeProgressbarText,
                       UIManager::Int2TimeStrWithNoDays(
                           static_cast<std::int32_t>(std::lround(Manager::GetSpeedUpTime())), true));
}

void MEMessageProductionSpeedUpController::ShowRewardedAdvert() { Manager::ShowRewardeddvert(); }

// The price is read again at the tap, so the request carries the current figure and not the one
// last drawn.
void MEMessageProductionSpeedUpController::BuyTimeRb() { Manager::BuyFullTimeRbRequest(Manager::PriceRbPercent()); }
