/*
 * Builds the top information bar and refreshes its readings of level, experience, staff, workshop
 * and machines. Build creates the form from the registered description, keeps handles to the parts
 * that change and connects most buttons to the windows they open. The Init methods then fetch
 * current values and pass them through Write, which touches a text only when it differs. Register
 * has to precede Build, which finds the description by Name.
 */
#include "windows/hud/InfoPanelController.h"

#include <fmt/format.h>

#include <exception>
#include <string>

#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "economy/PlayerStatusManager.h"
#include "engine/form/FormBuilder.h"
#include "engine/form/ThemedControls.h"
#include "engine/form/WindowDescriptions.h"
#include "factory/MachineManager.h"
#include "factory/WorkshopState.h"
#include "personnel/HRManager.h"
#include "engine/view/UIButton.h"
#include "windows/HeadEmplWindowController.h"
#include "windows/UIManager.h"
#include "windows/status/FactoryPanelWindowController.h"
#include "windows/status/PlayerStatusWindowController.h"

namespace {

namespace form = engine::form;

// Height of the buttons, and also of the experience column, whose progress bar and label divide it
// between them.
constexpr float BarHeight = 64.0f;
constexpr float ExpBarWidth = 260.0f;
constexpr float FieldWidth = 150.0f;
// The bar's six buttons and the level fields stay clear of the money counters on a 1920-pixel screen.
constexpr float ButtonWidth = 104.0f;
// Clear of the screen's upper and left edges.
constexpr float BarDrop = 16.0f;

// The height defaults to the whole bar, and the experience label passes a smaller one to make room
// for the progress bar above it.
form::Part Field(std::string id, float width, float height = BarHeight) {
    return form::Label("").Id(std::move(id)).Text({"body", "text", true, 16}).Size(width, height);
}

// Skips a text that is gone or already reads the same, so repeated refreshes do not set unchanged
// texts again.
void Write(engine::Handle<engine::Text>& text, const std::string& value) {
    if (engine::Text* live = text.Get(); live && live->GetText() != value) live->SetText(value);
}

}  // namespace

InfoPanelController* InfoPanelController::Instance() { return SceneService<InfoPanelController>::Find(); }

// Several buttons start with an empty caption because they show live values, which the Init
// methods write later. The others are translated here, once, when the description is made.
form::WindowDescription InfoPanelController::Describe(const engine::Theme& theme) {
    form::WindowDescription bar;
    bar.placement.anchor = {0.0f, 0.0f};
    // Both offsets are positive because the anchor is the top-left corner and placement offsets
    // run right and down.
    bar.placement.offset = {BarDrop, BarDrop};
    // The level opens the status titles.
    bar.root = form::Panel({form::Row({form::Button("", "buttonBlue").Id("lvl").Size(FieldWidth / 2.0f, BarHeight),
                          form::Column({form::Progress(0.0f).Id("expBar").Size(ExpBarWidth, BarHeight / 3.0f),
                                        Field("exp", ExpBarWidth, BarHeight * 2.0f / 3.0f)}),
                          // The staff counter opens the staff list.
                          form::Button("", "buttonBlue").Id("empl").Size(ButtonWidth, BarHeight),
                          // Beside it, the head employees.
                          form::Button(LangManager::Translate(HEAD_EMPL_BUTTON_LABEL), "buttonBlue")
                              .Id("headEmpl")
                              .Size(ButtonWidth, BarHeight),
                          // The workshop label opens the workshop list.
                          form::Button("", "buttonBlue").Id("workshop").Size(ButtonWidth, BarHeight),
                          // The machine counter opens the machine list.
                          form::Button("", "buttonBlue").Id("machines").Size(ButtonWidth, BarHeight),
                          // The factory's standing.
                          form::Button(LangManager::Translate(STATUS_BUTTON_LABEL), "buttonBlue")
                              .Id("status")
                              .Size(ButtonWidth, BarHeight),
                          form::Button(LangManager::Translate(STATS_BUTTON_LABEL), "buttonBlue")
                              .Id("stats")
                              .Size(ButtonWidth, BarHeight)})
                                .Gap(theme.SpacingOf("gap"))})
                   .Pad(theme.SpacingOf("gap"));
    return bar;
}

void InfoPanelController::Register() { form::WindowDescriptions::Register(std::string(Name), &Describe); }

// Returns null if the form can't be built. Otherwise the ids looked up here must match those given
// in Describe.
InfoPanelController* InfoPanelController::Build(const engine::Theme& theme, engine::GameObject& canvas) {
    form::Form* bar = form::FormBuilder(theme).Build(Name, canvas);
    if (!bar) return nullptr;
    auto& panel = bar->GetGameObject().AddComponent<InfoPanelController>();
    auto& lvl = bar->Get<engine::UIButton>("lvl");
    // The button's own caption serves as the level field, so the text is looked for among its
    // children. The staff, workshop and machine buttons work the same way.
    panel.lvlText = lvl.GetGameObject().GetComponentInChildren<engine::Text>(true);
    lvl.OnClick().AddListener([] { PlayerStatusWindowController::ShowPlayerStatusWindow(); });
    panel.expText = bar->Get<engine::Text>("exp");
    auto& staff = bar->Get<engine::UIButton>("empl");
    panel.emplInfoText = staff.GetGameObject().GetComponentInChildren<engine::Text>(true);
    staff.OnClick().AddListener([] { UIManager::ShowEmplListWindow(); });
    panel.headEmplButton = bar->Get<engine::UIButton>("headEmpl");
    // This listener and the others capture nothing, so they do not depend on the panel's lifetime.
    panel.headEmplButton->OnClick().AddListener([] { HeadEmplWindowController::Show(); });
    auto& workshop = bar->Get<engine::UIButton>("workshop");
    panel.workshopNameText = workshop.GetGameObject().GetComponentInChildren<engine::Text>(true);
    workshop.OnClick().AddListener([] {
        // The hub is looked up at the click, and without one the click does nothing.
        if (UIManager* hub = UIManager::Instance())
            hub->ShowDefaultWindow(static_cast<int>(UIManager::DefaultWindowType::WorkshopGoToList));
    });
    auto& machines = bar->Get<engine::UIButton>("machines");
    panel.machineCounterText = machines.GetGameObject().GetComponentInChildren<engine::Text>(true);
    machines.OnClick().AddListener([] { UIManager::ShowMachineListWindow(); });
    panel.expBar = bar->GetObject("expBar");
    panel.statsButton = bar->Get<engine::UIButton>("stats");
    bar->Get<engine::UIButton>("status").OnClick().AddListener([] {
        // The window is also found at the click, so it need not exist when the bar is built.
        if (FactoryPanelWindowController* window = FactoryPanelWindowController::Instance()) window->Show();
    });
    return &panel;
}

// Refreshing is left to a coroutine, so there is no per-frame Update here.
void InfoPanelController::Start() { StartCoroutine(ResendRoutine()); }

// Each of the four catches its own exceptions, so a failure in one still lets the rest refresh.
void InfoPanelController::InitPanels() {
    InitExpInfoPanel();
    InitEmplInfoPanel();
    InitWorkshopPanel();
    InitMachineInfoPanel();
}

// Without a player state the previous readings stay on screen.
void InfoPanelController::InitExpInfoPanel() {
    try {
        const GameDataManager* gameData = GameDataManager::Instance();
        if (!gameData || !gameData->playerState) return;
        const PlayerState& player = *gameData->playerState;
        const std::int32_t experience = player.Experience();
        const std::int32_t threshold = player.GetExp4LvlUp();
        // A threshold of 0 would divide by zero, so it shows a full bar. Otherwise 50 of 200 gives
        // 0.25, and the casts keep integer division from cutting that to 0.
        const float share = threshold == 0 ? 1.0f : static_cast<float>(experience) / static_cast<float>(threshold);
        // The bar, the two texts and the status are refreshed in this order, so an exception from
        // a later step leaves the earlier ones already updated.
        if (engine::GameObject* bar = expBar.Get()) form::ThemedControls::SetProgress(*bar, share);
        Write(expText, fmt::format("{0}/{1}", Singleton::Double2StrInt(experience, true),
                                   Singleton::Double2StrInt(threshold, true)));
        Write(lvlText, std::to_string(player.Lvl()));
        // Refreshing the experience also refreshes the player's status, so calling this method
        // does more than redraw the panel.
        PlayerStatusManager::Instance().InitStatus();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("InfoPanelController.InitExpInfoPanel() | {0}", error.what()));
    }
}

void InfoPanelController::InitEmplInfoPanel() {
    try {
        // Checked first because the staff count is drawn from the loaded game.
        if (GameDataManager::IsNull()) return;
        Write(emplInfoText, Singleton::Double2StrInt(HRManager::CalcAllEmpl4EmplPanel(), true));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("InfoPanelController.InitEmplInfoPanel() | {0}", error.what()));
    }
}

void InfoPanelController::InitWorkshopPanel() {
    try {
        const auto& workshop = Singleton::Instance().workshopState;
        // With no current workshop the old caption stays. An id of "3" would be shown as "# 3".
        if (workshop) Write(workshopNameText, "# " + workshop->WorkshopId());
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("InfoPanelController.InitWorkshopPanel() | {0}", error.what()));
    }
}

void InfoPanelController::InitMachineInfoPanel() {
    try {
        if (GameDataManager::IsNull()) return;
        // The caption is the size of the list fetched with true, whereas the bottom bar's counters
        // call GetMachineList without an argument, so the two need not cover the same machines.
        Write(machineCounterText, std::to_string(MachineManager::GetMachineList(true).size()));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("InfoPanelController.InitMachinePanel() error {0}", error.what()));
    }
}

// Opens the same window as a click on the level button, for callers that hold no button.
void InfoPanelController::ShowPlayerStatusWindow() { PlayerStatusWindowController::ShowPlayerStatusWindow(); }
