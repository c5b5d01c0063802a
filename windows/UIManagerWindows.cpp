// The default windows by type, closing windows (the back key among them), and the purchase confirmation.
#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <string_view>
#include <utility>
#include <vector>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/lang/DurationExtensions.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/utils/CoreUtils.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/TextFormat.h"
#include "engine/object/ObjectFind.h"
#include "engine/ui/EventSystem.h"
#include "factory/ItemDescription.h"
#include "factory/SceneObjectState.h"
#include "story/StoryStateEduTrigger_FreeCoins.h"
#include "ui/InfoActionDialogController.h"
#include "ui/WindowBottomDialogController.h"
#include "ui/WindowTabContent.h"
#include "ui/WindowTileIniter.h"
#include "ui/content/WindowContentScrollVController.h"
#include "windows/GoToWorkshopWindowController.h"
#include "windows/UIManager.h"
#include "windows/machine/WindowMachineStateController.h"
#include "windows/store/DonateWindowController.h"

namespace {

// The comparison is strict, so the first level that passes is PLAYER_TASK_MIN_LVL + 1. Without
// game data or a player state the tasks count as closed.
bool PlayerTasksOpen() {
    const GameDataManager* gameData = GameDataManager::Instance();
    return gameData && gameData->playerState && gameData->playerState->Lvl() > UIManager::PLAYER_TASK_MIN_LVL;
}

}  // namespace

// The workshop list has its own controller and is not among the handles the two-argument overload
// picks from, so it has to be caught here. Other types go on to that overload with tab 0.
void UIManager::ShowDefaultWindow(int type) {
    if (type == static_cast<int>(DefaultWindowType::WorkshopGoToList)) {
        if (GoToWorkshopWindowController* list = GoToWorkshopWindowController::Instance())
            list->ShowGoToWorkshopWindow();
        return;
    }
    ShowDefaultWindow(type, 0);
}

// The type arrives as a plain int. A number that matches no case leaves the pointer null, and the
// call ends without opening anything.
void UIManager::ShowDefaultWindow(int type, int activeTab) {
    try {
        // Points at the member handle itself, which separates two cases later: a null pointer
        // means the type has no window here, an empty handle means the window is not there.
        engine::Handle<WindowDefaultController>* window = nullptr;
        switch (static_cast<DefaultWindowType>(type)) {
            case DefaultWindowType::Shop: window = &windowControllerMachineShop; break;
            case DefaultWindowType::EmployeeShop: window = &windowControllerEmplShop; break;
            case DefaultWindowType::Store: window = &windowControllerStore; break;
            case DefaultWindowType::OrderList: window = &windowControllerProduct; break;
            case DefaultWindowType::EmplList: window = &windowControllerEmplList; break;
            case DefaultWindowType::PlayersTarget: window = &windowControllerStats; break;
            case DefaultWindowType::MachineList: window = &windowControllerMachineList; break;
            case DefaultWindowType::Ratings: window = &windowControllerRating; break;
            case DefaultWindowType::BuyWorkshop: window = &windowControllerBuyWorkshop; break;
            case DefaultWindowType::NorifCenter: window = &windowControllerNotifCenter; break;
            case DefaultWindowType::PlayerTask:
                if (!PlayerTasksOpen()) {
                    // The message names the first level that opens the tasks, hence the plus one:
                    // with a constant of 4, level 4 is still refused and the text says 5. Keep it
                    // in step with the comparison in PlayerTasksOpen().
                    if (InfoActionDialogController* dialog = InfoActionDialogController::Instance())
                        dialog->ShowMessage(TextFormat::Format(LangManager::Translate(PLAYER_TASK_LEVEL_LABEL),
                                                               PLAYER_TASK_MIN_LVL + 1));
                    return;
                }
                window = &windowControllerPlayerTask;
                break;
            // Neither type has a handle to open here. The workshop list is served by the
            // one-argument overload, so asking for it with a tab does nothing.
            case DefaultWindowType::Research:
            case DefaultWindowType::WorkshopGoToList:
                break;
        }
        // The pointer has to be tested before it is dereferenced to test the handle.
        if (!window || !*window) return;
        (*window)->ShowDefaultWindow(static_cast<DefaultWindowType>(type), activeTab);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("UIManager.ShowDefaultWindow() | {0}", error.what()));
    }
}

void UIManager::ShowRecruitEmplWindow() { ShowDefaultWindow(static_cast<int>(DefaultWindowType::EmployeeShop), 0); }

// With validateInternet false the connection is not looked at, and the donate window is opened in
// any case.
void UIManager::ShowBuyPlayMoneyWindow(bool validateInternet) {
    try {
        if (validateInternet && !Zorv::Core::CoreUtils::HasInternet()) {
            DonateWindowController::ShowInternetErrorMessage();
            // The donate window does not open on this path, so the free coins story step is
            // finished here, after the error message.
            StoryStateEduTrigger::DoFinish(StoryStateType::Of<StoryStateEduTrigger_FreeCoins>(), true, false);
            return;
        }
        DonateWindowController::ShowDonateWindow();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("UIManager.ShowBuyPlayMoneyWindow() | {0}", error.what()));
    }
}

// Destroys the windows and then forgets them, unlike the two methods below, which only drop the
// entries.
void UIManager::ClearWindowList() {
    try {
        GameManager* manager = GameManager::Instance();
        for (auto& [type, window] : defaultWindowDictionary) {
            // An entry can outlive its window; an empty handle has nothing to destroy.
            if (!window) continue;
            // The static call covers the case where no GameManager exists, so the windows are
            // destroyed either way.
            if (manager)
                manager->DestroyGOUI(window.Get());
            else
                GameManager::DoDestroy(window.Get());
        }
        // Cleared after the loop, since erasing entries while iterating would invalidate the
        // iterator in use.
        defaultWindowDictionary.clear();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("UIManager.ClearWindowList() | {0}", error.what()));
    }
}

// Makes no destroy call: the dictionary is replaced by an empty one. Use ClearWindowList() when
// the windows themselves have to go.
void UIManager::ClearGOWindowList() { defaultWindowDictionary = {}; }

// Has the same effect on the dictionary as ClearGOWindowList(), again without a destroy call.
void UIManager::ClearCashedWindowList() { defaultWindowDictionary.clear(); }

// The machine window is closed before the list is opened, so the list does not come up with it
// still open. The two lookups are independent: a missing machine window does not stop the list.
void UIManager::ShowMachineListWindow() {
    if (WindowMachineStateController* machine = WindowMachineStateController::Instance()) machine->CloseIfActive();
    if (UIManager* hub = Instance()) hub->ShowDefaultWindow(static_cast<int>(DefaultWindowType::MachineList), 0);
}

// Follows the same order as ShowMachineListWindow(): the machine window goes first, then the list
// opens on tab 0.
void UIManager::ShowEmplListWindow() {
    if (WindowMachineStateController* machine = WindowMachineStateController::Instance()) machine->CloseIfActive();
    if (UIManager* hub = Instance()) hub->ShowDefaultWindow(static_cast<int>(DefaultWindowType::EmplList), 0);
}

// Handles one back press and closes at most one window itself. If the top window does not allow
// closing, the press ends there and the windows beneath are not tried.
void UIManager::CloseTopWindow() {
    try {
        if (WindowController::WindowCounter() == 0) return;
        WindowController* top = WindowController::TopWindow();
        if (top && top->AllowCloseTopWindow()) top->CloseWindow();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("UIManager.CloseTopWindow() | {0}", error.what()));
    }
}

// Pairs with OnDisable(): the back key reaches CloseTopWindow() only between the two calls.
void UIManager::OnEnable() { engine::EventSystem::Current().BackPressed().Subscribe<&UIManager::CloseTopWindow>(*this); }

// Has to name the same method and object as the subscription, or the back key would go on calling
// a disabled hub.
void UIManager::OnDisable() {
    engine::EventSystem::Current().BackPressed().Unsubscribe<&UIManager::CloseTopWindow>(*this);
}

// Closes the windows that are open, sparing those of windowType when keepWindowType is set;
// otherwise windowType is ignored. With cancelActions the bottom dialog is cancelled and the info
// dialog closed before the windows are collected.
void UIManager::CloseAllWindows(bool keepWindowType, DefaultWindowType windowType, bool cancelActions) {
    try {
        if (cancelActions) {
            if (WindowBottomDialogController* bottom = WindowBottomDialogController::Instance()) bottom->DoCancel();
            if (InfoActionDialogController* dialog = InfoActionDialogController::Instance()) dialog->CloseIfActive();
        }
        // Held by handle: a window may take another down as it closes.
        std::vector<engine::Handle<WindowController>> windows;
        for (WindowController* window : engine::FindObjectsOfType<WindowController>(true)) windows.emplace_back(window);
        for (const engine::Handle<WindowController>& handle : windows) {
            // Read anew on each turn, because a window closed earlier in the loop may have
            // destroyed this one; the handle then gives null.
            WindowController* window = handle.Get();
            // A window whose object is inactive is closed already; one that is hiding is closing.
            if (!window || !window->GetGameObject().ActiveInHierarchy()) continue;
            const engine::UIView* view = window->UIViewWindow();
            // Only a view that is hiding is passed over. A window without a view goes on to be
            // closed.
            if (view && view->Visibility() == engine::UIView::VisibilityState::Hiding) continue;
            if (keepWindowType) {
                // The cast gives null for windows that are not default windows, so these close
                // even when a type is kept. Keeping EmplList spares that list but closes an open
                // machine list.
                const auto* listWindow = dynamic_cast<const WindowDefaultController*>(window);
                if (listWindow && listWindow->WindowType() == windowType) continue;
            }
            window->CloseWindow();
        }
        // When a type is kept, buttons and colliders stay as they are, even if no window of that
        // type was open. Only a full close switches them back on.
        if (keepWindowType) return;
        SetActiveAllButtons(true);
        SetActiveAllColliders(true);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("UIManager.CloseAllWindows() | {0}", error.what()));
    }
}

// Takes a state's tile out of the lists that show it. An empty tabName means lists on any tab, but
// a list without a tab is skipped in both cases.
void UIManager::HideUITileByState(const SceneObjectState& state, std::string_view tabName) {
    try {
        for (WindowContentScrollVController* list : engine::FindObjectsOfType<WindowContentScrollVController>()) {
            const WindowTabContent* tab = list->WindowTabContent();
            if (!tab || (!tabName.empty() && tab->tabName != tabName)) continue;
            // A list that never showed the state has nothing to take out.
            if (std::ranges::none_of(list->uiTileList, [&state](const UITileGameObject& tile) {
                    const WindowTileIniter* filler = tile.windowTileIniter.Get();
                    return filler && filler->sceneObjectState.get() == &state;
                }))
                continue;
            list->HideStateTile(&state);
            // Runs after the removal, so the colours are set for the tiles that remain, and only
            // in lists marked for tile colours.
            if (list->initTileColor) list->ReinitTileColors();
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("UIManager.HideUITileByState() {0}", error.what()));
    }
}

// Fills in the standard translated action name; the other overload takes its own wording.
void UIManager::DoBuyRequest(std::function<void()> action, const ItemDescription& item, Currency currency) {
    DoBuyRequest(std::move(action), item, currency, LangManager::Translate(BUY_REQUEST_ACTION_LABEL));
}

// Only asks: the purchase is whatever action does, and it is handed to the dialog's yes button.
// Without a dialog the method returns and action is dropped without being run.
void UIManager::DoBuyRequest(std::function<void()> action, const ItemDescription& item, Currency currency,
                             const std::string& actionName) {
    try {
        InfoActionDialogController* dialog = InfoActionDialogController::Instance();
        if (!dialog) return;
        // Translated first: the languages load with it, and the price's separator follows them.
        const std::string pattern = LangManager::Translate(BUY_REQUEST_MESSAGE_LABEL);
        const std::string price = Singleton::Double2StrInt(item.PriceValue(currency), true);
        InfoActionDialogController::Request request;
        // The order of the arguments is a contract with the translated pattern: action name, item
        // name, price, currency. Changing it means changing the pattern in every language.
        request.message =
            TextFormat::Format(pattern, actionName, item.Name(), price, DurationExtensions::ToDescription(currency));
        request.leftButtonTxt = LangManager::Translate(YES_LABEL);
        request.rightButtonTxt = LangManager::Translate(NO_LABEL);
        // The callback is moved out of the parameter, so action must not be used after this line.
        // Item is read only while the texts are built; the request keeps no reference to it.
        request.leftButtonAction = std::move(action);
        request.title = LangManager::Translate(BUY_REQUEST_TITLE_LABEL);
        dialog->ShowDialog(std::move(request));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("UIManager.DoBuyRequest() | {0}", error.what()));
    }
}
