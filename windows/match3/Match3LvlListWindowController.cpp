/*
 * Fills and opens the window that lists the match-3 levels. Register stores the layout and the row
 * template, then Build makes a hidden window from that layout and wires its buttons, so Register
 * has to come first. Show checks the player level, and ShowWindow writes the caption, makes the
 * scroll panel and has the list put into it. The panel and the list data are made once and kept in
 * fields; a later opening only marks the list for a rebuild and scrolls to the current line.
 */
#include "windows/match3/Match3LvlListWindowController.h"

#include <fmt/format.h>

#include <exception>
#include <memory>

#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "core/utils/TextFormat.h"
#include "engine/form/FormBuilder.h"
#include "engine/form/WindowDescriptions.h"
#include "match3/meta/Match3DataManager.h"
#include "match3/meta/Match3Manager.h"
#include "story/MainEngineerMessageWindowController.h"
#include "ui/UiWindows.h"
#include "ui/content/ListPanelHost.h"
#include "ui/lists/WindowTileListScrollMatch3Lvl.h"
#include "windows/match3/Match3Windows.h"

namespace {

namespace form = engine::form;

constexpr std::string_view TITLE_LABEL = "M3_LVL_LIST_TITLE";
constexpr std::string_view HELP_LABEL = "M3_LVL_LIST_HELP";
constexpr float HelpWidth = 200.0f;
constexpr float CloseSize = 48.0f;

// The ids "difficulty", "help", "close" and "list" tie this layout to Build, which looks the parts
// up by the same strings, so a renamed id has to change in both places. "list" is an empty spacer
// that only reserves the room for the scroll panel.
form::WindowDescription Describe(const engine::Theme& theme) {
    const float gap = theme.SpacingOf("gap");
    form::WindowDescription window;
    window.category = std::string(WindowController::WINDOW_VIEW_CATEGORY_NAME);
    window.placement.fillWidth = true;
    window.placement.fillHeight = true;
    window.placement.margin = UiWindows::DefaultWindowMargin;
    // Only the title stretches in the header. The caption and both buttons have fixed widths, so a
    // wider or narrower window changes the title alone.
    window.root =
        form::Panel({form::Row({form::Label(LangManager::Translate(TITLE_LABEL)).Text({"title", "text", true}).FillWidth(),
                                form::Label("").Id("difficulty").Text({"body", "text", true}).Width(360.0f),
                                form::Button(LangManager::Translate(HELP_LABEL), "buttonBlue")
                                    .Id("help")
                                    .Size(HelpWidth, theme.SpacingOf("buttonHeight")),
                                form::IconButton(engine::IconKind::Close, "buttonRed").Id("close").Size(CloseSize, CloseSize)})
                         .Gap(gap)
                         .Align(engine::TextAnchor::MiddleLeft)
                         .FillWidth(),
                     form::Spacer().Id("list")})
            .Fill()
            .Pad(theme.SpacingOf("padding"))
            .Gap(gap);
    return window;
}

}  // namespace

Match3LvlListWindowController* Match3LvlListWindowController::Instance() {
    return SceneService<Match3LvlListWindowController>::Find();
}

// A scene without the window counts as not shown, so callers need no null check of their own.
bool Match3LvlListWindowController::IsShown() {
    Match3LvlListWindowController* window = Instance();
    return window && window->IsActive();
}

void Match3LvlListWindowController::Register(const engine::Theme& theme) {
    form::WindowDescriptions::Register(std::string(Name), &Describe);
    Match3Windows::RegisterLvlListTile(theme);
}

Match3LvlListWindowController* Match3LvlListWindowController::Build(const engine::Theme& theme,
                                                                    engine::GameObject& canvas) {
    // Name is the key the layout was registered under.
    form::Form* form = form::FormBuilder(theme).Build(Name, canvas);
    if (!form) return nullptr;
    // The component sits on the form's own object. Both click listeners below hold a plain
    // reference to it, so the buttons must not outlive that object.
    auto& window = form->GetGameObject().AddComponent<Match3LvlListWindowController>();
    window.listPlace = engine::Handle(&form->GetObject("list"));
    window.textDifficultyLevel = form->Get<engine::Text>("difficulty");
    form->Get<engine::UIButton>("close").OnClick().AddListener([&window] { window.CloseWindow(); });
    form->Get<engine::UIButton>("help").OnClick().AddListener([&window] { window.ShowHelp(); });
    form->Hide(true);
    return &window;
}

void Match3LvlListWindowController::Show() {
    try {
        const GameDataManager* gameData = GameDataManager::Instance();
        // Without game data or a player state the level counts as 0, so an unloaded save ends in
        // the message and not in the list.
        const std::int32_t lvl = gameData && gameData->playerState ? gameData->playerState->Lvl() : 0;
        // With START_LVL at 3, levels 0 to 2 get the message and level 3 is the first to open the
        // list.
        if (lvl < START_LVL) {
            if (MainEngineerMessageWindowController* message = MainEngineerMessageWindowController::Instance())
                message->ShowOnlyTextMessage(TextFormat::Format(LangManager::Translate("LBLM0034"), START_LVL), "",
                                             nullptr);
            return;
        }
        if (Match3LvlListWindowController* window = Instance()) window->ShowWindow(0);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("Match3LvlListWindowController.Show() error {0}", error.what()));
    }
}

// MakePanel has to run before BuildLvlList, which finds the panel through scrollV. The list is
// filled last, after the base class has opened the window.
void Match3LvlListWindowController::ShowWindow(int activeTabNum) {
    try {
        // loopCounter starts from zero while the caption counts from one: a loopCounter of 2 is
        // shown as 3.
        if (engine::Text* text = textDifficultyLevel.Get())
            text->SetText(TextFormat::Format(LangManager::Translate("LBLM0035"),
                                             Match3DataManager::Instance().loopCounter + 1));
        MakePanel();
        WindowController::ShowWindow(activeTabNum);
        BuildLvlList();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("Match3LvlListWindowController.ShowWindow() error {0}", error.what()));
    }
}

void Match3LvlListWindowController::MakePanel() {
    // A failed attempt leaves scrollV empty, so the next opening tries again; once a panel exists
    // it is reused.
    if (scrollV) return;
    if (WindowContentScrollVController* made =
            ListPanelHost::MakeVerticalPanel(listPlace.Get(), "Match3LvlListWindowController"))
        scrollV = engine::Handle(made);
}

void Match3LvlListWindowController::BuildLvlList() {
    try {
        if (!isContentListIniter) {
            Match3Manager* manager = Match3Manager::Instance();
            auto list = std::make_unique<WindowTileListScrollMatch3Lvl>();
            // The list reads its level data through this lookup. Without a manager it answers
            // nullptr for whichever level is asked.
            list->InitFromList(WindowTileListScrollMatch3Lvl::Lines([manager](std::int32_t lvl) {
                return manager ? manager->GetLvlInfo(lvl) : nullptr;
            }));
            windowTabContentScrollV.scrollItemList = std::move(list);
            windowTabContentScrollV.useShortList = true;
            windowTabContentScrollV.shortListLen = SHORT_LIST_LEN;
            windowTabContentScrollV.resetScrollPlaceWhenReinit = true;
            // Raised last, so an exception while the list is being made leaves it false and the
            // next opening starts over.
            isContentListIniter = true;
        }
        // The stars may have changed since the last opening.
        windowTabContentScrollV.needReinit = true;
        WindowContentScrollVController* panel = scrollV.Get();
        if (!panel) return;
        // The panel gets the address of a member, so this window has to live as long as the panel
        // uses it. The scroll position is set after Init because resetScrollPlaceWhenReinit asks
        // for a reset on the rebuild, which would undo a position set earlier.
        panel->Init(this, &windowTabContentScrollV);
        panel->SetScrollPosition(WindowTileListScrollMatch3Lvl::CurrentLine());
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("Match3LvlListWindowController.BuildLvlList() error {0}", error.what()));
    }
}

// Uses the same message window as the level check in Show; where the scene has none, the click has
// no effect.
void Match3LvlListWindowController::ShowHelp() {
    if (MainEngineerMessageWindowController* message = MainEngineerMessageWindowController::Instance())
        message->ShowOnlyTextMessage(LangManager::Translate("LBLM0028"), LangManager::Translate("LBLY0362"), nullptr);
}
