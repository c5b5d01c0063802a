// Entering the trading screen and leaving it: the factory's tick and threshold, the booking of the coins, the
// refusal during a factory lesson; the display's layouts and the coins' flight.
#include <gtest/gtest.h>

#include <string>

#include "core/lang/LangManager.h"
#include "core/preload/PreloadIniter.h"
#include "core/tick/Timer.h"
#include "engine/form/FormBuilder.h"
#include "engine/look/Theme.h"
#include "engine/object/Destruction.h"
#include "engine/object/Prefabs.h"
#include "engine/text/Text.h"
#include "engine/ui/EventSystem.h"
#include "engine/scene/Camera2D.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"
#include "tests/trading/TradingTest.h"
#include "engine/form/FormCheck.h"
#include "trading/views/TradingDebtAnimationFly.h"
#include "trading/views/TradingExitWindowController.h"
#include "trading/views/TradingWindows.h"
#include "trading/views/TradingMachineSlotSceneController.h"
#include "trading/views/TradingRewardView.h"
#include "trading/views/TradingItemSlotViews.h"
#include "trading/views/TradingUIManager.h"
#include "trading/views/TradingUIPosition.h"
#include "ui/InfoActionDialogController.h"
#include "ui/UiWindows.h"
#include "core/settings/RemoteConfigManager.h"
#include "core/tick/ThreadManager.h"
#include "core/tick/TimerController.h"
#include "core/utils/NumberText.h"
#include "economy/advert/AdvertManager.h"
#include "economy/advert/AdvertProvider.h"
#include "engine/view/UIButton.h"
#include "tests/support/ScriptedAdvertProvider.h"

namespace trading::testing {
namespace {

// Adds the factory's side of a visit: a timer to stop, a drag threshold to swap, a background to
// hide and two machine places with lock icons.
class TradingVisitTest : public TradingTest {
protected:
    TradingVisitTest() {
        // An active factory lesson makes StartTradingGame refuse, so the flag is cleared here and
        // the refusal test sets it again.
        gameData->isEducationActive = false;
        Step();  // the start-up threshold first
        // These values are written after the first frame so that start-up work cannot replace
        // them. The distinct numbers show which threshold is in force: 24 in the factory, 10
        // during a visit.
        preload.IsPixelDragThresholdModified = true;
        preload.DefaultPixelDragThreshold = 10;
        preload.CustomPixelDragThreshold = 24;
        engine::EventSystem::Current().SetDragThreshold(24.0f);
        manager.mainSceneBackground = &background;
        // One tool slot gives the starting visit somewhere to put a tool.
        Slots(TradingSlotKind::Tool, 1);
        for (int i = 0; i < 2; ++i) {
            auto& place = engine::GameObject::Create("machinePlace").AddComponent<TradingMachineSlotSceneController>();
            place.lockIcon = &engine::GameObject::Create("lock");
            manager.machineSlotSceneControllerArray.emplace_back(&place);
        }
        // Two requirements replace the base fixture's three, one for each place made above. At
        // level 10 the first place, which asks for 1, is open, and the second, which asks for 20,
        // stays locked.
        parm.machineAvailableLvl = {1, 20};
        Step();
    }

    engine::GameObject& background = engine::GameObject::Create("Background");
    // The timer and the threshold settings live on an object apart from holder, so they stay
    // active when leaving a visit switches the manager's object off.
    engine::GameObject& services = engine::GameObject::Create("Services");
    Timer& timer = services.AddComponent<Timer>();
    PreloadIniter& preload = services.AddComponent<PreloadIniter>();
};

// The balance is read before the visit and later compared by difference, so the money a new saved
// game starts with does not matter.
TEST_F(TradingVisitTest, AVisitStopsTheFactoryAndLeavingBooksItsCoinsWithOneExperiencePoint) {
    const double rubBefore = gameData->playerState->GetMoneyValue(Currency::RUB);
    manager.StartTradingGame();
    EXPECT_TRUE(timer.isStoped);
    EXPECT_FLOAT_EQ(engine::EventSystem::Current().DragThreshold(), 10.0f);
    EXPECT_FALSE(background.ActiveSelf());
    EXPECT_EQ(manager.HP(), 5);
    EXPECT_NE(manager.FindTradingItemStateTool(TradingToolType::Pack), nullptr);
    // The lock icons follow the levels 1 and 20 set in the fixture: open at player level 10, then
    // locked.
    EXPECT_FALSE(manager.machineSlotSceneControllerArray[0]->lockIcon->ActiveSelf());
    EXPECT_TRUE(manager.machineSlotSceneControllerArray[1]->lockIcon->ActiveSelf());

    // The 120 waits in the manager as RewardAmount and reaches the player's roubles when the visit
    // stops. The amount must then be back at 0, or the next stop would book it a second time.
    manager.DoReward(120);
    manager.StopTradingGame();
    EXPECT_FALSE(timer.isStoped);
    EXPECT_FLOAT_EQ(engine::EventSystem::Current().DragThreshold(), 24.0f);
    EXPECT_TRUE(background.ActiveSelf());
    EXPECT_FALSE(manager.GetGameObject().ActiveSelf());
    EXPECT_DOUBLE_EQ(gameData->playerState->GetMoneyValue(Currency::RUB), rubBefore + 120);
    EXPECT_EQ(manager.RewardAmount(), 0);
    EXPECT_TRUE(manager.tradingItemStateList.empty());

    // A visit without coins still books, and brings its experience point.
    const std::int32_t experience = gameData->playerState->Experience();
    // This visit starts from the state the first one left behind, with the manager's object
    // switched off, so starting has to work again from there.
    manager.StartTradingGame();
    manager.StopTradingGame();
    // Experience was read after the first visit, so the gain from that one is not counted here.
    // The money is still measured from before it and must stay at plus 120, as nothing was earned
    // this time.
    EXPECT_EQ(gameData->playerState->Experience(), experience + 1);
    EXPECT_DOUBLE_EQ(gameData->playerState->GetMoneyValue(Currency::RUB), rubBefore + 120);
}

TEST_F(TradingVisitTest, DuringAFactoryLessonTheVisitIsRefusedAndTheFactoryKeepsItsThreshold) {
    engine::Theme theme;
    UiWindows::Register(theme);
    // The dialog is built before the visit is tried because the refusal gives its message there.
    InfoActionDialogController* dialog =
        InfoActionDialogController::Build(theme, engine::form::FormBuilder::MakeCanvas("Canvas"));
    gameData->isEducationActive = true;
    manager.StartTradingGame();
    // The refusal has to come before anything is switched over: the timer still runs, the
    // threshold is still 24 and the background still shows.
    EXPECT_FALSE(timer.isStoped);
    EXPECT_FLOAT_EQ(engine::EventSystem::Current().DragThreshold(), 24.0f);
    EXPECT_TRUE(background.ActiveSelf());
    EXPECT_EQ(dialog->messageText->GetText(), LangManager::Translate("LTRG0024"));
    // This check backs up the one before it. If the label had no text and its key came back
    // instead, both sides of that comparison would agree on the bare key.
    EXPECT_NE(dialog->messageText->GetText(), "LTRG0024");
}

TEST_F(TradingVisitTest, TheExitWindowPausesForAPauseOrAGameOverAndItsExitEndsTheVisit) {
    engine::Theme theme;
    UiWindows::Register(theme);
    TradingWindows::Register();
    EXPECT_TRUE(engine::form::FormCheck::Registered(theme).empty());
    TradingExitWindowController* window =
        TradingExitWindowController::Build(theme, engine::form::FormBuilder::MakeCanvas("Canvas"));
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->AllowCloseTopWindow());
    const double rubBefore = gameData->playerState->GetMoneyValue(Currency::RUB);
    manager.StartTradingGame();
    manager.DoReward(1234);

    window->ShowFromExitButton();
    // Pause is a static flag that belongs to no single manager, so the window has to set it when
    // shown and clear it when closed.
    EXPECT_TRUE(TradingGameManager::Pause);
    EXPECT_TRUE(window->IsActive());
    EXPECT_EQ(window->headerText->GetText(), LangManager::Translate("LBLX0135"));
    EXPECT_EQ(window->rewardText->GetText(), NumberText::Int2Str(1234, true));
    EXPECT_TRUE(window->closeButton->ActiveSelf());
    window->CloseWindow();
    EXPECT_FALSE(TradingGameManager::Pause);

    // Hearts at 0 show the game-over face: only Exit.
    manager.SetHP(0);
    // The test does no more than set the hearts: the manager itself opens the window and pauses.
    // The same window serves both cases and differs in its header and in the close button, which
    // is gone because there is no game to return to.
    EXPECT_TRUE(TradingGameManager::Pause);
    EXPECT_EQ(window->headerText->GetText(), LangManager::Translate("LBLM0005"));
    EXPECT_FALSE(window->closeButton->ActiveSelf());
    EXPECT_TRUE(window->exitButton->ActiveSelf());

    // Exit closes the window, clears the pause and ends the visit in one call. The whole 1234 is
    // booked, so neither the pause nor the game over paid or dropped a part of it.
    window->ExitTradingGame();
    EXPECT_FALSE(TradingGameManager::Pause);
    EXPECT_FALSE(window->IsActive());
    EXPECT_FALSE(timer.isStoped);
    EXPECT_DOUBLE_EQ(gameData->playerState->GetMoneyValue(Currency::RUB), rubBefore + 1234);
}

// The exit window's two advert offers over the scripted advert services: a finished advert doubles the reward and
// leaves only Exit, or after a game over brings the fresh hearts and the game back; a skipped one pays nothing and
// keeps the offers; no advert ready shows the wait, checked again each second. Without a service neither shows.
TEST_F(TradingVisitTest, TheExitWindowsAdvertOffersDoubleTheRewardOrBringFreshHearts) {
    engine::Theme theme;
    UiWindows::Register(theme);
    TradingWindows::Register();
    engine::GameObject& canvas = engine::form::FormBuilder::MakeCanvas("Canvas");
    InfoActionDialogController* dialog = InfoActionDialogController::Build(theme, canvas);
    TradingExitWindowController* window = TradingExitWindowController::Build(theme, canvas);
    ASSERT_TRUE(window && dialog);
    services.AddComponent<TimerController>();
    services.AddComponent<ThreadManager>();
    // The advert type is settled here, before AdvertManager is first initialised below.
    services.AddComponent<RemoteConfigManager>().SetAdvertType(static_cast<std::int32_t>(AdvertManager::AdType::UnityAds));
    manager.StartTradingGame();
    manager.DoReward(100);

    // The desktop: no service, no offer.
    window->Show(true);
    EXPECT_FALSE(window->x2AdvertExitButton->ActiveSelf());
    EXPECT_FALSE(window->addHPButton->ActiveSelf());
    EXPECT_FALSE(window->advertLoading->ActiveSelf());
    // Closing it means the game over below has to open the window again, this time with an advert
    // service bound.
    window->CloseWindow();

    joinery::testing::ScriptedAdvertProvider adverts;
    // The binding is kept in a named variable for the rest of the test; an unnamed result would be
    // destroyed at the end of this statement.
    const AdvertProvider::Binding binding = AdvertProvider::Use(adverts.provider);
    // AdvertManager keeps static state, so it is reset before Init to start afresh with the new
    // provider. Readiness is set to false in between, so that Init already finds no advert loaded.
    AdvertManager::ResetStatics();
    adverts.SetFirstReady(false);
    AdvertManager::Instance().Init();
    Step(0.1f);

    // A game over while no advert is ready: the wait shows, and the ready face once one has loaded.
    manager.SetHP(0);
    ASSERT_TRUE(window->IsActive());
    ASSERT_TRUE(window->addHPButton->ActiveSelf());
    // After a game over both offers stand together. A pause leaves out the hearts, as the last
    // part of this test shows.
    EXPECT_TRUE(window->x2AdvertExitButton->ActiveSelf());
    EXPECT_TRUE(window->advertLoading->ActiveSelf());
    EXPECT_FALSE(window->advertEnableIcon->ActiveSelf());
    adverts.SetFirstReady(true);
    // The same reset and Init are repeated so that the manager takes up the changed readiness
    // while the window stays open.
    AdvertManager::ResetStatics();
    AdvertManager::Instance().Init();
    // Twelve steps of 0.1 make 1.2 seconds, so at least one of the checks made each second falls
    // within them.
    for (int i = 0; i < 12; ++i) Step(0.1f);
    EXPECT_FALSE(window->advertLoading->ActiveSelf());
    EXPECT_TRUE(window->advertEnableIcon->ActiveSelf());

    // Skipped: no hearts, the message, the offers stay.
    adverts.first.outcome = joinery::testing::ScriptedAdvertProvider::FirstOutcome::Skipped;
    // The click goes through the button's own event, so the window's handler is tested along with
    // the outcome.
    window->addHPButton->GetComponent<engine::UIButton>()->OnClick().Invoke();
    Step(0.1f);
    // The flag has to fall back once the advert is over, even a skipped one, as the same button is
    // pressed again below.
    EXPECT_FALSE(window->advertIsShown);
    EXPECT_EQ(manager.HP(), 0);
    EXPECT_TRUE(window->IsActive());
    EXPECT_EQ(dialog->messageText->GetText(), LangManager::Translate(TradingExitWindowController::ADVERT_SKIPPED_LABEL));
    dialog->CloseWindow();

    // Finished: the fresh hearts, and the game goes on.
    adverts.first.outcome = joinery::testing::ScriptedAdvertProvider::FirstOutcome::Completed;
    window->addHPButton->GetComponent<engine::UIButton>()->OnClick().Invoke();
    Step(0.1f);
    // The expected number is read from the manager's field, so the test holds whatever amount is
    // set there.
    EXPECT_EQ(manager.HP(), manager.addAdvertHP);
    EXPECT_FALSE(window->IsActive());
    EXPECT_FALSE(TradingGameManager::Pause);

    // From a pause, the doubled reward: only Exit is left.
    window->ShowFromExitButton();
    // The hearts are back, so a pause has no use for that offer and shows just the doubling.
    EXPECT_FALSE(window->addHPButton->ActiveSelf());
    window->x2AdvertExitButton->GetComponent<engine::UIButton>()->OnClick().Invoke();
    Step(0.1f);
    // The 100 earned at the start has lasted through the game over and both adverts, and twice 100
    // is 200.
    EXPECT_EQ(manager.RewardAmount(), 200);
    EXPECT_EQ(window->rewardText->GetText(), NumberText::Int2Str(200, true));
    // With the offer gone the 200 cannot be doubled again to 400, and with the close button gone
    // the player cannot go back to play on with it.
    EXPECT_FALSE(window->x2AdvertExitButton->ActiveSelf());
    EXPECT_FALSE(window->closeButton->ActiveSelf());
    EXPECT_TRUE(window->exitButton->ActiveSelf());
}

// Gives the manager a display with two complete layouts, so a test can see which of them was
// written and which was left alone.
class TradingDisplayTest : public TradingTest {
protected:
    TradingDisplayTest() {
        // The loop runs over pointers to the display's own layouts, so the fields are filled in
        // place and not on copies.
        for (TradingUIManager::Layout* layout : {&display.phone, &display.tablet}) {
            engine::GameObject& view = engine::GameObject::Create("layout", &holder);
            layout->view = &view;
            layout->textReward = &engine::GameObject::Create("reward", &view).AddComponent<engine::Text>();
            layout->textHeart = &engine::GameObject::Create("heart", &view).AddComponent<engine::Text>();
            layout->textBonus = &engine::GameObject::Create("bonus", &view).AddComponent<engine::Text>();
            layout->rewardIcon = &engine::GameObject::Create("coinIcon", &view);
        }
        // The base constructor's ResetLevel ran before this link was made, so the new texts are
        // still empty when a test begins.
        manager.uIManager = &display;
    }

    TradingUIManager& display = holder.AddComponent<TradingUIManager>();
};

TEST_F(TradingDisplayTest, TheTabletLayoutServesScreensUpToOnePointFourAndTheSettersWriteTheShownOne) {
    // The ratios are 1440 / 1080 = 1.33, 1400 / 1000 = 1.4 and 1920 / 1080 = 1.78. The middle one
    // sits exactly on the limit and still counts as a tablet.
    EXPECT_TRUE(TradingUIManager::IsTabletScreen(1440, 1080));
    EXPECT_TRUE(TradingUIManager::IsTabletScreen(1400, 1000));
    EXPECT_FALSE(TradingUIManager::IsTabletScreen(1920, 1080));

    engine::UiScreen::SetSize({1920, 1080});
    // The size is set first because SetView chooses the layout by it; a later change of size needs
    // another call, as below.
    display.SetView();
    EXPECT_TRUE(display.phone.view->ActiveSelf());
    EXPECT_FALSE(display.tablet.view->ActiveSelf());
    manager.DoReward(12345);
    manager.SetHP(4);
    generator.SetDifficultyRate(2);
    EXPECT_EQ(display.phone.textReward->GetText(), NumberText::Int2Str(12345, true));
    EXPECT_EQ(display.phone.textHeart->GetText(), "4");
    // A difficulty rate of 2 is shown as x3, not x2.
    EXPECT_EQ(display.phone.textBonus->GetText(), "x3");
    EXPECT_EQ(display.tablet.textHeart->GetText(), "");

    engine::UiScreen::SetSize({1440, 1080});
    display.SetView();
    EXPECT_TRUE(display.tablet.view->ActiveSelf());
    // The coins' target moves with the layout, so they fly to the icon the player can see.
    EXPECT_EQ(display.GetTargetFlyRT(), display.tablet.rewardIcon.Get());

    // Hiding the chosen layout by hand leaves the setter nothing to write to. The empty text also
    // shows that SetView did not carry the 4 hearts over from the phone layout.
    display.tablet.view->SetActive(false);
    manager.SetHP(2);
    EXPECT_EQ(display.tablet.textHeart->GetText(), "");
}

TEST_F(TradingDisplayTest, ACoinPaysWhenItLandsAndTheFifthOfTheFirstVisitIsNotedOnce) {
    engine::UiScreen::SetSize({1920, 1080});
    display.SetView();
    engine::Prefabs::Register("Coin", [](engine::GameObject& root) { root.AddComponent<TradingRewardView>(); });
    // Coins are made through the manager's InstantiateUIObject, as UI objects of the visit. The
    // pointer returned here is not used again once its coin has landed.
    auto coin = [&](std::int32_t amount) {
        auto* made = manager.InstantiateUIObject(*engine::Prefabs::Template("Coin"))->GetComponent<TradingRewardView>();
        made->SetReward(amount);
        return made;
    };
    TradingRewardView* first = coin(30);
    first->DoReward();
    // The second call comes while the coin is already flying and must change nothing: one landing
    // pays 30, not 60, and the counter stands at 1.
    first->DoReward();
    EXPECT_EQ(manager.RewardAmount(), 0);
    // Four steps of a quarter second give the flight one full second, enough for it to land.
    Frames(4, 0.25f);
    EXPECT_EQ(manager.RewardAmount(), 30);
    EXPECT_EQ(manager.RewardCollectCounter, 1);
    EXPECT_TRUE(manager.tradingRewardViewList.empty());

    // A coin gone before it lands pays nothing.
    TradingRewardView* lost = coin(500);
    lost->DoReward();
    // The payment hangs on the landing, so destroying the coin in flight loses the 500 even though
    // a full second passes afterwards.
    engine::Destroy(&lost->GetGameObject());
    Frames(4, 0.25f);
    EXPECT_EQ(manager.RewardAmount(), 30);

    // The counter goes up when a flight begins, not when it lands, so no frames are needed here.
    // The first coin made it 1, the lost one 2, and these two make it 3 and 4: one short of the
    // mark.
    for (int i = 0; i < 2; ++i) coin(1)->DoReward();
    EXPECT_FALSE(gameData->isTradingFirstSessionDone);
    // The fifth flight sets the flag in the saved game at once, before this coin has paid.
    coin(1)->DoReward();
    EXPECT_EQ(manager.RewardCollectCounter, 5);
    EXPECT_TRUE(gameData->isTradingFirstSessionDone);
}

TEST_F(TradingDisplayTest, TheTrashShowsItsCostFlying) {
    auto& fly = engine::GameObject::Create("debt", &holder).AddComponent<TradingDebtAnimationFly>();
    fly.value = &engine::GameObject::Create("text", &fly.GetGameObject()).AddComponent<engine::Text>();
    fly.targetPosition = &engine::GameObject::Create("target", &holder);
    display.debtAnimationFly = &fly;
    // The label hides itself in its first frame, so that frame has to pass before the throw;
    // otherwise it could hide the label just as it should fly.
    Step();
    EXPECT_FALSE(fly.GetGameObject().ActiveSelf());
    auto machine = Slots(TradingSlotKind::Machine, 1)[0];
    SlotDouble& store = Slot(TradingSlotKind::Store, 0);
    auto product = Place(Product(1, 1.0, 100), *machine);
    // Three steps of half a second make 1.5 seconds, more than the 1 second this product takes, so
    // it is finished before it is moved to the store.
    Frames(3, 0.5f);
    Move(*product, store);
    manager.ThrowInTheTrash(ViewOf(*product));
    EXPECT_TRUE(fly.GetGameObject().ActiveSelf());
    // The product's reward is 100 and the label shows a cost of half that.
    EXPECT_EQ(fly.value->GetText(), "-50");
    // After 1.25 seconds the flight is over and the label has switched itself off, ready for the
    // next throw.
    Frames(5, 0.25f);
    EXPECT_FALSE(fly.GetGameObject().ActiveSelf());
}

TEST_F(TradingDisplayTest, ElementsStandOverTheirSceneObjectsAsTheCameraShowsThemOncePerManager) {
    engine::UiScreen::SetSize({1920, 1080});
    // The UI's screen and the camera's screen get the same size, so a point on the canvas can be
    // compared directly with a point from the camera.
    engine::Screen::SetSize({1920, 1080});
    auto& camera = engine::GameObject::Create("MainCamera").AddComponent<engine::Camera2D>();
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    // Nothing links this object to its element except the name: OrderSlot finds its target as
    // OrderSlotTag.
    engine::GameObject& named = engine::GameObject::Create("OrderSlotTag");
    named.GetTransform().SetPosition({2.0f, 1.0f, 0.0f});
    engine::GameObject& tagged = engine::GameObject::Create("MachineAnchor");
    tagged.GetTransform().SetPosition({-3.0f, -1.5f, 0.0f});
    engine::RectTransform& order = engine::RectTransform::Create("OrderSlot", &canvas);
    order.GetGameObject().AddComponent<TradingUIPosition>();
    engine::RectTransform& machine = engine::RectTransform::Create("Machine", &canvas);
    // This element's name has no matching object in the scene, so its target has to come from the
    // slot's tagObject.
    machine.GetGameObject().AddComponent<TradingItemSlotViewMachine>().tagObject = &tagged;
    machine.GetGameObject().AddComponent<TradingUIPosition>();
    engine::RectTransform& loose = engine::RectTransform::Create("Loose", &canvas);
    loose.GetGameObject().AddComponent<TradingUIPosition>();
    // Measures an element at its local origin, turned into screen points, which is also what
    // WorldToScreenPoint gives.
    auto centre = [](const engine::RectTransform& rect) { return rect.LocalToScreenPoint({0.0f, 0.0f}); };
    const engine::Vector2 looseBefore = centre(loose);
    Step();  // the manager starts and places them
    EXPECT_EQ(centre(order), camera.WorldToScreenPoint({2.0f, 1.0f, 0.0f}));
    EXPECT_EQ(centre(machine), camera.WorldToScreenPoint({-3.0f, -1.5f, 0.0f}));
    EXPECT_EQ(centre(loose), looseBefore);  // no target: it stays

    named.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    // The target has moved to the origin, yet a second call leaves the element at the point for
    // (2, 1): one manager places its elements once and does not follow them.
    manager.SetUIPositions();
    EXPECT_EQ(centre(order), camera.WorldToScreenPoint({2.0f, 1.0f, 0.0f}));
}

}  // namespace
}  // namespace trading::testing
