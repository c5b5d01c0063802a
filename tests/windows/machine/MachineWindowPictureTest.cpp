// A picture of the machine window over its workshop, for a look at the layout. It goes to JOINERY_PICTURE_DIR
// when that is set, else to a scratch folder; without a video driver the test is skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/app/Application.h"
#include "engine/app/SdlBackend.h"
#include "engine/look/ProceduralSprites.h"
#include "engine/render/PngFile.h"
#include "tests/windows/machine/MachineWindowTest.h"

namespace windows::testing {
namespace {

std::filesystem::path PictureFolder() {
    if (const char* dir = std::getenv("JOINERY_PICTURE_DIR"); dir && *dir) return dir;
    return std::filesystem::temp_directory_path() / "joinery_machine_window";
}

TEST_F(MachineWindowTest, AWorkingMachinesWindowIsDrawn) {
    const auto worker = Hire(ManType::Worker, 0);
    machine->workerId = worker->SceneObjectId();
    worker->salaryDebt = 120.0f;
    machine->performanceLvl = 2;
    machine->durabilityLvl = 1;
    machine->degradation = 40000.0f;
    Open();
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::ProceduralSprites sprites;
    engine::WindowSettings settings{.title = "machine window", .size = {1920, 1080}, .offscreenAllowed = true};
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
    EXPECT_TRUE(engine::PngFile::Save(*frame, PictureFolder() / "machine-window.png"));
}

}  // namespace
}  // namespace windows::testing
