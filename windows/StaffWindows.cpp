#include "windows/StaffWindows.h"

#include <string>
#include <utility>

#include "core/lang/LangManager.h"
#include "engine/form/FormBuilder.h"
#include "engine/look/SpriteName.h"
#include "engine/object/Prefabs.h"
#include "engine/ui/RectTransform.h"
#include "engine/widgets/UiImage.h"
#include "windows/EmplSearchingWindowController.h"
#include "windows/SelectEmpl4MachineWindowController.h"
#include "windows/UIManager.h"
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
constexpr float LevelLeft = 525.0f;
constexpr float LevelWidth = 80.0f;
constexpr float WorkshopLeft = 655.0f;
constexpr float WorkshopWidth = 300.0f;
constexpr float StateLeft = 978.0f;
constexpr float StateWidth = 300.0f;
constexpr float ActionsCentreFromRight = 187.0f;

form::Part Room(float width) { return form::Row({}).Width(width > 0.0f ? width : 0.0f); }

// One employee: picture, name and salary, experience, workshop (or the current mark), state and the buttons.
void RegisterEmplTile(const engine::Theme& theme, std::string_view name, bool selectMode) {
    engine::Prefabs::Register(std::string(name), [&theme, selectMode](engine::GameObject& root) {
        auto& rect = engine::RectTransform::Require(root);
        rect.SetAnchors({0, 1}, {1, 1});
        rect.SetPivot({0, 1});
        rect.SetSizeDelta({0, RowHeight});
        root.AddComponent<engine::UiImage>().SetColor({1, 1, 1, 0.2f});
        const float gap = theme.SpacingOf("gap");
        const float padding = theme.SpacingOf("padding");
        const float button = theme.SpacingOf("buttonHeight");
        const float icon = NameLeft - padding - gap;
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
        form::Form& built = form::FormBuilder(theme).Build(body, root, "Body");
        auto& bodyRect = engine::RectTransform::Require(built.GetGameObject());
        bodyRect.SetAnchors({0, 0}, {1, 1});
        bodyRect.SetSizeDelta({0, 0});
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
        tile.paySalaryIcon = tile.paySalaryButton->GetGameObject().GetComponentInChildren<engine::UiImage>(true);
        // The button's own image is its face; the currency picture is the one inside it.
        for (engine::GameObject* child : tile.paySalaryButton->GetGameObject().Children())
            if (auto* image = child->GetComponent<engine::UiImage>()) tile.paySalaryIcon = engine::Handle(image);
        tile.spritePaySalaryGoldEnable = engine::SpriteName::Icon(engine::IconKind::Gold, 64);
        tile.spritePaySalaryRubEnable = engine::SpriteName::Icon(engine::IconKind::RUB, 64);
        tile.renameButton = built.Get<engine::UIButton>("rename");
        tile.leaveButton = built.Get<engine::UIButton>("leave");
        engine::GameObject& current = built.GetObject("current");
        if (selectMode) {
            tile.currentEmpl4SelectImage = engine::Handle(&current);
            tile.selectButton = built.Get<engine::UIButton>("select");
            // A machine's employee is renamed from the staff list.
            tile.renameButton->GetGameObject().SetActive(false);
            tile.renameButton = {};
        } else {
            current.SetActive(false);
            built.GetObject("select").SetActive(false);
        }
    });
}

}  // namespace

void Register(const engine::Theme& theme) {
    WindowEmplRenameController::Register();
    EmplSearchingWindowController::Register();
    SelectEmpl4MachineWindowController::Register();
    if (engine::Prefabs::Contains(EmplListTile)) return;
    RegisterEmplTile(theme, EmplListTile, false);
    RegisterEmplTile(theme, EmplSelectTile, true);
}

void Build(const engine::Theme& theme, engine::GameObject& canvas, UIManager& hub) {
    SelectEmpl4MachineWindowController::Build(theme, canvas);
    WindowEmplRenameController::Build(theme, canvas);
    EmplSearchingWindowController::Build(theme, canvas);
    hub.prefabWindowTileEmplList = engine::Prefabs::Template(EmplListTile);
    hub.prefabWindowTileEmplSelect = engine::Prefabs::Template(EmplSelectTile);
}

}  // namespace StaffWindows
