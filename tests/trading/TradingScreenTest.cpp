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
#include "trading/views/TradingMachineController.h"
#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "engine/widgets/UiImage.h"
#include "factory/MachineItemRepository.h"
#include "factory/MachineLook.h"

namespace trading::testing {
namespace {

class TradingScreenTest : public joinery::testing::GameTest {};

// Inactive objects are counted too: the built screen starts switched off, so a search among active
// objects alone would miss the places under it.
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
    // The test creates neither of these itself, so Build has to bring both along; the lengths and
    // limits they hold are the measure for the counts below.
    const auto* generator = TradingOrderGenerator::Instance();
    ASSERT_TRUE(parm && generator);

    EXPECT_EQ(Count<TradingItemSlotViewMachine>(), parm->machineAvailableLvl.size());
    EXPECT_EQ(Count<TradingItemSlotViewStore>(), parm->productStoreSlotAvailableLvl.size());
    EXPECT_EQ(Count<TradingItemSlotViewSubproductStore>(), parm->subproductStoreSlotAvailableLvl.size());
    EXPECT_EQ(Count<TradingItemSlotViewTool>(), 5u) << "one per tool type";
    // The iterator is dereferenced unchecked, so maxOrderInDifRate must not be empty. The floor of
    // 2 asks for two order places even if the data's largest value is 1; with values 1, 3 and 4
    // the screen would need at least 4.
    const int mostOrders = *std::max_element(generator->maxOrderInDifRate.begin(), generator->maxOrderInDifRate.end());
    EXPECT_GE(Count<TradingItemSlotViewOrder>(), static_cast<std::size_t>(std::max(2, mostOrders)));
    // Both limits are added together: 6 products and 3 per order would ask for at least 9 buttons.
    // Spare buttons are allowed here, unlike the machine and store places above, whose numbers
    // must match exactly.
    EXPECT_GE(Count<TradingStartProductionButtonController>(),
              static_cast<std::size_t>(generator->maxProductQty + generator->maxProductInOrder));
    EXPECT_EQ(Count<TradingItemSlotViewTrashBasket>(), 1u);
    // A slot put on the screen but left out of the manager's list, or one listed twice, shows up
    // as a difference between these two numbers.
    EXPECT_EQ(manager->slotArray.size(), Count<QuorGames::DragAndDrop::DragDropItemSlot>());
    EXPECT_FALSE(manager->tradingUI->ActiveSelf());
    EXPECT_FALSE(manager->GetGameObject().ActiveSelf());
}

// A product made on a machine place shows the factory's model of its machine there until it is ready; a locked
// place shows none.
TEST_F(TradingScreenTest, AMachinePlaceShowsTheFactoryModelOnlyWhileItsProductIsMade) {
    Singleton::Instance().machineItemRepository = std::make_shared<MachineItemRepository>();
    const auto gameData = GameDataManager::Create();
    Singleton::Instance().gameDataManager = gameData;
    gameData->isTradingEduDone = true;
    // Level 10 lies between the two requirements set below, 1 and 100, so the last machine place
    // is locked and the others are open.
    gameData->playerState->SetLvl(10);
    engine::GameObject::Create("GameManager").AddComponent<GameManager>();
    const engine::Theme theme = engine::Theme::Load(AssetFolder::Path() / "theme.json");
    TradingWindows::Register();
    engine::GameObject& canvas = engine::form::FormBuilder::MakeCanvas("Canvas");
    TradingGameManager* manager = TradingScreen::Build(theme, canvas);
    ASSERT_TRUE(manager);
    auto* parm = TradingGameCurParm::Instance();
    // Reusing the list's own size keeps it in step with the places already built; just the values
    // change. The list must not be empty, as back() is used next.
    parm->machineAvailableLvl.assign(parm->machineAvailableLvl.size(), 1);
    parm->machineAvailableLvl.back() = 100;
    manager->GetGameObject().SetActive(true);
    manager->tradingUI->SetActive(true);
    // The reset comes after the requirements are rewritten and both objects are switched on, and
    // the step then gives the components a frame before a product is made.
    manager->ResetLevel();
    Step(0.1f);

    auto product = std::make_shared<TradingItemProduct>();
    product->machineType = MachineDescription::TypeOfMachine::LP1;
    product->baseProductionTime = 8.0;
    auto* first = manager->machineSlotArray.front().Get();
    // Making the item in a machine slot is enough to start production: the model is checked right
    // away, with no frame in between.
    const auto state = manager->CreateTradingItem(product, first);
    ASSERT_TRUE(state);
    auto* machine = dynamic_cast<TradingItemSlotViewMachine*>(first);
    ASSERT_TRUE(machine);
    TradingMachineController* model = machine->tradingMachineController.Get();
    ASSERT_TRUE(model) << "the model stands while the product is made";
    EXPECT_TRUE(model->IsMachineProductionRunning());
    const auto* picture = model->GetGameObject().GetComponent<engine::UiImage>();
    ASSERT_TRUE(picture);
    // The expected sprite is worked out from the machine type alone, by way of the factory's
    // repository. The lookup is dereferenced unchecked, so LP1 has to be known there.
    EXPECT_EQ(picture->Sprite(), MachineLook::SpriteOf(*MachineItemRepository::FindMachine(product->machineType)));

    // Completion is reported by hand with a progress of 1. The steps add up to a fraction of the 8
    // seconds set above, so it is this call and not elapsed time that clears the model.
    machine->UpdateAnimationView(1);
    Step(0.1f);
    EXPECT_FALSE(machine->tradingMachineController.Get()) << "gone once the product is ready";

    auto* locked = dynamic_cast<TradingItemSlotViewMachine*>(manager->machineSlotArray.back().Get());
    ASSERT_TRUE(locked && locked->IsBlocked());
    // Production is started on the slot directly, without CreateTradingItem, so the slot itself
    // has to keep the model away while it is blocked.
    locked->StartProduction();
    EXPECT_FALSE(locked->tradingMachineController.Get());
}

}  // namespace
}  // namespace trading::testing
