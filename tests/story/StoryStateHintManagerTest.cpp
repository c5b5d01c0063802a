// The one-time hints: when one is taken, which queue it waits in, its notification-centre copy, the situations of
// the conditional ones, the handlers of one run and the reliability message that comes again.
#include "story/StoryStateHintManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "economy/OrderManager.h"
#include "factory/MachineItemRepository.h"
#include "factory/MachineState.h"
#include "personnel/HeadEmplDescription.h"
#include "personnel/HeadEmplState.h"
#include "story/NotifCenterDataManager.h"
#include "story/StoryStateHint.h"
#include "tests/story/StoryTest.h"

namespace story::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Hint = StoryStateHintManager::HintType;

// Asks StoryStateHintManager for hints under chosen levels, stores and machines, and checks where
// each one went. A hint that is taken is recorded in shownList and normally waits as a message in
// the main or the W0 queue, while some also leave a copy in the notification centre. The record is
// what stops a second showing, so tests that need an earlier hint out of the way write to the list
// directly. The reliability message is the exception and is governed by the wear of the machines.
class StoryStateHintManagerTest : public StoryTest {
protected:
    // A running tutorial blocks several hints, so it is off from the start and tests that need it
    // switch it on themselves.
    StoryStateHintManagerTest() { gameData->isEducationActive = false; }

    // Lists the hint types in queue order. The queue can hold other story states too, and those
    // are skipped, so an empty result does not prove an empty queue.
    std::vector<Hint> Waiting(const engine::Dictionary<std::shared_ptr<StoryState>, StoryState::MessageType>& queue) {
        std::vector<Hint> hints;
        for (const auto& [state, type] : queue)
            if (const auto* hint = dynamic_cast<const StoryStateHint*>(state.get())) hints.push_back(hint->hintType);
        return hints;
    }
    // A reference to the live list, so each call sees what the manager has recorded since.
    std::vector<Hint>& Shown() { return gameData->hintManager->shownList; }
    // Empties the store and then adds exactly its current size, so it must be called again
    // whenever that size changes. A failed ASSERT leaves only this helper, not the calling test.
    void FillStore() {
        ProductStoreDataManager& store = *gameData->productStoreDataManager;
        store.productQty = 0.0f;
        store.AddProduct(store.StoreSize());
        ASSERT_TRUE(store.IsFullStore());
    }
    static HeadEmplState& Head(HeadEmplDescription::HeadEmplType role) { return *HeadEmplState::GetState(role); }
};

TEST_F(StoryStateHintManagerTest, AHintIsTakenOnceAndOnlyWhenItsGatesAreOpen) {
    gameData->isEduTriggerActive = false;
    EXPECT_FALSE(StoryStateHintManager::ShowHint(Hint::MachineIsBroken, false, false));
    gameData->isEduTriggerActive = true;
    gameData->isEducationActive = true;
    // With true as second argument a running tutorial refuses the hint, and nothing is recorded.
    // The call with false below ignores the tutorial and takes it.
    EXPECT_FALSE(StoryStateHintManager::ShowHint(Hint::MachineIsBroken, true, false));
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_TRUE(StoryStateHintManager::ShowHint(Hint::MachineIsBroken, false, false));
    EXPECT_FALSE(StoryStateHintManager::ShowHint(Hint::MachineIsBroken, false, false));
    EXPECT_THAT(Shown(), ElementsAre(Hint::MachineIsBroken));
    EXPECT_THAT(Waiting(gameData->storyStateMessageQueue), ElementsAre(Hint::MachineIsBroken));
    // The reference cast throws if the first message is not a hint, which fails the test at this
    // point.
    auto& hint = dynamic_cast<StoryStateHint&>(*gameData->storyStateMessageQueue.begin()->first);
    EXPECT_EQ(hint.GetMessageByType(StoryState::MessageType::Activate, true), LangManager::Translate("LBLW0199"));
    EXPECT_EQ(hint.TitleText(), LangManager::Translate("LBLW0251"));

    // A situation that does not stand leaves the hint to come later.
    gameData->isEducationActive = false;
    EXPECT_FALSE(StoryStateHintManager::ShowHint(Hint::ProductStoreCellSize, false, false));
    EXPECT_THAT(Shown(), ElementsAre(Hint::MachineIsBroken));

    Singleton::Instance().gameDataManager.reset();
    // Without a saved game there is no list to record in, so the answer is false.
    EXPECT_FALSE(StoryStateHintManager::ShowHint(Hint::MoveMachine, false, true));
}

TEST_F(StoryStateHintManagerTest, TheStoreHintNeedsLevelFiveAFullStoreAndNoLessonAndIsRecordedSilentlyWithItsHead) {
    // The store is filled at level 4 as well, so the level alone is the reason for the first
    // refusal and 5 is the lowest level that passes.
    wallet.SetLvl(4);
    FillStore();
    EXPECT_FALSE(StoryStateHintManager::CanShowHint(Hint::ProductStoreCellSize));
    wallet.SetLvl(5);
    EXPECT_TRUE(StoryStateHintManager::CanShowHint(Hint::ProductStoreCellSize));
    gameData->isEducationActive = true;
    EXPECT_FALSE(StoryStateHintManager::CanShowHint(Hint::ProductStoreCellSize));
    gameData->isEducationActive = false;
    // The head's bigger cells leave room: filled again.
    Head(HeadEmplDescription::HeadEmplType::HeadOfWarehouse).isActive = true;
    FillStore();
    EXPECT_TRUE(StoryStateHintManager::ShowHint(Hint::ProductStoreCellSize, false, false));
    EXPECT_THAT(Shown(), ElementsAre(Hint::ProductStoreCellSize));
    // The hint counts as shown, but with the head of warehouse already active no message is
    // queued.
    EXPECT_EQ(gameData->storyStateMessageQueue.Count(), 0u);
}

TEST_F(StoryStateHintManagerTest, ThePerformanceHintWaitsForTheStoreHintAndTheProductHintForThePerformanceOne) {
    wallet.SetLvl(9);
    // No machine at all: every average is 0.
    EXPECT_TRUE(StoryStateHintManager::CanShowHint(Hint::MachineImprovementPerformance));
    FillStore();
    // The full store makes the store hint due, and until that one is recorded the performance hint
    // has to wait.
    EXPECT_FALSE(StoryStateHintManager::CanShowHint(Hint::MachineImprovementPerformance));
    EXPECT_FALSE(StoryStateHintManager::CanShowHint(Hint::ProductImprovement));
    // Recording the store hint by hand satisfies the order without putting a message of its own
    // into the queue.
    gameData->hintManager->shownList.push_back(Hint::ProductStoreCellSize);
    EXPECT_TRUE(StoryStateHintManager::ShowHint(Hint::MachineImprovementPerformance, true, false));
    // The performance hint is recorded by now but its message still waits in the queue, and that
    // is enough to hold the product hint. Clearing the queue releases it.
    EXPECT_FALSE(StoryStateHintManager::CanShowHint(Hint::ProductImprovement));
    gameData->storyStateMessageQueue.Clear();
    EXPECT_TRUE(StoryStateHintManager::CanShowHint(Hint::ProductImprovement));
    // One level lower the same situation is refused, so 9 is the lowest level for the product
    // hint.
    wallet.SetLvl(8);
    EXPECT_FALSE(StoryStateHintManager::CanShowHint(Hint::ProductImprovement));
}

TEST_F(StoryStateHintManagerTest, AllOrdersHintsWaitInTheW0QueueAndLeaveTheirCopyInTheCentreWhenShown) {
    WithWindow();
    // All three calls pass the same arguments, so the hint's type alone decides the queue:
    // HeadEmplPremium goes to W0, the other two to the main one.
    for (const Hint type : {Hint::HeadEmplPremium, Hint::EmplLimit, Hint::MachineIsBroken})
        EXPECT_TRUE(StoryStateHintManager::ShowHint(type, false, true));
    EXPECT_THAT(Waiting(gameData->storyStateMessageQueueW0), ElementsAre(Hint::HeadEmplPremium));
    EXPECT_THAT(Waiting(gameData->storyStateMessageQueue), ElementsAre(Hint::EmplLimit, Hint::MachineIsBroken));
    NotifCenterDataManager& centre = *gameData->notifCenterDataManager;
    // Queueing leaves nothing in the centre; the copy is made when the window shows the message.
    EXPECT_EQ(centre.messageList.Count(), 0u);

    window->ShowMessageFromQueue();
    ASSERT_EQ(centre.messageList.Count(), 1u);
    EXPECT_EQ(centre.messageList.begin()->second->messageType, NotifCenterMessageType::HireHRManager);
    window->ContinueButtonOnClick();
    Settle();
    // This shows MachineIsBroken, which has no copy in the centre, so the count stays at 1.
    window->ShowMessageFromQueue();
    EXPECT_EQ(centre.messageList.Count(), 1u);
    window->ContinueButtonOnClick();
    Settle();
    window->ShowMessageFromQueueW0();
    EXPECT_EQ(centre.messageList.Count(), 2u);
    EXPECT_EQ(window->onlyTxtContentText->GetText(), LangManager::Translate("LBLW0332"));
}

TEST_F(StoryStateHintManagerTest, ANewGameInTheSameRunLeavesOneHandlerPerEvent) {
    wallet.SetLvl(1);
    StoryStateHintManager::SubscribeEvents();
    // The handlers outlive a single game, so subscribing again must replace the earlier ones. Of
    // the 3 on OnTakeOrder one belongs to the hints and two to the trading lesson.
    StoryStateHintManager::SubscribeEvents();
    // The trading lesson's two handlers beside the hints' own.
    EXPECT_EQ(OrderManager::OnTakeOrder.Count(), 3u);
    EXPECT_EQ(PlayerState::OnAddExp.Count(), 2u);
    EXPECT_EQ(MachineState::OnCommitProfit.Count(), 1u);
    // A hint shown drops its handler; the reliability handler stays.
    gameData->hintManager->SetHintAsShown(Hint::CFOAllOrders);
    // Recording this hint does not remove its handler, since its message has to be able to return.
    // Only the CFO hint lowers a count, from 3 to 2.
    gameData->hintManager->SetHintAsShown(Hint::MachineDegradationsRate);
    EXPECT_EQ(OrderManager::OnTakeOrder.Count(), 2u);
    EXPECT_EQ(MachineState::OnCommitProfit.Count(), 1u);
    wallet.SetLvl(11);
    // At level 11 subscribing again leaves no handler on orders or experience, the trading
    // lesson's included. The reliability handler does not depend on the level.
    StoryStateHintManager::SubscribeEvents();
    EXPECT_EQ(OrderManager::OnTakeOrder.Count(), 0u);
    EXPECT_EQ(PlayerState::OnAddExp.Count(), 0u);
    EXPECT_EQ(MachineState::OnCommitProfit.Count(), 1u);
}

TEST_F(StoryStateHintManagerTest, TheReliabilityMessageComesAgainOnlyAfterTheWearFellBelowTheMarkAndRoseAgain) {
    Singleton::Instance().machineItemRepository = std::make_shared<MachineItemRepository>();
    const auto model = MachineItemRepository::FindMachine(MachineDescription::TypeOfMachine::LP1);
    ASSERT_NE(model, nullptr);
    auto machine = MachineState::ConstructFromMachineDescription(*model, false);
    gameData->InitDefault();
    // The check walks the machines of the saved game, so the machine has to stand in a workshop.
    // It is added after InitDefault has set up the default game.
    gameData->workshopList.front()->machinesInsideList.push_back(machine);
    NotifCenterDataManager& centre = *gameData->notifCenterDataManager;
    // Sets the wear as a share of the machine's life time and runs the check at once. In this test
    // 0.5 lies below the mark, while 0.65, 0.7 and 0.8 lie above it.
    const auto wear = [&](float share) {
        machine->degradation = share * static_cast<float>(machine->LifeTime());
        StoryStateHintManager::DoMachineDegradationsRate();
    };
    const auto messages = [&] { return centre.messageList.Count(); };
    const auto readAll = [&] { centre.SetIsRead(NotifCenterMessageType::ImproveReliabilityAndResourceTime); };

    wear(0.5f);
    EXPECT_EQ(messages(), 0u);
    wear(0.7f);
    EXPECT_EQ(messages(), 1u);
    EXPECT_THAT(Waiting(gameData->storyStateMessageQueueW0), ElementsAre(Hint::MachineDegradationsRate));
    readAll();
    // Reading the message does not allow another: the wear has not been below the mark since, so
    // the count stays at 1 even at 0.8.
    wear(0.8f);
    EXPECT_EQ(messages(), 1u);
    wear(0.5f);
    // Falling to 0.5 clears this flag without sending anything, and the next rise may send again.
    EXPECT_FALSE(centre.checkMDegradationRate);
    EXPECT_EQ(messages(), 1u);
    // Profit waiting on a machine holds the message back.
    machine->profitRub = 10.0f;
    wear(0.65f);
    EXPECT_EQ(messages(), 1u);
    machine->profitRub = 0.0f;
    // The held-back attempt did not use up the cleared flag: the same wear of 0.65 sends the
    // second message as soon as the profit is gone.
    wear(0.65f);
    EXPECT_EQ(messages(), 2u);
    // Two messages were sent, but the hint is listed once.
    EXPECT_THAT(Shown(), ElementsAre(Hint::MachineDegradationsRate));
}

TEST_F(StoryStateHintManagerTest, ALoadedListKeepsKnownTypesOnceEach) {
    StoryStateHintManager& manager = *gameData->hintManager;
    // 77 and -1 stand for types the manager does not know, and MachineIsBroken appears twice. Of
    // the five entries two remain, each at the place of its first appearance.
    manager.shownList = {Hint::MachineIsBroken, static_cast<Hint>(77), Hint::MoveMachine, Hint::MachineIsBroken,
                         static_cast<Hint>(-1)};
    // Called by hand because the list was filled directly and not read from a save.
    manager.OnDeserialized();
    EXPECT_THAT(manager.shownList, ElementsAre(Hint::MachineIsBroken, Hint::MoveMachine));
}

}  // namespace
}  // namespace story::testing
