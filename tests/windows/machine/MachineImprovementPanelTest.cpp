// The machine window's improvement side: its "+" buttons open the entity info window's improvement panel with the
// buttons its prices call for, and the machine the improvement hint marks shows it in the window, over the machine
// and in the machine list.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/lang/LangManager.h"
#include "engine/form/Form.h"
#include "engine/form/ThemedControls.h"
#include "engine/view/Animator.h"
#include "factory/MachineImproveActionSceneIconController.h"
#include "factory/MachineImproveHelper.h"
#include "factory/MachineView.h"
#include "tests/windows/machine/MachineWindowTest.h"
#include "ui/EntityInfoWindowController.h"
#include "windows/MEMessageMachineImprovementController.h"

namespace windows::testing {
namespace {

using Type = MachineImprovementDescription::ImprovementType;
using Panel = MEMessageMachineImprovementController;

// Opens the machine window and works its improvement side from two directions. In one, a "+"
// button opens the info window, whose buy buttons change the machine's level and the wallet; in
// the other, a mark set through MachineImproveHelper has to appear in the window and over the
// machine, and vanish once the level is bought. Taps and marks take effect over frames, so the
// helpers and tests step several before they look.
class MachineImprovementPanelTest : public MachineWindowTest {
protected:
    // The prices are fixed because the expected costs below follow from them, and the balances are
    // far above those costs so that no purchase fails for lack of money.
    MachineImprovementPanelTest() {
        info = EntityInfoWindowController::Build(gameTheme, *dialog->GetGameObject().Parent());
        model->SetPriceRUB(5000.0f);
        model->SetPriceGoldOrig(5.0f);
        wallet.SetMoneyRUB(100000.0);
        wallet.SetMoneyGold(1000.0);
        wallet.SetMoneyRb(1000.0);
    }
    engine::GameObject& InfoPart(std::string_view id) { return info->GetComponent<engine::form::Form>()->GetObject(id); }
    bool InfoShown(std::string_view id) { return InfoPart(id).ActiveInHierarchy(); }
    std::string InfoText(std::string_view id) { return InfoPart(id).GetComponentInChildren<engine::Text>(true)->GetText(); }
    // Returns whether the tap landed, and steps eight frames either way so that the window can
    // open, close or refresh before the next check.
    bool TapInfo(std::string_view id) {
        const bool tapped = probe.Tap(InfoPart(id));
        for (int frame = 0; frame < 8; ++frame) Frame();
        return tapped;
    }
    // An ASSERT in a helper ends only the helper, so callers wrap this in ASSERT_NO_FATAL_FAILURE
    // to stop the test as well.
    void Add(std::string_view id) {
        ASSERT_TRUE(Tap(id));
        for (int frame = 0; frame < 8; ++frame) Frame();
        ASSERT_TRUE(info->IsActive());
    }
    bool Lit(std::string_view flare) { return Part(flare).FindChild("Flare")->ActiveSelf(); }

    EntityInfoWindowController* info = nullptr;
};

TEST_F(MachineImprovementPanelTest, PlusOpensTheNextLevelAndSilverBuysItAtOnce) {
    Open();
    ASSERT_TRUE(Shown("performanceAdd"));
    ASSERT_TRUE(Takes("performanceAdd"));
    ASSERT_NO_FATAL_FAILURE(Add("performanceAdd"));
    EXPECT_EQ(InfoText("improvementName"), LangManager::Translate("LBLY0414") + " 1" + LangManager::Translate("LBLY0417"));
    EXPECT_EQ(InfoText("improvementExp"), "+1");
    EXPECT_NE(InfoText("improvementDescription").find('7'), std::string::npos);
    EXPECT_EQ(InfoText("improvementBuyRub"), "200");
    EXPECT_EQ(InfoText("improvementBuyGold"), "2");
    // This level has both a silver and a gold price, so the two small buttons show and the big
    // single-currency ones stay hidden.
    EXPECT_FALSE(InfoShown("improvementBuyGoldBig"));
    EXPECT_FALSE(InfoShown("improvementBuyRbBig"));
    EXPECT_FALSE(InfoShown("improvementLock"));

    // Opened again while it shows, it keeps what it shows.
    window->AddReliabilityOnClick();
    // The click asked for reliability, yet the title still names the performance level: an open
    // panel is not replaced.
    EXPECT_EQ(InfoText("improvementName"), LangManager::Translate("LBLY0414") + " 1" + LangManager::Translate("LBLY0417"));

    ASSERT_TRUE(TapInfo("improvementBuyRub"));
    // Silver needs no confirmation. The info window closes by itself, and the machine window
    // beneath it stays open.
    EXPECT_FALSE(info->IsActive());
    EXPECT_TRUE(window->IsActive());
    EXPECT_EQ(machine->PerformanceLvl(), 1);
    EXPECT_EQ(wallet.MoneyRUB(), 100000.0 - 200.0);
    // One level fills a fifth of the bar.
    EXPECT_FLOAT_EQ(engine::form::ThemedControls::Progress(Part("performanceBar")), 0.2f);
}

TEST_F(MachineImprovementPanelTest, TheFifthLevelIsSoldForGoldAndAPremiumModelForRb) {
    // Four levels are added directly on the machine, without payment, so the next one offered is
    // the fifth.
    for (int i = 0; i < 4; ++i) machine->AddDurabilityLvl();
    Open();
    ASSERT_NO_FATAL_FAILURE(Add("durabilityAdd"));
    EXPECT_FALSE(InfoShown("improvementBuyRub"));
    EXPECT_FALSE(InfoShown("improvementBuyGold"));
    ASSERT_TRUE(InfoShown("improvementBuyGoldBig"));
    EXPECT_EQ(InfoText("improvementBuyGoldBig"), "50");
    // Closed before the prices change, because a panel that is already open would keep what it
    // shows.
    info->CloseWindow();

    model->SetPriceRUB(0.0f);
    model->SetPriceGoldOrig(0.0f);
    // With the silver and gold prices at zero, Rb is the only currency left. The reliability level
    // is still 0, so this is a first level, and it costs 15 at a model price of 300.
    model->SetPriceRb(300.0f);
    ASSERT_NO_FATAL_FAILURE(Add("reliabilityAdd"));
    ASSERT_TRUE(InfoShown("improvementBuyRbBig"));
    EXPECT_FALSE(InfoShown("improvementBuyGoldBig"));
    EXPECT_EQ(InfoText("improvementBuyRbBig"), "15");
    ASSERT_TRUE(TapInfo("improvementBuyRbBig"));
    // Rb goes through the purchase confirmation unless the setting switches it off.
    if (dialog->IsActive()) {
        ASSERT_TRUE(probe.Tap(dialog->leftButton->GetGameObject()));
        for (int frame = 0; frame < 8; ++frame) Frame();
    }
    EXPECT_EQ(machine->ReliabilityLvl(), 1);
    // The same 15 must be gone whether or not the confirmation appeared.
    EXPECT_EQ(wallet.MoneyRb(), 1000.0 - 15.0);
}

TEST_F(MachineImprovementPanelTest, TheBigButtonRule) {
    const struct {
        bool noSilver, visible;
        double rb;
        Panel::ShownButtons shown;
    } cases[] = {
        {false, true, 0.0, {true, false, false}},
        {true, true, 0.0, {false, true, false}},
        {true, true, 15.0, {false, false, true}},
        {false, false, 0.0, {false, false, false}},
        {true, false, 15.0, {false, false, false}},
    };
    // Visibility comes first: when it is false nothing shows, even with an Rb price of 15.
    // Otherwise the first flag is set when silver is sold; without silver, a price in Rb picks the
    // third flag and no such price the second.
    for (const auto& c : cases)
        EXPECT_EQ(Panel::BigButtonRule(c.noSilver, c.visible, c.rb), c.shown) << c.noSilver << c.visible << c.rb;
}

TEST_F(MachineImprovementPanelTest, AMarkedMachineShowsItsSuggestionInTheWindowAndOverTheMachine) {
    Open();
    // Checked before marking, so the flare seen later must come from the mark.
    EXPECT_FALSE(Lit("reliabilityAdd"));
    MachineImproveHelper::AddMachineToImproveIconMachineControllerList(machine, Type::Reliability);
    // The window is already open when the machine is marked, so the hint has to appear through its
    // frames, without reopening.
    for (int frame = 0; frame < 4; ++frame) Frame();
    EXPECT_TRUE(Lit("reliabilityAdd"));
    // The mark names one improvement type, and the others must stay unlit.
    EXPECT_FALSE(Lit("performanceAdd"));
    EXPECT_TRUE(window->reliabilityIconAnimator->GetBool(WindowMachineStateController::ICON_ANIMATION_PARM));
    EXPECT_FALSE(window->performanceIconAnimator->GetBool(WindowMachineStateController::ICON_ANIMATION_PARM));
    MachineImproveActionSceneIconController* badge = controller->ImproveActionSceneIconController();
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->IsActive());
    EXPECT_EQ(badge->GetImprovementType(), Type::Reliability);
    EXPECT_EQ(badge->iconSR->Sprite(), badge->iconReliabilitySprite);

    // Waiting profit's bubble takes the badge's place.
    gameData->isOrderPorfitLocked = false;
    machine->profitRub = 50.0f;
    for (int frame = 0; frame < 2; ++frame) Frame();
    // Asserted first, so the hidden badge below can be put down to the bubble.
    ASSERT_TRUE(controller->GetComponent<MachineView>()->RewardIsActive());
    EXPECT_FALSE(badge->IsActive());
    machine->profitRub = 0.0f;
    // The profit and the flag are both cleared by hand. Otherwise the bubble could still be what
    // hides the badge in the last check, and the bought level would prove nothing.
    controller->GetComponent<MachineView>()->rewardIsActive = false;

    // The level bought takes the mark off everywhere.
    machine->AddReliabilityLvl();
    for (int frame = 0; frame < 4; ++frame) Frame();
    EXPECT_FALSE(Lit("reliabilityAdd"));
    EXPECT_FALSE(window->reliabilityIconAnimator->GetBool(WindowMachineStateController::ICON_ANIMATION_PARM));
    EXPECT_FALSE(badge->IsActive());
}

}  // namespace
}  // namespace windows::testing
