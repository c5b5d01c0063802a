// Machine improvements on the real scenes, played through the UI probe from the main screen: a machine's window,
// its "+", the improvement panel with its prices, bought for silver at once and for gold after the confirmation,
// refused with the add-money prompt when the money is short; the level held by the save across a restart, a bar's
// detail bubble that stays until tapped, and no control showing on the way that does nothing.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/lang/LangManager.h"
#include "core/utils/Random.h"
#include "engine/form/ThemedControls.h"
#include "engine/text/Text.h"
#include "factory/MachineController.h"
#include "tests/app/PlayedFactoryFixture.h"
#include "ui/EntityInfoWindowController.h"
#include "ui/InfoActionDialogController.h"
#include "ui/InfoCloudDialog.h"
#include "windows/machine/WindowMachineStateController.h"

namespace joinery::testing {
namespace {

class MachineImprovementThroughTheUiTest : public PlayedFactoryFixture {
protected:
    static WindowMachineStateController& MachineWindow() { return *WindowMachineStateController::Instance(); }
    static EntityInfoWindowController& Info() { return *EntityInfoWindowController::Instance(); }
    static InfoActionDialogController& Dialog() { return *InfoActionDialogController::Instance(); }
    static std::string Caption(std::string_view id) {
        return Part(Info(), id).GetComponentInChildren<engine::Text>(true)->GetText();
    }
    static bool Showing(std::string_view id) { return Part(Info(), id).ActiveInHierarchy(); }
    // A tap on the machine on the floor opens its window.
    void OpenMachineWindow() {
        machine = Singleton::Instance().workshopState->machinesInsideList.front();
        const MachineController* view = machine->GetController<MachineController>(true);
        ASSERT_NE(view, nullptr);
        AuditButtons();
        TapScene(view->FocusCameraPos());
        ASSERT_TRUE(MachineWindow().IsActive());
    }
    // The "+" of a bar opens the panel of its next level.
    void Plus(std::string_view id) {
        ASSERT_TRUE(TapChecked(Part(MachineWindow(), id)));
        ASSERT_TRUE(Info().IsActive());
    }
    static float Bar(std::string_view id) { return engine::form::ThemedControls::Progress(Part(MachineWindow(), id)); }
};

TEST_F(MachineImprovementThroughTheUiTest, AnImprovementIsBoughtForSilverAndForGoldAndRefusedWhenTheMoneyIsShort) {
    Random::InitState(11);
    ASSERT_NO_FATAL_FAILURE(Start(true));
    EndTutorial();
    ASSERT_NO_FATAL_FAILURE(BuyMachine());
    ASSERT_NO_FATAL_FAILURE(OpenMachineWindow());

    // The first performance level of an LP1: its name, experience, effect and the two prices.
    ASSERT_NO_FATAL_FAILURE(Plus("performanceAdd"));
    EXPECT_EQ(Caption("improvementName"), LangManager::Translate("LBLY0414") + " 1" + LangManager::Translate("LBLY0417"));
    EXPECT_EQ(Caption("improvementExp"), "+1");
    EXPECT_NE(Caption("improvementDescription").find("7%"), std::string::npos) << Caption("improvementDescription");
    EXPECT_EQ(Caption("improvementBuyRub"), "200");
    EXPECT_EQ(Caption("improvementBuyGold"), "2");
    EXPECT_FALSE(Showing("improvementBuyGoldBig"));
    EXPECT_FALSE(Showing("improvementBuyRbBig"));

    // Silver buys it at once: the bar fills a fifth.
    const double rub = Wallet().MoneyRUB();
    const std::int32_t exp = Wallet().Experience();
    const std::int32_t lvl = Wallet().Lvl();
    ASSERT_TRUE(TapChecked(Part(Info(), "improvementBuyRub")));
    EXPECT_FALSE(Info().IsActive());
    EXPECT_TRUE(MachineWindow().IsActive());
    EXPECT_EQ(machine->PerformanceLvl(), 1);
    EXPECT_EQ(Wallet().MoneyRUB(), rub - 200.0);
    ASSERT_EQ(Wallet().Lvl(), lvl);
    EXPECT_EQ(Wallet().Experience(), exp + 1);
    EXPECT_FLOAT_EQ(Bar("performanceBar"), 0.2f);

    // The save holds the level after a restart.
    ASSERT_NO_FATAL_FAILURE(Restart());
    machine = Singleton::Instance().workshopState->machinesInsideList.front();
    EXPECT_EQ(machine->performanceLvl, 1);
    ASSERT_NO_FATAL_FAILURE(OpenMachineWindow());

    // Gold goes through the purchase confirmation: 0.15 x 5 = 0.75, to 0.8, so 8.
    ASSERT_NO_FATAL_FAILURE(Plus("performanceAdd"));
    EXPECT_EQ(Caption("improvementBuyGold"), "8");
    const double gold = Wallet().MoneyGold();
    ASSERT_TRUE(TapChecked(Part(Info(), "improvementBuyGold")));
    ASSERT_TRUE(Dialog().IsActive()) << "the confirmation";
    EXPECT_EQ(machine->PerformanceLvl(), 1) << "nothing bought before it";
    ASSERT_TRUE(TapChecked(Dialog().leftButton->GetGameObject()));
    EXPECT_EQ(machine->PerformanceLvl(), 2);
    EXPECT_EQ(Wallet().MoneyGold(), gold - 8.0);
    EXPECT_FLOAT_EQ(Bar("performanceBar"), 0.4f);

    // A bar's detail bubble stays until it is tapped.
    ASSERT_TRUE(TapChecked(Part(MachineWindow(), "performanceDetail")));
    InfoCloudDialog& bubble = *InfoCloudDialog::Instance();
    ASSERT_TRUE(bubble.IsActive());
    Settle();
    Settle();
    EXPECT_TRUE(bubble.IsActive());
    ASSERT_TRUE(TapChecked(bubble.closeButton->GetGameObject()));
    EXPECT_FALSE(bubble.IsActive());

    // Short of money: the add-money prompt, and nothing changes.
    Wallet().SetMoneyRUB(100.0);
    ASSERT_NO_FATAL_FAILURE(Plus("reliabilityAdd"));
    ASSERT_TRUE(TapChecked(Part(Info(), "improvementBuyRub")));
    ASSERT_TRUE(Dialog().IsActive());
    EXPECT_EQ(Dialog().messageText->GetText(), LangManager::Translate("LBLY0410"));
    EXPECT_EQ(machine->ReliabilityLvl(), 0);
    EXPECT_EQ(Wallet().MoneyRUB(), 100.0);
    ASSERT_TRUE(TapChecked(Dialog().rightButton->GetGameObject()));
    EXPECT_FALSE(Dialog().IsActive());

    AuditButtons();
    EXPECT_TRUE(UnboundButtons().empty()) << ::testing::PrintToString(UnboundButtons());
}

}  // namespace
}  // namespace joinery::testing
