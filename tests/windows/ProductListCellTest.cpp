// The product cards of the products window: their lock states by level, purchase and special offer, what each
// state shows, and the quality bar.
#include <gtest/gtest.h>

#include "core/lang/LangManager.h"
#include "core/utils/TextFormat.h"
#include "engine/form/ThemedControls.h"
#include "engine/object/Prefabs.h"
#include "engine/ui/RectTransform.h"
#include "factory/ProductListLineItemDescription.h"
#include "factory/ResearchDataManager.h"
#include "tests/windows/GameWindowsFixture.h"
#include "windows/tiles/WindowTileIniterProductList.h"
#include "windows/tiles/WindowTileIniterProductListCell.h"

namespace windows::testing {
namespace {

using State = WindowTileIniterProductListCell::ViewState;
using Facts = WindowTileIniterProductListCell::ViewFacts;

// The tests place row tiles on the fixture's canvas and read the cards' widgets directly. Row puts
// the products into a line description, hands it to the tile and runs Init, after which the card
// at each index shows the product of the same slot. The state rule is checked on its own over a
// table of facts. The other tests move a product on by unlocking or researching it, or hand a card
// another product, and check what the card then shows.
class ProductListCellTest : public GameWindowsFixture {
protected:
    // A row tile of the products window over the given products.
    WindowTileIniterProductList& Row(std::vector<std::shared_ptr<OrderDescription>> products) {
        auto line = ItemDescription::Create<ProductListLineItemDescription>(1);
        // The slot is also the card's index, so products[1] is read back through row.cell[1].
        // Slots past the end of the vector stay without a product.
        for (std::size_t slot = 0; slot < products.size(); ++slot)
            line->SetOrderDescription(static_cast<std::int32_t>(slot), products[slot]);
        auto& tile = *engine::Prefabs::Instantiate(GameWindows::ProductListTile, canvas)
                          ->GetComponent<WindowTileIniterProductList>();
        // Init takes no arguments, so the line has to be in the tile before it runs.
        tile.itemDescription = line;
        tile.Init();
        return tile;
    }
    // A null object counts as hidden. ActiveSelf reads the object's own flag, so the answer does
    // not depend on whether its parents are active.
    static bool Shown(const engine::GameObject* object) { return object && object->ActiveSelf(); }
};

TEST_F(ProductListCellTest, TheStateFollowsLevelPurchaseAndOffer) {
    // For an ordinary product the level is tested before the purchase: level 2 against 3 gives
    // LockedLvl even when it is unlocked, while 3 against 3 is enough. A special offer ignores
    // levels, so 1 against 9 can be Unlocked. An offer not yet unlocked is LockedBuy if its
    // machine is current or machines are owned, and otherwise LockedLvl, even at 9 against 1.
    const struct {
        Facts facts;
        State state;
    } cases[] = {
        // game, offer, unlocked, offer machine current, owns machines, player level, product level
        {{false, false, true, false, false, 9, 1}, State::LockedLvl},
        {{true, false, false, false, false, 2, 3}, State::LockedLvl},
        {{true, false, true, false, false, 2, 3}, State::LockedLvl},
        {{true, false, false, false, false, 3, 3}, State::LockedBuy},
        {{true, false, true, false, false, 3, 3}, State::Unlocked},
        {{true, true, true, false, false, 1, 9}, State::Unlocked},
        {{true, true, false, true, false, 1, 9}, State::LockedBuy},
        {{true, true, false, false, true, 1, 9}, State::LockedBuy},
        {{true, true, false, false, false, 9, 1}, State::LockedLvl},
    };
    for (const auto& [facts, state] : cases)
        EXPECT_EQ(WindowTileIniterProductListCell::ViewStateRule(facts), state)
            << facts.hasGame << facts.isSpecOffer << facts.unlocked << facts.playerLvl << "/" << facts.productLvl;
    // A card without a product falls back to the level lock instead of failing on the null.
    EXPECT_EQ(WindowTileIniterProductListCell::CalcViewState(nullptr), State::LockedLvl);
}

TEST_F(ProductListCellTest, EachStateShowsItsOwnParts) {
    const auto above = NewProduct(1, false);
    // Level 4 puts this product above the fixture player's level, and the same 4 has to appear in
    // the card's text below. The other two products keep the level they were made with, so only
    // the purchase separates them.
    above->playerLvl = 4;
    const auto toBuy = NewProduct(1, false);
    const auto open = NewProduct(1, false);
    Unlock(*open);
    WindowTileIniterProductList& row = Row({above, toBuy, open});

    const WindowTileIniterProductListCell& lockedLvl = *row.cell[0];
    EXPECT_EQ(lockedLvl.CurrentViewState(), State::LockedLvl);
    EXPECT_TRUE(Shown(lockedLvl.lockLvlImage.Get()));
    EXPECT_FALSE(Shown(&lockedLvl.productIconImage->GetGameObject()));
    EXPECT_FALSE(Shown(&lockedLvl.unlockButton->GetGameObject()));
    EXPECT_EQ(lockedLvl.availableText->GetText(), TextFormat::Format(LangManager::Translate("LBLW0096"), 4));

    const WindowTileIniterProductListCell& lockedBuy = *row.cell[1];
    EXPECT_EQ(lockedBuy.CurrentViewState(), State::LockedBuy);
    EXPECT_TRUE(Shown(&lockedBuy.unlockButton->GetGameObject()));
    EXPECT_TRUE(Shown(lockedBuy.lockBuyImage.Get()));
    EXPECT_FALSE(Shown(lockedBuy.qualityProgressBar.Get()));
    // The info button takes no taps until the product is bought; the unlocked card below has it
    // enabled.
    EXPECT_FALSE(lockedBuy.productInfoButton->Interactable());

    const WindowTileIniterProductListCell& unlocked = *row.cell[2];
    EXPECT_EQ(unlocked.CurrentViewState(), State::Unlocked);
    EXPECT_FALSE(Shown(&unlocked.unlockButton->GetGameObject()));
    EXPECT_TRUE(Shown(unlocked.qualityProgressBar.Get()));
    // Unlocking gives quality level 0, and the card prints that zero rather than leaving the text
    // empty.
    EXPECT_EQ(unlocked.qualityText->GetText(), "0");
    EXPECT_EQ(unlocked.orderQtyText->GetText(), "0");
    EXPECT_TRUE(unlocked.productInfoButton->Interactable());

    // Three products fill cards 0 to 2, so the check for hidden cards starts at 3.
    for (std::size_t slot = 3; slot < row.cell.size(); ++slot)
        EXPECT_FALSE(row.cell[slot]->GetGameObject().ActiveSelf()) << "no product hides card " << slot;
}

TEST_F(ProductListCellTest, QualityLevelThreeFillsThreeFifthsOfTheBar) {
    const auto product = NewProduct(1, false);
    Unlock(*product);
    WindowTileIniterProductListCell& cell = *Row({product}).cell[0];
    // The level goes straight to the card, without any research. The bar has five steps, so level
    // 3 gives 3 / 5 = 0.6.
    cell.UpdateViewQuality(3);
    EXPECT_FLOAT_EQ(engine::form::ThemedControls::Progress(*cell.qualityProgressBar), 0.6f);
    EXPECT_EQ(cell.qualityText->GetText(), "3");
}

TEST_F(ProductListCellTest, TheShownCardFollowsItsProductsUnlockAndResearchAtOnce) {
    // The unlock below is a real purchase, so the player needs enough RUB for it to succeed.
    player().SetMoneyRUB(1'000'000);
    const auto product = NewProduct(1, false);
    WindowTileIniterProductListCell& cell = *Row({product}).cell[0];
    // The card has to start locked, or finding it unlocked later would prove nothing.
    ASSERT_EQ(cell.CurrentViewState(), State::LockedBuy);

    ASSERT_TRUE(product->UnlockProduct(Currency::RUB));
    EXPECT_EQ(cell.CurrentViewState(), State::Unlocked) << "the card leaves its lock without being made again";
    EXPECT_FALSE(Shown(&cell.unlockButton->GetGameObject()));

    ResearchDataManager& research = *ResearchDataManager::Instance();
    // No frames are run in this test, so each change has to reach the card within the call that
    // makes it.
    research.StartProductResearch(*product, 1);
    EXPECT_TRUE(Shown(cell.improveQualityProgressBG.Get())) << "the research shows before the card's next refresh";
    research.FinishProductResearch(product->ItemId(), 1);
    EXPECT_EQ(cell.qualityText->GetText(), "1");
    // One level of five fills 1 / 5 = 0.2 of the bar.
    EXPECT_FLOAT_EQ(engine::form::ThemedControls::Progress(*cell.qualityProgressBar), 0.2f);
}

TEST_F(ProductListCellTest, WhileALevelIsResearchedItsIndicatorStandsOnItAndPulses) {
    const auto product = NewProduct(1, false);
    Unlock(*product);
    WindowTileIniterProductListCell& cell = *Row({product}).cell[0];
    ResearchDataManager& research = *ResearchDataManager::Instance();
    // Finishing level 3 first sets the reached level, so that the research of level 4 starts from
    // a bar with three steps filled.
    research.FinishProductResearch(product->ItemId(), 3);
    research.StartProductResearch(*product, 4);
    Frames();
    engine::GameObject& indicator = *cell.qualityProgressBarImproveIndicator;
    ASSERT_TRUE(indicator.ActiveSelf());
    const auto& rect = *indicator.GetComponent<engine::RectTransform>();
    // The indicator is as wide as one step, and its offset is the number of levels reached times
    // that width.
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, 3.0f * rect.Rect().width) << "three levels reached";
    // With a width of zero the position check above would also pass for an indicator left at 0.
    EXPECT_GT(rect.Rect().width, 0.0f);
    EXPECT_FALSE(Shown(cell.qualityIconImage.Get()));
    EXPECT_TRUE(cell.improveAnimator->GetBool(WindowTileIniterProductListCell::ANI_PARM_IMPROVE_ACTIVE));
    EXPECT_NE(indicator.GetTransform().LocalScale().x, 1.0f) << "the indicator pulses while the research runs";

    research.FinishProductResearch(product->ItemId(), 4);
    // Finishing the level and removing the research state are separate calls. Both are made before
    // the indicator is expected to go.
    research.RemoveProductResearchState(*research.FindProductResearchState(product->ItemId()));
    // The extra frames give the card time to notice the end and stop the pulse. The scale is then
    // compared exactly, so it must be put back to 1 and not left near it.
    Frames(60);
    EXPECT_FALSE(indicator.ActiveSelf());
    EXPECT_FALSE(cell.improveAnimator->GetBool(WindowTileIniterProductListCell::ANI_PARM_IMPROVE_ACTIVE));
    EXPECT_EQ(indicator.GetTransform().LocalScale().x, 1.0f);
    EXPECT_TRUE(Shown(cell.qualityIconImage.Get()));
}

TEST_F(ProductListCellTest, ACardReusedForAnotherProductIsNotDrawnWithTheFirstOnesLevel) {
    const auto first = NewProduct(1, false);
    const auto second = NewProduct(1, false);
    Unlock(*first);
    Unlock(*second);
    WindowTileIniterProductListCell& cell = *Row({first}).cell[0];
    // The same card is given a second product without being made again. The first product must
    // then drop its link to the card, or its research result below would write 4 over the second
    // product's 0.
    cell.InitView(second);
    EXPECT_EQ(first->CellView(), nullptr);
    ResearchDataManager::Instance()->FinishProductResearch(first->ItemId(), 4);
    EXPECT_EQ(cell.qualityText->GetText(), "0") << "the card shows the second product";
}

}  // namespace
}  // namespace windows::testing
