// The trading tutorial played on the real screen by pointer input: the first visit's chain from the first order to
// the closing message, leaving it in the middle, the touch lock around the coins, the tool lessons one at a time and
// the defect lesson; and the message's arrow placement.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/utils/AssetFolder.h"
#include "engine/app/Input.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/form/FormBuilder.h"
#include "engine/look/Theme.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/GameTest.h"
#include "trading/rules/TradingGameCurParm.h"
#include "trading/rules/TradingGameManager.h"
#include "trading/rules/TradingItemStateOrder.h"
#include "trading/rules/TradingItemStateProduct.h"
#include "trading/rules/TradingOrderGenerator.h"
#include "trading/rules/TradingRepository.h"
#include "trading/views/TradingExitWindowController.h"
#include "engine/widgets/Button.h"
#include "engine/form/Form.h"
#include "trading/views/TradingEdu.h"
#include "trading/views/TradingEduMessage.h"
#include "trading/views/TradingEduSteps.h"
#include "trading/views/TradingItemSlotViews.h"
#include "trading/views/TradingItemView.h"
#include "trading/views/TradingRewardView.h"
#include "trading/views/TradingScreen.h"
#include "trading/views/TradingStartProductionButtonController.h"
#include "trading/views/TradingWindows.h"

namespace trading::testing {
namespace {

using engine::Vector2;
using ProductState = TradingItemStateProduct::TradingProductState;

// These tests play the trading tutorial on a fully built screen, the way a player does. Helpers
// turn an object on the screen into pointer events at its centre, then run frames, and the tests
// read which step is current, what the message says and what the game rules hold. The tutorial,
// its message and the order generator are reached through their Instance() calls, so a test only
// sees the right state after Enter() has begun a visit and frames have run. Arrow placement is
// tested apart from all this, by calling its functions directly with plain coordinates.
constexpr float Frame = 0.1f;

// Tests differ only in the visit they begin with Enter() and in the pointer input they send. No
// test moves a tutorial step by calling it; a step changes because of a touch, a drop or elapsed
// frames.
class TradingEduTest : public joinery::testing::GameTest {
protected:
    // The member initialisers have already run here, so the theme, the canvas and the save exist.
    // The size, the save and the windows are all in place before the screen is built.
    TradingEduTest() {
        engine::UiScreen::SetSize({1920, 1080});
        Singleton::Instance().gameDataManager = gameData;
        // With level 30 the first-visit test can tell a slot closed by the tutorial from one
        // closed by level: machine slot 1 must be blocked during the chain and open once it is
        // over.
        gameData->playerState->SetLvl(30);
        TradingWindows::Register();
        manager = TradingScreen::Build(theme, canvas);
    }

    // In as a visit begins; the first step comes a frame later. With `trades` as though the factory traded the
    // first product.
    void Enter(bool trades = false) {
        manager->GetGameObject().SetActive(true);
        manager->tradingUI->SetActive(true);
        manager->StartLevel();
        TradingOrderGenerator::Instance()->ResetTrading(true);
        // The list is replaced after the reset and before the first frame, so the frames that
        // follow already see exactly this one product.
        if (trades)
            TradingOrderGenerator::Instance()->availableProducts = {
                TradingRepository::Instance()->tradingItemProducts.front()};
        Frames(2);
    }
    void Leave() {
        // Tests look at what the visit left behind only after one more frame has passed.
        manager->StopTradingGame();
        Frames(1);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Next();
    }
    // Adding 0.5 rounds to the nearest frame instead of cutting off. If 2.8 / 0.1 came out as
    // 27.99 in float, it would still give 28 frames.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / Frame + 0.5f)); }
    // One frame with what the pointer did since the last.
    void Next() {
        // The order matters: the step runs while the touch pushed since the last frame is still
        // there, and only then does the input start a new frame. That is how one tap counts for
        // one frame. The layout is rebuilt last, so positions read afterwards match what the step
        // changed.
        Step(Frame);
        engine::Input::BeginFrame();
        engine::UiSystem::RebuildLayout();
    }

    // This reaches the controls only. Moves and presses sent here are not pushed to engine::Input;
    // Lift() does that for the release alone.
    static void Send(const engine::PointerInput& input) { engine::EventSystem::Current().ProcessPointer(input); }
    // A finished touch is seen by the tutorial through the frame's input, the button under it by the event system.
    static void Lift(Vector2 at) {
        // The event system is handed the release at once, while the pushed event waits for the
        // next Step(). A button under the finger has therefore been served before the tutorial
        // looks at the same touch.
        Send(engine::PointerInput::Up(at));
        engine::Input::Push(engine::InputEvent::Mouse(engine::InputEvent::Type::MouseUp, at));
    }
    void TapAt(Vector2 at) {
        // The layout is brought up to date first, so that the press lands on what is really under
        // the point, even after a change made since the last frame.
        engine::UiSystem::RebuildLayout();
        Send(engine::PointerInput::Move(at));
        Send(engine::PointerInput::Down(at));
        Lift(at);
        Frames(1);
    }
    // The point is in screen pixels, the unit the pointer events use. The object must have a
    // RectTransform.
    static Vector2 Centre(const engine::GameObject& object) {
        return engine::RectTransform::Of(object)->ScreenRect().Center();
    }
    void Tap(const engine::GameObject& object) { TapAt(Centre(object)); }
    // Somewhere no control is: the bottom-right corner.
    void TapNowhere() { TapAt({1915.0f, 1075.0f}); }
    // The piece is aimed at the target: a held piece shows lifted above the finger.
    void DragOnto(const engine::GameObject& piece, const engine::GameObject& target) {
        engine::UiSystem::RebuildLayout();
        const Vector2 from = Centre(piece);
        // The offset is in canvas units, so the canvas scale turns it into pixels. Screen y grows
        // downwards, so adding it puts the finger below the target's centre and the lifted piece
        // on it.
        const float lift = QuorGames::DragAndDrop::DragDropObject::DRAG_OFFSET_Y * manager->mainCanvas->ScaleFactor();
        const Vector2 to{Centre(target).x, Centre(target).y + lift};
        Send(engine::PointerInput::Move(from));
        Send(engine::PointerInput::Down(from));
        // The finger travels in six equal moves, the last one exactly at the end point. From x =
        // 100 to x = 700 they fall at 200, 300 and so on up to 700.
        for (int step = 1; step <= 6; ++step)
            Send(engine::PointerInput::Move({from.x + (to.x - from.x) * step / 6, from.y + (to.y - from.y) * step / 6}));
        Lift(to);
        Frames(2);
    }

    // The steps of the first visit's chain are asked for with true. The tool and defect lessons
    // are asked for with false, so they call IsCurrentStep themselves.
    template <class Step>
    static bool Current() {
        return TradingEdu::IsCurrentStep<Step>(true);
    }
    static TradingEduMessage& Message() { return *TradingEduMessage::Instance(); }
    // Searching from position 0 makes this a "starts with" test, so a text that continues after
    // the translated key still matches. The message must also be on the screen.
    static bool MessageShows(std::string_view key) {
        return Message().IsShown() && Message().textMessage->GetText().rfind(LangManager::Translate(key), 0) == 0;
    }
    // Null comes back for a null state and for a state that has lost its view. Callers that
    // dereference the result need a piece that is still on the screen.
    TradingItemView* ViewOf(const TradingItemState* state) const {
        return state ? dynamic_cast<TradingItemView*>(state->TradingItemView()) : nullptr;
    }
    // Once the first order has been delivered, the same call finds the second one, because it
    // takes the front of the states present now.
    TradingItemStateOrder* FirstOrder() const {
        auto orders = manager->FindTradingItemStates<TradingItemStateOrder>();
        return orders.empty() ? nullptr : orders.front();
    }
    // The first piece of that type wins, so it is only exact while one such piece exists. Null
    // means none has been started, which is how a test shows that a tap on the start button did
    // nothing.
    TradingItemStateProduct* Piece(ProductEnum type) const {
        for (TradingItemStateProduct* state : manager->FindTradingItemStates<TradingItemStateProduct>())
            if (state->GetTradingItemProduct()->ProductType() == type) return state;
        return nullptr;
    }
    // Only buttons in the active list are considered, and the first of the expected controller
    // type is taken. It is null when the list has none.
    TradingStartProductionButtonController* BoundStart() const {
        for (const auto& button : manager->startProductionButtonActiveList)
            if (auto* bound = dynamic_cast<TradingStartProductionButtonController*>(button.Get())) return bound;
        return nullptr;
    }
    // The slot is held by its interface, so a cast across to Component is needed to reach its
    // object. The slot must be set and must be a component.
    engine::GameObject& SlotObject(const SeamRef<ITradingItemSlot>& slot) const {
        return dynamic_cast<engine::Component*>(slot.Get())->GetGameObject();
    }
    engine::GameObject& Trash() const { return SlotObject(manager->tradingItemSlotViewTrashBasket); }
    engine::GameObject& Store0() const { return SlotObject(manager->tradingItemSlotViewStore0); }
    bool HandShows() const { return TradingEdu::Instance()->eduHand->ActiveSelf(); }

    // A failed ASSERT leaves only this helper, not the test that called it. Callers therefore wrap
    // it in ASSERT_NO_FATAL_FAILURE to stop as well.
    void TapCoin() {
        ASSERT_FALSE(manager->tradingRewardViewList.empty());
        Tap(manager->tradingRewardViewList.front()->GetGameObject());
    }

    // The device must stay declared before the binding that refers to it: members are built in
    // this order and destroyed in reverse, so the binding goes first.
    engine::SilentAudio device;
    engine::Audio::Binding audio = engine::Audio::Use(device);
    std::shared_ptr<GameDataManager> gameData = GameDataManager::Create();
    engine::Theme theme = engine::Theme::Load(AssetFolder::Path() / "theme.json");
    engine::GameObject& canvas = engine::form::FormBuilder::MakeCanvas("Canvas");
    GameManager& game = engine::GameObject::Create("Services").AddComponent<GameManager>();
    // Null until the constructor body has built the screen.
    TradingGameManager* manager = nullptr;
};

// Every action here depends on the state the one before it left: the piece made in the production
// step is the one stored, packed and delivered, and its coin brings the second order. Between the
// actions that move the chain on, the test also tries ones that must not, such as a tap during a
// step the game ends or a drop into the trash.
TEST_F(TradingEduTest, TheFirstVisitWalksThroughTheWholeChainByTapsAndDrags) {
    ASSERT_TRUE(manager);
    Enter(/*trades=*/true);
    ASSERT_TRUE(Current<TradingEduStep_FirstOrder>());
    EXPECT_TRUE(MessageShows("LTRG0001"));
    EXPECT_TRUE(Message().tapToCloseGO->ActiveSelf());
    TradingItemStateOrder* order = FirstOrder();
    ASSERT_TRUE(order);
    EXPECT_TRUE(order->GetTradingOrder()->IsEduOrder);
    EXPECT_EQ(order->TradingItemView()->TradingSlot(), manager->ordersArray[1].Get()) << "the second free order slot";
    // Only slot 0 of each kind is open, whatever the level.
    for (const auto& slot : manager->machineSlotArray) EXPECT_EQ(slot->IsBlocked(), slot->SlotNum() != 0);
    for (const auto& slot : manager->tradingItemSlotViewSubproductStores)
        EXPECT_EQ(slot->IsBlocked(), slot->SlotNum() != 0);
    // Production waits for its step.
    ASSERT_TRUE(BoundStart());
    EXPECT_FALSE(BoundStart()->GetComponent<engine::Button>()->IsInteractable());
    Tap(BoundStart()->GetGameObject());
    EXPECT_FALSE(Piece(ProductEnum::product1));
    // That tap was a tap anywhere: it ended the first message.
    ASSERT_TRUE(Current<TradingEduStep_Greeting>());
    EXPECT_EQ(Message().shownArrow, TradingEduArrowPositionType::None);
    // The close button ends a tap step once: its tap does not end the next step as well.
    Tap(*Message().closeButton);
    ASSERT_TRUE(Current<TradingEduStep_StartProduction>());
    EXPECT_FALSE(Message().tapToCloseGO->ActiveSelf());
    TapNowhere();
    ASSERT_TRUE(Current<TradingEduStep_StartProduction>()) << "a tap does not end a step the game ends";

    Tap(BoundStart()->GetGameObject());
    ASSERT_TRUE(Current<TradingEduStep_WaitingFirstProductReady>());
    TradingItemStateProduct* product = Piece(ProductEnum::product1);
    ASSERT_TRUE(product);
    // A precondition for the timing below. If the product took 3 s or less by itself, being ready
    // after 3 s would not show that the tutorial sets the time.
    ASSERT_GT(product->GetTradingItemProduct()->BaseProductionTime(), 3.0);
    // 28 frames leave the piece at 2.8 s, short of the limit, and 4 more bring it to 3.2 s, past
    // it. The margin on both sides keeps the check from depending on one frame more or less.
    Seconds(2.8f);
    EXPECT_EQ(product->ProductState(), ProductState::Production);
    Seconds(0.4f);
    EXPECT_EQ(product->ProductState(), ProductState::Ready) << "3 s while the tutorial waits";
    ASSERT_TRUE(Current<TradingEduStep_DragProductToStore>());
    EXPECT_TRUE(HandShows());

    // The trash takes nothing during the tutorial.
    DragOnto(ViewOf(product)->GetGameObject(), Trash());
    ASSERT_TRUE(Current<TradingEduStep_DragProductToStore>());
    EXPECT_EQ(ViewOf(product)->TradingSlot(), manager->machineSlotArray[0].Get());
    EXPECT_EQ(manager->RewardAmount(), 0);

    DragOnto(ViewOf(product)->GetGameObject(), Store0());
    ASSERT_TRUE(Current<TradingEduStep_PackProduct>());
    EXPECT_EQ(ViewOf(product)->TradingSlot(), manager->tradingItemSlotViewStore0.Get());
    // The tool is carried to the product, not the product to the tool, and the product stays in
    // the store slot until it is dragged to the order.
    DragOnto(ViewOf(manager->FindTradingItemStateTool(TradingToolType::Pack))->GetGameObject(),
             ViewOf(product)->GetGameObject());
    ASSERT_TRUE(Current<TradingEduStep_MoveProductToOrder>());
    EXPECT_TRUE(product->IsPacked());
    DragOnto(ViewOf(product)->GetGameObject(), ViewOf(order)->GetGameObject());
    ASSERT_TRUE(Current<TradingEduStep_GetReward>());
    EXPECT_FALSE(HandShows());

    // The subproduct waited all along; the coin's tap does not end the second order's message.
    TradingItemStateProduct* subproduct = Piece(ProductEnum::Suproducts);
    ASSERT_TRUE(subproduct);
    EXPECT_EQ(subproduct->ProductState(), ProductState::Production);
    ASSERT_NO_FATAL_FAILURE(TapCoin());
    ASSERT_TRUE(Current<TradingEduStep_SubproductOrder>());
    EXPECT_TRUE(MessageShows("LTRG0009"));
    TradingItemStateOrder* second = FirstOrder();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->ProductList().front()->tradingItemProduct->ProductType(), ProductEnum::Suproducts);
    TapNowhere();
    ASSERT_TRUE(Current<TradingEduStep_WaitingSubproductReady>());
    // The time is counted from the waiting step. Had the subproduct aged during the earlier steps,
    // it would be ready before these 2.8 s are over.
    Seconds(2.8f);
    EXPECT_EQ(subproduct->ProductState(), ProductState::Production);
    Seconds(0.4f);
    ASSERT_TRUE(Current<TradingEduStep_MoveSubproductToOrder>()) << "3 s for the subproduct too";
    DragOnto(ViewOf(subproduct)->GetGameObject(), ViewOf(second)->GetGameObject());
    ASSERT_TRUE(Current<TradingEduStep_YouAreReady>());
    EXPECT_EQ(TradingOrderGenerator::Instance()->CurrentOrders().size(), 1u) << "the closing step brings an order";

    ASSERT_NO_FATAL_FAILURE(TapCoin());
    EXPECT_TRUE(Current<TradingEduStep_YouAreReady>()) << "the coin's tap leaves the closing message";
    EXPECT_TRUE(MessageShows("LTRG0012"));
    TapNowhere();
    // The last tap ends the tutorial and marks it done in the save. From then on slots are no
    // longer limited to number 0, and level 30 is enough for machine slot 1.
    EXPECT_FALSE(TradingEdu::IsActive());
    EXPECT_TRUE(gameData->isTradingEduDone);
    EXPECT_FALSE(Message().IsShown());
    EXPECT_FALSE(manager->machineSlotArray[1]->IsBlocked()) << "the slots open by level";

    // The next visit has no lesson.
    Leave();
    Enter();
    EXPECT_EQ(TradingEdu::Instance()->CurrentEduStep(), nullptr);
    EXPECT_FALSE(Message().IsShown());
}

// The chain is left at the drag step because the hand is showing there, so leaving has something
// to clear away. As the save is not marked done, the next visit must begin at the first order,
// with a single order on the screen.
TEST_F(TradingEduTest, LeavingInTheMiddleStartsTheChainAgainAndLeavesNothingBehind) {
    Enter();
    // One tap ends the first order's message and one the greeting, which leads to the production
    // step. From there the start button and 3.2 s of waiting lead to the drag step.
    TapNowhere();
    TapNowhere();
    Tap(BoundStart()->GetGameObject());
    Seconds(3.2f);
    ASSERT_TRUE(Current<TradingEduStep_DragProductToStore>());
    ASSERT_TRUE(HandShows());

    Leave();
    EXPECT_FALSE(HandShows());
    EXPECT_FALSE(Message().IsShown()) << "no lesson over the factory";
    EXPECT_FALSE(gameData->isTradingEduDone);

    Enter();
    ASSERT_TRUE(Current<TradingEduStep_FirstOrder>());
    EXPECT_EQ(manager->FindTradingItemStates<TradingItemStateOrder>().size(), 1u);
    // The steps of the last visit answer nothing: one tap is one step.
    TapNowhere();
    EXPECT_TRUE(Current<TradingEduStep_Greeting>());
    TapNowhere();
    EXPECT_TRUE(Current<TradingEduStep_StartProduction>());
}

TEST_F(TradingEduTest, TheExitWindowsTapIsSwallowedAndNothingIsSeenWhilePaused) {
    Enter();
    ASSERT_TRUE(Current<TradingEduStep_FirstOrder>());
    // This tap is a finished touch too, yet the first step must still be current after it. The
    // step ends only with the fourth tap of the test, after the pause and the lock have each held
    // one back.
    Tap(manager->tradingUI->GetComponent<engine::form::Form>()->GetObject("exit"));
    ASSERT_TRUE(TradingGameManager::Pause);
    TapNowhere();
    EXPECT_TRUE(Current<TradingEduStep_FirstOrder>()) << "paused";
    Tap(*TradingExitWindowController::Instance()->closeButton);
    EXPECT_TRUE(Current<TradingEduStep_FirstOrder>()) << "the lock takes the tap that closed the window";
    TapNowhere();
    EXPECT_TRUE(Current<TradingEduStep_Greeting>());
}

// The save is marked done before the visit begins, so the chain does not start and each lesson can
// be raised alone. The base constructor has already built the screen by then.
class TradingEduLessonsTest : public TradingEduTest {
protected:
    TradingEduLessonsTest() {
        gameData->isTradingEduDone = true;
        Enter();
    }
    TradingEdu& Edu() { return *TradingEdu::Instance(); }
};

// Paint is taught at once and lacquer waits in the queue until the paint lesson is closed. The
// game stays paused until the last lesson is closed, and a tool whose lesson is done in the save
// is not taught again.
TEST_F(TradingEduLessonsTest, ToolLessonsComeOneAtATimeOnceEachAndOnlyTheFirstExplainsTools) {
    TradingEdu& edu = Edu();
    for (TradingToolType tool : {TradingToolType::Paint, TradingToolType::Lacquer, TradingToolType::Pack})
        edu.AddToolToEduList(tool);
    ASSERT_EQ(edu.tradingToolEduList.size(), 2u) << "packing has no lesson";
    const std::string howTo = LangManager::Translate(TradingEduStep_NewTool::FIRST_TOOL_LABEL);

    edu.ActivateToolEdu(TradingToolType::Paint);
    ASSERT_TRUE(TradingEdu::IsCurrentStep<TradingEduStep_NewTool>(false));
    EXPECT_TRUE(TradingGameManager::Pause);
    // Paint's lesson is running, so lacquer can only wait. Asking twice must not make it appear
    // twice.
    edu.ActivateToolEdu(TradingToolType::Lacquer);
    edu.ActivateToolEdu(TradingToolType::Lacquer);
    EXPECT_EQ(edu.toolTypeEduQueue.size(), 1u) << "queued once";
    // The delay is counted in frames, not seconds, and one more frame takes the test past it. The
    // message comes although the game is paused.
    Frames(TradingEduStep_NewTool::MESSAGE_DELAY + 1);
    ASSERT_TRUE(Message().IsShown());
    EXPECT_EQ(Message().textMessage->GetText(), LangManager::Translate("LTRG0013") + " " + howTo);
    // After the chain no touch is watched: the lesson closes by its button.
    TapNowhere();
    ASSERT_TRUE(Message().IsShown());
    Tap(*Message().closeButton);
    EXPECT_TRUE(gameData->isTradingEduToolDonePaint);

    // The next lesson starts within the one frame that Tap() runs, but its message has a delay of
    // its own, so the frames are run again.
    ASSERT_EQ(edu.tradingEduStep_NewTool.tradingToolType, TradingToolType::Lacquer) << "the queued one follows";
    Frames(TradingEduStep_NewTool::MESSAGE_DELAY + 1);
    ASSERT_TRUE(Message().IsShown());
    EXPECT_EQ(Message().textMessage->GetText(), LangManager::Translate("LTRG0017"));
    Tap(*Message().closeButton);
    EXPECT_TRUE(gameData->isTradingEduToolDoneLacquer);
    EXPECT_FALSE(TradingGameManager::Pause);
    EXPECT_EQ(edu.CurrentEduStep(), nullptr);

    edu.AddToolToEduList(TradingToolType::Paint);
    edu.ActivateToolEdu(TradingToolType::Paint);
    EXPECT_FALSE(TradingEdu::IsCurrentStep<TradingEduStep_NewTool>(false)) << "once per tool";
}

// The piece is left in the machine until it spoils, which starts the lesson and pauses the game.
// Dropping it into the trash is what ends the lesson, hides the hand and message and lets other
// pieces be carried again.
TEST_F(TradingEduLessonsTest, TheDefectLessonLetsOnlyTheSpoiltPieceGoAndOnlyIntoTheTrash) {
    manager->StartProductionProduct(TradingRepository::Instance()->tradingItemProducts.front());
    TradingItemStateProduct* spoilt = Piece(ProductEnum::product1);
    ASSERT_TRUE(spoilt);
    // The raw pointer is read again after the piece has been thrown away. This shared pointer
    // keeps the state alive until then.
    const std::shared_ptr<TradingItemState> kept = spoilt->shared_from_this();
    // The limit of 600 frames is 60 s of game time, so a piece that never spoils fails the next
    // check instead of hanging the test. The loop stops in the very frame the state changes, so
    // the lesson must have begun in that frame.
    for (int i = 0; i < 600 && spoilt->ProductState() != ProductState::Defected; ++i) Frames(1);
    ASSERT_EQ(spoilt->ProductState(), ProductState::Defected);
    ASSERT_TRUE(TradingEdu::IsCurrentStep<TradingEduStep_ProductDefected>(false));
    EXPECT_TRUE(TradingGameManager::Pause);
    EXPECT_TRUE(MessageShows("LTRG0018"));
    EXPECT_EQ(Message().shownArrow, TradingEduArrowPositionType::BottomLeft) << "machine slot 0";
    EXPECT_TRUE(HandShows());

    // Nothing else may be carried meanwhile.
    TradingItemView* pack = ViewOf(manager->FindTradingItemStateTool(TradingToolType::Pack));
    // The same view is checked during and after the lesson, to show that the lock is lifted again.
    ASSERT_TRUE(pack);
    EXPECT_FALSE(pack->IsDraggable());
    EXPECT_TRUE(ViewOf(spoilt)->IsDraggable());

    DragOnto(ViewOf(spoilt)->GetGameObject(), Trash());
    EXPECT_EQ(spoilt->TradingItemView(), nullptr) << "thrown away";
    EXPECT_TRUE(gameData->isTradingEduProductFailedDone);
    EXPECT_FALSE(TradingGameManager::Pause);
    EXPECT_FALSE(Message().IsShown());
    EXPECT_FALSE(HandShows());
    EXPECT_TRUE(pack->IsDraggable());
}

// The area runs from 0 to 1000 by 0 to 800, so its centre is (500, 400). A target at (100, 700) is
// left of it and above it, giving TopLeft, as y grows upwards here. A target exactly on the centre
// counts as right and top.
TEST(TradingEduArrowTest, TheQuarterOfTheTargetChoosesTheArrow) {
    const engine::Vector3 topRight{1000.0f, 800.0f, 0.0f};
    const struct {
        engine::Vector3 target;
        TradingEduArrowPositionType expected;
    } cases[] = {
        {{100.0f, 100.0f, 0.0f}, TradingEduArrowPositionType::BottomLeft},
        {{100.0f, 700.0f, 0.0f}, TradingEduArrowPositionType::TopLeft},
        {{900.0f, 100.0f, 0.0f}, TradingEduArrowPositionType::BottomRight},
        {{900.0f, 700.0f, 0.0f}, TradingEduArrowPositionType::TopRight},
        {{500.0f, 400.0f, 0.0f}, TradingEduArrowPositionType::TopRight},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetArrowPositionType(c.target, {0, 0, 0}, topRight), c.expected) << c.target.x << "," << c.target.y;
        // The same quarters of an area centred on the world's origin.
        const engine::Vector3 shifted{c.target.x - 500.0f, c.target.y - 400.0f, 0.0f};
        // The point (100, 700) becomes (-400, 300) in an area from -500 to 500 by -400 to 400. The
        // answer would change if the middle were taken as half of the top-right corner instead of
        // the midpoint of both corners.
        EXPECT_EQ(GetArrowPositionType(shifted, {-500, -400, 0}, {500, 400, 0}), c.expected);
    }
}

// The pivot is the box's own corner that carries the arrow, and it is put on the opposite corner
// of the target. For TopLeft the pivot is (0, 1) and the position (140, 200), the target's
// bottom-right. The offset goes back towards the target's middle by half its size: X turns 140
// into 120, Y turns 200 into 210. Without an arrow the box is centred at zero and the offset is
// ignored.
TEST(TradingEduArrowTest, TheBoxStandsAtTheCornerFacingItsArrowShiftedByTheOffset) {
    // Bottom-left, top-left, top-right, bottom-right of a 40 x 20 target.
    const std::array<engine::Vector3, 4> corners{{{100, 200, 0}, {100, 220, 0}, {140, 220, 0}, {140, 200, 0}}};
    const engine::Vector2 size{40, 20};
    using P = TradingEduArrowPositionType;
    using O = TradingEduArrowOffsetType;
    const struct {
        P type;
        O offset;
        engine::Vector2 pivot;
        engine::Vector3 position;
    } cases[] = {
        {P::TopLeft, O::None, {0, 1}, {140, 200, 0}},    {P::TopRight, O::None, {1, 1}, {100, 200, 0}},
        {P::BottomRight, O::None, {1, 0}, {100, 220, 0}}, {P::BottomLeft, O::None, {0, 0}, {140, 220, 0}},
        {P::TopLeft, O::X, {0, 1}, {120, 200, 0}},       {P::TopRight, O::X, {1, 1}, {120, 200, 0}},
        {P::BottomRight, O::X, {1, 0}, {120, 220, 0}},    {P::BottomLeft, O::X, {0, 0}, {120, 220, 0}},
        {P::TopLeft, O::Y, {0, 1}, {140, 210, 0}},       {P::TopRight, O::Y, {1, 1}, {100, 210, 0}},
        {P::BottomRight, O::Y, {1, 0}, {100, 210, 0}},    {P::BottomLeft, O::Y, {0, 0}, {140, 210, 0}},
        {P::None, O::X, {0.5f, 0.5f}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        const TradingEduArrowPlacement placed = PlaceArrow(c.type, c.offset, corners, size);
        EXPECT_EQ(placed.shown, c.type);
        EXPECT_EQ(placed.pivot, c.pivot) << static_cast<int>(c.type) << " " << static_cast<int>(c.offset);
        EXPECT_EQ(placed.position, c.position) << static_cast<int>(c.type) << " " << static_cast<int>(c.offset);
    }
}

// Slots 0 to 2 have their arrow on the left and the rest on the right, with slots 5 and 8 also
// shifted by Y. An index of -1, which is no slot, gets the same placement as slot 9.
TEST(TradingEduArrowTest, TheDefectLessonsArrowFollowsTheMachineSlot) {
    using P = TradingEduArrowPositionType;
    using O = TradingEduArrowOffsetType;
    const struct {
        int slot;
        P position;
        O offset;
    } cases[] = {
        {0, P::BottomLeft, O::None},  {1, P::BottomLeft, O::None},  {2, P::TopLeft, O::None},
        {3, P::BottomRight, O::None}, {4, P::BottomRight, O::None}, {5, P::BottomRight, O::Y},
        {6, P::BottomRight, O::None}, {7, P::BottomRight, O::None}, {8, P::BottomRight, O::Y},
        {9, P::BottomRight, O::None}, {-1, P::BottomRight, O::None},
    };
    for (const auto& c : cases) {
        const auto arrow = TradingEduStep_ProductDefected::ArrowForSlot(c.slot);
        EXPECT_EQ(arrow.position, c.position) << c.slot;
        EXPECT_EQ(arrow.offset, c.offset) << c.slot;
    }
}

}  // namespace
}  // namespace trading::testing
