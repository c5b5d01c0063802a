/*
 * Opens, stacks and closes the UI windows and keeps the scene behind them in step. ShowWindow
 * prepares the tabs, shows the view, gives the window a number in the shared stack and moves the
 * dimming overlay; CloseWindow undoes this and asks what is still open before it frees the camera,
 * the buttons, the animations and the overlay. Two shared sources answer that: the stack
 * activeWindowDict_, which drives the animations, and the list of all views, which drives the
 * camera, the buttons and the overlay. Listeners hear of both events through
 * onWindowStackChanged_.
 */
#include "ui/WindowController.h"

#include <algorithm>
#include <climits>
#include <exception>

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/utils/DebugQuor.h"
#include "economy/OrderSelectMode.h"
#include "engine/object/Prefabs.h"
#include "engine/ui/Canvas.h"
#include "engine/widgets/Button.h"
#include "factory/IsoObject.h"
#include "factory/WorkshopState.h"
#include "story/NotifCenterWindowController.h"
#include "online/review/FeedbackController.h"
#include "story/StoryStateEduTrigger_Rating.h"
#include "story/StoryStateEduTrigger_Statistic.h"
#include "ui/TabButtonIniter.h"
#include "ui/WindowBottomDialogController.h"
#include "windows/UIManager.h"

namespace {

// Width / height above which the touch camera counts the screen as long.
constexpr float LongScreenFactor = 1.9f;

// A view still playing its hide animation counts as closed, so a window on its way out doesn't
// hold back the buttons or the overlay.
bool IsOpenView(const engine::UIView& view) {
    return view.IsActiveAndEnabled() && view.Visibility() != engine::UIView::VisibilityState::Hiding;
}

bool IsBottomDialogOpen() {
    WindowBottomDialogController* bottom = WindowBottomDialogController::Instance();
    if (!bottom || !bottom->GetGameObject().ActiveInHierarchy()) return false;
    // Without a view there is no hide state to ask about, so being active in the hierarchy is
    // enough to count as open.
    const engine::UIView* view = bottom->UIViewWindow();
    return !view || view->Visibility() != engine::UIView::VisibilityState::Hiding;
}

// A window shown over one workshop and closed over another goes back to the first.
void ReturnToWorkshop(const std::string& currentWorkshopId) {
    // An exception is logged and goes no further, because CloseWindow still has to leave the stack
    // and hide the overlay after this call.
    try {
        const auto& shown = Singleton::Instance().workshopState;
        // Nothing to do when no workshop was recorded at opening or when that workshop is already
        // the one shown.
        if (currentWorkshopId.empty() || (shown && shown->workshopId == currentWorkshopId)) return;
        if (GameManager* manager = GameManager::Instance()) manager->GoToWorkshop(currentWorkshopId, false, false);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowController.CloseWindow() | {0}", error.what()));
    }
}

}  // namespace

// Makes one button per entry of tabList and places them in a row. StartBase empties the list just
// before calling this, so the tabs have to be added before this body runs; with fewer than two
// there is nothing to switch between and no buttons are made.
void WindowController::InitTabs() {
    const engine::GameObject* prefab = tabButtonPrefab.Get();
    if (!prefab) {
        if (const UIManager* hub = UIManager::Instance()) prefab = hub->prefabWindowTabButton.Get();
    }
    GameManager* manager = GameManager::Instance();
    if (!prefab || !manager || tabList.size() < 2) return;
    const auto count = static_cast<float>(tabList.size());
    const float storedX = prefab->GetTransform().LocalPosition().x;
    for (std::size_t i = 0; i < tabList.size(); ++i) {
        WindowTab& tab = *tabList[i];
        engine::GameObject* button = manager->InstantiateUIObject(*prefab);
        if (!button) continue;
        tab.tabButton = button;
        button->SetParent(&GetGameObject(), false);
        const engine::Vector3 p = button->GetTransform().LocalPosition();
        const engine::Vector3 o = tab.TabButtonOffset();
        const engine::RectTransform* rect = button->GetComponent<engine::RectTransform>();
        const float w = rect ? rect->Rect().width : 0.0f;
        const auto index = static_cast<float>(i);
        // The prefab's own x serves as the gap between buttons. With width 100, prefab x 10, a
        // start at 10 and no offsets, three buttons land at 10, 120 and 230.
        float x = p.x + o.x + index * w + index * storedX;
        // Shifts the row left by half the span between the first and last button: three buttons of
        // width 100 move by 100, so with no gaps they stand at -100, 0 and 100 around the start.
        if (tabButtonsPos == TabButtonsPos::Center) x -= (count - 1.0f) * w / 2.0f;
        x += tabOffset * index;
        button->GetTransform().SetLocalPosition({x, p.y + o.y, p.z + o.z});
        if (auto* click = button->GetComponent<engine::Button>()) {
            const int tabNum = static_cast<int>(i);
            click->OnClick().AddListener([this, tabNum] { ActiveTab(tabNum); });
        }
        if (TabButtonIniter* drawer = tab.ButtonIniter()) {
            drawer->InitFromWindowTab(tab);
            drawer->Init(tab.IconSprite, tab.IconSize, tab.tabId);
        }
    }
}

void WindowController::EnableSceneAnimations() {
    // Machines move again only when the stack is empty, so closing one of two stacked windows
    // leaves them still.
    if (WindowCounter() == 0) SetAnimationEnabled(true, false);
}

void WindowController::DisableSceneAnimations() { SetAnimationEnabled(false, false); }

void WindowController::ShowWindow(int activeTabNum) {
    // Opened from the centre, an open window comes back on top of it.
    if (NotifCenterWindowController::IsWindowActive() && IsActive()) CloseWindow();
    // The tabs must exist before ActiveTab, which ignores a number that tabList doesn't hold.
    StartBase();
    ActiveTab(activeTabNum);
    UIViewShow();
    FitWindow();
    Singleton::Instance().camIsMoveble = camIsMoveble;
    EnableOtherButtonCanvas(false);
    // Remembered so that CloseWindow can go back to this workshop when back2CurrentWorkshop is
    // set.
    if (const auto& shown = Singleton::Instance().workshopState) currentWorkshopId = shown->workshopId;
    // Number 0 means the window is not in the stack. A new one goes above the largest: with 1 and
    // 3 present it gets 4. A window already there keeps its number.
    if (SortNumOf(GetGameObject()) == 0) activeWindowDict_.emplace_back(GetGameObject(), MaxWindowSortNum() + 1);
    if (engine::UIView* view = UIViewWindow()) {
        // A non-zero fixed order wins over the calculated one.
        const int fixed = OverrideSortingOrderValue();
        const int order = fixed != 0 ? fixed : CalcWindowSortingMax();
        view->GetCanvas().SetOverrideSorting(true);
        view->GetCanvas().SetSortingOrder(order);
        ShowWindowOverlay(order - OVERLAY_SORTORDER_OFFSET);
        RaiseStackChanged(order, StackChangeEventType::Show);
    }
    DisableSceneAnimations();
    InitEduView();
}

void WindowController::CloseWindow() {
    // The instant flag is passed by value, so UIViewHide can reset it and still use it for this
    // one close.
    UIViewHide(instantCloseWindow);
    Singleton::Instance().camIsMoveble = CamIsMoveble();
    EnableOtherButtonCanvas(true);
    if (back2CurrentWorkshop) ReturnToWorkshop(currentWorkshopId);
    // Must come before EnableSceneAnimations, which counts the stack; with this window still in it
    // the machines would stay stopped.
    LeaveStack();
    EnableSceneAnimations();
    HideWindowOverlay();
    RaiseStackChanged(CalcWindowSortingMax(), StackChangeEventType::Close);
    // Once the last window other than the bottom dialog closes, the statistics and then the rating lessons may start.
    if (WindowCounter() == 0 && !dynamic_cast<WindowBottomDialogController*>(this) &&
        StoryStateEduTrigger::IsEduTriggerActive()) {
        StoryStateEduTrigger::DoStart(StoryStateType::Of<StoryStateEduTrigger_Statistic>(), true);
        StoryStateEduTrigger::DoStart(StoryStateType::Of<StoryStateEduTrigger_Rating>(), true);
    }
    FeedbackController::ShowDialogStatic();
}

// Runs the tab setup once per window; later openings reuse the same tabs.
void WindowController::StartBase() {
    if (isInited) return;
    tabList.clear();
    InitTabs();
    isInited = true;
}

// Showing counts as active at once, while Visible also needs the object active in the hierarchy. A
// hiding window is not active, so CloseIfActive won't close it a second time.
bool WindowController::IsActive() {
    const engine::UIView* view = UIViewWindow();
    if (!view) return GetGameObject().ActiveInHierarchy();
    const auto state = view->Visibility();
    return state == engine::UIView::VisibilityState::Showing ||
           (state == engine::UIView::VisibilityState::Visible && GetGameObject().ActiveInHierarchy());
}

void WindowController::InstantCloseWindow() {
    // Set as a member because CloseWindow takes no argument; UIViewHide clears it, so the next
    // close is animated again.
    instantCloseWindow = true;
    CloseWindow();
}

bool WindowController::CloseIfActive() {
    if (!IsActive()) return false;
    CloseWindow();
    return true;
}

void WindowController::ActiveTab(int tabNum) {
    // An unknown number leaves the current tab as it is.
    if (!HasTab(tabNum)) return;
    if (activeTab) activeTab->Deactivate();
    CurrentTabNum = tabNum;
    activeTab = tabList[static_cast<std::size_t>(tabNum)].get();
    activeTab->Activate();
}

bool WindowController::HasTab(int tabNum) const {
    return tabNum >= 0 && static_cast<std::size_t>(tabNum) < tabList.size();
}

void WindowController::UIViewShow() {
    if (engine::UIView* view = UIViewWindow()) view->Show();
}

void WindowController::UIViewHide(bool instantAction) {
    instantCloseWindow = false;
    if (engine::UIView* view = UIViewWindow()) view->Hide(instantAction);
}

// Asks about the other windows: its own view is left out by object name, so the answer is the same
// before and after this window hides. With onlyWithOverlay, windows that dim nothing are skipped.
bool WindowController::IsWindowActive(bool onlyWithOverlay) const {
    const std::string& own = GetGameObject().Name();
    return std::ranges::any_of(engine::UIView::AllViews(), [&](const engine::UIView* view) {
        return view->GetGameObject().Name() != own && view->Category() == WINDOW_VIEW_CATEGORY_NAME &&
               IsOpenView(*view) && (!onlyWithOverlay || ViewShowsOverlay(*view));
    });
}

bool WindowController::CamIsMoveble() const {
    // The machine selection for a new order keeps the camera free.
    return OrderSelectMode::Instance().IsRunned() || !IsWindowActive(false);
}

void WindowController::EnableOtherButtonCanvas(bool enable) {
    // Disabling goes through unconditionally, but the buttons come back only when neither the
    // bottom strip nor another window with an overlay is open.
    if (enable && (IsBottomDialogOpen() || IsWindowActive(true))) return;
    const UIManager* hub = UIManager::Instance();
    engine::GameObject* panel = hub ? hub->mainButtonsPanel.Get() : nullptr;
    if (!panel) return;
    for (engine::Button* button : panel->GetComponentsInChildren<engine::Button>(true)) {
        if (!button->GetGameObject().CompareTag(IGNORE_DISABLING_BUTTONS_TAG)) button->SetInteractable(enable);
    }
}

// Gives the order the overlay needs to lie under the highest other open window, or INT_MIN when
// there is none.
int WindowController::CalcOverlaySortOrder() const {
    const std::string& own = GetGameObject().Name();
    int order = INT_MIN;
    for (const engine::UIView* view : engine::UIView::AllViews()) {
        if (view->GetGameObject().Name() == own || view->Category() != WINDOW_VIEW_CATEGORY_NAME ||
            !IsOpenView(*view))
            continue;
        order = std::max(order, view->GetCanvas().SortingOrder() - OVERLAY_SORTORDER_OFFSET);
    }
    return order;
}

void WindowController::ShowWindowOverlay(int sortOrder) {
    const UIManager* hub = UIManager::Instance();
    engine::UIView* overlay = hub ? hub->uiViewOverlay.Get() : nullptr;
    if (!overlay) return;
    if (showOverlay && (!overlay->IsActiveAndEnabled() ||
                        overlay->Visibility() == engine::UIView::VisibilityState::Hiding))
        overlay->Show();
    engine::Canvas& canvas = overlay->GetCanvas();
    canvas.SetOverrideSorting(true);
    // Only ever raises the overlay, so a window opened with a lower order can't pull it down;
    // HideWindowOverlay sets it anew on closing.
    if (canvas.SortingOrder() < sortOrder) canvas.SetSortingOrder(sortOrder);
}

void WindowController::HideWindowOverlay() {
    const UIManager* hub = UIManager::Instance();
    engine::UIView* overlay = hub ? hub->uiViewOverlay.Get() : nullptr;
    if (!overlay) return;
    // The overlay stays while another open window needs it.
    if (overlay->IsActiveAndEnabled() && !IsWindowActive(true)) overlay->Hide();
    // Asked again because Hide may have switched the overlay off; if it is still on, it moves to
    // its place under the remaining windows.
    if (overlay->IsActiveAndEnabled()) overlay->GetCanvas().SetSortingOrder(CalcOverlaySortOrder());
}

int WindowController::OverlaySortingOffset() {
    const engine::UIView* view = UIViewWindow();
    return (view ? view->GetCanvas().SortingOrder() : 0) - OVERLAY_SORTORDER_OFFSET;
}

// Insets the window from both sides on long screens, once. When the conditions don't hold, isFited
// stays false and the next opening checks again.
void WindowController::FitWindow() {
    if (isFited) return;
    engine::RectTransform* rect = goRectTransform();
    if (!rect || UIManager::CalcHeightWidthFactor() <= LongScreenFactor || !(needFitWindow || IsFitWindow()))
        return;
    const float x = GetFitWindowOffset();
    // Equal insets left and right, with the vertical offsets kept: an offset of 80 gives a minimum
    // x of 80 and a maximum x of -80.
    rect->SetOffsetMin({x, rect->OffsetMin().y});
    rect->SetOffsetMax({-x, rect->OffsetMax().y});
    isFited = true;
}

float WindowController::GetFitWindowOffset() const {
    return UIManager::CalcHeightWidthFactor() > LONG_SCREEN_2_1_FACTOR ? LONG_SCREEN_BG_FIT_LEFT_RIGHT
                                                                       : LONG_SCREEN_BG_FIT_LEFT_RIGHT_2_1_FACTOR;
}

void WindowController::DisableScrollRectChildren() {
    for (engine::ScrollRect* scroll : GetComponentsInChildren<engine::ScrollRect>(true)) {
        scroll->SetEnabled(false);
        scrollRectChildrenList.emplace_back(scroll);
    }
}

void WindowController::EnableScrollRectChildren() {
    for (const auto& scroll : scrollRectChildrenList) {
        // The handle gives null for a scroll that has gone since it was disabled.
        if (engine::ScrollRect* live = scroll.Get()) live->SetEnabled(true);
    }
}

engine::UIView* WindowController::UIViewWindow() {
    // The flag records that the search was made, even if it found nothing, so a window without a
    // view doesn't search on every call.
    if (!uiViewLooked_) {
        uiView_ = GetComponent<engine::UIView>();
        uiViewLooked_ = true;
    }
    return uiView_.Get();
}

int WindowController::WindowCounter() {
    // Entries whose object is gone are dropped first; otherwise a window destroyed without closing
    // would keep the count above zero.
    std::erase_if(activeWindowDict_, [](const auto& entry) { return !entry.first; });
    return static_cast<int>(activeWindowDict_.size());
}

int WindowController::MaxWindowSortNum() {
    int largest = 0;
    for (const auto& [window, sortNum] : activeWindowDict_) {
        if (window) largest = std::max(largest, sortNum);
    }
    return largest;
}

bool WindowController::HasWindowAnimationShowHide() {
    return std::ranges::any_of(engine::UIView::AllViews(), [](const engine::UIView* view) {
        const auto state = view->Visibility();
        return view->Category() == WINDOW_VIEW_CATEGORY_NAME &&
               (state == engine::UIView::VisibilityState::Showing ||
                state == engine::UIView::VisibilityState::Hiding);
    });
}

void WindowController::SetAnimationEnabled(bool value, bool forceSet) {
    Singleton& singleton = Singleton::Instance();
    // Skips the walk over the machines when nothing changes; forceSet applies the value to them
    // regardless.
    if (!forceSet && singleton.animationEnabled == value) return;
    // Stored before the workshop check, so the setting is kept even when no workshop is loaded.
    singleton.animationEnabled = value;
    if (!singleton.workshopState) return;
    for (const auto& machine : singleton.workshopState->machinesInsideList) {
        // Caught per machine, so one that throws doesn't keep the rest from being switched.
        try {
            if (auto* view = machine ? machine->GetController<IsoObject>(false) : nullptr)
                view->SetAnimathinEnabled(value);
        } catch (const std::exception& error) {
            DebugQuor::LogError(fmt::format("WindowController.StopAllAnimations() {0}", error.what()));
        }
    }
}

int WindowController::SortNumOf(const engine::GameObject& window) {
    for (const auto& [kept, sortNum] : activeWindowDict_) {
        if (kept.Get() == &window) return sortNum;
    }
    return 0;
}

// Null when the stack is empty or the top object has no WindowController.
WindowController* WindowController::TopWindow() {
    const int top = MaxWindowSortNum();
    for (const auto& [window, sortNum] : activeWindowDict_) {
        if (window && sortNum == top) return window->GetComponent<WindowController>();
    }
    return nullptr;
}

bool WindowController::ViewShowsOverlay(const engine::UIView& view) {
    const auto* window = view.GetGameObject().GetComponent<WindowController>();
    // A window view without a controller counts as one that needs the overlay.
    return !window || window->showOverlay;
}

// Empties the state shared by all windows: the stack and the listeners of its changes.
void WindowController::ResetStatics() {
    activeWindowDict_.clear();
    onWindowStackChanged_.Clear();
}

void WindowController::RaiseStackChanged(int sortNum, StackChangeEventType type) {
    onWindowStackChanged_.Raise(this, WindowStackChangedEventArgs::Construct(sortNum, type));
}

// Removes this window and, along the way, entries whose object no longer exists.
void WindowController::LeaveStack() {
    std::erase_if(activeWindowDict_, [this](const auto& entry) {
        return entry.first.Get() == &GetGameObject() || !entry.first;
    });
}
