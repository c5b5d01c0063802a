#pragma once
// The only way back to the factory: the visit's figures, Exit, and Close for a pause. It pauses the game while it
// shows; the back key never closes it. Where adverts can come, a finished advert doubles the reward or, after a game
// over, brings fresh hearts; without an advert service both offers stay hidden and a game over shows only Exit.
#include <memory>
#include <string_view>

#include "core/tick/QuorTimer.h"
#include "economy/advert/AdvertOutcome.h"
#include "economy/advert/ShowResult.h"
#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "ui/WindowController.h"

class TradingExitWindowController : public WindowController {
public:
    static constexpr std::string_view Name = "TradingExitWindow";
    static constexpr std::string_view GAME_OVER_LABEL = "LBLM0005";
    static constexpr std::string_view PAUSE_LABEL = "LBLX0135";
    static constexpr std::string_view DONE_ORDERS_LABEL = "LTRGEXIT_ORDERS";
    static constexpr std::string_view DONE_PRODUCTS_LABEL = "LTRGEXIT_PRODUCTS";
    static constexpr std::string_view REWARD_LABEL = "LTRGEXIT_REWARD";
    static constexpr std::string_view EXIT_LABEL = "LTRGEXIT_EXIT";
    static constexpr std::string_view CLOSE_LABEL = "LTRGEXIT_CLOSE";
    static constexpr std::string_view X2_ADVERT_LABEL = "LTRGEXIT_X2";
    static constexpr std::string_view ADD_HP_LABEL = "LTRGEXIT_HEARTS";
    static constexpr std::string_view ADVERT_LOADING_LABEL = "LTRGEXIT_LOADING";
    static constexpr std::string_view ADVERT_SKIPPED_LABEL = AdvertOutcome::SKIPPED_LABEL;

    static TradingExitWindowController* Instance();
    // Builds the registered window, closed, on the canvas; nothing (logged) when it fails.
    static TradingExitWindowController* Build(const engine::Theme& theme, engine::GameObject& canvas);

    // The exit button's: the tap that opened it does not count for the tutorial.
    void ShowFromExitButton();
    // Pauses the game; finishGame for a game over.
    void Show(bool finishGame);
    void InitShow(bool finishGame);
    // Unpauses the game.
    void CloseWindow() override;
    bool AllowCloseTopWindow() override { return false; }
    // The coins fly to the factory's counter; the visit ends and is booked.
    void ExitTradingGame();
    // The fresh-hearts offer's faces, checked again every second while no advert is ready.
    void InitAddHPButton();
    bool AdvertButtonIsVisible() const;
    void x2AdvertClick();
    void AddPHAdvertClick();
    void X2AdvertCallback(ShowResult result);
    void AddPHAdvertCallback(ShowResult result);

    engine::Handle<engine::Text> doneOrderText;
    engine::Handle<engine::Text> doneProductText;
    engine::Handle<engine::Text> rewardText;
    engine::Handle<engine::Text> headerText;
    engine::Handle<engine::GameObject> exitButton;
    engine::Handle<engine::GameObject> closeButton;
    engine::Handle<engine::GameObject> x2AdvertExitButton;
    engine::Handle<engine::GameObject> addHPButton;
    engine::Handle<engine::GameObject> advertEnableIcon;
    engine::Handle<engine::GameObject> advertTextFree;
    engine::Handle<engine::GameObject> advertLoading;
    engine::Handle<engine::GameObject> iconAgFly;
    engine::Handle<engine::Text> textAgFly;
    bool advertIsShown = false;

private:
    std::shared_ptr<QuorTimer> retryTimer;
};
