// The shop and hire tiles: prices and locks as the entries give them, the candidates' count, and buying a machine
// and hiring a worker from the shop window as a player would, and the wheel over the shop's row.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/object/ObjectFind.h"
#include "personnel/HRDataManager.h"
#include "tests/windows/GameWindowsFixture.h"
#include "ui/WindowBottomDialogController.h"
#include "ui/content/WindowContentScrollHController.h"
#include "windows/tiles/TileViews.h"
#include "windows/tiles/WindowTileIniterBuyItem.h"
#include "windows/tiles/WindowTileIniterRecruitMan.h"

namespace windows::testing {
namespace {

using Type = WindowDefaultController::DefaultWindowType;

// Checks tiles in two ways. LooseTile puts a single tile on the canvas to look at its buttons and
// texts, while OpenShop with TileOf finds the tile in the real window for a whole purchase or
// hire. Both work on the shared entries of the fixture, so prices, levels and counts are set on
// the entry before its tile is built or the shop is opened.
class ShopTilesTest : public GameWindowsFixture {
protected:
    template <class Tile>
    Tile* TileOf(const ItemDescription& entry) {
        // Compares the entry's address, so the caller must pass the very object the shop lists,
        // not an equal copy. Tiles of closed windows or other tabs are skipped, and null means
        // that none is showing.
        for (Tile* tile : engine::FindObjectsOfType<Tile>())
            if (tile->itemDescription.get() == &entry && tile->GetGameObject().ActiveInHierarchy()) return tile;
        return nullptr;
    }
    // A tile of the shop's template over the entry, outside any list.
    template <class Tile>
    Tile& LooseTile(std::string_view templateName, std::shared_ptr<ItemDescription> entry) {
        engine::GameObject* made = engine::Prefabs::Instantiate(templateName, canvas);
        Tile& tile = *made->GetComponent<Tile>();
        // The entry must be in place before Init, which fills the tile from it. A test that
        // changes the level afterwards calls Init again.
        tile.itemDescription = std::move(entry);
        tile.Init();
        return tile;
    }
    void OpenShop(int tab) {
        hub->ShowDefaultWindow(static_cast<int>(Type::Shop), tab);
        Frames();
    }
    // The shared description of the lowest worker: changing its candidate count changes what the
    // shop's hire tile shows as well.
    std::shared_ptr<ManDescription> worker = ManDescription::Find(ManType::Worker, 0, true);
};

TEST_F(ShopTilesTest, AMachineSoldOnlyForGoldShowsTheOneBigGoldButton) {
    // With no rouble price, both the rouble button and the small gold button beside it have to
    // give way to the big one.
    model->SetPriceRUB(0.0f);
    model->SetPriceGoldOrig(3.0f);
    auto& tile = LooseTile<WindowTileIniterBuyItem>(GameWindows::BuyItemTile, model);
    EXPECT_FALSE(tile.buyRUBButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(tile.buyGoldButton->GetGameObject().ActiveSelf());
    ASSERT_TRUE(tile.buyGoldButtonBig->GetGameObject().ActiveSelf());
    // The original gold price of 3 is offered as 30.
    EXPECT_EQ(TileViews::Caption(*tile.buyGoldButtonBig), "30");
    EXPECT_TRUE(tile.buyGoldButtonBig->Interactable());
    EXPECT_FALSE(tile.researchButton->GetGameObject().ActiveSelf());
}

TEST_F(ShopTilesTest, AMachineAboveThePlayersLevelIsLockedWithEveryButton) {
    model->playerLvl = 5;
    auto& tile = LooseTile<WindowTileIniterBuyItem>(GameWindows::BuyItemTile, model);
    EXPECT_TRUE(tile.lockIcon->ActiveSelf());
    // The lock leaves the button visible and only stops it from being pressed.
    EXPECT_TRUE(tile.buyRUBButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(tile.buyRUBButton->Interactable());
    EXPECT_FALSE(tile.buyGoldButton->Interactable());

    // Reaching the required level is enough: 5 against 5 unlocks the machine.
    wallet().SetLvl(5);
    tile.Init();
    EXPECT_FALSE(tile.lockIcon->ActiveSelf());
    EXPECT_TRUE(tile.buyRUBButton->Interactable());
}

TEST_F(ShopTilesTest, TheCandidatesCountShowsAgainstTheMostOrAloneBeyondIt) {
    // The maximum is shown up to and including the full count, so 3 of 3 still reads 3/3. From 4
    // on the count stands alone.
    const struct {
        std::int32_t qty, max;
        const char* text;
    } cases[] = {{0, 3, "0/3"}, {2, 3, "2/3"}, {3, 3, "3/3"}, {4, 3, "4"}};
    for (const auto& [qty, max, text] : cases)
        EXPECT_EQ(WindowTileIniterRecruitMan::AvailableQtyText(qty, max), text) << qty;
    EXPECT_EQ(WindowTileIniterRecruitMan::AvailableQtyText(1200, 3), Singleton::Int2Str(1200, true));
}

TEST_F(ShopTilesTest, AHireTileWithoutCandidatesHidesItsButtonInRed) {
    // Adding the negative of the present count brings it to zero whatever it started at. This
    // comes before the tile is built, so the tile starts out empty.
    gameData->hrDataManager->AddAvailableQty(*worker, -worker->AvailableQty(), false);
    auto& tile = LooseTile<WindowTileIniterRecruitMan>(GameWindows::RecruitManTile, worker);
    ASSERT_EQ(worker->AvailableQty(), 0);
    EXPECT_FALSE(tile.recruitButton->GetGameObject().ActiveSelf());
    EXPECT_EQ(tile.availableQtyText->Color(), tile.availableQtyTextRed);
    EXPECT_TRUE(tile.searchingTimeText->GetGameObject().ActiveSelf());
    EXPECT_TRUE(tile.searchingButton->GetGameObject().ActiveSelf());

    // A fast search bought from the tile shows its candidate there at once, before any frame.
    wallet().SetMoneyRUB(1000);
    // The tile is handed to the purchase so that it can be refreshed within the call. No frame
    // runs before the checks below.
    worker->BuyFastSearching(Currency::RUB, &tile);
    ASSERT_GT(worker->AvailableQty(), 0);
    EXPECT_TRUE(tile.recruitButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(tile.searchingButton->GetGameObject().ActiveSelf());
}

TEST_F(ShopTilesTest, BuyingAMachineFromItsShopTilePlacesItAndPays) {
    const auto price = static_cast<std::int32_t>(model->PriceValue(Currency::RUB));
    // Ten more than the price, so that a rest of exactly 10 proves the full price was taken once.
    wallet().SetMoneyRUB(price + 10);
    OpenShop(0);
    WindowTileIniterBuyItem* tile = TileOf<WindowTileIniterBuyItem>(*model);
    ASSERT_NE(tile, nullptr);
    ASSERT_TRUE(probe->Tap(tile->buyRUBButton->GetGameObject()));
    Frames();
    ASSERT_TRUE(bottom->IsActive()) << "the bought machine waits to be placed";
    // The tap on the shop tile only starts the placing. The machine stands in the workshop after
    // this confirmation.
    ASSERT_TRUE(probe->Tap(bottom->okButton->GetGameObject()));
    Frames();
    EXPECT_EQ(wallet().MoneyRUB(), 10);
    ASSERT_EQ(shown->machinesInsideList.size(), 1u);
    EXPECT_EQ(shown->machinesInsideList.front()->itemId, model->ItemId());
}

TEST_F(ShopTilesTest, HiringFromAHireTileAsksThenHiresAndCharges) {
    // Adding the difference sets the count to exactly 2, so the tile reads 2 of the maximum and
    // one hire leaves 1.
    gameData->hrDataManager->AddAvailableQty(*worker, 2 - worker->AvailableQty(), false);
    wallet().SetMoneyRUB(100000);
    OpenShop(1);
    WindowTileIniterRecruitMan* tile = TileOf<WindowTileIniterRecruitMan>(*worker);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->availableQtyText->GetText(), fmt::format("2/{0}", worker->AvailableQtyMax()));
    // Read before the hire, so that the expected charge cannot be changed by it.
    const std::int32_t advance = worker->AdvanceSalary();
    ASSERT_TRUE(probe->Tap(tile->recruitButton->GetGameObject()));
    Frames();
    ASSERT_TRUE(dialog->IsActive());
    // The left button is the one that agrees. Nothing is hired by the tap on the tile alone.
    ASSERT_TRUE(probe->Tap(dialog->leftButton->GetGameObject()));
    Frames();
    ASSERT_EQ(gameData->workersOutsideList.size(), 1u);
    EXPECT_EQ(gameData->workersOutsideList.front()->itemId, worker->ItemId());
    EXPECT_EQ(wallet().MoneyRUB(), 100000 - advance);
    EXPECT_EQ(worker->AvailableQty(), 1);
}

// The wheel moves the shop's row as a drag would: towards the player the tiles further right come in, away from the
// player the row goes back towards its start.
TEST_F(ShopTilesTest, TheWheelScrollsTheShopsRowTheWayADragMovesIt) {
    OpenShop(0);
    // Searched inside the machine shop's window, so that a list belonging to another window cannot
    // be picked up.
    auto* list = hub->windowControllerMachineShop->GetGameObject()
                     .GetComponentInChildren<WindowContentScrollHController>(false);
    ASSERT_NE(list, nullptr);
    // Held by reference, so each later read gives the row's position at that moment.
    const engine::RectTransform& place = *list->ScrollPlaceRectTransform();
    ASSERT_GT(place.Rect().width, list->ScrollViewRectTransform()->Rect().width);  // there is more to the right
    const float start = place.AnchoredPosition().x;
    // Two steps towards the player and then one back leave the row between its start and its
    // furthest point. The last two checks rely on that: it has moved back, but not past the start.
    ASSERT_TRUE(probe->Scroll(*list->scrollView, {0, -2}));
    Frames();
    const float further = place.AnchoredPosition().x;
    EXPECT_LT(further, start);
    ASSERT_TRUE(probe->Scroll(*list->scrollView, {0, 1}));
    Frames();
    EXPECT_GT(place.AnchoredPosition().x, further);
    EXPECT_LE(place.AnchoredPosition().x, start);
}

}  // namespace
}  // namespace windows::testing
