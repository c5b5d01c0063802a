// The HUD on the real scenes, played through the UI probe: a level-up reward and a machine's collected profit fly
// to their counters on screen, the bottom bar slides up with profit waiting, the
// not-enough-money prompt offers the store, and no control showing on the way does nothing.
#include <gtest/gtest.h>

#include <memory>

#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/utils/Random.h"
#include "engine/form/Form.h"
#include "engine/object/ObjectFind.h"
#include "engine/ui/UiScreen.h"
#include "engine/widgets/Button.h"
#include "factory/MachineController.h"
#include "factory/MachineDescription.h"
#include "factory/MachineItemRepository.h"
#include "factory/MachineState.h"
#include "factory/MachineView.h"
#include "factory/RewardContentController.h"
#include "tests/app/PlayedFactoryFixture.h"
#include "ui/InfoActionDialogController.h"
#include "ui/WindowBottomDialogController.h"
#include "ui/WindowDefaultController.h"
#include "ui/WindowTab.h"
#include "windows/NewLevelInfoController.h"
#include "windows/UIManager.h"
#include "windows/hud/BotButtonsController.h"
#include "windows/hud/InfoPanelController.h"
#include "windows/store/DonateWindowController.h"
#include "windows/tiles/WindowTileIniterBuyItem.h"

namespace joinery::testing {
namespace {

// A flight of one second less the frames its tap settled for, and a few more: the copy is at its counter, shrinking.
constexpr int ToTheCounter = 24;
// Hold, rise and pause before the machine's icons fly.
constexpr int ToTheCounterFromAMachine = ToTheCounter + 42;
constexpr int UntilGone = 40;

class HudThroughTheUiTest : public PlayedFactoryFixture {
protected:
    // The point that flies (its pivot) lies on the counter it flies to.
    static void ExpectOn(const engine::GameObject& flying, const engine::GameObject& counter) {
        const engine::Vector2 at = engine::UiScreen::WorldToScreen(flying.GetTransform().Position());
        const auto to = engine::UiProbe::ScreenRect(counter);
        ASSERT_TRUE(to);
        EXPECT_TRUE(at.x >= to->x && at.x <= to->XMax() && at.y >= to->y && at.y <= to->YMax())
            << counter.Name() << " " << to->x << "," << to->y << " got " << at.x << "," << at.y;
    }
};

TEST_F(HudThroughTheUiTest, RewardsFlyToTheirCountersAndNoControlShowingDoesNothing) {
    Random::InitState(11);
    ASSERT_NO_FATAL_FAILURE(Start(true));
    EndTutorial();
    AuditButtons();

    // The money counters take taps as one (they open the store), and of the top bar the level, the staff counter,
    // the head-employee button, the workshop label, the machine counter, the status and the statistics buttons do
    // (they open the status titles, the staff list, the head employees, the workshop list, the machine list, the
    // factory status and the statistics).
    const auto money = Hub().mainMoneyPanelController->GetComponentsInChildren<engine::Button>(true);
    ASSERT_EQ(money.size(), 1u);
    EXPECT_EQ(&money[0]->GetGameObject(), &Hub().mainMoneyPanelController->GetGameObject());
    const auto topBar = InfoPanelController::Instance()->GetComponentsInChildren<engine::Button>(true);
    ASSERT_EQ(topBar.size(), 7u);
    const char* const names[] = {"lvl", "empl", "headEmpl", "workshop", "machines", "status", "stats"};
    for (std::size_t n = 0; n < topBar.size(); ++n) EXPECT_EQ(topBar[n]->GetGameObject().Name(), names[n]);

    // A level reached: its window shows once the screen is free, and OK sends its reward to the silver counter.
    Wallet().AddExp(Wallet().GetExp4LvlUp() - Wallet().Experience());
    Settle();
    ASSERT_TRUE(NewLevelInfoController::IsActivated());
    const double rub = Wallet().MoneyRUB();
    ASSERT_TRUE(TapChecked(Part(*NewLevelInfoController::Instance(), "ok")));
    EXPECT_GT(Wallet().MoneyRUB(), rub);
    engine::GameObject* copy = engine::GameObject::Find("NewLevelRewardFlight(Clone)");
    ASSERT_NE(copy, nullptr) << "the reward flies";
    EXPECT_EQ(copy->Parent(), Hub().topUIElementsGO.Get());
    Frames(ToTheCounter);
    ASSERT_NO_FATAL_FAILURE(ExpectOn(*copy, *Hub().targetAnimationAg));
    Frames(UntilGone);
    EXPECT_EQ(engine::GameObject::Find("NewLevelRewardFlight(Clone)"), nullptr);

    ASSERT_NO_FATAL_FAILURE(BuyMachine());
    MachineController& view = *machine->GetController<MachineController>(true);

    // From level 4 with profit waiting the bottom bar slides up; the tap on the machine reads its bubble first.
    Wallet().SetLvl(BotButtonsController::START_LVL);
    // The profit of cycles run, set as the order would leave it.
    machine->profitRub = 400.0f;
    machine->profitExp = 3.0f;
    Settle();
    ASSERT_TRUE(view.GetComponent<MachineView>()->RewardIsActive());
    EXPECT_TRUE(BotButtonsController::Instance()->CurrentActiveStatus());

    // A tap on the machine collects: the silver flies from the machine to the silver counter, the experience to
    // its bar.
    const double before = Wallet().MoneyRUB();
    AuditButtons();
    TapScene(view.FocusCameraPos());
    EXPECT_EQ(Wallet().MoneyRUB(), before + 400.0);
    auto* flyout = engine::FindObjectOfType<RewardContentController>();
    ASSERT_NE(flyout, nullptr) << "the profit flies";
    Frames(ToTheCounterFromAMachine);
    ASSERT_NO_FATAL_FAILURE(ExpectOn(*flyout->iconAg, *Hub().targetAnimationAg));
    ASSERT_NO_FATAL_FAILURE(ExpectOn(*flyout->iconXp, *Hub().targetAnimationXp));
    EXPECT_FALSE(flyout->iconAu->ActiveSelf());
    Frames(UntilGone);
    EXPECT_EQ(engine::FindObjectOfType<RewardContentController>(), nullptr);
    ASSERT_NO_FATAL_FAILURE(CloseLevelWindow());

    // Short of money, the prompt closes, or its "get more" opens the store.
    Wallet().SetMoneyRUB(0.0);
    ASSERT_NO_FATAL_FAILURE(OpenMachineShop());
    const auto lp1 = MachineItemRepository::FindMachine(MachineDescription::TypeOfMachine::LP1);
    WindowTileIniterBuyItem* tile = ShopTileOf(*lp1);
    ASSERT_NE(tile, nullptr);
    ASSERT_TRUE(TapChecked(tile->buyRUBButton->GetGameObject()));
    InfoActionDialogController& dialog = *InfoActionDialogController::Instance();
    ASSERT_TRUE(dialog.IsActive());
    EXPECT_TRUE(dialog.leftButton->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(dialog.rightButton->GetGameObject().ActiveInHierarchy());
    ASSERT_TRUE(TapChecked(dialog.rightButton->GetGameObject()));
    EXPECT_FALSE(dialog.IsActive());
    EXPECT_FALSE(DonateWindowController::Instance()->IsActive());
    ASSERT_TRUE(TapChecked(tile->buyRUBButton->GetGameObject()));
    ASSERT_TRUE(dialog.IsActive());
    EXPECT_EQ(dialog.leftButtonTxt->GetText(), LangManager::Translate(InfoActionDialogController::ADD_MONEY_LABEL));
    ASSERT_TRUE(TapChecked(dialog.leftButton->GetGameObject()));
    Settle();
    EXPECT_FALSE(dialog.IsActive());
    EXPECT_TRUE(DonateWindowController::Instance()->IsActive());

    AuditButtons();
    EXPECT_TRUE(UnboundButtons().empty()) << ::testing::PrintToString(UnboundButtons());
}

}  // namespace
}  // namespace joinery::testing
