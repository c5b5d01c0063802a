// More than one workshop, played by taps: the top bar's workshop label opens the list, its buy button the workshop
// shop; a second workshop is bought and builds; once built the player goes to it, repaints it for gold from the
// list, comes back to the first through the list, quits and starts again in the first with both saved, and sells
// the empty second one. No button shown does nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/settings/RemoteConfigManager.h"
#include "engine/form/Form.h"
#include "engine/object/ObjectFind.h"
#include "factory/WorkshopDescription.h"
#include "factory/WorkshopState.h"
#include "tests/app/PlayedFactoryFixture.h"
#include "ui/InfoActionDialogController.h"
#include "windows/GoToWorkshopWindowController.h"
#include "windows/WSChangeColorWindowController.h"
#include "windows/hud/InfoPanelController.h"
#include "windows/tiles/WindowTileIniterWorkshopGoTo.h"

namespace joinery::testing {
namespace {

class WorkshopsThroughTheUiTest : public PlayedFactoryFixture {
protected:
    // Fetched anew on each call instead of being kept in the fixture, because Restart comes in the
    // middle of the test.
    static InfoActionDialogController& Dialog() { return *InfoActionDialogController::Instance(); }
    static GameDataManager& State() { return *GameDataManager::Instance(); }
    static std::string ShownWorkshop() { return Singleton::Instance().workshopState->workshopId; }

    // The button of that name on or under the component's object.
    static const engine::GameObject& Named(const engine::Component& root, std::string_view name) {
        for (auto* button : root.GetComponentsInChildren<engine::Button>(true))
            if (button->GetGameObject().Name() == name) return button->GetGameObject();
        // The function must return a reference, so a missing button is recorded as a non-fatal
        // failure and the root object stands in for it; the test fails even if the tap that
        // follows succeeds.
        ADD_FAILURE() << "no button " << name;
        return root.GetGameObject();
    }
    // A failed ASSERT leaves only this helper, not the test that called it. Callers therefore wrap
    // it in ASSERT_NO_FATAL_FAILURE, as they do for GoTo and Confirm.
    void OpenList() {
        ASSERT_TRUE(TapChecked(Named(*InfoPanelController::Instance(), "workshop")));
        ASSERT_TRUE(GoToWorkshopWindowController::IsShown());
    }
    static WindowTileIniterWorkshopGoTo* TileOf(const std::string& workshopId) {
        // Tiles without a state or inactive in the hierarchy are skipped, so null means that no
        // visible tile shows this workshop. The test relies on that after the sale.
        for (auto* tile : engine::FindObjectsOfType<WindowTileIniterWorkshopGoTo>())
            if (tile->workshopState && tile->workshopState->workshopId == workshopId &&
                tile->GetGameObject().ActiveInHierarchy())
                return tile;
        return nullptr;
    }
    // Yes on the confirmation, when one is asked.
    void Confirm() {
        // No dialog is not a failure here, which suits the purchase. The repaint and the sale must
        // ask, so they assert the dialog themselves and do not use this helper.
        if (!Dialog().IsActive()) return;
        ASSERT_TRUE(TapChecked(Dialog().leftButton->GetGameObject()));
    }
    // Needs a constructed workshop whose tile offers the goTo button. The shown id is compared
    // only after Settle, when the switch has had its frames to finish.
    void GoTo(const std::string& workshopId) {
        ASSERT_NO_FATAL_FAILURE(OpenList());
        WindowTileIniterWorkshopGoTo* tile = TileOf(workshopId);
        ASSERT_NE(tile, nullptr) << workshopId;
        ASSERT_TRUE(TapChecked(Named(*tile, "goTo")));
        Settle();
        ASSERT_EQ(ShownWorkshop(), workshopId);
    }
};

TEST_F(WorkshopsThroughTheUiTest, ASecondWorkshopIsBoughtBuiltVisitedRepaintedKeptAndSold) {
    ASSERT_NO_FATAL_FAILURE(Start(true));
    EndTutorial();
    Wallet().SetMoneyRUB(5'000'000);
    Wallet().SetMoneyGold(5'000);
    // A copy of the id, since it is still compared after the restart.
    const std::string first = ShownWorkshop();

    ASSERT_NO_FATAL_FAILURE(OpenList());
    ASSERT_TRUE(TapChecked(GoToWorkshopWindowController::Instance()->buyWorkshopButton->GetGameObject()));
    ASSERT_TRUE(Hub().windowControllerBuyWorkshop->IsActive());
    const auto kind = WorkshopDescription::Find(WorkshopDescription::Type::DefaultWorkshop);
    WindowTileIniterBuyItem* offer = ShopTileOf(*kind);
    ASSERT_NE(offer, nullptr);
    // Read before the tap; the later check asks only that money was spent, not how much.
    const double rub = Wallet().MoneyRUB();
    ASSERT_TRUE(TapChecked(offer->buyRUBButton->GetGameObject()));
    ASSERT_NO_FATAL_FAILURE(Confirm());
    Settle();
    ASSERT_EQ(State().workshopList.size(), 2u);
    EXPECT_LT(Wallet().MoneyRUB(), rub);
    ASSERT_TRUE(GoToWorkshopWindowController::IsShown()) << "the list opens on the new workshop";
    // The purchase is expected to append, so the new workshop is the last in the list. Holding the
    // shared_ptr keeps its state readable through the following steps.
    const std::shared_ptr<WorkshopState> second = State().workshopList.back();
    WindowTileIniterWorkshopGoTo* tile = TileOf(second->workshopId);
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(tile->constructingWorkshopPanel->ActiveSelf());

    // Two seconds beyond the full building time, so the check does not sit on the exact moment of
    // completion.
    Wait(second->TotalTime() + 2.0);
    ASSERT_TRUE(second->IsConstructed());
    // The same pointer shows that the tile was updated in place, which also keeps `tile` usable
    // for the checks and the tap below.
    EXPECT_EQ(TileOf(second->workshopId), tile) << "the same tile";
    EXPECT_TRUE(tile->doneWorkshopPanel->ActiveSelf());
    ASSERT_TRUE(TapChecked(Named(*tile, "goTo")));
    Settle();
    ASSERT_EQ(ShownWorkshop(), second->workshopId);
    EXPECT_TRUE(second->machinesInsideList.empty()) << "an empty floor";

    ASSERT_NO_FATAL_FAILURE(OpenList());
    ASSERT_TRUE(TapChecked(Named(*TileOf(second->workshopId), "changeColor")));
    WSChangeColorWindowController& colours = *WSChangeColorWindowController::Instance();
    ASSERT_TRUE(colours.IsActive());
    const WSColor chosen = colours.colorTile1->wsColor;
    // If the workshop already had this colour, the later colour check would pass without any
    // repaint.
    ASSERT_NE(chosen, second->Color());
    // Price and balance are both taken before the tap, because the gold must drop by exactly this
    // price.
    const std::int32_t price = RemoteConfigManager::Instance()->WSChangeColorPrice();
    const double gold = Wallet().MoneyGold();
    ASSERT_TRUE(TapChecked(colours.colorTile1->GetGameObject()));
    ASSERT_TRUE(Dialog().IsActive()) << "a repaint is confirmed first";
    ASSERT_TRUE(TapChecked(Dialog().leftButton->GetGameObject()));
    Settle();
    EXPECT_EQ(second->Color(), chosen);
    EXPECT_EQ(Wallet().MoneyGold(), gold - price);
    EXPECT_FALSE(colours.IsActive());

    // Leaving the second workshop first matters twice: the restart must open the first one, and
    // the second is sold while it is not the one shown.
    ASSERT_NO_FATAL_FAILURE(GoTo(first));
    const std::string secondId = second->workshopId;
    // After this the checks read State() and the copied id again, not `second`, so they see what
    // was saved and loaded.
    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_EQ(ShownWorkshop(), first) << "the game starts again in the workshop it was left in";
    ASSERT_EQ(State().workshopList.size(), 2u);
    EXPECT_EQ(State().workshopList.back()->Color(), chosen);

    ASSERT_NO_FATAL_FAILURE(OpenList());
    const double beforeSale = Wallet().MoneyRUB();
    ASSERT_TRUE(TapChecked(Named(*TileOf(secondId), "delete")));
    ASSERT_TRUE(Dialog().IsActive()) << "a sale is confirmed first";
    ASSERT_TRUE(TapChecked(Dialog().leftButton->GetGameObject()));
    Settle();
    EXPECT_EQ(State().workshopList.size(), 1u);
    EXPECT_GT(Wallet().MoneyRUB(), beforeSale) << "refunded";
    EXPECT_EQ(TileOf(secondId), nullptr);
    AuditButtons();
    std::string unbound;
    for (const std::string& path : UnboundButtons()) unbound += "\n  " + path;
    EXPECT_TRUE(unbound.empty()) << "buttons that do nothing:" << unbound;
}

}  // namespace
}  // namespace joinery::testing
