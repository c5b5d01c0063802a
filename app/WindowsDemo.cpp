/*
 * Sets up a demonstration scene: a strip of main buttons, a machine window, a hint bubble that
 * points at its repair button, and a confirmation dialog. Register stores the window descriptions
 * and the scene builder by name; when the scene loads, Build makes the canvas and the UIManager
 * hub first and then the windows on that canvas. From then on PointAtButton moves the bubble each
 * frame. At the end, views still in their show animation are jumped to its end.
 */
#include "app/WindowsDemo.h"

#include <optional>
#include <string>

#include "core/GameManager.h"
#include "core/lang/LangManager.h"
#include "engine/form/FormBuilder.h"
#include "engine/form/WindowDescriptions.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/routine/Behaviour.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/view/UIView.h"
#include "ui/InfoActionDialogController.h"
#include "ui/InfoCloudDialog.h"
#include "ui/UiWindows.h"
#include "ui/WindowController.h"
#include "windows/UIManager.h"

namespace joinery {
namespace {

namespace form = engine::form;

constexpr std::string_view MachineWindow = "DemoMachineWindow";
constexpr std::string_view MainButtons = "DemoMainButtons";
constexpr float WindowWidth = 760.0f;
constexpr float ButtonWidth = 300.0f;
// Room between the bubble's pointer and the button it points at.
constexpr float PointerGap = 12.0f;
constexpr int HintTextSize = 30;

// The id "repair" given to the first button is the name Build searches for to aim the bubble, so
// the two must change together.
form::WindowDescription DescribeMachineWindow(const engine::Theme& theme) {
    const float gap = theme.SpacingOf("gap");
    const float buttonHeight = theme.SpacingOf("buttonHeight");
    form::WindowDescription window;
    window.category = std::string(WindowController::WINDOW_VIEW_CATEGORY_NAME);
    window.placement.anchor = {0.0f, 0.0f};
    window.placement.offset = {120.0f, 120.0f};
    window.root = form::Panel({
                                  form::Label("Circular saw  ·  level 3").Text({"title", "text", true}).FillWidth(),
                                  form::Label("Wear 82%. A worn machine breaks down more often and works slower.")
                                      .Text({"body", "text", false, 0, 1.15f})
                                      .FillWidth(),
                                  form::Button("Repair", "buttonGreen").Id("repair").Size(ButtonWidth, buttonHeight),
                                  form::Button("To the warehouse", "buttonBlue").Size(ButtonWidth, buttonHeight),
                              })
                      .Width(WindowWidth)
                      .Pad(theme.SpacingOf("padding"))
                      .Gap(gap);
    return window;
}

form::WindowDescription DescribeMainButtons(const engine::Theme& theme) {
    const float buttonHeight = theme.SpacingOf("buttonHeight");
    form::WindowDescription strip;
    strip.placement.anchor = {0.5f, 1.0f};
    strip.placement.offset = {0.0f, -24.0f};
    strip.root = form::Row({form::Button("Shop", "buttonBlue").Size(ButtonWidth, buttonHeight),
                            form::Button("Products", "buttonBlue").Size(ButtonWidth, buttonHeight),
                            form::Button("Staff", "buttonBlue").Size(ButtonWidth, buttonHeight)})
                     .Gap(theme.SpacingOf("gap"));
    return strip;
}

// Keeps the bubble's pointer, on its left, against the right edge of a button, wherever the layout put the button.
class PointAtButton : public engine::Behaviour {
public:
    engine::Handle<engine::RectTransform> button;
    engine::Handle<engine::RectTransform> canvas;
    engine::Handle<InfoCloudDialog> bubble;

    void LateUpdate() override {
        // Checked each frame, since any of these may be unset or gone by then; the bubble simply
        // stays where it was.
        if (!button || !canvas || !bubble || !bubble->cloudObjectRectTransform) return;
        const engine::Rect rect = button->Rect();
        // The middle of the button's right edge, in the button's own space: a rect at x 10, y 20
        // that is 300 wide and 80 high gives (310, 60). It goes through screen space because the
        // bubble is placed in the canvas's space, not the button's.
        const engine::Vector2 edge = button->LocalToScreenPoint({rect.x + rect.width, rect.y + rect.height / 2.0f});
        const std::optional<engine::Vector2> local = canvas->ScreenToLocalPoint(edge);
        if (!local) return;
        // The position set is that of the bubble's middle, so half its width is added to bring its
        // left side to the gap. With the edge at 100 and a bubble 400 wide, the middle goes to 100
        // + 200 + 12 = 312 and the left side to 112. The width is read anew each frame, so a
        // bubble that changes size keeps its gap.
        const float halfWidth = bubble->cloudObjectRectTransform->Rect().width / 2.0f;
        bubble->SetCloudObjectPos({local->x + halfWidth + PointerGap, local->y});
    }
};

void Build(const engine::Theme& theme) {
    engine::GameObject& canvas = form::FormBuilder::MakeCanvas("Canvas");
    engine::GameObject& hubObject = engine::GameObject::Create("UI");
    hubObject.AddComponent<GameManager>();
    auto& hub = hubObject.AddComponent<UIManager>();
    hub.uiViewOverlay = UiWindows::BuildOverlay(theme, canvas);
    // One canvas carries the windows and the hint bubble alike.
    hub.windowsCanvasScaler = canvas.GetComponent<engine::CanvasScaler>();
    hub.infoCloudDialogCanvasScaler = hub.windowsCanvasScaler;
    const form::FormBuilder builder(theme);
    // The strip is optional: if it cannot be built, the hub's panel is left as it was and the
    // scene goes on.
    if (form::Form* buttons = builder.Build(MainButtons, canvas)) hub.mainButtonsPanel = buttons->GetGameObject();

    form::Form* machine = builder.Build(MachineWindow, canvas);
    InfoCloudDialog* bubble = InfoCloudDialog::Build(theme, canvas);
    InfoActionDialogController* dialog = InfoActionDialogController::Build(theme, canvas);
    // The steps below use all three, so Build ends here if one is missing; what has been made so
    // far stays in the scene.
    if (!machine || !bubble || !dialog) return;
    machine->GetGameObject().AddComponent<WindowController>().ShowWindow(0);

    bubble->ShowDialog("Repair", "Tap here when a machine wears out: a repaired machine works at full speed.", {},
                       HintTextSize, {}, form::FormBuilder::CanvasMatch, true, 1.0f, true, false);
    auto& pointer = bubble->GetGameObject().AddComponent<PointAtButton>();
    // Until these three are set, PointAtButton returns early and does not move the bubble.
    pointer.button = machine->Find<engine::RectTransform>("repair");
    pointer.canvas = engine::RectTransform::Of(canvas);
    pointer.bubble = *bubble;
    // Both callbacks are empty: the dialog is there to be seen, and neither answer repairs or
    // charges anything.
    dialog->ShowDialog("Repair the circular saw for 1 200?", LangManager::Translate(InfoActionDialogController::OK_LABEL),
                       LangManager::Translate(InfoActionDialogController::CANCEL_LABEL), [] {}, [] {});

    // A still picture: every view at the end of its show.
    for (engine::UIView* view : engine::UIView::AllViews())
        if (view->Visibility() == engine::UIView::VisibilityState::Showing) view->Show(true);
}

}  // namespace

void WindowsDemo::Register(const engine::Theme& theme) {
    UiWindows::Register(theme);
    // Build asks for both windows by these same names, so they have to be registered before the
    // scene is loaded.
    form::WindowDescriptions::Register(std::string(MachineWindow), &DescribeMachineWindow);
    form::WindowDescriptions::Register(std::string(MainButtons), &DescribeMainButtons);
    // The builder keeps a reference to the theme and runs only when the scene is loaded, after
    // Register has returned, so the caller must keep the theme alive until then.
    engine::SceneManager::Register(std::string(Name), [&theme] { Build(theme); });
}

}  // namespace joinery
