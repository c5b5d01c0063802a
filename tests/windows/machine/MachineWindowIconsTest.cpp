// The machine window's pictures: the model's, and the product's while the machine makes one.
#include <gtest/gtest.h>

#include <vector>

#include "economy/OrderActiveState.h"
#include "factory/MachineController.h"
#include "tests/windows/GameWindowsFixture.h"
#include "windows/machine/WindowMachineStateController.h"

namespace windows::testing {
namespace {

// Opens the window on the general windows fixture, without the placed machine, dialog and probe of
// MachineWindowTest, since pictures need no taps.
class MachineWindowIconsTest : public GameWindowsFixture {
protected:
    MachineWindowIconsTest() {
        WindowMachineStateController::Register();
        window = WindowMachineStateController::Build(theme, *canvas);
    }
    void Open(const std::shared_ptr<MachineState>& machine) {
        // The window takes a controller, not a state, so the test spawns the machine in the
        // workshop before it calls this.
        window->ShowState(machine->GetController<MachineController>(true), nullptr);
        Frames();
    }
    WindowMachineStateController* window = nullptr;
};

TEST_F(MachineWindowIconsTest, TheModelsPictureAndTheProductsOnlyWhileItMakesOne) {
    const auto machine = Machine();
    Singleton::Instance().workshop->SpawnMachine(model, machine);
    // Without this guard, a model with no picture would let the comparison below pass on two empty
    // names.
    ASSERT_FALSE(model->IconSprite().empty());
    Open(machine);
    EXPECT_EQ(window->machineIconImage->Sprite(), model->IconSprite());
    EXPECT_FALSE(window->productIconImage->GetGameObject().ActiveSelf()) << "no product";
    window->CloseWindow();
    Frames();

    const auto product = NewProduct(1, false);
    product->SetIconSprite("product-icon");
    const auto order = SceneObjectState::Create<OrderActiveState>(product->ItemId(), shown->workshopId,
                                                                  std::vector<std::shared_ptr<MachineState>>{machine});
    // The machine knows its order only by id. The order is listed in the game data and then named
    // on the machine, so that the window can get from the machine to the product's picture.
    gameData->orderActiveList.push_back(order);
    machine->SetOrderId(order->OrderId());
    // The same window is opened again, so the product's image has to come back after being hidden.
    Open(machine);
    ASSERT_TRUE(window->productIconImage->GetGameObject().ActiveSelf());
    EXPECT_EQ(window->productIconImage->Sprite(), "product-icon");
}

}  // namespace
}  // namespace windows::testing
