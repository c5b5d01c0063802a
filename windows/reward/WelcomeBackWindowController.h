#pragma once
// The welcome-back bonus: the amount in its currency's look and a roulette cycling x1, x2, x3. The roulette's
// button stops it and plays a rewarded advert; a finished one multiplies the bonus by where the roulette stopped,
// and continuing pays it. Opening consumes the bonus of that currency, paid or not.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/utils/GameEnums.h"
#include "economy/advert/ShowResult.h"
#include "engine/math/Color.h"
#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "engine/view/UIButton.h"
#include "ui/WindowController.h"

class QuorTimer;
class WelcomeBackRoulette;

class WelcomeBackWindowController final : public WindowController {
public:
    static constexpr std::string_view Name = "WelcomeBackWindow";
    static constexpr std::string_view TITLE_LABEL = "WELCOME_BACK_TITLE";
    static constexpr std::string_view CONTINUE_LABEL = "LBWW0006";
    static constexpr std::string_view DOUBLED_CONTINUE_LABEL = "LBLW0373";
    static constexpr std::string_view DOUBLE_BUTTON_LABEL = "WELCOME_BACK_DOUBLE";
    static constexpr std::string_view TRANS_ID = "TR_ID_55";
    static constexpr double STATE_RECHECK_SEC = 1.0;

    // The scene's window, inactive too; nullptr without one.
    static WelcomeBackWindowController* Instance();

    void Open(Currency currency, std::int32_t reward);
    void DoubleFactorX1() { SetFactor(1); }
    void DoubleFactorX2() { SetFactor(2); }
    void DoubleFactorX3() { SetFactor(3); }
    void ButtonDoubleClick();
    void ButtonContinueClick();
    void RewardAdvert(ShowResult result);
    int OverrideSortingOrderValue() override { return 1000; }
    bool AllowCloseTopWindow() override { return false; }

    engine::Handle<WelcomeBackRoulette> rouletteAnimator;
    engine::Handle<engine::Text> textReward;
    engine::Handle<engine::Text> textContinue;
    engine::Handle<engine::Text> textDouble;
    // RUB, Gold, Rb.
    std::array<engine::Handle<engine::GameObject>, 3> currencyIcons;
    std::array<engine::Color, 3> currencyColors{};
    engine::Handle<engine::GameObject> advertPreloader;
    engine::Handle<engine::UIButton> buttonContinue;
    engine::Handle<engine::UIButton> buttonDouble;
    Currency rewardCurrency = Currency::RUB;
    std::int32_t rewardValue = 0;
    std::int32_t currentFactor = 1;
    bool showRewardAnimation = false;

private:
    void SetFactor(std::int32_t factor);
    void SetButtonDoubleState();
    void DoubleReward();
    void RewardUser();
    bool RouletteSpins() const;

    std::shared_ptr<QuorTimer> stateTimer_;
};
