#include "app/demo/UiDemo.h"

#include <string>

#include "app/demo/ConfirmDialog.h"
#include "app/demo/DemoSounds.h"
#include "app/demo/Hud.h"
#include "app/demo/ThemedUi.h"
#include "app/demo/Workshop.h"
#include "app/demo/WorkshopWindow.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace joinery::demo {
namespace {

using engine::Vector2;

constexpr Vector2 WindowTopLeft{40.0f, 40.0f};
constexpr Vector2 WindowSize{840.0f, 1000.0f};
// In the room the window leaves on the right of the 1920 x 1080 reference screen: the floor above, the dialog
// below it, so an open dialog still lets the machines be seen.
constexpr Vector2 FloorCentre{1400.0f, 380.0f};
constexpr Vector2 DialogCentre{1400.0f, 815.0f};
constexpr Vector2 ScreenCentre{engine::CanvasScaler::DefaultReferenceResolution.x * 0.5f,
                               engine::CanvasScaler::DefaultReferenceResolution.y * 0.5f};
constexpr float MusicVolume = 0.7f;

void Build(const engine::Theme& theme, const std::filesystem::path& soundFolder, bool dialogOpen) {
    const ThemedUi ui(theme);
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& scaler = canvas.AddComponent<engine::CanvasScaler>();
    scaler.SetMatchWidthOrHeight(0.5f);
    auto& sounds = canvas.AddComponent<DemoSounds>();
    sounds.Load(soundFolder, MusicVolume);

    // Canvas units from the canvas's centre, y up.
    const engine::Handle<ConfirmDialog> dialog =
        &ConfirmDialog::Build(ui, canvas, {DialogCentre.x - ScreenCentre.x, ScreenCentre.y - DialogCentre.y});
    const auto confirm = [dialog](const DemoEntry& entry) {
        if (dialog) dialog->Open(entry);
    };
    engine::UIView& window = WorkshopWindow::Build(ui, canvas, WindowTopLeft, WindowSize, sounds, confirm);
    Hud::Build(ui, canvas, window);
    Workshop::Build(theme, FloorCentre, [dialog] { return !dialog || !dialog->IsOpen(); });
    sounds.TapOnEveryButton();
    if (dialogOpen) dialog->Open(DemoCatalogue::Entry(DemoTab::Machines, 0), true);
}

}  // namespace

void UiDemo::Register(const engine::Theme& theme, std::filesystem::path soundFolder, bool dialogOpen) {
    engine::SceneManager::Register(std::string(Name), [&theme, soundFolder = std::move(soundFolder), dialogOpen] {
        Build(theme, soundFolder, dialogOpen);
    });
}

}  // namespace joinery::demo
