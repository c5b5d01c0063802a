/*
 * Sets up the main screen: the default windows and the row of buttons that leads to them, both
 * stored in the UIManager hub. Register files the row's description under a name and Build asks
 * for it by that name, so Register comes first. Some taps open a window through the hub, while
 * rating, trading and match-3 go to their own classes.
 */
#include "windows/MainScreen.h"

#include <string>

#include "core/lang/LangManager.h"
#include "engine/form/FormBuilder.h"
#include "engine/form/WindowDescriptions.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "online/rating/RatingManager.h"
#include "trading/rules/TradingGameManager.h"
#include "windows/NotifCenterWindows.h"
#include "windows/PlayerTaskWindows.h"
#include "windows/UIManager.h"
#include "windows/match3/Match3LvlListWindowController.h"

namespace MainScreen {
namespace {

namespace form = engine::form;
using Type = UIManager::DefaultWindowType;

// Eight fit across the narrowest screen.
constexpr float MainButtonWidth = 150.0f;
// The row keeps clear of the screen's lower edge.
constexpr float MainButtonsLift = -24.0f;

form::Part MainButton(std::string_view id, std::string_view label, const engine::Theme& theme) {
    // The label is translated when the description is made, so the caption keeps the language of
    // that moment.
    return form::Button(LangManager::Translate(label), "buttonBlue")
        .Id(std::string(id))
        .Size(MainButtonWidth, theme.SpacingOf("buttonHeight"));
}

void OpensDefaultWindow(engine::UIButton& button, UIManager& hub, Type type) {
    // The listener holds a handle, not a reference, so a tap after the hub is gone does nothing.
    button.OnClick().AddListener([hub = engine::Handle<UIManager>(hub), type] {
        if (UIManager* live = hub.Get()) live->ShowDefaultWindow(static_cast<int>(type));
    });
}

// The trading button shows while the trading screen is there; a first visit plays its lesson.
class TradingGameButtonShow final : public engine::Behaviour {
public:
    // Set by Build right after the component is added; Update does nothing while it is empty.
    engine::Handle<engine::UIButton> button;

protected:
    void Update() override {
        engine::UIButton* shown = button.Get();
        if (!shown) return;
        const bool show = TradingGameManager::Instance() != nullptr;
        // Compared first, so SetActive is called only when the state really changes and not on
        // every update.
        if (shown->GetGameObject().ActiveSelf() != show) shown->GetGameObject().SetActive(show);
    }
};

}  // namespace

void Register() {
    form::WindowDescriptions::Register(std::string(MainButtons), &DescribeMainButtons);
}

form::WindowDescription DescribeMainButtons(const engine::Theme& theme) {
    form::WindowDescription row;
    // Centred on the lower edge; the negative offset moves the row up from it.
    row.placement.anchor = {0.5f, 1.0f};
    row.placement.offset = {0.0f, MainButtonsLift};
    // Eight buttons of 150 take 1200, plus seven gaps: with a gap of 10 the row is 1270 wide.
    row.root = form::Row({MainButton("shop", SHOP_LABEL, theme), MainButton("products", PRODUCTS_LABEL, theme),
                          MainButton("store", STORE_LABEL, theme), MainButton("rating", RATING_LABEL, theme),
                          MainButton("trading", TRADING_LABEL, theme),
                          MainButton("notifCenter", NOTIF_CENTER_LABEL, theme),
                          MainButton("playerTask", PlayerTaskWindows::BUTTON_LABEL, theme),
                          MainButton("match3", MATCH3_LABEL, theme)})
                   .Gap(theme.SpacingOf("gap"));
    return row;
}

void Build(const engine::Theme& theme, engine::GameObject& canvas, UIManager& hub) {
    const auto window = [&](std::string_view name) {
        return engine::Handle<WindowDefaultController>(
            WindowDefaultController::Build(theme, canvas, std::string(name)));
    };
    hub.windowControllerMachineShop = window("WindowMachineShop");
    hub.windowControllerEmplShop = window("WindowEmplShop");
    hub.windowControllerEmplList = window("WindowEmplList");
    hub.windowControllerMachineList = window("WindowMachineList");
    hub.windowControllerBuyWorkshop = window("WindowBuyWorkshop");
    hub.windowControllerProduct = window("WindowProduct");
    hub.windowControllerStats = window("WindowStats");
    hub.windowControllerStore = window("WindowStore");
    hub.windowControllerRating = window("WindowRating");
    hub.windowControllerNotifCenter = window("WindowNotifCenter");
    hub.windowControllerPlayerTask = window("WindowPlayerTask");

    form::Form* buttons = form::FormBuilder(theme).Build(MainButtons, canvas);
    // Without the row the windows above stay in the hub, but the steps below are skipped,
    // including the notification centre and the player task.
    if (!buttons) return;
    hub.mainButtonsPanel = buttons->GetGameObject();
    // The ids are those given in DescribeMainButtons, and the buttons are used unchecked below, so
    // the two have to agree.
    hub.shopButton = buttons->Get<engine::UIButton>("shop");
    hub.productListButton = buttons->Get<engine::UIButton>("products");
    // Despite its name, this field holds the button that opens the store.
    hub.productStoryButton = buttons->Get<engine::UIButton>("store");
    hub.ratingButton = buttons->Get<engine::UIButton>("rating");
    hub.tradingGameButton = buttons->Get<engine::UIButton>("trading");
    OpensDefaultWindow(*hub.shopButton, hub, Type::Shop);
    OpensDefaultWindow(*hub.productListButton, hub, Type::OrderList);
    OpensDefaultWindow(*hub.productStoryButton, hub, Type::Store);
    hub.ratingButton->OnClick().AddListener([] {
        if (RatingManager* rating = RatingManager::Instance()) rating->ShowRatingsWindow();
    });
    // Without the deployment's signing salt there are no leaderboards to open.
    hub.ratingButton->GetGameObject().SetActive(RatingManager::LeaderboardsOn());
    // The manager is looked up at the tap, not now, because the trading screen may come and go
    // after the row is built.
    hub.tradingGameButton->OnClick().AddListener([] {
        if (TradingGameManager* trading = TradingGameManager::Instance()) trading->StartTradingGame();
    });
    // Starts hidden; TradingGameButtonShow turns it on once it finds a TradingGameManager.
    hub.tradingGameButton->GetGameObject().SetActive(false);
    // This call and the next receive their button, so no listener is added for either here.
    NotifCenterWindows::Build(theme, canvas, hub, buttons->Get<engine::UIButton>("notifCenter"));
    PlayerTaskWindows::Build(theme, hub, buttons->Get<engine::UIButton>("playerTask"));
    // Sits on the row and not on the trading button, so the watcher does not depend on the object
    // it hides.
    buttons->GetGameObject().AddComponent<TradingGameButtonShow>().button = hub.tradingGameButton;
    buttons->Get<engine::UIButton>("match3").OnClick().AddListener([] { Match3LvlListWindowController::Show(); });
}

}  // namespace MainScreen
