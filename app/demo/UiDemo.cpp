/*
 * Sets up the scene in two stages: Register stores a builder under the demo's name, and Build runs
 * when that scene is loaded. The sounds and the dialog come first because the window is given
 * both, and the counters need the finished window. The dialog is shared through a handle that is
 * tested before each use.
 */
#include "app/demo/UiDemo.h"

#include <string>

#include "app/demo/ConfirmDialog.h"
#include "app/demo/DemoSounds.h"
#include "app/demo/DemoWindows.h"
#include "app/demo/Hud.h"
#include "app/demo/Workshop.h"
#include "app/demo/WorkshopWindow.h"
#include "engine/form/FormBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"

namespace joinery::demo {
namespace {

using engine::Vector2;

// In the room the window leaves on the right of the 1920 x 1080 reference screen, above the dialog.
constexpr Vector2 FloorCentre{1400.0f, 380.0f};
constexpr float MusicVolume = 0.7f;

void Build(const engine::Theme& theme, const std::filesystem::path& soundFolder, bool dialogOpen) {
    engine::GameObject& canvas = engine::form::FormBuilder::MakeCanvas("Canvas");
    auto& sounds = canvas.AddComponent<DemoSounds>();
    sounds.Load(soundFolder, MusicVolume);

    const engine::Handle<ConfirmDialog> dialog = ConfirmDialog::Build(theme, canvas);
    const auto confirm = [dialog](const DemoEntry& entry) {
        if (dialog) dialog->Open(entry);
    };
    if (engine::form::Form* window = WorkshopWindow::Build(theme, canvas, sounds, confirm))
        Hud::Build(theme, canvas, *window);
    // The camera is held only while a dialog exists and is open; without one it may move.
    Workshop::Build(theme, FloorCentre, [dialog] { return !dialog || !dialog->IsOpen(); });
    // Comes after the dialog, window and counters, so that their buttons already exist.
    sounds.TapOnEveryButton();
    if (dialogOpen && dialog) dialog->Open(DemoCatalogue::Entry(DemoTab::Machines, 0), true);
}

}  // namespace

void UiDemo::Register(const engine::Theme& theme, std::filesystem::path soundFolder, bool dialogOpen) {
    RegisterDemoWindows();
    engine::SceneManager::Register(std::string(Name), [&theme, soundFolder = std::move(soundFolder), dialogOpen] {
        Build(theme, soundFolder, dialogOpen);
    });
}

}  // namespace joinery::demo
