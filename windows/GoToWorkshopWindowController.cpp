/*
 * Lists the player's workshops in a scrolling panel and leads on to the window where another can
 * be bought. Register stores the form's description under Name, and Build asks for the form by
 * that same Name, wires its buttons and leaves it hidden. On each opening ShowWindow makes the
 * panel if it is still absent, fills it through ActivateTab and then hooks the scroll callback.
 * The panel has to exist before ActivateTab runs, because InitScrollList gives up without one. The
 * flags scrollListIsIniter and scrollIsInited are not cleared here, so the work they guard is done
 * once for each window object.
 */
#include "windows/GoToWorkshopWindowController.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <memory>

#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "engine/form/FormBuilder.h"
#include "engine/form/WindowDescriptions.h"
#include "story/StoryStateEduTrigger_NewWorkshop.h"
#include "story/StoryStateEduTrigger_WSChangeColor.h"
#include "ui/UiWindows.h"
#include "ui/content/ListPanelHost.h"
#include "ui/lists/WindowTileListScrollWorkshopList.h"
#include "windows/UIManager.h"
#include "windows/tiles/TileViews.h"

namespace {

namespace form = engine::form;

constexpr std::string_view TITLE_LABEL = "WORKSHOP_LIST_WINDOW_TITLE";
constexpr std::string_view BUY_LABEL = "WORKSHOP_LIST_BUY_BUTTON";

// Both captions are translated when the description is made, and showing the window does not
// translate them again here. The "buy" id must match the one Build uses to find the button.
form::WindowDescription Describe(const engine::Theme& theme) {
    return UiWindows::DescribeListWindow(theme, LangManager::Translate(TITLE_LABEL), "buy",
                                         LangManager::Translate(BUY_LABEL));
}

}  // namespace

GoToWorkshopWindowController* GoToWorkshopWindowController::Instance() {
    return SceneService<GoToWorkshopWindowController>::Find();
}

bool GoToWorkshopWindowController::IsShown() {
    GoToWorkshopWindowController* window = Instance();
    return window && window->IsActive();
}

void GoToWorkshopWindowController::Register() { form::WindowDescriptions::Register(std::string(Name), &Describe); }

// Returns null when no form could be built. The click listeners keep a plain reference to the
// component, so it must live as long as the form's buttons can be clicked.
GoToWorkshopWindowController* GoToWorkshopWindowController::Build(const engine::Theme& theme,
                                                                  engine::GameObject& canvas) {
    form::Form* form = form::FormBuilder(theme).Build(Name, canvas);
    if (!form) return nullptr;
    auto& window = form->GetGameObject().AddComponent<GoToWorkshopWindowController>();
    window.listPlace = engine::Handle(&form->GetObject("list"));
    window.buyWorkshopButton = form->Get<engine::UIButton>("buy");
    form->Get<engine::UIButton>("close").OnClick().AddListener([&window] { window.CloseWindow(); });
    window.buyWorkshopButton->OnClick().AddListener([&window] { window.BuyWorkshop(); });
    form->Hide(true);
    return &window;
}

// A closed window is left alone, since ActivateTab decides on the button again at the next
// opening.
void GoToWorkshopWindowController::InitBuyButton() {
    if (GoToWorkshopWindowController* window = Instance(); window && window->IsActive())
        window->InitBuyButtonInteractable();
}

void GoToWorkshopWindowController::MakePanel() {
    // Keeps a single panel however often the window opens. If making it fails, the handle stays
    // empty and the next opening tries again.
    if (scrollVController) return;
    if (WindowContentScrollVController* made = ListPanelHost::MakeVerticalPanel(listPlace.Get(), "GoToWorkshopWindowController"))
        scrollVController = engine::Handle(made);
}

void GoToWorkshopWindowController::ShowWindow(int activeTabNum) {
    try {
        MakePanel();
        WindowController::ShowWindow(activeTabNum);
        ActivateTab();
        // The callback goes through a handle and not a bare this, so a scroll that arrives after
        // the window is gone does nothing.
        ListPanelHost::FollowScroll(scrollVController.Get(), scrollRect, [handle = engine::Handle(this)] {
            if (GoToWorkshopWindowController* live = handle.Get()) live->OnScrollingStatusScroll();
        });
        // Reached only when the steps above did not throw, so the lesson does not start over a
        // window that failed to open.
        StoryStateEduTrigger::DoStart(StoryStateType::Of<StoryStateEduTrigger_WSChangeColor>(), true);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("GoToWorkshopWindowController.ShowWindow() error {0}", error.what()));
    }
}

void GoToWorkshopWindowController::InitEduView() {
    if (engine::UIButton* buy = buyWorkshopButton.Get())
        StoryStateEduTrigger_NewWorkshop::MarkBuyButton(&buy->GetGameObject());
}

void GoToWorkshopWindowController::InitScrollList() {
    try {
        // The list object is built once and then owned by windowTabContentScrollV. Later openings
        // reuse it and rely on needReinit to have its tiles made again.
        if (!scrollListIsIniter) {
            auto list = std::make_unique<WindowTileListScrollWorkshopList>();
            list->InitFromList(WindowTileListScrollWorkshopList::StateList());
            windowTabContentScrollV.scrollItemList = std::move(list);
            scrollListIsIniter = true;
        }
        // Refilled from the saved list on every opening, so a workshop bought meanwhile has its tile.
        windowTabContentScrollV.needReinit = true;
        WindowContentScrollVController* panel = scrollVController.Get();
        if (!panel) return;
        panel->Init(this, &windowTabContentScrollV);
        // Comes after Init because the position is a place in the list that Init has just been
        // given.
        panel->SetScrollPosition(GetCurrentScrollPosition());
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("GoToWorkshopWindowController.InitScrollList() error {0}", error.what()));
    }
}

void GoToWorkshopWindowController::InitBuyButtonInteractable() {
    const GameDataManager* gameData = GameDataManager::Instance();
    // Without game data the button is hidden. With 99 workshops it shows, and with 100 it does
    // not.
    TileViews::SetShown(buyWorkshopButton, gameData && BuyButtonShown(gameData->workshopList.size()));
}

int GoToWorkshopWindowController::GetCurrentScrollPosition() {
    const GameDataManager* gameData = GameDataManager::Instance();
    if (!gameData) return 0;
    const auto& list = gameData->workshopList;
    // Empty entries never match but still count as places. With ids 4, 7 and 9 and 7 as the
    // current one, the result is 1.
    const auto found = std::ranges::find_if(
        list, [&](const auto& workshop) { return workshop && workshop->workshopId == gameData->curWorkshopId; });
    return found == list.end() ? 0 : static_cast<int>(found - list.begin());
}

void GoToWorkshopWindowController::OnScrollingStatusScroll() {
    try {
        engine::ScrollRect* scroll = scrollRect.Get();
        WindowContentScrollVController* panel = scrollVController.Get();
        // A missing scroll or panel leaves the flag unset, so a later scroll event can still do
        // the positioning.
        if (scrollIsInited || !scroll || !panel) return;
        scroll->StopMovement();
        // Set before the list is moved, so a scroll event raised by that move returns at the check
        // above and does not start a second round.
        scrollIsInited = true;
        panel->SetScrollPosition(GetCurrentScrollPosition());
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("GoToWorkshopWindowController.OnScrollingStatusScroll() error {0}",
                                        error.what()));
    }
}

void GoToWorkshopWindowController::BuyWorkshop() {
    if (UIManager* hub = UIManager::Instance())
        hub->ShowDefaultWindow(static_cast<int>(UIManager::DefaultWindowType::BuyWorkshop));
}
