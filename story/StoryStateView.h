#pragma once
// A tutorial mark on a screen object, bound to one story state: it follows the state's status and removes itself
// once the state is done. Pointing marks run only while their window is the top of the window stack and no story
// message waits; a list above them is held in place while their state asks for it.
#include <cstdint>
#include <memory>

#include "engine/object/Component.h"
#include "engine/object/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/ui/Canvas.h"
#include "engine/view/UIView.h"
#include "engine/widgets/ScrollRect.h"
#include "story/StoryState.h"
#include "ui/WindowController.h"

class ViewEduShadowController;

class StoryStateView : public engine::Component {
public:
    // The view of exactly class T on the object bound to that state, made and bound when there is none.
    template <class T>
    static T* ActivateForObject(engine::GameObject& object, StoryState& storyState) {
        for (T* view : object.GetComponents<T>())
            if (typeid(*view) == typeid(T) && view->IsForStoryState(storyState) && !view->IsDestroyPending())
                return view;
        T& view = object.AddComponent<T>();
        view.InitFromStoryState(storyState);
        return &view;
    }

    ~StoryStateView() override { Unbind(); }

    bool IsForStoryState(const StoryState& storyState) const { return StoryStatePtr() == &storyState; }
    virtual void InitFromStoryState(StoryState& storyState);
    // InitView when the state's status changed since it last ran.
    void UpdateView();
    void UnlockScroll() { isScrollRectLocked = false; }
    // The mark undone and the view gone: a reused tile drops the marks of its previous entry.
    void Drop();
    static void DropAll(engine::GameObject& object);

    StoryState* StoryStatePtr() const { return storyState_.lock().get(); }
    // The sorting order of the window's canvas above the view; 0 outside any window.
    int SortNumUI() const;
    bool IsViewStopped() const { return isViewStopped; }
    bool IsScrollRectLocked() const { return isScrollRectLocked; }
    ViewEduShadowController* Shadow() const { return viewEduShadowController.Get(); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    virtual void InitView();
    virtual bool NeedDestroy();
    virtual void OnWindowStackChanged(WindowController* sender, const WindowStackChangedEventArgs& args);
    virtual void StopViewByMEMessageQueue();
    virtual void InitViewByUISortNum(int windowStackSortNum, bool skipInitView);
    virtual bool SkipViewWindowStackSortingStop(int windowStackSortNum);
    virtual void StopView();
    virtual void InitParentComponents();
    void StartView(bool skipInitView);
    void LockScroll();
    bool NeedLockScroll() const;
    // The component goes at the end of the frame; the view acts no more.
    void RemoveSelf();
    // What the mark changed on its object, put back.
    virtual void Undo() {}
    void ConstructShadow();
    void ShowShadow();
    void HideShadow();

    StoryState::WFStatus statusView = StoryState::WFStatus::None;
    int windowStackSortNum = -1;
    bool isViewStopped = false;
    engine::Handle<engine::Canvas> parentCanvas;
    engine::Handle<WindowController> windowController;
    engine::Handle<engine::UIView> parentUIView;
    engine::Handle<ViewEduShadowController> viewEduShadowController;
    engine::Handle<engine::ScrollRect> scrollRect;
    bool isScrollRectLocked = false;
    float scrollRectPosVertical = 0.0f;
    float scrollRectPosHorizontal = 0.0f;

private:
    void Unbind();

    std::weak_ptr<StoryState> storyState_;
    engine::EventToken statusToken_;
    engine::EventToken stackToken_;
    bool subscribedToStack_ = false;
    bool removed_ = false;
};
