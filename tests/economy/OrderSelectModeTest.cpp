// Choosing the machines of a new order: by taps on highlighted machine views in the shown workshop, or
// automatically in list order; too few machines start nothing and say so.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/assets/BundleAssetManager.h"
#include "core/lang/LangManager.h"
#include "economy/OrderManager.h"
#include "economy/OrderSelectMode.h"
#include "engine/form/FormBuilder.h"
#include "factory/MachineController.h"
#include "factory/MachineManager.h"
#include "factory/MachineView.h"
#include "factory/Workshop.h"
#include "tests/economy/OrderTest.h"
#include "ui/WindowBottomDialogController.h"

namespace economy::testing {
namespace {

using Type = MachineDescription::TypeOfMachine;

// Two ways of choosing machines are compared. The manual one needs views, the bottom strip and a
// workshop in the scene; the automatic one works on machine states and so mostly uses
// StaffedMachine.
class OrderSelectModeTest : public OrderTest {
protected:
    OrderSelectModeTest() {
        engine::GameObject::Create("game").AddComponent<GameManager>();
        engine::GameObject::Create("bundles").AddComponent<BundleAssetManager>();
        strip = WindowBottomDialogController::Build(theme, engine::form::FormBuilder::MakeCanvas("Strip"));
        gameData->isEducationActive = false;
        Singleton::Instance().workshopState = workshop;
        // The workshop's state and its scene object are separate and share the id. Both are set,
        // because machines are listed in the state while their views are spawned in the scene
        // object.
        Singleton::Instance().workshop = std::make_shared<Workshop>(workshop->WorkshopId(), 25, 20);
        // Two of model A and one of model B.
        product->machineList.Add(modelB, 1);
    }

    // A staffed machine of the model standing in the shown workshop with its view.
    std::shared_ptr<MachineState> Placed(const std::shared_ptr<MachineDescription>& of, engine::Vector2 tile) {
        auto machine = MachineState::ConstructFromMachineDescription(*of, false);
        // The position is set before the view is spawned and the tiles are computed, so that both
        // can use it. Machines in one test get different tiles.
        machine->curIsoPos = tile;
        EXPECT_NE(Singleton::Instance().workshop->SpawnMachine(of, machine), nullptr);
        machine->CalcMachineTiles();
        workshop->machinesInsideList.push_back(machine);
        Staff(*machine, ManType::Worker, *workshop);
        Staff(*machine, ManType::Engineer, *workshop);
        return machine;
    }
    // Dereferences the controller without a check, so it suits machines made by Placed and not
    // those that exist as a state alone.
    static MachineController& ViewOf(const MachineState& machine) {
        return *machine.GetController<MachineController>(true);
    }
    static bool Highlighted(const MachineState& machine) {
        return ViewOf(machine).mode == MachineController::Mode::Select;
    }
    static MachineView::TapAction Tap(const MachineState& machine) {
        return ViewOf(machine).GetComponent<MachineView>()->OnClick();
    }
    // Returns null for no order and also for more than one, so a start that happened twice fails
    // the check as well.
    std::shared_ptr<OrderActiveState> OnlyOrder() const {
        return gameData->orderActiveList.size() == 1 ? gameData->orderActiveList.front() : nullptr;
    }

    OrderSelectMode& mode = OrderSelectMode::Instance();
    std::shared_ptr<MachineDescription> modelB = MachineItemRepository::FindMachine(Type::KO2);
    std::shared_ptr<OrderDescription> product = NewProduct(60, 10.0f, 2);
    WindowBottomDialogController* strip = nullptr;
};

// The taps go A, B, A on purpose. An order that grouped its machines by model would list A, A, B
// and fail.
TEST_F(OrderSelectModeTest, TappingABAStartsTheOrderInThatOrder) {
    const auto a1 = Placed(model, {2, 2});
    const auto b = Placed(modelB, {8, 2});
    const auto a2 = Placed(model, {2, 8});
    const auto a3 = Placed(model, {8, 8});
    OrderManager::Instance().RunOrderSelectMode(product);

    ASSERT_TRUE(mode.IsRunned());
    for (const auto& machine : {a1, b, a2, a3}) EXPECT_TRUE(Highlighted(*machine));
    ASSERT_TRUE(strip->IsActive());
    EXPECT_EQ(strip->dialogText->GetText(), LangManager::Translate(OrderSelectMode::SELECT_INSTRUCTION_LABEL));
    // The strip offers no OK button because there is nothing to confirm: the tap that meets the
    // last need starts the order.
    EXPECT_FALSE(strip->okButton->GetGameObject().ActiveSelf());

    EXPECT_EQ(Tap(*a1), MachineView::TapAction::SelectForOrder);
    // A chosen machine loses its highlight and is known from the selection instead, so the
    // highlight marks what can still be tapped.
    EXPECT_FALSE(Highlighted(*a1));
    EXPECT_TRUE(mode.MachineIsSelected(*a1));
    Tap(*b);
    // Model B is covered; model A still wants one more.
    EXPECT_TRUE(Highlighted(*a2));
    EXPECT_TRUE(Highlighted(*a3));
    EXPECT_EQ(mode.SelectedMachines(), (std::vector<std::shared_ptr<MachineState>>{a1, b}));
    // This tap fills the last open need. Within the same call the order starts, the selection ends
    // and the strip closes.
    Tap(*a2);

    const auto order = OnlyOrder();
    ASSERT_TRUE(order);
    EXPECT_EQ(order->MachineList(), (std::vector<std::shared_ptr<MachineState>>{a1, b, a2}));
    EXPECT_FALSE(mode.IsRunned());
    // After the second A the remaining A is no longer highlighted, and the strip is gone.
    EXPECT_FALSE(Highlighted(*a3));
    EXPECT_FALSE(strip->IsActive());
    EXPECT_TRUE(a3->OrderId().empty());
}

TEST_F(OrderSelectModeTest, WhileSelectingATapOnAMachineNotOfferedOpensNothing) {
    const auto a1 = Placed(model, {2, 2});
    Placed(modelB, {8, 2});
    const auto a2 = Placed(model, {2, 8});
    const auto a3 = Placed(model, {8, 8});
    OrderManager::Instance().RunOrderSelectMode(product);
    Tap(*a1);
    Tap(*a2);
    // Two A machines cover the need for model A, while the missing B keeps the selection running.
    // The third A is free and staffed but no longer offered.
    ASSERT_FALSE(Highlighted(*a3));
    // Opening a window here would interrupt the choice, so the tap is swallowed. Once the
    // selection is cancelled, the same machine and tap lead to its window again.
    EXPECT_EQ(Tap(*a3), MachineView::TapAction::Nothing);
    // Without a selection the same tap asks for the machine window.
    mode.Cancel();
    EXPECT_EQ(Tap(*a3), MachineView::TapAction::OpenMachineWindow);
}

TEST_F(OrderSelectModeTest, StaffOfChosenMachinesCountAsTakenWhileTheSelectionRuns) {
    const auto a1 = Placed(model, {2, 2});
    Placed(modelB, {8, 2});
    const auto a2 = Placed(model, {2, 8});
    const auto worker = a1->GetEmplState(ManType::Worker);
    const auto engineer = a1->GetEmplState(ManType::Engineer);
    OrderManager::Instance().RunOrderSelectMode(product);
    // Nothing has been chosen yet, so the running selection alone does not reserve anyone. The
    // engineer serves no machine that counts.
    EXPECT_TRUE(worker->Available4Order());
    EXPECT_EQ(engineer->CountServiceMachines(true), 0);
    Tap(*a1);
    // The tap reserves the staff before an order exists, so they cannot be counted as free for a
    // second machine of the same choice.
    EXPECT_FALSE(worker->Available4Order());
    EXPECT_EQ(engineer->CountServiceMachines(true), 1);
    EXPECT_TRUE(a2->GetEmplState(ManType::Worker)->Available4Order());
    // The reservation lives in the selection alone, so ending it releases both employees without
    // any link to undo.
    mode.Cancel();
    EXPECT_TRUE(worker->Available4Order());
    EXPECT_EQ(engineer->CountServiceMachines(true), 0);
}

TEST_F(OrderSelectModeTest, CancellingTakesTheHighlightsOffAndStartsNothing) {
    const auto a1 = Placed(model, {2, 2});
    const auto b = Placed(modelB, {8, 2});
    OrderManager::Instance().RunOrderSelectMode(product);
    Tap(*a1);
    // Cancels through the strip, the way a player would, where other tests call the mode directly.
    // Closing the strip has to end the selection too.
    strip->DoCancel();
    EXPECT_FALSE(mode.IsRunned());
    EXPECT_FALSE(Highlighted(*b));
    EXPECT_TRUE(gameData->orderActiveList.empty());
    EXPECT_TRUE(mode.SelectedMachines().empty());
    EXPECT_TRUE(a1->OrderId().empty());
}

// The workshop is empty, so there is nothing to highlight. The mode must not stay active, since no
// tap could ever finish it.
TEST_F(OrderSelectModeTest, AManualSelectionWithNothingToChooseEndsAtOnce) {
    OrderManager::Instance().RunOrderSelectMode(product);
    EXPECT_FALSE(mode.IsRunned());
    EXPECT_FALSE(strip->IsActive());
    EXPECT_TRUE(dialog->IsActive());
    EXPECT_EQ(Message(), LangManager::Translate(OrderSelectMode::NOT_ENOUGH_MACHINES_LABEL));
}

TEST_F(OrderSelectModeTest, AutoModeTakesTheFirstMachinesInListOrder) {
    const auto a1 = StaffedMachine();
    const auto a2 = StaffedMachine();
    const auto a3 = StaffedMachine();
    // StaffedMachine makes machines of model A, so the need for model B is removed to leave a
    // product that they can cover.
    product->machineList.Remove(modelB);
    EXPECT_TRUE(mode.RunAutoMode(product, nullptr, {}, false, false));
    const auto order = OnlyOrder();
    ASSERT_TRUE(order);
    EXPECT_EQ(order->MachineList(), (std::vector<std::shared_ptr<MachineState>>{a1, a2}));
    EXPECT_TRUE(a3->OrderId().empty());
    EXPECT_FALSE(mode.IsRunned());
}

// The two A machines cover their model, but the need for one B stays open. A partly met need must
// not start the order or leave the chosen machines bound to it.
TEST_F(OrderSelectModeTest, AutoModeWithTooFewMachinesStartsNothingAndSaysSo) {
    const auto a1 = StaffedMachine();
    StaffedMachine();
    EXPECT_FALSE(mode.RunAutoMode(product, nullptr, {}, false, false));
    EXPECT_TRUE(gameData->orderActiveList.empty());
    EXPECT_FALSE(mode.IsRunned());
    EXPECT_TRUE(a1->OrderId().empty());
    EXPECT_EQ(Message(), LangManager::Translate(OrderSelectMode::NOT_ENOUGH_MACHINES_LABEL));
}

TEST_F(OrderSelectModeTest, AnIdListChoosesAmongItsOwnMachinesOnly) {
    product->machineList.Remove(modelB);
    StaffedMachine();
    const auto a2 = StaffedMachine();
    const auto a3 = StaffedMachine();
    EXPECT_TRUE(mode.RunAutoMode(product, workshop, {a3->SceneObjectId(), a2->SceneObjectId()}, false, false));
    ASSERT_TRUE(OnlyOrder());
    // The order follows the list of ids and not the workshop: the third machine comes before the
    // second, and the first, though free, is not used.
    EXPECT_EQ(OnlyOrder()->MachineList(), (std::vector<std::shared_ptr<MachineState>>{a3, a2}));
    EXPECT_EQ(OnlyOrder()->WorkshopId(), workshop->WorkshopId());

    // One id that names no machine leaves nothing to choose from.
    OnlyOrder()->Cancel();
    EXPECT_FALSE(mode.RunAutoMode(product, workshop, {a2->SceneObjectId(), "Machine_missing"}, false, false));
    EXPECT_TRUE(gameData->orderActiveList.empty());
}

// The product asks for one worker and one engineer of level 1, whom the machine does not have. The
// start must bring them in from the free staff and not refuse the machine.
TEST_F(OrderSelectModeTest, AProductNeedingSkilledStaffSwapsTheChosenMachinesJuniorsForFreeSeniors) {
    product->machineList.Remove(modelB);
    product->machineList.Remove(model);
    // Removing the model and adding it again lowers the need from two machines to one, so a single
    // machine decides the test.
    product->machineList.Add(model, 1);
    product->manList.Add(ManDescription::Find(ManType::Worker, 1, true), 1);
    product->manList.Add(ManDescription::Find(ManType::Engineer, 1, true), 1);
    const auto machine = Machine();
    const auto junior = Staff(*machine, ManType::Worker, *workshop);
    Staff(*machine, ManType::Engineer, *workshop);
    std::shared_ptr<ManState> seniors[2];
    for (const ManType type : {ManType::Worker, ManType::Engineer}) {
        auto man = SceneObjectState::Create<ManState>(ManDescription::GetManItemId(type, 1), type, 1,
                                                      ManDescription::NameByLvl(1));
        // The seniors are put in the outside list and tied to no machine, which makes them free to
        // be chosen.
        gameData->workersOutsideList.push_back(man);
        seniors[type == ManType::Worker ? 0 : 1] = man;
    }

    ASSERT_TRUE(mode.RunAutoMode(product, workshop, {}, false, false));
    // Compared by pointer: the machine must hold these very employees and not others of the same
    // level.
    EXPECT_EQ(machine->GetEmplState(ManType::Worker), seniors[0]);
    EXPECT_EQ(machine->GetEmplState(ManType::Engineer), seniors[1]);
    // The link must be gone from the junior's side too, or he would still count as serving a
    // machine that now has another worker.
    EXPECT_TRUE(MachineManager::GetMachineList4ManState(*junior).empty()) << "the junior worker is let go";
}

}  // namespace
}  // namespace economy::testing
