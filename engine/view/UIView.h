#pragma once
// An animated panel or window. Show activates the object and plays the show animation; Hide plays the hide
// animation and deactivates the object at its end; either can be instant. While an animation runs the view is
// Showing or Hiding; otherwise it is Visible while its object is active itself and NotVisible while it is not.
// A hiding view takes no pointer events. Turning round halfway starts from where the view stands.
//
// The animations fade the view's CanvasGroup and scale its object about the rest scale, the scale the object has
// whenever no animation runs (a view on a root canvas only fades: the canvas keeps the screen's scale). The view
// draws on its own Canvas, whose sorting order a window stack sets.
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/Event.h"
#include "engine/tween/TweenHandle.h"
#include "engine/view/ViewAnimation.h"

namespace engine {

class Canvas;
class CanvasGroup;

class UIView final : public Component {
public:
    enum class VisibilityState { Visible, NotVisible, Hiding, Showing };

    // Adds a Canvas and a CanvasGroup to the object when it has none.
    UIView();
    ~UIView() override;

    // The kind of view, such as "Windows"; empty until set.
    const std::string& Category() const { return category_; }
    void SetCategory(std::string category) { category_ = std::move(category); }

    VisibilityState Visibility() const;

    // Nothing happens while the view is already visible or showing, unless an instant show cuts a show short.
    void Show(bool instant = false);
    // Nothing happens while the view is already not visible or hiding, unless an instant hide cuts a hide short.
    void Hide(bool instant = false);

    const ViewAnimation& ShowAnimation() const { return showAnimation_; }
    void SetShowAnimation(const ViewAnimation& animation) { showAnimation_ = animation; }
    const ViewAnimation& HideAnimation() const { return hideAnimation_; }
    void SetHideAnimation(const ViewAnimation& animation) { hideAnimation_ = animation; }

    // Raised when a show or hide, animated or instant, has finished; handlers may show or hide again.
    Event<>& OnShowFinished() { return showFinished_; }
    Event<>& OnHideFinished() { return hideFinished_; }

    Canvas& GetCanvas() const { return canvas_; }
    CanvasGroup& GetCanvasGroup() const { return group_; }

    // Every view in a loaded scene, inactive ones included, in the order they were made.
    static std::vector<UIView*> AllViews();

private:
    enum class Motion { None, Showing, Hiding };

    // The look at rest: opaque, at the rest scale.
    void Rest();
    // Plays toward shown (or hidden) from where the view stands now.
    void Play(const ViewAnimation& animation, Motion motion);
    void Finish(Motion motion);
    bool AtRest() const { return motion_ == Motion::None; }

    Canvas& canvas_;
    CanvasGroup& group_;
    std::string category_;
    ViewAnimation showAnimation_ = ViewAnimation::DefaultShow();
    ViewAnimation hideAnimation_ = ViewAnimation::DefaultHide();
    Motion motion_ = Motion::None;
    TweenHandle tween_;
    Vector3 restScale_{1.0f, 1.0f, 1.0f};
    Event<> showFinished_;
    Event<> hideFinished_;

    static inline std::vector<UIView*> views_;
};

}  // namespace engine
