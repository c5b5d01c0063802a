// The notification centre and the main engineer's one-time hints on the real scenes, played through the UI probe
// from the main screen of a game whose tutorial the test ended: a machine breaks, its hint is read, the button tells
// of the unread message, the centre takes the player to the machines, a second breakdown brings no hint, the
// messages and their marks outlast a restart, and delete and clear-all empty the list.
#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <vector>

#include "core/lang/LangManager.h"
#include "economy/OrderDescription.h"
#include "economy/OrderItemRepository.h"
#include "economy/OrderManager.h"
#include "engine/object/ObjectFind.h"
#include "factory/ResearchDataManager.h"
#include "personnel/HRManager.h"
#include "personnel/ManDescription.h"
#include "story/MainEngineerMessageWindowController.h"
#include "story/NotifCenterClearAllButtonController.h"
#include "story/NotifCenterDataManager.h"
#include "story/StoryStateEdu.h"
#include "tests/app/PlayedFactoryFixture.h"
#include "ui/InfoActionDialogController.h"
#include "windows/tiles/WindowTileIniterNotifCenterMessage.h"

namespace joinery::testing {
namespace {

using Type = NotifCenterDataManager::MessageType;

class NotifCenterThroughTheUiTest : public PlayedFactoryFixture {
protected:
    static NotifCenterDataManager& Centre() { return *NotifCenterDataManager::Instance(); }
    static MainEngineerMessageWindowController& Engineer() { return *MainEngineerMessageWindowController::Instance(); }
    static WindowDefaultController& CentreWindow() { return *Hub().windowControllerNotifCenter; }
    static engine::GameObject& Button(const WindowTileIniterNotifCenterMessage& tile, std::string_view id) {
        return tile.GetGameObject().GetComponentInChildren<engine::form::Form>()->GetObject(id);
    }
    static engine::GameObject& NotifButton() {
        return Hub().mainButtonsPanel->GetComponent<engine::form::Form>()->GetObject("notifCenter");
    }
    static std::vector<WindowTileIniterNotifCenterMessage*> Tiles() {
        std::vector<WindowTileIniterNotifCenterMessage*> tiles;
        for (auto* tile : engine::FindObjectsOfType<WindowTileIniterNotifCenterMessage>())
            if (tile->GetGameObject().ActiveInHierarchy()) tiles.push_back(tile);
        return tiles;
    }

    // The machine at work on the first product, staffed and started in code, the tutorial ended.
    void RunMachine() {
        ASSERT_NO_FATAL_FAILURE(BuyMachine());
        ReadMessages();
        StoryStateEdu::DoneEducation(true);
        for (const ManType type : {ManType::Worker, ManType::Engineer})
            ASSERT_TRUE(HRManager::RecruitMan(*ManDescription::Find(type, 0, true), false, true));
        const auto product = OrderItemRepository::Instance()->FindOrder(OrderItemRepository::Id2OrderId("1"), true);
        ASSERT_TRUE(product);
        ResearchDataManager::UnlockProduct(product->itemId);
        OrderManager::Instance().TakeOrder(product, {machine}, machine->WorkshopId(), false);
        ASSERT_TRUE(machine->HasOrder());
    }
    // The clock moves on past a breakdown due in a few seconds.
    void BreakDown() {
        machine->SetNextBrokenTime(machine->ProcessedTime() + 5.0);
        Wait(120.0);
        Settle();
        ASSERT_TRUE(machine->IsBroken());
    }
};

TEST_F(NotifCenterThroughTheUiTest, ABreakdownIsExplainedOnceAndItsMessageTakesThePlayerToTheMachines) {
    ASSERT_NO_FATAL_FAILURE(Start(true));
    EndTutorial();
    ASSERT_NO_FATAL_FAILURE(RunMachine());
    ASSERT_EQ(Centre().MessageUnreadCounter(), 0);

    // The hint comes with the breakdown; Continue closes it.
    ASSERT_NO_FATAL_FAILURE(BreakDown());
    ASSERT_TRUE(Engineer().IsActive());
    EXPECT_EQ(Engineer().onlyTxtContentText->GetText(), LangManager::Translate("LBLW0199"));
    ASSERT_TRUE(TapChecked(Engineer().continueButtonGO->GetComponentInChildren<engine::UIButton>()->GetGameObject()));
    EXPECT_FALSE(Engineer().IsActive());

    // The button tells of one unread message and has pulsed with its "New" label.
    EXPECT_EQ(Hub().notifCenterUnreadMessageCounterText->GetText(), "1");
    EXPECT_TRUE(Hub().notifCenterButtonAlarmBG->ActiveInHierarchy());
    EXPECT_TRUE(Hub().notifCenterButtonNewLabel->ActiveInHierarchy());

    // The centre lists the repair message with its new mark; its tile opens the machine list.
    ASSERT_TRUE(TapChecked(NotifButton()));
    ASSERT_TRUE(CentreWindow().IsActive());
    EXPECT_FALSE(Hub().notifCenterButtonNewLabel->ActiveInHierarchy());
    std::vector<WindowTileIniterNotifCenterMessage*> tiles = Tiles();
    ASSERT_EQ(tiles.size(), 1u);
    EXPECT_EQ(tiles.front()->messageText->GetText(), LangManager::Translate("LBLW0367"));
    EXPECT_TRUE(tiles.front()->newMessageIcon->ActiveInHierarchy());
    ASSERT_TRUE(TapChecked(Button(*tiles.front(), "goTo")));
    EXPECT_TRUE(Hub().windowControllerMachineList->IsActive());
    EXPECT_EQ(Centre().MessageUnreadCounter(), 0);
    ASSERT_TRUE(TapChecked(Part(*Hub().windowControllerMachineList, "close")));
    ASSERT_TRUE(TapChecked(Part(CentreWindow(), "close")));
    EXPECT_EQ(Hub().notifCenterUnreadMessageCounterText->GetText(), "0");
    EXPECT_FALSE(Hub().notifCenterButtonAlarmBG->ActiveInHierarchy());

    // Repaired, the machine breaks again: no hint, a new message.
    machine->SetBrokeValue(false);
    ASSERT_NO_FATAL_FAILURE(BreakDown());
    EXPECT_FALSE(Engineer().IsActive());
    EXPECT_EQ(GameDataManager::Instance()->storyStateMessageQueue.Count(), 0u);
    ASSERT_EQ(Centre().messageList.Count(), 2u);
    EXPECT_EQ(Centre().MessageUnreadCounter(), 1);

    // A quit and a start keep the messages, their marks and the id sequence.
    machine.reset();
    ASSERT_NO_FATAL_FAILURE(Restart());
    ASSERT_EQ(Centre().messageList.Count(), 2u);
    EXPECT_TRUE(Centre().messageList.At(0)->IsRead());
    EXPECT_FALSE(Centre().messageList.At(1)->IsRead());
    EXPECT_EQ(Centre().messageList.At(1)->messageType, Type::MachineRepairTime);
    EXPECT_EQ(Centre().messageIdNumSeq, 2);
    EXPECT_EQ(Centre().MessageUnreadCounter(), 1);

    // Delete takes one message; clear-all, confirmed, the rest, and the ids go on.
    ASSERT_TRUE(TapChecked(NotifButton()));
    tiles = Tiles();
    ASSERT_EQ(tiles.size(), 2u);
    ASSERT_TRUE(TapChecked(Button(*tiles.front(), "delete")));
    EXPECT_EQ(Centre().messageList.Count(), 1u);
    EXPECT_EQ(Tiles().size(), 1u);
    const auto* clearAll = engine::FindObjectOfType<NotifCenterClearAllButtonController>();
    ASSERT_NE(clearAll, nullptr);
    ASSERT_TRUE(TapChecked(clearAll->clearAllMessagesButton->GetGameObject()));
    InfoActionDialogController& dialog = *InfoActionDialogController::Instance();
    ASSERT_TRUE(dialog.IsActive());
    EXPECT_EQ(dialog.messageText->GetText(), LangManager::Translate("LBLW0335"));
    ASSERT_TRUE(TapChecked(dialog.leftButton->GetGameObject()));
    EXPECT_EQ(Centre().messageList.Count(), 0u);
    EXPECT_TRUE(Tiles().empty());
    EXPECT_EQ(Centre().messageIdNumSeq, 2);
    EXPECT_TRUE(UnboundButtons().empty());
}

}  // namespace
}  // namespace joinery::testing
