#pragma once
// Marks that lock or hide a button while their lesson is active (or, the NotActive kinds, until it becomes
// active). They ignore the window stack: a locked button stays locked under other windows, and whatever enables
// or shows it meanwhile is undone on the next frame.
#include <type_traits>

#include "engine/object/Handle.h"
#include "engine/widgets/Selectable.h"
#include "story/StoryStateView.h"

class StoryStateViewLock : public StoryStateView {
protected:
    void Start() override;
    void Update() override;
    void InitView() override;
    void InitViewByUISortNum(int /*windowStackSortNum*/, bool /*skipInitView*/) override {}
    virtual void InitViewButton();
    // The mark applies now.
    virtual bool IsActiveView();
    void Undo() override;

    engine::Handle<engine::Selectable> button;
    bool currentLockStatus = true;
    bool checkLockStatusOnUpdate = true;
};

// Locked until the lesson becomes active, then freed for good.
class StoryStateViewLockNotActive final : public StoryStateViewLock {
protected:
    void Update() override;
    bool IsActiveView() override;
    bool NeedDestroy() override;
};

// Hidden while the lesson is active.
class StoryStateViewHide : public StoryStateViewLock {
protected:
    void Start() override;
    void Update() override;
    void InitViewButton() override;
    void Undo() override;

    bool currentActiveStatus = true;
};

// Hidden until the lesson becomes active, then shown for good.
class StoryStateViewHideNotActive final : public StoryStateViewHide {
protected:
    void Update() override;
    bool IsActiveView() override;
    bool NeedDestroy() override;
};

// Whether a status is one in which the NotActive kinds act.
bool IsWaitingStatus(StoryState::WFStatus status);

template <class T>
constexpr bool StoryState::IsNotActiveStoryState() {
    return std::is_same_v<T, StoryStateViewLockNotActive> || std::is_same_v<T, StoryStateViewHideNotActive>;
}

template <class T>
T* StoryState::ActivateView(engine::GameObject& target, const StoryStateType& storyStateType) {
    StoryState* state = FindOrCreate(storyStateType);
    if (!state || (!IsNotActiveStoryState<T>() && !state->IsActive())) return nullptr;
    return StoryStateView::ActivateForObject<T>(target, *state);
}
