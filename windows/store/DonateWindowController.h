#pragma once
// The currency store window: the packs of our catalogue, a row per currency, and the payment help. It also gives
// the store's two connection messages, and three buttons that pay a little of each currency for a rewarded advert,
// a few times a day by the player's level.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/utils/GameEnums.h"
#include "economy/advert/AdvertManager.h"
#include "economy/advert/AdvertOutcome.h"
#include "economy/advert/ShowResult.h"
#include "economy/store/StoreProvider.h"
#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "engine/view/UIButton.h"
#include "ui/WindowController.h"
#include "windows/store/DonateButton.h"

class DonateWindowController final : public WindowController {
public:
    static constexpr std::string_view Name = "DonateWindow";
    static constexpr std::string_view TITLE_LABEL = "DONATE_WINDOW_TITLE";
    static constexpr std::string_view HELP_BUTTON_LABEL = "DONATE_HELP_BUTTON";
    static constexpr std::string_view CONNECTION_WARNING_LABEL = "LBLY0635";
    static constexpr std::string_view NOT_RESPOND_LABEL = "LBLY0636";
    static constexpr std::string_view ADVERT_REWARD_LABEL = "LBLY0638";
    static constexpr std::string_view ADVERT_REWARD_SILVER_LABEL = "LBLY0639";
    static constexpr std::string_view ADVERT_REWARD_COINS_LABEL = "LBLY0640";
    static constexpr std::string_view ADVERT_SKIPPED_LABEL = AdvertOutcome::SKIPPED_LABEL;
    static constexpr std::string_view ADVERT_UNAVAILABLE_LABEL = AdvertManager::UNAVAILABLE_LABEL;
    static constexpr std::string_view ADVERT_LEFT_LABEL = "ADVERT_LEFT_TODAY";
    static constexpr std::string_view ADVERT_TRANS_ID = "TR_ID_15";
    static constexpr float ADVERT_BUTTONS_UPDATE_DELEY = 0.3f;
    static constexpr std::int32_t PRESSED_TO_SHOW_DELAYE_MAX = 20;

    // A free-currency button, its loading marker (or, where no advert can come, the unavailable caption), the
    // adverts left today and the reward of one.
    struct AdvertButton {
        engine::Handle<engine::UIButton> button;
        engine::Handle<engine::Text> loader;
        engine::Handle<engine::Text> dayCounter;
        engine::Handle<engine::Text> rewardValue;
    };

    // The scene's window, inactive too; nullptr (logged) when there is none.
    static DonateWindowController* Instance();
    static void ShowDonateWindow();
    // "LBLY0636" and the store's name: the store kept silent about a purchase.
    static void ShowStoreNotRespondMessage();
    // The store was asked for without a connection.
    static void ShowInternetErrorMessage();

    static std::int32_t GetRewardAdvert(Currency currency);
    static std::int32_t GetMaxAdvertPerDay(Currency currency);
    static std::int32_t GetCurrentAdvertPerDay(Currency currency);
    static bool RewardedAdvertCanBeShown(Currency currency);
    // The day's counters start anew: a new day's daily reward shows.
    static void ResetRewardedAdvertDayCounter();

    void ShowRubRewardedAdvert() { ShowRewardedAdvert(Currency::RUB); }
    void ShowGoldRewardedAdvert() { ShowRewardedAdvert(Currency::Gold); }
    void ShowRbRewardedAdvert() { ShowRewardedAdvert(Currency::Rb); }
    void InitAdvertButtons();
    // A pressed button whose advert closed without an answer is free again.
    void ResetAdvertButtons();
    // The one-second tick: a press without an answer frees the buttons on the 21st tick.
    void ProcessTimer();

    // Opens the payment help.
    void SupportInfoDialog();
    void DonateFailed(std::string_view productId, PurchaseFailureReason reason);

    std::vector<engine::Handle<DonateButton>> donateButtons;
    // RUB, Gold, Rb.
    std::array<AdvertButton, 3> advertButtons;
    bool adButtonPressedToShow = false;
    std::int32_t pressedToShowDelayCoutner = 0;
    float advertButtonsUpdateDeleyCounter = 0.0f;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void ShowRewardedAdvert(Currency currency);
    void RewardAdvertOutcome(Currency currency, ShowResult result);
    void RewardAdvert(Currency currency);
    void EnableAdvertButtons(Currency currency);
};
