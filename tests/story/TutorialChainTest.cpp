// The tutorial's lessons over the game's own known set: each activation, the goal already met completing a lesson
// at once with its successor in the same call, the reports that complete them, the first machine's profit top-up,
// the end of the tutorial, and saves written before the lessons existed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/save/PlayerState.h"
#include "economy/OrderActiveState.h"
#include "economy/OrderDescription.h"
#include "economy/OrderItemRepository.h"
#include "factory/MachineDescription.h"
#include "factory/MachineItemRepository.h"
#include "factory/MachineState.h"
#include "factory/ResearchDataManager.h"
#include "factory/WorkshopState.h"
#include "personnel/ManDescription.h"
#include "personnel/ManState.h"
#include "personnel/EmplRepositoryIniter.h"
#include "story/NotifCenterDataManager.h"
#include "story/StoryStateEdu_Anchors.h"
#include "story/StoryStateEdu_Hello.h"
#include "story/StoryStateEdu_Machine.h"
#include "story/StoryStateEdu_MachineImprove.h"
#include "story/StoryStateEdu_NewLvl.h"
#include "story/StoryStateEdu_Notification.h"
#include "story/StoryStateEdu_Product.h"
#include "story/StoryStateEdu_Profit.h"
#include "story/StoryStateEdu_Quality.h"
#include "story/StoryStateEdu_RunProduct.h"
#include "story/StoryStateEdu_Worker.h"
#include "story/StoryStateHintManager.h"
#include "tests/story/StoryTest.h"

namespace story::testing {
namespace {

using WFStatus = StoryState::WFStatus;

// Drives the tutorial from lesson to lesson by reports and checks after each which lesson is left
// active. The fixture builds a small game by hand, with repositories, three products that one
// machine model makes and a current workshop, and helpers then change that state directly. A test
// normally loads the lessons first, because reports act on the states kept in
// gameData->storyStateList. From there one call can complete a lesson, activate its successor and
// complete that one too when its goal is already met, so goals are set before or after a report
// depending on which path is being tested.
class TutorialChainTest : public StoryTest {
protected:
    // The order matters: the machine repository must be installed before FindMachine can look the
    // model up, and the model must be there before Product adds it to a machine list. The workshop
    // is a member initialiser, so it already exists when the body puts it in the list.
    TutorialChainTest() {
        Singleton& locator = Singleton::Instance();
        locator.machineItemRepository = std::make_shared<MachineItemRepository>();
        engine::GameObject::Create("empl").AddComponent<EmplRepositoryIniter>().InitRepositories();
        model = MachineItemRepository::FindMachine(MachineDescription::TypeOfMachine::LP1);
        locator.orderItemRepository = std::make_shared<OrderItemRepository>();
        for (const char* number : {"1", "2", "3"}) products.push_back(Product(number));
        gameData->workshopList.push_back(workshop);
        gameData->curWorkshopId = workshop->WorkshopId();
    }

    // The id is derived from the number by Id2OrderId, the conversion that Unlock and Run use as
    // well, so "1" means the same product in all three helpers.
    std::shared_ptr<OrderDescription> Product(const std::string& number) {
        auto product = ItemDescription::Create<OrderDescription>(OrderItemRepository::Id2OrderId(number), number);
        product->SetProductionTime(60);
        product->SetProfitRUB(100.0f);
        product->InitQualityValues();
        product->machineList.Add(model, 1);
        return product;
    }
    // Returns the same object the workshop holds, so a test can change the machine afterwards and
    // the lessons see it. Machines are appended, so a test that needs a new one to come first has
    // to clear the list.
    std::shared_ptr<MachineState> Machine() {
        auto machine = MachineState::ConstructFromMachineDescription(*model, false);
        workshop->machinesInsideList.push_back(machine);
        return machine;
    }
    // Puts the man straight into the list and makes no report to the tutorial; a test that wants a
    // waiting lesson completed calls SetStoryDoneEdu itself.
    void Hire(ManType type) {
        gameData->workersOutsideList.push_back(SceneObjectState::Create<ManState>(
            ManDescription::GetManItemId(type, 0), type, 0, ManDescription::NameByLvl(0)));
    }
    // The order gets no machines at all; for the lesson that waits for running orders, its entry
    // in orderActiveList is enough.
    void Run(const std::string& number) {
        gameData->orderActiveList.push_back(SceneObjectState::Create<OrderActiveState>(
            OrderItemRepository::Id2OrderId(number), workshop->WorkshopId(),
            std::vector<std::shared_ptr<MachineState>>{}));
    }
    // Unlike Hire, this goes through the research manager, which itself reports to the tutorial:
    // in the first test Product1 is done right after this call with no SetStoryDoneEdu.
    static void Unlock(const std::string& number) {
        ResearchDataManager::UnlockProduct(OrderItemRepository::Id2OrderId(number));
    }
    // The only active lesson's name; "" when none is active.
    std::string Active() const {
        // Names are joined by commas, so two active lessons would give "A,B". Comparing with a
        // single name therefore fails both when the lesson is missing and when a second one is
        // active beside it.
        std::string active;
        for (const auto& [name, state] : gameData->storyStateList)
            if (state && state->IsActive()) active += (active.empty() ? "" : ",") + name;
        return active;
    }
    template <class T>
    bool Done() {
        return StoryState::IsStoryDone(Type<T>());
    }
    // Matches by type alone, so it tells whether such a message is still in the list, not whether
    // the player has read it.
    bool HasCentreMessage(NotifCenterMessageType type) const {
        for (const auto& [id, message] : gameData->notifCenterDataManager->messageList)
            if (message && message->messageType == type) return true;
        return false;
    }

    // Being a member initialiser, it binds the game's lesson set before the constructor body runs.
    // Members are destroyed in reverse order, so as the first one here it is released after the
    // others.
    StoryStateTypes::Binding game = StoryStateTypes::Use(StoryStateTypes::Game());
    // Null until the constructor body looks it up, so Product and Machine cannot be used in member
    // initialisers.
    std::shared_ptr<MachineDescription> model;
    std::shared_ptr<WorkshopState> workshop = WorkshopState::Construct(1, WorkshopDescription::Type::DefaultWorkshop);
    std::vector<std::shared_ptr<OrderDescription>> products;
};

TEST_F(TutorialChainTest, ANewGameGreetsAndEachReportMovesTheChainOnToTheClosingHint) {
    StoryState::LoadStoryStates();
    EXPECT_EQ(Active(), "StoryStateEdu_Hello");
    EXPECT_TRUE(State<StoryStateEdu_Hello>().messageIsShown);
    // Stands for the player closing the greeting: that completes Hello and activates Product1,
    // which posts its own message to the notification centre.
    State<StoryStateEdu_Hello>().CloseMessageAction();
    EXPECT_EQ(Active(), "StoryStateEdu_Product1");
    EXPECT_TRUE(HasCentreMessage(NotifCenterMessageType::Edu1));

    // Unlocking completes Product1; Machine1 waits for the orders window.
    Unlock("1");
    EXPECT_TRUE(Done<StoryStateEdu_Product1>());
    EXPECT_EQ(Active(), "");
    StoryStateEdu::ActivateStoryEdu(Type<StoryStateEdu_Machine1>(), true);
    EXPECT_EQ(Active(), "StoryStateEdu_Machine1");
    EXPECT_TRUE(StoryStateEdu_Machine::IsMachineEduActive());

    // The workshop holds no machine here, so it is the report that completes Machine1 and not a
    // test of its goal. Worker then stays active because nobody has been hired yet; each man is
    // hired only after his lesson has started, to keep the chain from skipping ahead.
    StoryStateEdu::SetStoryDoneEdu(Type<StoryStateEdu_Machine1>(), true);
    EXPECT_EQ(Active(), "StoryStateEdu_Worker");
    Hire(ManType::Worker);
    StoryStateEdu::SetStoryDoneEdu(Type<StoryStateEdu_Worker>(), true);
    EXPECT_EQ(Active(), "StoryStateEdu_Engineer");
    Hire(ManType::Engineer);
    StoryStateEdu::SetStoryDoneEdu(Type<StoryStateEdu_Engineer>(), true);
    EXPECT_EQ(Active(), "StoryStateEdu_RunProduct1");

    StoryStateEdu::SetStoryDoneEdu(Type<StoryStateEdu_RunProduct1>(), true);
    EXPECT_EQ(Active(), "StoryStateEdu_Product2");
    StoryStateEdu::SetStoryDoneEdu(Type<StoryStateEdu_Product2>(), true);
    EXPECT_EQ(Active(), "StoryStateEdu_RunProduct2");
    StoryStateEdu::SetStoryDoneEdu(Type<StoryStateEdu_RunProduct2>(), true);
    EXPECT_EQ(Active(), "StoryStateEdu_Profit");
    EXPECT_FALSE(gameData->isOrderPorfitLocked);

    // Profit has no successor of its own: the level-up window activates NewLvl.
    StoryStateEdu::SetStoryDoneEdu(Type<StoryStateEdu_Profit>(), true);
    EXPECT_EQ(Active(), "");
    StoryStateEdu::ActivateStoryEdu(Type<StoryStateEdu_NewLvl>(), true);
    EXPECT_EQ(Active(), "") << "level 1 does not open the lesson of level 2";
    // The same activation is repeated after the level changes. The refused attempt at level 1 must
    // therefore leave the lesson neither active nor done, or the second call could not start it.
    gameData->playerState->SetLvl(2);
    StoryStateEdu::ActivateStoryEdu(Type<StoryStateEdu_NewLvl>(), true);
    EXPECT_EQ(Active(), "StoryStateEdu_NewLvl");

    // No order was started in this test, although ValidateDone of this lesson wants three running.
    // A report for an active lesson completes it without asking for the goal again.
    StoryStateEdu::SetStoryDoneEdu(Type<StoryStateEdu_NewLvl>(), true);
    EXPECT_EQ(Active(), "StoryStateEdu_QualityAg");
    StoryStateEdu::SetStoryDoneEdu(Type<StoryStateEdu_QualityAg>(), true);
    EXPECT_EQ(Active(), "StoryStateEdu_QualityAu");
    StoryStateEdu::SetStoryDoneEdu(Type<StoryStateEdu_QualityAu>(), true);
    EXPECT_EQ(Active(), "StoryStateEdu_MachineImprove");
    EXPECT_TRUE(HasCentreMessage(NotifCenterMessageType::Edu10));

    // The improvement ends the tutorial in the same call: Notification is never seen active.
    StoryStateEdu::SetStoryDoneEdu(Type<StoryStateEdu_MachineImprove>(), true);
    EXPECT_EQ(Active(), "");
    EXPECT_FALSE(StoryStateEdu::IsEduActive());
    // isActivated stays set after the lesson is over, which makes it the way to see that
    // Notification ran although Active() never showed it.
    EXPECT_TRUE(State<StoryStateEdu_Notification>().isActivated);
    EXPECT_TRUE(StoryStateEdu::IsLastInfoShown());
    EXPECT_TRUE(StoryStateHintManager::IsHintShown(StoryStateHintManager::HintType::EduLastInfo));
    EXPECT_FALSE(gameData->isProductStoreLocked);
}

TEST_F(TutorialChainTest, TheEndCompletesTheLessonsThatNeverRunSilently) {
    StoryState::LoadStoryStates();
    // Jumps straight to the closing lesson, so the lessons listed below have had no turn of their
    // own and only the ending can have completed them.
    StoryStateEdu::ActivateStoryEdu(Type<StoryStateEdu_Notification>(), false);
    for (const StoryStateType& lesson :
         {Type<StoryStateEdu_Machine2>(), Type<StoryStateEdu_Machine3>(), Type<StoryStateEdu_Machine4>(),
          Type<StoryStateEdu_ProductStore>(), Type<StoryStateEdu_HeadEmpl>()}) {
        // statusView is checked apart from the done state: a lesson marked done while its view
        // status were Active would not have been completed silently.
        EXPECT_NE(StoryState::FindOrCreate(lesson)->statusView, WFStatus::Active) << lesson.name;
        EXPECT_TRUE(StoryState::IsStoryDone(lesson)) << lesson.name;
    }
    EXPECT_FALSE(StoryStateEdu::IsEduActive());
}

// A goal met before its lesson's turn completes it in the call that activates it, and its successor follows.
TEST_F(TutorialChainTest, AGoalMetEarlyCompletesTheLessonAtOnceAndActivatesTheNext) {
    // `done` holds the lessons that must complete on the way, `reached` the one that must be left
    // active because its goal is still open.
    struct Case {
        const char* name;
        std::vector<ManType> hired;
        StoryStateType reached;
        std::vector<StoryStateType> done;
    };
    const std::vector<Case> cases = {
        {"a worker hired before Worker's turn", {ManType::Worker}, Type<StoryStateEdu_Engineer>(),
         {Type<StoryStateEdu_Worker>()}},
        {"a worker and an engineer hired early", {ManType::Worker, ManType::Engineer},
         Type<StoryStateEdu_RunProduct1>(), {Type<StoryStateEdu_Worker>(), Type<StoryStateEdu_Engineer>()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so lessons and men are cleared before each. Otherwise the
        // second case would find Worker already done and a worker already hired by the first.
        gameData->storyStateList.Clear();
        gameData->workersOutsideList.clear();
        StoryState::LoadStoryStates();
        for (const ManType type : c.hired) Hire(type);
        for (const StoryStateType& before : {Type<StoryStateEdu_Hello>(), Type<StoryStateEdu_Product1>()})
            StoryState::SetStoryDone(before);
        StoryStateEdu::ActivateStoryEdu(Type<StoryStateEdu_Machine1>(), true);
        // This one call does all the work. With only a worker hired, Machine1 ends, Worker starts
        // and ends at once, and Engineer stays active; with both hired, Engineer ends too and
        // RunProduct1 stays.
        StoryStateEdu::SetStoryDoneEdu(Type<StoryStateEdu_Machine1>(), true);
        for (const StoryStateType& lesson : c.done) EXPECT_TRUE(StoryState::IsStoryDone(lesson)) << lesson.name;
        EXPECT_EQ(Active(), std::string(c.reached.name));
    }
}

TEST_F(TutorialChainTest, TwoProductsUnlockedBeforeProduct2LeadStraightToRunProduct2) {
    StoryState::LoadStoryStates();
    // Both unlocks happen while Hello is active, so their reports complete nothing. The unlocked
    // products stay, though, and Product2 finds its goal met when RunProduct1 hands over to it.
    Unlock("1");
    Unlock("2");
    for (const StoryStateType& before :
         {Type<StoryStateEdu_Hello>(), Type<StoryStateEdu_Product1>(), Type<StoryStateEdu_Machine1>(),
          Type<StoryStateEdu_Worker>(), Type<StoryStateEdu_Engineer>()})
        StoryState::SetStoryDone(before);
    StoryStateEdu::ActivateStoryEdu(Type<StoryStateEdu_RunProduct1>(), false);
    StoryStateEdu::SetStoryDoneEdu(Type<StoryStateEdu_RunProduct1>(), true);
    EXPECT_TRUE(Done<StoryStateEdu_Product2>());
    EXPECT_EQ(Active(), "StoryStateEdu_RunProduct2");
    // Completed at once, its centre message is not left behind.
    EXPECT_FALSE(HasCentreMessage(NotifCenterMessageType::Edu6));
}

TEST_F(TutorialChainTest, ReportsForALessonThatIsNotActiveChangeNothing) {
    StoryState::LoadStoryStates();
    Unlock("1");  // Product1 is not active yet: Hello still is
    EXPECT_FALSE(Done<StoryStateEdu_Product1>());
    // SetStoryDoneEdu respects the lesson's turn. StoryState::SetStoryDone, which other tests use
    // to put earlier lessons out of the way, is a different call and no substitute here.
    StoryStateEdu::SetStoryDoneEdu(Type<StoryStateEdu_Machine1>(), true);
    EXPECT_FALSE(Done<StoryStateEdu_Machine1>());
    // ...and Product1 completes when its turn comes, its goal tested on activation.
    State<StoryStateEdu_Hello>().CloseMessageAction();
    EXPECT_TRUE(Done<StoryStateEdu_Product1>());
}

TEST_F(TutorialChainTest, AGameClosedBeforeHelloWasReadCompletesItAtTheNextLoad) {
    StoryState::LoadStoryStates();
    ASSERT_TRUE(State<StoryStateEdu_Hello>().messageIsShown);
    // Imitates a restart: the view status is dropped, while the rest of each lesson's state stays
    // as it was, so the next load meets a Hello that was shown but never closed.
    for (const auto& [name, state] : gameData->storyStateList) state->statusView = WFStatus::None;
    StoryState::LoadStoryStates();
    EXPECT_TRUE(Done<StoryStateEdu_Hello>());
    EXPECT_EQ(Active(), "StoryStateEdu_Product1");
    // The queued message read later repeats the completion, which changes nothing.
    State<StoryStateEdu_Hello>().CloseMessageAction();
    EXPECT_EQ(Active(), "StoryStateEdu_Product1");
}

TEST_F(TutorialChainTest, ProfitTopsTheFirstMachineUpToTheNextLevelExactly) {
    // The first two numbers are what the machine holds before the reward, the last is the RUB
    // expected after it. An empty machine is given 100, while 40 already pending stays 40 and does
    // not become 140.
    struct Case {
        const char* name;
        float profitExp;
        float profitRub;
        float rubAfter;
    };
    for (const Case& c : {Case{"nothing pending", 0.0f, 0.0f, 100.0f}, Case{"RUB pending", 3.0f, 40.0f, 40.0f},
                          Case{"more than enough experience", 1.0e6f, 0.0f, 100.0f}}) {
        SCOPED_TRACE(c.name);
        workshop->machinesInsideList.clear();
        const auto machine = Machine();
        machine->AddProfitExp(c.profitExp);
        if (c.profitRub > 0.0f) machine->AddProfitMoney(c.profitRub, Currency::RUB);
        gameData->playerState->SetExperience(7);
        StoryStateEdu_Profit::RewardProfitForNextLevel();
        const PlayerState& player = *gameData->playerState;
        // The player's 7 points count towards the level, so the machine must end with the
        // threshold minus 7. Its pending experience is part of that total: with 3 pending only the
        // difference is added. A machine holding 1,000,000 keeps it, since the top-up never lowers
        // the amount.
        const float reach = std::max(static_cast<float>(player.GetExp4LvlUp() - player.Experience()), c.profitExp);
        EXPECT_EQ(machine->ProfitExp(), reach);
        EXPECT_EQ(machine->ProfitRub(), c.rubAfter);
    }
    workshop->machinesInsideList.clear();
    StoryStateEdu_Profit::RewardProfitForNextLevel();  // no machine: nothing to top up
    EXPECT_EQ(StoryStateEdu_Profit::FirstMachine(), nullptr);
}

TEST_F(TutorialChainTest, NewLvlWaitsForThreeRunningOrders) {
    StoryState::LoadStoryStates();
    auto& newLvl = State<StoryStateEdu_NewLvl>();
    // Sets the status directly, which avoids the level condition of a normal activation and leaves
    // the running orders as the thing being tested.
    newLvl.SetStatus(WFStatus::Active);
    Run("1");
    Run("2");
    EXPECT_FALSE(newLvl.ValidateDone());
    Run("3");
    EXPECT_TRUE(newLvl.ValidateDone());
}

TEST_F(TutorialChainTest, TheQualityLessonsKeepTheirProductAfterItsQualityRose) {
    // The chosen product is kept in static state that outlives a fixture, so a choice made by an
    // earlier test in the same process could show up here.
    StoryStateEdu_QualityAg::ResetStatics();
    Unlock("1");
    Unlock("2");
    // This call also makes the choice: it picks product 1 and remembers it. It has to come before
    // the research below, after which product 1 is no longer at quality 0 and a first choice would
    // fall on "2".
    ASSERT_EQ(StoryStateEdu_QualityAg::GetFirstOrderIdZeroLevel(), "1");
    ResearchDataManager::Instance()->FinishProductResearch(OrderItemRepository::Id2OrderId("1"), 1);
    EXPECT_EQ(StoryStateEdu_QualityAg::GetFirstOrderIdZeroLevel(), "1");
    // A new game forgets it and points at the next product of quality 0.
    StoryStateEdu_QualityAg::ResetStatics();
    EXPECT_EQ(StoryStateEdu_QualityAg::GetFirstOrderIdZeroLevel(), "2");
}

TEST_F(TutorialChainTest, TheMachineLessonCompletesOnlyWhileActiveAndImprovementEndsTheChain) {
    StoryState::LoadStoryStates();
    const auto machine = Machine();
    EXPECT_FALSE(StoryStateEdu_MachineImprove::ExistsMachineWithImprovement());
    machine->AddReliabilityLvl();
    EXPECT_TRUE(StoryStateEdu_MachineImprove::ExistsMachineWithImprovement());
    machine->AddPerformanceLvl();  // MachineImprove is not active: the report does nothing
    EXPECT_TRUE(StoryStateEdu::IsEduActive());
    // Activation finds the improvement made above, completes the lesson and ends the whole
    // tutorial, even though Hello was still active and the lessons between were never played.
    StoryStateEdu::ActivateStoryEdu(Type<StoryStateEdu_MachineImprove>(), false);
    EXPECT_FALSE(StoryStateEdu::IsEduActive()) << "its goal was met on activation";
}

TEST_F(TutorialChainTest, ASaveOfAnEndedTutorialWithoutTheLessonsGetsThemDoneSilently) {
    // The flags must be set before the load, which reads them to decide between greeting a new
    // player and filling in the lessons as done.
    gameData->isEducationActive = false;
    gameData->isEduLastInfoShown = true;
    StoryState::LoadStoryStates();
    // The triggered lessons come after the tutorial: a load leaves them waiting.
    for (const StoryStateType& lesson : StoryStateTypes::Game())
        EXPECT_EQ(StoryState::IsStoryDone(lesson), !lesson.isEduTrigger) << lesson.name;
    // Done alone would not prove silence: a load that played the lessons through could leave a
    // queued greeting or Product1's centre message behind.
    EXPECT_EQ(gameData->storyStateMessageQueue.Count(), 0u);
    EXPECT_FALSE(HasCentreMessage(NotifCenterMessageType::Edu1));
}

}  // namespace
}  // namespace story::testing
