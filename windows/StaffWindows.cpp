/*
 * Describes the employee tile, in a list and a selection variant, and the staff overview panel as
 * templates, and passes registration and building on to the staff windows. Each template is a form
 * whose parts carry string ids; once the form stands under the template's root, the parts are
 * looked up by id and handed to the controller added to that root, so an id must read the same in
 * both places. Register has to run before Build, because Build asks the prefab registry for the
 * tile templates that Register puts there.
 */
#include "windows/StaffWindows.h"

#include <string>
#include <utility>

#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "engine/form/FormBuilder.h"
#include "engine/look/SpriteName.h"
#include "engine/object/Prefabs.h"
#include "engine/ui/RectTransform.h"
#include "engine/widgets/UiImage.h"
#include "windows/EmplInfoContentPanelController.h"
#include "windows/EmplSearchingWindowController.h"
#include "windows/HeadEmplWindows.h"
#include "windows/SelectEmpl4MachineWindowController.h"
#include "windows/UIManager.h"
#include "windows/tiles/TileViews.h"
#include "windows/WindowEmplRenameController.h"
#include "windows/tiles/WindowTileIniterEmplList.h"

namespace StaffWindows {
namespace {

namespace form = engine::form;

constexpr float RowHeight = 110.0f;
constexpr float BarHeight = 14.0f;
constexpr float SmallIcon = 32.0f;
constexpr float WideButton = 120.0f;
// The columns stand under the staff lists' headers (WindowTab's StaffList): the name, the level, the workshop and
// the state from the tile's left edge, the buttons centred so far from its right.
constexpr float NameLeft = 100.0f;
constexpr float NameWidth = 350.0f;
// The name ends at 100 + 350 = 450, which leaves 75 before the level; the level ends at 605, 50
// before the workshop; the workshop ends at 955, 23 before the state. Moving one column therefore
// changes the room on both its sides.
constexpr float LevelLeft = 525.0f;
constexpr float LevelWidth = 80.0f;
constexpr float WorkshopLeft = 655.0f;
constexpr float WorkshopWidth = 300.0f;
constexpr float StateLeft = 978.0f;
constexpr float StateWidth = 300.0f;
constexpr float ActionsCentreFromRight = 187.0f;

// An empty part that keeps two columns apart. The row adds its gap on either side of it, so
// callers take off two gaps: with a gap of 10 the first room is 525 - 100 - 350 - 20 = 55, and 450
// + 10 + 55 + 10 lands on 525. A distance shorter than two gaps would come out negative and counts
// as 0; the columns after it then stand further right than their constants say.
form::Part Room(float width) { return form::Row({}).Width(width > 0.0f ? width : 0.0f); }

// One employee: picture, name and salary, experience, workshop (or the current mark), state and the buttons.
void RegisterEmplTile(const engine::Theme& theme, std::string_view name, bool selectMode) {
    engine::Prefabs::Register(std::string(name), [&theme, selectMode](engine::GameObject& root) {
        TileViews::MakeRowRoot(root, RowHeight);
        const float gap = theme.SpacingOf("gap");
        const float padding = theme.SpacingOf("padding");
        const float button = theme.SpacingOf("buttonHeight");
        // The picture takes what is left before the name, so padding, picture and gap add up to
        // NameLeft: with padding 16 and gap 10 it is 74 wide. Larger theme spacings shrink the
        // picture instead of pushing the name out of its column.
        const float icon = NameLeft - padding - gap;
        // The filling spacer presses the button strip against the right padding. The strip is 2 *
        // (187 - padding) wide, so its centre stays 187 from the right edge whatever the theme
        // says: with padding 16 it is 342 wide, and 16 + 171 = 187. All five buttons are described
        // here for both variants; the ones a variant does without are hidden after the build.
        const form::Part body =
            form::Row(
                {form::Picture({}, 1.0f).Id("icon").Size(icon, icon),
                 form::Column({form::Label("").Id("name").FillWidth(),
                               form::Label("").Id("salary").Text({"small", "textMuted"}).FillWidth()})
                     .Width(NameWidth),
                 Room(LevelLeft - NameLeft - NameWidth - 2 * gap),
                 form::Column({form::Progress(0.0f).Id("exp").FillWidth().Height(BarHeight)})
                     .Align(engine::TextAnchor::MiddleCenter)
                     .Width(LevelWidth),
                 Room(WorkshopLeft - LevelLeft - LevelWidth - 2 * gap),
                 form::Row({form::Label("").Id("workshop").Align(engine::TextAnchor::MiddleCenter).FillWidth(),
                            form::Icon(engine::IconKind::Check).Id("current").Size(SmallIcon, SmallIcon)})
                     .Align(engine::TextAnchor::MiddleCenter)
                     .Width(WorkshopWidth),
                 Room(StateLeft - WorkshopLeft - WorkshopWidth - 2 * gap),
                 form::Label("").Id("state").Align(engine::TextAnchor::MiddleCenter).Width(StateWidth),
                 form::Spacer().FillWidth(),
                 form::Row({form::IconButton(engine::IconKind::Xp, "buttonGreen").Id("lvlUp").Size(button, button),
                            form::IconButton(engine::IconKind::RUB, "buttonGreen").Id("pay").Size(button, button),
                            form::Button(LangManager::Translate("EMPL_RENAME_WINDOW_TITLE"), "buttonBlue")
                                .Id("rename")
                                .Size(WideButton, button),
                            form::IconButton(engine::IconKind::Close, "buttonRed").Id("leave").Size(button, button),
                            form::Button(LangManager::Translate("EMPL_SELECT_BUTTON"), "buttonGreen")
                                .Id("select")
                                .Size(WideButton, button)})
                     .Gap(gap)
                     .Align(engine::TextAnchor::MiddleCenter)
                     .Width(2 * (ActionsCentreFromRight - padding))})
                .Gap(gap)
                .Align(engine::TextAnchor::MiddleLeft)
                .Fill()
                .Pad(padding);
        form::Form& built = TileViews::BuildBody(theme, body, root);
        auto& tile = root.AddComponent<WindowTileIniterEmplList>();
        tile.isSelectMode = selectMode;
        tile.emplIcon = built.Get<engine::UiImage>("icon");
        tile.emplNameText = built.Get<engine::Text>("name");
        tile.salaryText = built.Get<engine::Text>("salary");
        tile.progressbarImage = built.GetObject("exp");
        tile.workshopNumText = built.Get<engine::Text>("workshop");
        tile.statusText = built.Get<engine::Text>("state");
        tile.lvlUpButton = built.Get<engine::UIButton>("lvlUp");
        tile.paySalaryButton = built.Get<engine::UIButton>("pay");
        // A fallback that remains only when no direct child of the button has an image. When
        // several children have one, the loop keeps the last.
        tile.paySalaryIcon = tile.paySalaryButton->GetGameObject().GetComponentInChildren<engine::UiImage>(true);
        // The button's own image is its face; the currency picture is the one inside it.
        for (engine::GameObject* child : tile.paySalaryButton->GetGameObject().Children())
            if (auto* image = child->GetComponent<engine::UiImage>()) tile.paySalaryIcon = engine::Handle(image);
        tile.spritePaySalaryGoldEnable = engine::SpriteName::Icon(engine::IconKind::Gold, 64);
        tile.spritePaySalaryRubEnable = engine::SpriteName::Icon(engine::IconKind::RUB, 64);
        tile.renameButton = built.Get<engine::UIButton>("rename");
        tile.leaveButton = built.Get<engine::UIButton>("leave");
        engine::GameObject& current = built.GetObject("current");
        // One body serves both variants, so each hides what belongs to the other. The list tile
        // leaves currentEmpl4SelectImage and selectButton unset, so code that uses them has to
        // reckon with empty handles there. Level up, pay and leave are wired in both.
        if (selectMode) {
            tile.currentEmpl4SelectImage = engine::Handle(&current);
            tile.selectButton = built.Get<engine::UIButton>("select");
            // A machine's employee is renamed from the staff list.
            tile.renameButton->GetGameObject().SetActive(false);
            // Emptied only after the button is hidden, since hiding it still goes through this
            // handle.
            tile.renameButton = {};
        } else {
            current.SetActive(false);
            built.GetObject("select").SetActive(false);
        }
    });
}

constexpr float GraphBarHeight = 28.0f;

// A bar of the staff overview: the background over the bar's width, the hired part from its left and the
// difference part after it, each with its number.
struct GraphBar {
    engine::Handle<engine::RectTransform> background;
    engine::Handle<engine::RectTransform> main;
    // Stays empty, like addText, in a bar built without a difference.
    engine::Handle<engine::RectTransform> add;
    engine::Handle<engine::Text> mainText;
    engine::Handle<engine::Text> addText;
};

// Makes one coloured part of a bar with its number over it. The part is returned and the number
// comes back through the last argument, so one call fills two fields of a GraphBar.
engine::RectTransform& GraphPart(const engine::Theme& theme, engine::GameObject& bar, std::string name,
                                 engine::Color color, engine::Handle<engine::Text>& number) {
    engine::RectTransform& part = engine::RectTransform::Create(std::move(name), &bar);
    // Both x anchors lie on the bar's left edge, so the x size is the part's real width; the y
    // anchors span the bar, so a y size of 0 means its full height.
    part.SetAnchors({0, 0}, {0, 1});
    // With the pivot on the left edge a new width moves just the right end: a part at 0 widened to
    // 30 runs from 0 to 30, where a centred pivot would spread it from -15 to 15.
    part.SetPivot({0, 0.5f});
    part.SetSizeDelta({EmplInfoContentPanelController::LINE_LENGTH_PER_ONE, 0});
    auto& image = part.GetGameObject().AddComponent<engine::UiImage>();
    image.SetColor(color);
    image.SetRaycastTarget(false);
    // The number may be wider than a part of one unit: it stands centred over the part in the room the bars keep.
    engine::RectTransform& room = engine::RectTransform::Create("Number", &part.GetGameObject());
    // Anchored to the part's middle and not to its sides, so this room keeps its own width however
    // narrow the part is, and follows the middle as the part widens.
    room.SetAnchors({0.5f, 0}, {0.5f, 1});
    room.SetSizeDelta({EmplInfoContentPanelController::GRAPH_SPACE_OFFSET, 0});
    number = engine::Handle(&form::ThemedUi(theme).Label(room.GetGameObject(), "", form::TextLook{"small", "text", true},
                                                         engine::TextAnchor::MiddleCenter));
    number->SetRaycastTarget(false);
    return part;
}

// The holder itself becomes the background and the parts its children, so they move and hide with
// it. Both parts start at the left edge, one unit wide; putting the difference behind the main
// part is left to whoever sets the widths.
GraphBar BuildGraphBar(const engine::Theme& theme, engine::GameObject& holder, bool withDifference) {
    GraphBar bar;
    auto& background = holder.AddComponent<engine::UiImage>();
    background.SetColor(theme.ColorOf("track"));
    background.SetRaycastTarget(false);
    bar.background = engine::Handle(engine::RectTransform::Of(holder));
    bar.main = engine::Handle(&GraphPart(theme, holder, "Main", theme.ColorOf("buttonBlue"), bar.mainText));
    if (withDifference) bar.add = engine::Handle(&GraphPart(theme, holder, "Add", theme.ColorOf("buttonRed"), bar.addText));
    return bar;
}

// The staff overview panel: a count line and a bar for the workers, the engineers and the repairers.
void RegisterEmplInfoPanel(const engine::Theme& theme) {
    engine::Prefabs::Register(std::string(EmplInfoContentPanel), [&theme](engine::GameObject& root) {
        auto& rect = engine::RectTransform::Require(root);
        // Anchors in opposite corners with a size delta of 0 stretch the panel over its whole
        // parent, so it needs no size of its own.
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        const float gap = theme.SpacingOf("gap");
        // The kind, its count (with what is short or extra) on a line of its own, and its bar.
        const auto kind = [](std::string_view caption, std::string id) {
            // One id yields two: "workers" names the count label and "workersBar" the empty spacer
            // below it, which later becomes the bar. Renaming an id here means changing both
            // lookups further down.
            return form::Column({form::Label(LangManager::Translate(caption)).Text({"body", "textMuted"}).FillWidth(),
                                 form::Label("").Id(id).FillWidth(),
                                 form::Spacer().Id(id + "Bar").FillWidth().Height(GraphBarHeight)})
                .FillWidth();
        };
        const form::Part body = form::Column({kind(Singleton::TAB_NAME_WORKER_LIST, "workers"),
                                              kind(Singleton::TAB_NAME_ENGINEER_LIST, "engineers"),
                                              kind(Singleton::TAB_NAME_REPAIRER_LIST, "repairers")})
                                    .Gap(gap)
                                    .Fill()
                                    .Pad(theme.SpacingOf("padding"));
        form::Form& built = TileViews::BuildBody(theme, body, root);
        auto& panel = root.AddComponent<EmplInfoContentPanelController>();
        panel.workersText = built.Get<engine::Text>("workers");
        panel.engineersText = built.Get<engine::Text>("engineers");
        panel.repairersText = built.Get<engine::Text>("repairers");
        panel.deficitTextColor = theme.ColorOf("buttonRed");
        panel.proficitTextColor = theme.ColorOf("buttonGreen");
        panel.defaultTextColor = theme.ColorOf("text");
        const GraphBar workers = BuildGraphBar(theme, built.GetObject("workersBar"), true);
        const GraphBar engineers = BuildGraphBar(theme, built.GetObject("engineersBar"), true);
        // The repairers get no difference part, so only their main part and its number are handed
        // to the panel.
        const GraphBar repairers = BuildGraphBar(theme, built.GetObject("repairersBar"), false);
        // One background is enough: the three bars fill the same column and are equally wide.
        panel.emplGraphBackgroundImage = workers.background;
        panel.graphLineWorkersMain = workers.main;
        panel.graphLineWorkersAdd = workers.add;
        panel.graphWorkersMainText = workers.mainText;
        panel.graphWorkersAddText = workers.addText;
        panel.graphLineEngineersMain = engineers.main;
        panel.graphLineEngineersAdd = engineers.add;
        panel.graphEngineersMainText = engineers.mainText;
        panel.graphEngineersAddText = engineers.addText;
        panel.graphLineRepairersMain = repairers.main;
        panel.graphRepairersMainText = repairers.mainText;
    });
}

}  // namespace

void Register(const engine::Theme& theme) {
    WindowEmplRenameController::Register();
    EmplSearchingWindowController::Register();
    SelectEmpl4MachineWindowController::Register();
    HeadEmplWindows::Register();
    // The list tile's name stands for all three templates, which are registered together below. A
    // repeated call still reaches the four window registrations above and skips just the
    // templates.
    if (engine::Prefabs::Contains(EmplListTile)) return;
    RegisterEmplTile(theme, EmplListTile, false);
    RegisterEmplTile(theme, EmplSelectTile, true);
    RegisterEmplInfoPanel(theme);
}

void Build(const engine::Theme& theme, engine::GameObject& canvas, UIManager& hub) {
    SelectEmpl4MachineWindowController::Build(theme, canvas);
    WindowEmplRenameController::Build(theme, canvas);
    EmplSearchingWindowController::Build(theme, canvas);
    HeadEmplWindows::Build(theme, canvas);
    // The hub gets the two tile templates only; the overview panel stays in the registry under its
    // own name.
    hub.prefabWindowTileEmplList = engine::Prefabs::Template(EmplListTile);
    hub.prefabWindowTileEmplSelect = engine::Prefabs::Template(EmplSelectTile);
}

}  // namespace StaffWindows
