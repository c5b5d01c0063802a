// The trading screen built from the shipped data holds a place for everything the data may ask for at once, and
// stays hidden until a visit starts.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/utils/AssetFolder.h"
#include "engine/form/FormBuilder.h"
#include "engine/look/Theme.h"
#include "engine/object/ObjectFind.h"
#include "tests/support/GameTest.h"
#include "trading/rules/TradingGameCurParm.h"
#include "trading/rules/TradingGameManager.h"
#include "trading/rules/TradingOrderGenerator.h"
#include "trading/views/TradingItemSlotViews.h"
#include "trading/views/TradingScreen.h"
#include "trading/views/TradingStartProductionButtonController.h"
#include "trading/views/TradingWindows.h"

namespace trading::testing {
namespace {

class TradingScreenTest : public joinery::testing::GameTest {};

template <class T>
std::size_t Count() {
    return engine::FindObjectsOfType<T>(/*includeInactive=*/true).size();
}

TEST_F(TradingScreenTest, HoldsAPlaceForEverythingTheDataAsksForAndStaysHidden) {
    const engine::Theme theme = engine::Theme::Load(AssetFolder::Path() / "theme.json");
    TradingWindows::Register();
    engine::GameObject& canvas = engine::form::FormBuilder::MakeCanvas("Canvas");
    TradingGameManager* manager = TradingScreen::Build(theme, canvas);
    ASSERT_TRUE(manager);
    const auto* parm = TradingGameCurParm::Instance();
    const auto* generator = TradingOrderGenerator::Instance();
    ASSERT_TRUE(parm && generator);

    EXPECT_EQ(Count<TradingItemSlotViewMachine>(), parm->machineAvailableLvl.size());
    EXPECT_EQ(Count<TradingItemSlotViewStore>(), parm->productStoreSlotAvailableLvl.size());
    EXPECT_EQ(Count<TradingItemSlotViewSubproductStore>(), parm->subproductStoreSlotAvailableLvl.size());
    EXPECT_EQ(Count<TradingItemSlotViewTool>(), 5u) << "one per tool type";
    const int mostOrders = *std::max_element(generator->maxOrderInDifRate.begin(), generator->maxOrderInDifRate.end());
    EXPECT_GE(Count<TradingItemSlotViewOrder>(), static_cast<std::size_t>(std::max(2, mostOrders)));
    EXPECT_GE(Count<TradingStartProductionButtonController>(),
              static_cast<std::size_t>(generator->maxProductQty + generator->maxProductInOrder));
    EXPECT_EQ(Count<TradingItemSlotViewTrashBasket>(), 1u);
    EXPECT_EQ(manager->slotArray.size(), Count<QuorGames::DragAndDrop::DragDropItemSlot>());
    EXPECT_FALSE(manager->tradingUI->ActiveSelf());
    EXPECT_FALSE(manager->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace trading::testing
