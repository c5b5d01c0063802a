/*
 * Ties a view to one story state and runs or stops it as windows come and go. A status change
 * leads through UpdateView to InitView, which derived marks extend and which removes the view once
 * NeedDestroy says so. A window-stack change leads through InitViewByUISortNum to StartView or
 * StopView. Both paths start in Start and end in Unbind, and removed_ closes them between
 * RemoveSelf and the actual destruction.
 */
#include "story/StoryStateView.h"

#include <typeindex>

#include "core/GameManager.h"
#include "core/save/GameDataManager.h"
#include "engine/object/Destruction.h"
#include "story/ViewEduShadowController.h"
#include "ui/WindowDefaultController.h"

// Rebinding drops the old subscription first, so one view never follows two states. The state is
// held weakly, so a view does not keep it alive; the callback captures this, which is why Unbind
// must run before the view is gone.
void StoryStateView::InitFromStoryState(StoryState& storyState) {
    if (StoryState* bound = StoryStatePtr()) bound->OnChangeStatus.Unsubscribe(statusToken_);
    storyState_ = storyState.weak_from_this();
    statusToken_ = storyState.OnChangeStatus.Subscribe([this] { UpdateView(); });
}

void StoryStateView::UpdateView() {
    const StoryState* state = StoryStatePtr();
    if (!removed_ && state && state->Status() != statusView) InitView();
}

int StoryStateView::SortNumUI() const {
    const engine::Canvas* canvas = parentCanvas.Get();
    return canvas ? canvas->SortingOrder() : 0;
}

void StoryStateView::Start() {
    stackToken_ = WindowController::OnWindowStackChanged().Subscribe(
        [this](WindowController* sender, const WindowStackChangedEventArgs& args) {
            OnWindowStackChanged(sender, args);
        });
    subscribedToStack_ = true;
    // The parents come first because SortNumUI reads parentCanvas. InitView has just run when the
    // sorting number is applied, hence the true that skips a second run.
    InitParentComponents();
    InitView();
    InitViewByUISortNum(WindowController::CalcWindowSortingMax(), true);
}

void StoryStateView::InitView() {
    const StoryState* state = StoryStatePtr();
    if (!state) return;
    statusView = state->Status();
    if (NeedDestroy()) RemoveSelf();
}

bool StoryStateView::NeedDestroy() {
    const StoryState* state = StoryStatePtr();
    return state && state->Status() == StoryState::WFStatus::Done;
}

void StoryStateView::OnWindowStackChanged(WindowController* /*sender*/, const WindowStackChangedEventArgs& args) {
    if (!removed_) InitViewByUISortNum(args.SortNum, false);
}

void StoryStateView::InitViewByUISortNum(int sortNum, bool skipInitView) {
    // Example: a view on a canvas of order 10 starts when the top is 10, stops when a window of
    // order 20 opens, and starts again at 10. The initial -1 lets the first real number through.
    if (sortNum != windowStackSortNum) {
        if (sortNum == SortNumUI())
            StartView(skipInitView);
        else if (SkipViewWindowStackSortingStop(sortNum))
            StartView(false);
        else
            StopView();
        windowStackSortNum = sortNum;
    }
    // Checked even when the number is unchanged. A view stopped here starts again only when a
    // different number arrives.
    StopViewByMEMessageQueue();
}

void StoryStateView::StopViewByMEMessageQueue() {
    const GameDataManager* gameData = GameDataManager::Instance();
    if (gameData && gameData->storyStateMessageQueue.Count() > 0) StopView();
}

bool StoryStateView::SkipViewWindowStackSortingStop(int /*windowStackSortNum*/) { return false; }

void StoryStateView::StartView(bool skipInitView) {
    // Cleared before InitView, because derived marks test it there to decide whether to show.
    isViewStopped = false;
    if (!skipInitView) InitView();
    LockScroll();
}

void StoryStateView::StopView() {
    isViewStopped = true;
    isScrollRectLocked = false;
}

void StoryStateView::InitParentComponents() {
    engine::Canvas* canvas = GetComponentInParent<engine::Canvas>(true);
    windowController = GetComponentInParent<WindowController>(true);
    parentUIView = GetComponentInParent<engine::UIView>(true);
    // A canvas outside any window is ignored, which makes SortNumUI answer 0.
    parentCanvas = canvas && windowController ? canvas : nullptr;
    scrollRect = GetComponentInParent<engine::ScrollRect>(true);
}

bool StoryStateView::NeedLockScroll() const {
    StoryState* state = StoryStatePtr();
    WindowController* window = windowController.Get();
    if (!scrollRect || !state || !window) return false;
    bool listed = false;
    const std::type_index windowType(typeid(*window));
    // Compares the exact class: a window derived from a listed one does not match.
    for (const std::type_index& type : state->LockScrollOnWindowList()) listed |= type == windowType;
    if (!listed) return false;
    const auto* defaultWindow = dynamic_cast<const WindowDefaultController*>(window);
    if (!defaultWindow) return true;
    // Many windows share the default class, so its kind must be listed too; an empty list means no
    // lock for them.
    for (const auto kind : state->LockScrollOnWindowDefaultNumList())
        if (kind == defaultWindow->defaultWindowType) return true;
    return false;
}

void StoryStateView::LockScroll() {
    engine::ScrollRect* scroll = scrollRect.Get();
    // While locked, a second call must not overwrite the held position with one the player has
    // just scrolled to.
    if (!scroll || isScrollRectLocked || !NeedLockScroll()) return;
    isScrollRectLocked = true;
    if (StoryStatePtr()->ResetScrollPos()) {
        if (scroll->Horizontal()) scroll->SetHorizontalNormalizedPosition(1.0f);
        if (scroll->Vertical()) scroll->SetVerticalNormalizedPosition(1.0f);
    }
    // Read after the reset, so the held position is the one the list was moved to.
    scrollRectPosHorizontal = scroll->HorizontalNormalizedPosition();
    scrollRectPosVertical = scroll->VerticalNormalizedPosition();
}

void StoryStateView::Update() {
    // Ahead of the early return, since the shadow needs its update whether or not a list is
    // locked.
    if (ViewEduShadowController* shadow = viewEduShadowController.Get()) shadow->DoUpdate();
    engine::ScrollRect* scroll = scrollRect.Get();
    StoryState* state = StoryStatePtr();
    if (!isScrollRectLocked || !scroll || !state) return;
    const bool reset = state->ResetScrollPos();
    const float horizontal = reset ? 1.0f : scrollRectPosHorizontal;
    const float vertical = reset ? 1.0f : scrollRectPosVertical;
    // Example: held at 0.4 and dragged to 0.7, the list is back at 0.4 after this frame's update.
    if (scroll->Horizontal() && scroll->HorizontalNormalizedPosition() != horizontal)
        scroll->SetHorizontalNormalizedPosition(horizontal);
    if (scroll->Vertical() && scroll->VerticalNormalizedPosition() != vertical)
        scroll->SetVerticalNormalizedPosition(vertical);
}

void StoryStateView::Drop() {
    if (removed_) return;
    // Undo needs the state and the handles, so it runs before removal. A view that ends because
    // its state is done skips Undo and relies on its own InitView to clean up.
    Undo();
    RemoveSelf();
}

void StoryStateView::DropAll(engine::GameObject& object) {
    for (StoryStateView* view : object.GetComponents<StoryStateView>()) view->Drop();
}

void StoryStateView::RemoveSelf() {
    if (removed_) return;
    removed_ = true;
    isScrollRectLocked = false;
    engine::Destroy(this);
}

void StoryStateView::OnDestroy() {
    isScrollRectLocked = false;
    Unbind();
    // The shadow is an object of its own and would outlive the view. Without a game manager it is
    // destroyed directly.
    if (ViewEduShadowController* shadow = viewEduShadowController.Get()) {
        if (GameManager* game = GameManager::Instance())
            game->DestroyGOUI(&shadow->GetGameObject());
        else
            engine::Destroy(&shadow->GetGameObject());
    }
    viewEduShadowController = nullptr;
}

void StoryStateView::ConstructShadow() {
    if (!viewEduShadowController) viewEduShadowController = ViewEduShadowController::Construct();
}

void StoryStateView::ShowShadow() {
    if (ViewEduShadowController* shadow = viewEduShadowController.Get())
        shadow->Show(GetGameObject(), parentUIView.Get());
}

void StoryStateView::HideShadow() {
    if (ViewEduShadowController* shadow = viewEduShadowController.Get()) shadow->Hide();
}

// Also from the destructor: a view destroyed before it ever ran must not stay subscribed.
void StoryStateView::Unbind() {
    // May run twice, from OnDestroy and then from the destructor; the emptied pointer and the
    // cleared flag make the second pass do nothing.
    if (StoryState* state = StoryStatePtr()) state->OnChangeStatus.Unsubscribe(statusToken_);
    storyState_.reset();
    if (subscribedToStack_) WindowController::OnWindowStackChanged().Unsubscribe(stackToken_);
    subscribedToStack_ = false;
}
