/*
 * Builds the workshop list's tile as a prefab template and sets up the two workshop windows.
 * Register comes first: it registers both windows and stores the tile's builder under
 * GoToWorkshopTile. Build then puts the windows on the canvas and gives the hub the template
 * fetched by that same name. The tile's layout gives its parts string ids, and the wiring after it
 * looks the parts up by those ids, so the two have to change together.
 */
#include "windows/WorkshopWindows.h"

#include <string>

#include "core/lang/LangManager.h"
#include "engine/form/FormBuilder.h"
#include "engine/object/Prefabs.h"
#include "engine/ui/RectTransform.h"
#include "engine/widgets/UiImage.h"
#include "windows/GoToWorkshopWindowController.h"
#include "windows/UIManager.h"
#include "windows/WSChangeColorWindowController.h"
#include "windows/tiles/TileViews.h"
#include "windows/tiles/WindowTileIniterWorkshopGoTo.h"

namespace WorkshopWindows {
namespace {

namespace form = engine::form;

// The icon's side is derived from this height, so changing it resizes the icon as well.
constexpr float RowHeight = 110.0f;
constexpr float NameWidth = 320.0f;
// Shared by the finished and the under-construction panels, so that showing one in place of the
// other does not shift the columns to the right.
constexpr float InfoWidth = 420.0f;
constexpr float StatusSize = 32.0f;
constexpr float BarHeight = 14.0f;
constexpr float WideButton = 180.0f;
constexpr float RepaintButton = 140.0f;

// Stores a builder that lays out one tile, adds its component and connects the two. The builder
// holds the theme by reference and reads its spacings and colours when it runs.
void RegisterTile(const engine::Theme& theme) {
    engine::Prefabs::Register(std::string(GoToWorkshopTile), [&theme](engine::GameObject& root) {
        TileViews::MakeRowRoot(root, RowHeight);
        const float gap = theme.SpacingOf("gap");
        const float padding = theme.SpacingOf("padding");
        const float button = theme.SpacingOf("buttonHeight");
        // Leaves one gap above and one below the icon: with a gap of 10 the side is 110 - 20 = 90.
        const float icon = RowHeight - 2 * gap;
        // Translates the label when the tile is built, so the captions carry the language in use
        // at that moment.
        const auto small = [](std::string_view label) {
            return form::Label(LangManager::Translate(label)).Text({"small", "textMuted"});
        };
        // From left to right: icon, name with its two marks, the finished and the construction
        // panels, status picture, a stretching spacer and the buttons. The spacer takes the spare
        // width, which pushes the buttons to the right edge.
        const form::Part body =
            form::Row(
                {form::Picture({}, 1.0f).Id("icon").Size(icon, icon),
                 form::Column({form::Label("").Id("name").Text({"body", "text", true}).FillWidth(),
                               form::Row({small("WORKSHOP_CURRENT_MARK").Id("current"),
                                          small("WORKSHOP_PREMIUM_MARK").Id("premium")})
                                   .Gap(gap)})
                     .Width(NameWidth),
                 form::Row({small("WORKSHOP_STAFF_CAPTION"), form::Label("").Id("workers").Width(80),
                            small("WORKSHOP_MACHINES_CAPTION"), form::Label("").Id("machines").Width(80)})
                     .Id("done")
                     .Gap(gap)
                     .Width(InfoWidth),
                 form::Column({form::Progress(0.0f).Id("progress").FillWidth().Height(BarHeight),
                               form::Label("").Id("progressText").FillWidth()})
                     .Id("constructing")
                     .Gap(gap)
                     .Width(InfoWidth),
                 form::Picture({}, 1.0f).Id("status").Size(StatusSize, StatusSize),
                 form::Spacer().FillWidth(),
                 form::Row({form::Button(LangManager::Translate("WORKSHOP_GO_TO_BUTTON"), "buttonGreen")
                                .Id("goTo")
                                .Size(WideButton, button),
                            form::Button("", "buttonBlue").Id("accelerate").Size(button, button),
                            form::Button(LangManager::Translate("WORKSHOP_REPAINT_BUTTON"), "buttonBlue")
                                .Id("changeColor")
                                .Size(RepaintButton, button),
                            form::Button(LangManager::Translate("WORKSHOP_DELETE_BUTTON"), "buttonRed")
                                .Id("delete")
                                .Size(WideButton, button)})
                     .Gap(gap)})
                .Gap(gap)
                .Align(engine::TextAnchor::MiddleLeft)
                .Fill()
                .Pad(padding);
        // The body has to exist before the lookups below, which find each part by the id given
        // above.
        form::Form& built = TileViews::BuildBody(theme, body, root);
        // The component goes on the root, not on the body, so the tile's logic and its layout
        // belong to one object.
        auto& tile = root.AddComponent<WindowTileIniterWorkshopGoTo>();
        tile.workshopIcon = built.Get<engine::UiImage>("icon");
        tile.workshopName = built.Get<engine::Text>("name");
        tile.currentMark = built.GetObject("current");
        tile.premiumMark = built.GetObject("premium");
        // The finished and construction panels are kept as whole objects, so each can be switched
        // with everything inside it.
        tile.doneWorkshopPanel = built.GetObject("done");
        tile.workersText = built.Get<engine::Text>("workers");
        tile.machinesText = built.Get<engine::Text>("machines");
        tile.constructingWorkshopPanel = built.GetObject("constructing");
        tile.progressbarFull = built.GetObject("progress");
        tile.progressText = built.Get<engine::Text>("progressText");
        tile.statusImage = built.Get<engine::UiImage>("status");
        // The three status colours are borrowed from button and tab colours of the theme, so a new
        // theme recolours the status too.
        tile.wsIsOkColor = theme.ColorOf("buttonGreen");
        tile.wsWarningColor = theme.ColorOf("tabSelected");
        tile.wsAlarmColor = theme.ColorOf("buttonRed");
        tile.accelerateButton = built.Get<engine::UIButton>("accelerate");
        // The listener keeps a handle and not the reference, so a click that arrives after the
        // tile is destroyed does nothing. The other three listeners follow the same rule.
        tile.accelerateButton->OnClick().AddListener([handle = engine::Handle(&tile)] {
            if (WindowTileIniterWorkshopGoTo* live = handle.Get()) live->AccelerateConstructing();
        });
        tile.changeColorButton = built.Get<engine::UIButton>("changeColor");
        tile.changeColorButton->OnClick().AddListener([handle = engine::Handle(&tile)] {
            if (WindowTileIniterWorkshopGoTo* live = handle.Get()) live->ChangeColorOnClick();
        });
        // This button and the delete button are only wired, not stored on the tile, unlike
        // accelerate and changeColor.
        built.Get<engine::UIButton>("goTo").OnClick().AddListener([handle = engine::Handle(&tile)] {
            if (WindowTileIniterWorkshopGoTo* live = handle.Get()) live->GoToWorkshop();
        });
        built.Get<engine::UIButton>("delete").OnClick().AddListener([handle = engine::Handle(&tile)] {
            if (WindowTileIniterWorkshopGoTo* live = handle.Get()) live->DeleteWorkshopOnClick();
        });
    });
}

}  // namespace

// The Contains test keeps a repeated call from registering the tile a second time. The two window
// classes are called each time.
void Register(const engine::Theme& theme) {
    GoToWorkshopWindowController::Register();
    WSChangeColorWindowController::Register(theme);
    if (!engine::Prefabs::Contains(GoToWorkshopTile)) RegisterTile(theme);
}

// Needs Register to have run, since the template is fetched by the name registered there.
void Build(const engine::Theme& theme, engine::GameObject& canvas, UIManager& hub) {
    GoToWorkshopWindowController::Build(theme, canvas);
    WSChangeColorWindowController::Build(theme, canvas);
    // The hub receives the template itself, from which the list's tiles can be made.
    hub.prefabWindowTileGoToWorkshop = engine::Prefabs::Template(GoToWorkshopTile);
}

}  // namespace WorkshopWindows
