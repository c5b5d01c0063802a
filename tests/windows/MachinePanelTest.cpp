// The machine model's card in the entity info window: what it tells of the model, which buy buttons its prices and
// level call for, and how it is reached from a shop tile's picture and from a product's machine need, with buy
// buttons there only while the orders window offers the order.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/lang/DurationExtensions.h"
#include "core/lang/LangManager.h"
#include "engine/object/ObjectFind.h"
#include "tests/windows/GameWindowsFixture.h"
#include "ui/EntityInfoWindowController.h"
#include "ui/WindowBottomDialogController.h"
#include "windows/MEMessageMachineController.h"
#include "windows/tiles/TileViews.h"
#include "windows/tiles/WindowTileIniterBuyItem.h"
#include "windows/tiles/WindowTileIniterOrderInfoItem.h"

namespace windows::testing {
namespace {

using Type = MachineDescription::TypeOfMachine;

// Each test opens the card of one machine model and reads it back through the ids of its form
// parts, after letting frames run. The card window is built here on the fixture's canvas. The
// first two tests open it through Show, straight from the model. The last two reach it by taps,
// from a shop tile and from an order's machine need, and so cover the way a player takes. A part
// counts as shown when it is active in the hierarchy, so a button under a hidden parent counts as
// hidden.
class MachinePanelTest : public GameWindowsFixture {
protected:
    MachinePanelTest() { info = EntityInfoWindowController::Build(theme, *canvas); }

    engine::GameObject& Part(std::string_view id) const { return FormOf(*info).GetObject(id); }
    bool Shown(std::string_view id) const { return Part(id).ActiveInHierarchy(); }
    // The id must name a part that carries a UIButton itself, because the component is used
    // without a null check.
    bool Takes(std::string_view id) const { return Part(id).GetComponent<engine::UIButton>()->Interactable(); }
    // The text is searched for from the part downwards, so one call reads a plain label as well as
    // the caption inside a button such as machineBuyRub.
    std::string Text(std::string_view id) const {
        return Part(id).GetComponentInChildren<engine::Text>(true)->GetText();
    }
    // A failed ASSERT here leaves this helper but not the test that called it. Callers wrap the
    // call in ASSERT_NO_FATAL_FAILURE so that they stop too, rather than read a card that did not
    // open.
    void Show(Type type, bool visibleBuyButtons = true) {
        MachineItemRepository::FindMachine(type)->ShowMainEngineerMessage(visibleBuyButtons, true);
        Frames();
        ASSERT_TRUE(info->IsActive());
        ASSERT_TRUE(Shown("machinePanel"));
    }

    EntityInfoWindowController* info = nullptr;
};

// The card is opened for Type::LP1 while the expected values are read from model, so the two must
// be the same machine. Most expectations are built with the game's own formatters and
// translations, which keeps the test free of wording.
TEST_F(MachinePanelTest, TheCardTellsTheModelsKindWorkerLevelExperienceAndHours) {
    ASSERT_NO_FATAL_FAILURE(Show(Type::LP1));
    EXPECT_EQ(Text("machineKind"), DurationExtensions::ToDescription(model->kindOfMachine));
    EXPECT_EQ(Text("machineWorker"), ManDescription::Find(ManType::Worker, model->workersLvl, true)->TileTxt());
    EXPECT_EQ(Text("machineLevel"), "1");
    EXPECT_EQ(Text("machineExp"), model->ExpUpStr());
    // 216000 seconds: 60 whole hours.
    EXPECT_EQ(Text("machineDurability"), "60 " + LangManager::Translate(MEMessageMachineController::HOURS_LABEL));
    // The text found under the button and the caption TileViews reports must agree; the price
    // checks that follow rely on Text reading the caption.
    EXPECT_EQ(Text("machineBuyRub"), TileViews::Caption(*Part("machineBuyRub").GetComponent<engine::UIButton>()));
    EXPECT_EQ(Text("machineBuyRub"), Singleton::Float2StrInt(model->priceRUB(), true));
    EXPECT_EQ(Text("machineBuyGold"), Singleton::Float2StrInt(model->priceGold(), true));
    EXPECT_FALSE(Shown("machineSpecOffer"));
}

TEST_F(MachinePanelTest, TheButtonsFollowThePricesAndTheLevel) {
    // Show looks the model up again by its type, so these edits reach the card because they are
    // made on the repository's own object. Level 1 keeps the lock out of this case and leaves the
    // missing silver price as the one thing tested.
    const auto goldOnly = MachineItemRepository::FindMachine(Type::KO2);
    goldOnly->SetPriceRUB(0.0f);
    goldOnly->playerLvl = 1;
    const struct {
        Type type;
        bool pair, bigGold, bigRb, lock, takes, specOffer;
    } cases[] = {
        // A RUB model: silver and gold side by side.
        {Type::LP1, true, false, false, false, true, false},
        // Without a silver price: the one big gold button.
        {Type::KO2, false, true, false, false, true, false},
        // A premium model, sold for Rb only through its special offer, open at any level.
        {Type::RP6, false, false, true, false, true, true},
        // Level 25, above the player's: locked, nothing takes a tap.
        {Type::DS30, true, false, false, true, false, false},
    };
    for (const auto& c : cases) {
        ASSERT_NO_FATAL_FAILURE(Show(c.type));
        const std::string name(MachineDescription::TypeName(c.type));
        EXPECT_EQ(Shown("machineBuyRub"), c.pair) << name;
        EXPECT_EQ(Shown("machineBuyGold"), c.pair) << name;
        EXPECT_EQ(Shown("machineBuyGoldBig"), c.bigGold) << name;
        EXPECT_EQ(Shown("machineBuyRbBig"), c.bigRb) << name;
        EXPECT_EQ(Shown("machineLock"), c.lock) << name;
        EXPECT_EQ(Shown("machineSpecOffer"), c.specOffer) << name;
        for (std::string_view id : {"machineBuyRub", "machineBuyGold", "machineBuyGoldBig", "machineBuyRbBig"})
            if (Shown(id)) {
                // Whether a button takes a tap is asked of shown buttons alone. The locked model
                // is the case that matters: its silver and gold buttons are visible, yet both must
                // refuse.
                EXPECT_EQ(Takes(id), c.takes) << name << " " << id;
            }
        // The card is closed and given frames before the next model, so each case starts from a
        // closed window and not from the buttons of the one before.
        info->CloseWindow();
        Frames();
    }
    // Without buy buttons none shows.
    ASSERT_NO_FATAL_FAILURE(Show(Type::LP1, false));
    // The same model showed silver and gold in the first case above, so the flag passed to Show is
    // what hides them here.
    for (std::string_view id : {"machineBuyRub", "machineBuyGold", "machineBuyGoldBig", "machineBuyRbBig"})
        EXPECT_FALSE(Shown(id)) << id;
}

TEST_F(MachinePanelTest, AShopTilesPictureShowsTheCardWhoseSilverStartsThePlacing) {
    hub->ShowDefaultWindow(static_cast<int>(WindowDefaultController::DefaultWindowType::Shop), 0);
    Frames();
    WindowTileIniterBuyItem* tile = nullptr;
    // Tiles of other models and tiles under hidden tabs may exist as well, so the match needs both
    // the same description object and an active place in the hierarchy.
    for (WindowTileIniterBuyItem* shown : engine::FindObjectsOfType<WindowTileIniterBuyItem>())
        if (shown->itemDescription == model && shown->GetGameObject().ActiveInHierarchy()) tile = shown;
    ASSERT_NE(tile, nullptr);
    ASSERT_TRUE(probe->Tap(tile->productButton->GetGameObject()));
    Frames();
    ASSERT_TRUE(info->IsActive());
    ASSERT_TRUE(Shown("machineBuyRub"));
    // The balance is set to a known sum well before the purchase is confirmed, so the last check
    // can tell that starting the placing took nothing from it.
    wallet().SetMoneyRUB(100000.0);
    ASSERT_TRUE(probe->Tap(Part("machineBuyRub")));
    Frames();
    EXPECT_FALSE(info->IsActive()) << "buying closes the windows";
    EXPECT_TRUE(bottom->IsActive()) << "and places the machine as the shop tile does";
    EXPECT_EQ(wallet().MoneyRUB(), 100000.0) << "nothing is paid before the placing";
}

TEST_F(MachinePanelTest, AMachineNeedShowsTheCardWithBuyButtonsOnlyWhileTheOrderIsOffered) {
    ASSERT_NE(orders, nullptr);
    const auto product = NewProduct(1, false);
    Unlock(*product);
    for (const bool offered : {true, false}) {
        // The flag goes to the orders window and not to the card. The card's buttons must follow
        // it through the tap on the need, which is why both values are tried with the same
        // product.
        orders->ShowOrderInfoWindowAll(product, offered);
        Frames();
        // The need is read again on each pass, after the window has been shown and has filled its
        // items for that call.
        const WindowTileIniterOrderInfoItem& need = *orders->orderInfoItem[0];
        ASSERT_EQ(need.itemDescription, model);
        ASSERT_TRUE(probe->Tap(need.productButton->GetGameObject()));
        Frames();
        ASSERT_TRUE(info->IsActive()) << offered;
        EXPECT_EQ(Shown("machineBuyRub"), offered);
        EXPECT_EQ(Shown("machineBuyGold"), offered);
        // Both windows are closed, the card first, so the second pass cannot pass on a card left
        // open by the first.
        info->CloseWindow();
        orders->CloseWindow();
        Frames();
    }
}

}  // namespace
}  // namespace windows::testing
