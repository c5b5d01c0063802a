// The store's free-currency buttons: an advert each, paid by the player's level, a few a day.
#include <fmt/format.h>

#include <exception>

#include "core/Singleton.h"
#include "core/lang/DurationExtensions.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/utils/DebugQuor.h"
#include "economy/advert/AdvertManager.h"
#include "economy/advert/AdvertOutcome.h"
#include "engine/time/Time.h"
#include "ui/InfoActionDialogController.h"
#include "windows/UIManager.h"
#include "windows/store/DonateWindowController.h"

namespace {

// Without a loaded player the level counts as 1, which gives the lowest reward and daily limit.
std::int32_t PlayerLvl() {
    const GameDataManager* gameData = GameDataManager::Instance();
    return gameData && gameData->playerState ? gameData->playerState->Lvl() : 1;
}

// Returns a pointer into the saved data, so the same function serves reading, adding and
// resetting. It is nullptr without game data, and callers have to check for that.
std::int32_t* DayCounter(Currency currency) {
    GameDataManager* gameData = GameDataManager::Instance();
    if (!gameData) return nullptr;
    switch (currency) {
        case Currency::RUB: return &gameData->rewardedAdvertDayCounterRub;
        case Currency::Gold: return &gameData->rewardedAdvertDayCounterGold;
        case Currency::Rb: return &gameData->rewardedAdvertDayCounterRb;
    }
    return nullptr;
}

// The enum value is used directly as the index into advertButtons, so RUB, Gold and Rb have to
// stay 0, 1 and 2 in the order of that array.
std::size_t IndexOf(Currency currency) { return static_cast<std::size_t>(currency); }

constexpr Currency AdvertCurrencies[] = {Currency::RUB, Currency::Gold, Currency::Rb};

}  // namespace

std::int32_t DonateWindowController::GetRewardAdvert(Currency currency) {
    switch (currency) {
        case Currency::Gold: return 5;
        case Currency::Rb: return 1;
        case Currency::RUB: break;
    }
    // Only RUB gets here, and its reward grows with the level. The bounds are exclusive: level 9
    // gives 3000, level 10 already 5000, and from level 25 on it is 10000.
    const std::int32_t lvl = PlayerLvl();
    if (lvl < 10) return 3000;
    if (lvl < 15) return 5000;
    if (lvl < 20) return 7000;
    if (lvl < 25) return 9000;
    return 10000;
}

std::int32_t DonateWindowController::GetMaxAdvertPerDay(Currency currency) {
    // The Rb limit is the same at every level. The others follow the steps below.
    if (currency == Currency::Rb) return 3;
    const std::int32_t lvl = PlayerLvl();
    if (lvl < 10) return 5;
    if (lvl >= 30) return 10;
    // Integer division adds one advert per five levels: level 17 gives 6 + 7 / 5 = 7, and level 29
    // gives 6 + 19 / 5 = 9. That joins the fixed 5 below level 10 and the 10 from level 30.
    return 6 + (lvl - 10) / 5;
}

std::int32_t DonateWindowController::GetCurrentAdvertPerDay(Currency currency) {
    const std::int32_t* counter = DayCounter(currency);
    return counter ? *counter : 0;
}

bool DonateWindowController::RewardedAdvertCanBeShown(Currency currency) {
    if (!GameDataManager::Instance()) return true;
    // The comparison is strict, since the counter holds adverts already paid: with a limit of 5, a
    // count of 4 allows one more and 5 allows none.
    return GetCurrentAdvertPerDay(currency) < GetMaxAdvertPerDay(currency);
}

void DonateWindowController::ResetRewardedAdvertDayCounter() {
    for (Currency currency : AdvertCurrencies)
        if (std::int32_t* counter = DayCounter(currency)) *counter = 0;
}

void DonateWindowController::OnEnable() { InitAdvertButtons(); }

void DonateWindowController::Update() {
    advertButtonsUpdateDeleyCounter += engine::Time::DeltaTime();
    // The buttons are polled, as readiness can change without any event here. The delay keeps this
    // to about three times a second instead of every frame.
    if (advertButtonsUpdateDeleyCounter < ADVERT_BUTTONS_UPDATE_DELEY) return;
    advertButtonsUpdateDeleyCounter = 0.0f;
    InitAdvertButtons();
}

void DonateWindowController::InitAdvertButtons() {
    try {
        // The buttons are updated even without game data. Only the captions below need the save
        // and are left as they are when it is absent.
        for (Currency currency : AdvertCurrencies) EnableAdvertButtons(currency);
        if (!GameDataManager::Instance()) return;
        for (Currency currency : AdvertCurrencies) {
            const AdvertButton& advert = advertButtons[IndexOf(currency)];
            // Shows what is left today, not what was used: at level 12 with two Gold adverts
            // watched it is 6 - 2 = 4.
            if (engine::Text* text = advert.dayCounter.Get())
                text->SetText(Singleton::Int2Str(GetMaxAdvertPerDay(currency) - GetCurrentAdvertPerDay(currency), true));
            if (engine::Text* text = advert.rewardValue.Get())
                text->SetText(fmt::format("+{0} {1}", Singleton::Int2Str(GetRewardAdvert(currency), true),
                                          DurationExtensions::ToDescription(currency)));
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("DonateWindowController.InitAdvertButtons() error | {0}", error.what()));
    }
}

void DonateWindowController::EnableAdvertButtons(Currency currency) {
    const AdvertButton& advert = advertButtons[IndexOf(currency)];
    const bool allowed = RewardedAdvertCanBeShown(currency);
    const bool ready = AdvertManager::Instance().AdvertIsReady(false);
    // The pressed flag is shared, so one press locks all three buttons until the advert answers or
    // the wait runs out.
    const bool clickable = allowed && ready && !adButtonPressedToShow;
    if (engine::UIButton* button = advert.button.Get())
        if (button->IsInteractable() != clickable) UIManager::SetButtonInteractable(*button, clickable, false);
    if (engine::Text* loader = advert.loader.Get()) {
        // The marker is shown only while adverts are left today but none is ready. Once the day's
        // limit is reached the button is simply disabled, without it.
        const bool waiting = allowed && !ready;
        if (loader->GetGameObject().ActiveSelf() != waiting) loader->GetGameObject().SetActive(waiting);
        const std::string text = LangManager::Translate(AdvertManager::WaitingLabel());
        if (loader->GetText() != text) loader->SetText(text);
    }
}

void DonateWindowController::ShowRewardedAdvert(Currency currency) {
    try {
        AdvertManager& adverts = AdvertManager::Instance();
        // Readiness is asked again at the press, because the button's state may be up to one
        // polling interval old.
        if (!adverts.AdvertIsReady(false)) {
            InfoActionDialogController::ShowMessageStatic(AdvertManager::NOT_READY_LABEL);
            return;
        }
        // The flag is set before the refresh, so the buttons lock at once, and before the advert
        // starts, so an answer arriving within that call clears it for good.
        adButtonPressedToShow = true;
        pressedToShowDelayCoutner = 0;
        InitAdvertButtons();
        adverts.ShowRewardedAdvert(
            [handle = engine::Handle(this), currency](ShowResult result) {
                if (DonateWindowController* live = handle.Get()) live->RewardAdvertOutcome(currency, result);
            },
            false);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("DonateWindowController.ShowRewardedAdvert() | {0}", error.what()));
    }
}

void DonateWindowController::RewardAdvertOutcome(Currency currency, ShowResult result) {
    // Cleared before the reward, because RewardAdvert refreshes the buttons and they would stay
    // locked otherwise. After an advert that did not finish, the next poll in Update unlocks them.
    adButtonPressedToShow = false;
    if (AdvertOutcome::Finished(result, "DonateWindowController")) RewardAdvert(currency);
}

void DonateWindowController::RewardAdvert(Currency currency) {
    try {
        const std::int32_t amount = GetRewardAdvert(currency);
        GameDataManager* gameData = GameDataManager::Instance();
        if (gameData && gameData->playerState) {
            gameData->playerState->CommitBuyTrans(ADVERT_TRANS_ID, currency, amount, 0, true, false, true);
            // The advert is counted after the payment, so an exception in the payment doesn't use
            // up one of the day's adverts.
            if (std::int32_t* counter = DayCounter(currency)) ++*counter;
            const std::string kind = LangManager::Translate(currency == Currency::RUB ? ADVERT_REWARD_SILVER_LABEL
                                                                                      : ADVERT_REWARD_COINS_LABEL);
            if (InfoActionDialogController* dialog = InfoActionDialogController::Instance())
                dialog->ShowMessage(fmt::format(fmt::runtime(LangManager::Translate(ADVERT_REWARD_LABEL)), kind,
                                                Singleton::Int2Str(amount, true),
                                                DurationExtensions::ToDescription(currency)));
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("DonateWindowController.RewardAdvert() | {0}", error.what()));
    }
    // These two steps stand outside the try block, so the advert's time is recorded and the
    // buttons are refreshed even when paying or reporting failed.
    AdvertManager::SetAdvertLastTimeCurrent();
    InitAdvertButtons();
}

void DonateWindowController::ProcessTimer() {
    if (!adButtonPressedToShow) return;
    // The counter is raised before it is compared: ticks 1 to 20 return here, and the 21st makes
    // it 21 > 20 and frees the buttons.
    if (++pressedToShowDelayCoutner <= PRESSED_TO_SHOW_DELAYE_MAX) return;
    ResetAdvertButtons();
}

void DonateWindowController::ResetAdvertButtons() {
    // Without a pending press there is nothing to free. An answer that comes after this reset
    // still goes to RewardAdvertOutcome, which doesn't look at the flag.
    if (!adButtonPressedToShow) return;
    adButtonPressedToShow = false;
    pressedToShowDelayCoutner = 0;
    InitAdvertButtons();
}
