// Pictures of the machine window over its workshop, alone and with its hint bubbles, for a look at the layout. They
// go to JOINERY_PICTURE_DIR when that is set, else to a scratch folder; without a video driver the test is skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/SdlBackend.h"
#include "engine/look/ProceduralSprites.h"
#include "engine/render/PngFile.h"
#include "engine/ui/CanvasScaler.h"
#include "factory/MachineImproveHelper.h"
#include "tests/windows/machine/MachineWindowTest.h"
#include "ui/EntityInfoWindowController.h"
#include "ui/UIIconRepository.h"
#include "ui/InfoCloudDialog.h"

namespace windows::testing {
namespace {

std::filesystem::path PictureFolder() {
    if (const char* dir = std::getenv("JOINERY_PICTURE_DIR"); dir && *dir) return dir;
    return std::filesystem::temp_directory_path() / "joinery_machine_window";
}

// The window as the player sees it at this screen size, saved under the name.
void Picture(engine::PixelSize size, const std::string& name) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::ProceduralSprites sprites;
    engine::WindowSettings settings{.title = "machine window", .size = size, .offscreenAllowed = true};
    engine::SdlBackend::Opened opened = engine::SdlBackend::Open(settings, &sprites);
    if (!opened.backend) GTEST_SKIP() << "no video driver to draw the window with";
    engine::SdlBackend& backend = *opened.backend;
    engine::Application app(std::move(opened.backend));
    app.SetClearColor({0.16f, 0.18f, 0.22f, 1.0f});
    app.Step(8);
    backend.CaptureNextFrame();
    app.Step(1);
    const std::optional<engine::Image> frame = backend.TakeCapture();
    ASSERT_TRUE(frame.has_value());
    std::filesystem::create_directories(PictureFolder());
    EXPECT_TRUE(engine::PngFile::Save(*frame, PictureFolder() / name));
}

TEST_F(MachineWindowTest, AWorkingMachinesWindowIsDrawn) {
    const auto worker = Hire(ManType::Worker, 0);
    machine->workerId = worker->SceneObjectId();
    worker->salaryDebt = 120.0f;
    machine->performanceLvl = 2;
    machine->durabilityLvl = 1;
    machine->degradation = 40000.0f;
    Open();
    Picture({1920, 1080}, "machine-window.png");
}

// The window of a machine whose reliability the hint suggests, and the improvement panel over it.
TEST_F(MachineWindowTest, TheImprovementPanelIsDrawnOverTheWindow) {
    EntityInfoWindowController* info = EntityInfoWindowController::Build(gameTheme, *dialog->GetGameObject().Parent());
    engine::GameObject::Create("icons").AddComponent<UIIconRepository>();
    model->SetPriceRUB(5000.0f);
    model->SetPriceGoldOrig(5.0f);
    MachineImproveHelper::AddMachineToImproveIconMachineControllerList(
        machine, MachineImprovementDescription::ImprovementType::Reliability);
    Open();
    Picture({1920, 1080}, "machine-window-improvement-hint.png");
    ASSERT_TRUE(Tap("performanceAdd"));
    for (int frame = 0; frame < 8; ++frame) Frame();
    ASSERT_TRUE(info->IsActive());
    Picture({1920, 1080}, "machine-window-improvement.png");
}

// The repair hint and a bar's bubble over the window, on a 16:9 screen and on a long one whose canvas matches the
// height, as the game's does.
TEST_F(MachineWindowTest, ItsHintBubblesAreDrawnBesideTheirControls) {
    InfoCloudDialog* bubble = InfoCloudDialog::Build(gameTheme, *dialog->GetGameObject().Parent());
    window->GetGameObject().Parent()->GetComponent<engine::CanvasScaler>()->SetMatchWidthOrHeight(1.0f);
    for (const engine::PixelSize size : {engine::PixelSize{1280, 720}, engine::PixelSize{2340, 1080}}) {
        const std::string at = std::to_string(size.width) + "x" + std::to_string(size.height);
        screenSize = size;
        machine->SetBrokeValue(true);
        bubble->repairMachineButtonInfoShown = false;
        Open();
        ASSERT_TRUE(InfoCloudDialog::NeedToShow);
        bubble->DoShowDialog();
        Picture(size, "machine-window-repair-hint-" + at + ".png");
        bubble->InstantCloseWindow();
        ASSERT_TRUE(Tap("durabilityDetail"));
        Picture(size, "machine-window-durability-" + at + ".png");
        bubble->InstantCloseWindow();
        window->InstantCloseWindow();
    }
}

}  // namespace
}  // namespace windows::testing
