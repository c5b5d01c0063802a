/*
 * Locks or hides a button by the state's status and keeps it so. InitView applies the wanted
 * condition through InitViewButton and remembers it; Update writes it back whenever something else
 * has changed it. The NotActive kinds replace only the status tests and poll the status each
 * frame.
 */
#include "story/StoryStateViewLock.h"

void StoryStateViewLock::Start() {
    // Found before the base Start, which already calls InitView and so needs the button.
    button = GetComponent<engine::Selectable>();
    StoryStateView::Start();
}

void StoryStateViewLock::InitView() {
    // Before the base call, which may remove the view: a finished lesson frees its button here
    // first.
    InitViewButton();
    StoryStateView::InitView();
}

bool StoryStateViewLock::IsActiveView() {
    const StoryState* state = StoryStatePtr();
    return state && state->Status() == StoryState::WFStatus::Active;
}

void StoryStateViewLock::InitViewButton() {
    engine::Selectable* target = button.Get();
    if (!target) return;
    const bool lock = IsActiveView();
    // Despite its name, currentLockStatus holds the wanted Interactable value. Active lesson,
    // enabled button: true == true, so the button is disabled and false is remembered.
    if (target->Interactable() == lock) {
        target->SetInteractable(!lock);
        currentLockStatus = !lock;
    }
}

void StoryStateViewLock::Update() {
    StoryStateView::Update();
    engine::Selectable* target = button.Get();
    if (checkLockStatusOnUpdate && target && target->Interactable() != currentLockStatus)
        target->SetInteractable(currentLockStatus);
}

void StoryStateViewLock::Undo() {
    if (engine::Selectable* target = button.Get(); target && !currentLockStatus) target->SetInteractable(true);
}

bool IsWaitingStatus(StoryState::WFStatus status) {
    return status == StoryState::WFStatus::None || status == StoryState::WFStatus::NotActive;
}

bool StoryStateViewLockNotActive::IsActiveView() {
    const StoryState* state = StoryStatePtr();
    return state && IsWaitingStatus(state->Status());
}

bool StoryStateViewLockNotActive::NeedDestroy() {
    const StoryState* state = StoryStatePtr();
    return state && !IsWaitingStatus(state->Status());
}

void StoryStateViewLockNotActive::Update() {
    // Polled before the lock is enforced, so a lesson that has just become active frees the button
    // in this frame.
    UpdateView();
    StoryStateViewLock::Update();
}

void StoryStateViewHide::Start() {
    StoryStateViewLock::Start();
    // Hiding never changes currentLockStatus, so the inherited Update would otherwise force the
    // button to stay interactable.
    checkLockStatusOnUpdate = false;
}

void StoryStateViewHide::InitViewButton() {
    if (!button) return;
    engine::GameObject& object = GetGameObject();
    const bool hide = IsActiveView();
    if (object.ActiveSelf() == hide) {
        object.SetActive(!hide);
        currentActiveStatus = !hide;
    }
}

void StoryStateViewHide::Update() {
    StoryStateViewLock::Update();
    engine::GameObject& object = GetGameObject();
    if (button && object.ActiveSelf() != currentActiveStatus) object.SetActive(currentActiveStatus);
}

bool StoryStateViewHideNotActive::IsActiveView() {
    const StoryState* state = StoryStatePtr();
    return state && IsWaitingStatus(state->Status());
}

bool StoryStateViewHideNotActive::NeedDestroy() {
    const StoryState* state = StoryStatePtr();
    return state && !IsWaitingStatus(state->Status());
}

void StoryStateViewHideNotActive::Update() {
    UpdateView();
    StoryStateViewHide::Update();
}

void StoryStateViewHide::Undo() {
    if (button && !currentActiveStatus) GetGameObject().SetActive(true);
}
