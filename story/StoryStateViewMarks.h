#pragma once
// The pointing marks: an arrow at a control, a pulse of a control ("ClickBite"), and a colour blink of an object.
// The arrow and the pulse follow the window stack; the blink runs exactly while its lesson is active.
#include "engine/object/Handle.h"
#include "engine/view/Animator.h"
#include "factory/IsoObject.h"
#include "story/StoryStateView.h"
#include "ui/widgets/ColorBlink.h"

class UIArrowController;

class StoryStateViewArrow : public StoryStateView {
public:
    void InitFromStoryState(StoryState& storyState) override;
    virtual void ShowArrow();
    virtual void DestroyArrow();
    virtual void StopArrowView();

    engine::Handle<UIArrowController> ArrowController;
    engine::Handle<engine::GameObject> ArrowPrefab;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void InitView() override;
    void StopView() override;
    void Undo() override { DestroyArrow(); }
    bool ArrowShows() const;
};

// The arrow of a scene object: the object's own marker (IsoObject::ShowEduView) stands for the arrow, and only
// while the lesson asks for it; the shadow frames the object.
class StoryStateViewArrowScene final : public StoryStateViewArrow {
public:
    void ShowArrow() override;
    void DestroyArrow() override;
    void StopArrowView() override;

protected:
    bool SkipViewWindowStackSortingStop(int windowStackSortNum) override;
    void OnDestroy() override;

private:
    // The state's target, kept while its marker shows so that the marker goes with the view.
    IsoObject* Target();

    engine::Handle<IsoObject> target_;
};

class StoryStateViewClickBite final : public StoryStateView {
public:
    static constexpr std::string_view CLICK_BITE_PARM = "ClickBite";

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void InitView() override;
    void StopView() override;
    void Undo() override;

    engine::Handle<engine::Animator> animator;
};

class StoryStateViewObjectStateColorBlink final : public StoryStateView {
public:
    static constexpr float BLINK_SPEED = 200.0f;

protected:
    void Start() override;
    void InitView() override;

    engine::Handle<::ColorBlink> ColorBlink;
};
