#pragma once
// The base of every window. It shows and hides the window through the view on its object and keeps the static
// window stack: every open window with a sort number, from which a shown window takes its canvas order (three times
// the number) and the shared overlay the order just below. While a window is open the main screen's buttons take no
// taps and the machines stop animating; the camera moves only when the top window allows it.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/object/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/ui/RectTransform.h"
#include "engine/view/UIView.h"
#include "engine/widgets/ScrollRect.h"
#include "ui/WindowStackChangedEventArgs.h"
#include "ui/WindowTab.h"

class WindowController : public engine::Behaviour {
public:
    enum class TabButtonsPos { Left = 0, Center = 1 };

    static constexpr std::string_view WINDOW_VIEW_CATEGORY_NAME = "Windows";
    static constexpr std::string_view IGNORE_DISABLING_BUTTONS_TAG = "IgnoreDisablingButtons";
    static constexpr int WINDOW_SORTING_FACTOR = 3;
    static constexpr int OVERLAY_SORTORDER_OFFSET = 1;
    static constexpr float LONG_SCREEN_BG_FIT_LEFT_RIGHT = 200.0f;
    static constexpr float LONG_SCREEN_BG_FIT_LEFT_RIGHT_2_1_FACTOR = 150.0f;
    static constexpr float LONG_SCREEN_2_1_FACTOR = 2.1f;

    using StackChanged = engine::Event<WindowController*, const WindowStackChangedEventArgs&>;

    float tabOffset = 0.0f;
    int CurrentTabNum = 0;
    bool showOverlay = true;
    bool back2CurrentWorkshop = false;
    TabButtonsPos tabButtonsPos = TabButtonsPos::Left;
    engine::Handle<engine::GameObject> tabButtonPrefab;
    std::vector<std::shared_ptr<WindowTab>> tabList;
    WindowTab* activeTab = nullptr;
    bool needFitWindow = false;
    bool isFited = false;
    bool isInited = false;
    std::string currentWorkshopId;
    bool camIsMoveble = false;
    std::vector<engine::Handle<engine::ScrollRect>> scrollRectChildrenList;
    bool instantCloseWindow = false;

    // In slot order.
    virtual void InitTabs();
    virtual void EnableSceneAnimations();
    virtual void DisableSceneAnimations();
    virtual void CloseWindow();
    virtual void ShowWindow(int activeTabNum);
    // A fixed canvas order for this window; 0 leaves it to the stack.
    virtual int OverrideSortingOrderValue() { return 0; }
    virtual void StartBase();
    void Start() override { StartBase(); }
    virtual bool IsFitWindow() { return false; }
    virtual void SetHeaderText(const std::string& headerStr) { (void)headerStr; }
    virtual bool IsActive();
    virtual void InitEduView() {}
    virtual bool AllowCloseTopWindow() { return true; }

    void ShowWindowBase() { ShowWindow(0); }
    void InstantCloseWindow();
    bool CloseIfActive();
    void ActiveTab(int tabNum);
    bool HasTab(int tabNum) const;
    void UIViewShow();
    void UIViewHide(bool instantAction);
    // Another window of the "Windows" kind is open and not hiding; told apart from this one by object name.
    bool IsWindowActive(bool onlyWithOverlay) const;
    bool CamIsMoveble() const;
    void EnableOtherButtonCanvas(bool enable);
    int CalcOverlaySortOrder() const;
    void ShowWindowOverlay(int sortOrder);
    void HideWindowOverlay();
    int OverlaySortingOffset();
    void FitWindow();
    float GetFitWindowOffset() const;
    void DisableScrollRectChildren();
    void EnableScrollRectChildren();

    engine::UIView* UIViewWindow();
    engine::Transform& goTransform() { return GetGameObject().GetTransform(); }
    engine::RectTransform* goRectTransform() { return GetComponent<engine::RectTransform>(); }

    static int WindowCounter();
    static int MaxWindowSortNum();
    static int CalcWindowSortingMax() { return CalcWindowSorting(MaxWindowSortNum()); }
    static int CalcWindowSorting(int sortNum) { return WINDOW_SORTING_FACTOR * sortNum; }
    static bool HasWindowAnimationShowHide();
    static void SetAnimationEnabled(bool value, bool forceSet);
    // The sort number of a window in the stack; 0 when it is not there.
    static int SortNumOf(const engine::GameObject& window);
    // The first window of the stack holding the largest sort number; the close-top-window action takes it.
    static WindowController* TopWindow();
    // A view's overlay flag: its window's showOverlay, true for a view that is not a window.
    static bool ViewShowsOverlay(const engine::UIView& view);
    static StackChanged& OnWindowStackChanged() { return onWindowStackChanged_; }
    // An empty stack and no listeners; ResetUiState calls it.
    static void ResetStatics();

private:
    void RaiseStackChanged(int sortNum, StackChangeEventType type);
    void LeaveStack();

    engine::Handle<engine::UIView> uiView_;
    bool uiViewLooked_ = false;

    // activeWindowDict in show order, so that the first of equal numbers is the one shown first.
    static inline std::vector<std::pair<engine::Handle<engine::GameObject>, int>> activeWindowDict_;
    static inline StackChanged onWindowStackChanged_;
};
