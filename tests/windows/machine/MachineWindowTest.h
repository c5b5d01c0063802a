#pragma once
// A shown workshop with a placed machine and the machine window on the same canvas as the message dialog; the UI
// laid out at the reference screen (or the one a test picks) so the probe taps what a player would.
#include <string_view>

#include "core/utils/AssetFolder.h"
#include "engine/ui/UiProbe.h"
#include "engine/ui/UiSystem.h"
#include "engine/form/Form.h"
#include "tests/factory/MachineSceneTest.h"
#include "windows/machine/WindowMachineStateController.h"

namespace windows::testing {

class MachineWindowTest : public factory::testing::MachineSceneTest {
protected:
    MachineWindowTest() {
        WindowMachineStateController::Register();
        window = WindowMachineStateController::Build(gameTheme, *dialog->GetGameObject().Parent());
        controller = &Placed({4.0f, 4.0f});
        machine = controller->MachineState();
    }

    void Frame(float seconds = 0.25f) {
        engine::UiSystem::BeginFrame(screenSize);
        Step(seconds);
    }
    void Open() {
        window->ShowState(controller, nullptr);
        for (int frame = 0; frame < 8; ++frame) Frame();
    }
    engine::GameObject& Part(std::string_view id) {
        return window->GetComponent<engine::form::Form>()->GetObject(id);
    }
    bool Shown(std::string_view id) { return Part(id).ActiveInHierarchy(); }
    bool Takes(std::string_view id) { return engine::UiProbe::IsInteractable(Part(id)); }
    bool Tap(std::string_view id) { return probe.Tap(Part(id)); }

    // The game's own look, so that sizes and colours are the player's.
    engine::Theme gameTheme = engine::Theme::Load(AssetFolder::Path() / "theme.json");
    engine::PixelSize screenSize{1920, 1080};
    WindowMachineStateController* window = nullptr;
    MachineController* controller = nullptr;
    std::shared_ptr<MachineState> machine;
    engine::UiProbe probe{engine::UiProbe::Driver{
        [](const engine::PointerInput& input) { engine::EventSystem::Current().ProcessPointer(input); },
        [this] { Frame(0.02f); }}};
};

}  // namespace windows::testing
