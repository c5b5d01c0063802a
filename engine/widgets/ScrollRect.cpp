/*
 * Scrolls content by changing its anchored position. Each change measures content and viewport
 * afresh in viewport space, works out a new position and ends in Sync, which compares the result
 * with the last remembered state, updates the bars and raises the event. Changes made from outside
 * reach Sync through subscriptions to both rectangles, and a bar moved by the player comes in
 * through SetNormalized. LateUpdate adds what needs time: gliding, springing back, tracking the
 * drag's speed and showing or hiding bars. Subscriptions exist only while enabled, so whatever
 * swaps a rectangle or bar must stop listening first and listen again afterwards.
 */
#include "engine/widgets/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/time/Time.h"
#include "engine/ui/Axis.h"
#include "engine/ui/UiAffine.h"

namespace engine {
namespace {

// Slack before content counts as larger than the view. Small content is padded to the view's size,
// so rounding alone could otherwise make a bar appear.
constexpr float NeedsScrollingMargin = 0.01f;

}  // namespace

void ScrollRect::SetContent(RectTransform* content) {
    StopListening();
    content_ = content;
    // Forgetting the last state makes the next Sync remember the new content silently instead of
    // reporting the swap as a scroll.
    seen_.reset();
    if (IsActiveAndEnabled()) Listen();
    Sync();
}

// Resolved on each call, so with no viewport set the scroll view's own rectangle stands in,
// without being stored in viewport_.
RectTransform& ScrollRect::Viewport() const {
    if (RectTransform* viewport = viewport_.Get()) return *viewport;
    return RectTransform::Require(GetGameObject());
}

void ScrollRect::SetViewport(RectTransform* viewport) {
    StopListening();
    viewport_ = viewport;
    seen_.reset();
    if (IsActiveAndEnabled()) Listen();
    Sync();
}

void ScrollRect::SetMovementType(MovementType type) {
    movementType_ = type;
    // Switching to clamped pulls content that sticks out back inside at once, without waiting for
    // the next frame.
    Sync();
}

Vector2 ScrollRect::NormalizedPosition() const {
    return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
}

// The axes are applied one after the other, so a diagonal change can raise two events, the first
// with the new x and the old y.
void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalized(0, position.x);
    SetNormalized(1, position.y);
}

// Measured on demand and not taken from seen_, so it also answers while the component is disabled,
// when Sync does nothing. Without a measurable frame it is 0.
float ScrollRect::HorizontalNormalizedPosition() const {
    const std::optional<Frame> frame = Measure();
    return frame ? ScrollMath::NormalizedPosition(frame->content, frame->view, 0) : 0.0f;
}

float ScrollRect::VerticalNormalizedPosition() const {
    const std::optional<Frame> frame = Measure();
    return frame ? ScrollMath::NormalizedPosition(frame->content, frame->view, 1) : 0.0f;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    // Pressing catches gliding content, even if the press does not become a drag.
    if (eventData.button == PointerButton::Left) velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* content = content_.Get();
    if (eventData.button != PointerButton::Left || !IsActiveAndEnabled() || !content) return;
    const std::optional<Vector2> local = Viewport().ScreenToLocalPoint(eventData.position);
    if (!local) return;
    // Both starting points are kept so that OnDrag can work from the total pointer movement.
    // Adding up single steps would let the elastic resistance accumulate, and content would not
    // return with the pointer.
    pointerStart_ = *local;
    contentStart_ = content->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* content = content_.Get();
    if (!dragging_ || eventData.button != PointerButton::Left || !IsActiveAndEnabled() || !content) return;
    const std::optional<Frame> frame = Measure();
    const std::optional<Vector2> local = Viewport().ScreenToLocalPoint(eventData.position);
    if (!frame || !local) return;
    Vector2 position = contentStart_ + (*local - pointerStart_);
    // The frame describes the content where it is now, so the delta must be counted from the
    // current position and not from contentStart_.
    const Vector2 offset = Overshoot(*frame, position - content->AnchoredPosition());
    position = position + offset;
    if (movementType_ == MovementType::Elastic) {
        // Adding the offset has put the content exactly at the edge. Subtracting the damped offset
        // lets it out again by a smaller distance; clamped content skips this and stays at the
        // edge.
        for (int axis = 0; axis < 2; ++axis)
            if (Along(offset, axis) != 0.0f)
                Along(position, axis) -= ScrollMath::RubberDelta(Along(offset, axis), Along(frame->view.Size(), axis));
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    RectTransform* content = content_.Get();
    if (!IsActiveAndEnabled() || !content) return;
    const std::optional<Frame> frame = Measure();
    if (!frame) return;
    // The content moves as under a drag: turning the wheel away from the player pulls it down or, in a list along x
    // alone, to the right, so the list's start comes into view; a sideways turn to the right shows its end.
    const Vector2 wheel = eventData.scrollDelta;
    Vector2 delta{-wheel.x, -wheel.y};
    // With one scrolling axis the stronger wheel direction drives it, and a tie goes to the axis's
    // own direction. In a vertical view a wheel of (2, -1) gives a delta of (0, 2), which is 70
    // units at the default sensitivity of 35.
    if (vertical_ && !horizontal_) delta = {0.0f, std::abs(wheel.x) > std::abs(wheel.y) ? wheel.x : -wheel.y};
    if (horizontal_ && !vertical_) delta = {std::abs(wheel.y) > std::abs(wheel.x) ? wheel.y : -wheel.x, 0.0f};
    scrolling_ = true;
    Vector2 position = content->AnchoredPosition() + delta * scrollSensitivity_;
    // Elastic content may be pushed past the edge here; Glide then brings it back, more slowly
    // while scrolling_ is set.
    if (movementType_ == MovementType::Clamped)
        position = position + Overshoot(*frame, position - content->AnchoredPosition());
    SetContentPosition(position);
}

void ScrollRect::OnEnable() {
    seen_.reset();
    Listen();
    Sync();
}

void ScrollRect::OnDisable() {
    StopListening();
    // A drag cut off by disabling must not resume on enabling again, since its starting points
    // would be stale.
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::LateUpdate() {
    RectTransform* content = content_.Get();
    std::optional<Frame> frame = Measure();
    if (!content || !frame) return;
    const float deltaTime = Time::UnscaledDeltaTime();
    // With no time passed there is nothing to glide, and the drag's speed would divide by zero.
    if (deltaTime > 0.0f) {
        Glide(*frame, deltaTime);
        if (dragging_ && inertia_) {
            const Vector2 dragVelocity = (content->AnchoredPosition() - previousPosition_) * (1.0f / deltaTime);
            // Smooths the speed over several frames so that one jerky frame does not decide the
            // glide. A move of 10 units in 0.02 s is 500 units per second; the blend is 0.2, so a
            // velocity of 0 becomes 100. From 0.1 s upwards the new speed is taken whole.
            const float blend = std::min(1.0f, deltaTime * 10.0f);
            velocity_ = velocity_ + (dragVelocity - velocity_) * blend;
        }
    }
    // Recorded without a drag too, so the first frame of the next drag measures just its own
    // movement.
    previousPosition_ = content->AnchoredPosition();
    // Glide may have moved the content, so the earlier frame is out of date. Showing or hiding
    // bars can resize the viewport, which is why Sync follows.
    if ((frame = Measure())) UpdateScrollbarVisibility(*frame);
    Sync();
    scrolling_ = false;
}

void ScrollRect::Glide(const Frame& frame, float deltaTime) {
    RectTransform& content = *content_;
    const Vector2 offset = Overshoot(frame, {});
    // While dragging, the pointer alone places the content; a spring would pull against it.
    if (dragging_ || (offset == Vector2{} && velocity_ == Vector2{})) return;
    Vector2 position = content.AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        // A reference into velocity_, so the spring takes over the glide's speed and hands its own
        // on to the next frame.
        float& speed = Along(velocity_, axis);
        if (movementType_ == MovementType::Elastic && Along(offset, axis) != 0.0f) {
            const float smoothTime = elasticity_ * (scrolling_ ? 3.0f : 1.0f);
            float& coordinate = Along(position, axis);
            // The target is the edge: at 120 with an offset of -20 the spring heads for 100.
            coordinate = ScrollMath::SmoothDamp(coordinate, coordinate + Along(offset, axis), speed, smoothTime,
                                                deltaTime);
            if (std::abs(speed) < 1.0f) speed = 0.0f;
        } else if (inertia_) {
            // Raising the rate to the elapsed time makes the slowdown independent of frame rate.
            // At 0.135, a speed of 1000 falls to about 135 after one second, in however many
            // frames.
            speed *= std::pow(decelerationRate_, deltaTime);
            // Decay alone only approaches zero, so slow speeds are cut off to let the early return
            // above take effect.
            if (std::abs(speed) < 1.0f) speed = 0.0f;
            Along(position, axis) += speed * deltaTime;
        } else {
            speed = 0.0f;
        }
    }
    if (movementType_ == MovementType::Clamped)
        position = position + Overshoot(frame, position - content.AnchoredPosition());
    SetContentPosition(position);
}

std::optional<ScrollRect::Frame> ScrollRect::Measure() const {
    const RectTransform* content = content_.Get();
    if (!content) return std::nullopt;
    const RectTransform& viewport = Viewport();
    const std::optional<UiAffine> toView = viewport.LocalToWorld().Inverse();
    if (!toView) return std::nullopt;

    const Rect viewRect = viewport.Rect();
    const ScrollBounds view{{viewRect.x, viewRect.y}, {viewRect.XMax(), viewRect.YMax()}};
    // The box starts inside out, so the first corner sets both its minimum and its maximum.
    ScrollBounds raw{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
                     {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
    // Taking all corners through world space allows for content that is scaled or rotated against
    // the viewport; the result is the upright box around it.
    for (const Vector3& corner : content->GetWorldCorners()) {
        const Vector2 p = toView->Apply(corner.XY());
        raw.min = {std::min(raw.min.x, p.x), std::min(raw.min.y, p.y)};
        raw.max = {std::max(raw.max.x, p.x), std::max(raw.max.y, p.y)};
    }
    return Frame{view, ScrollMath::PadToView(raw, view, content->Pivot())};
}

Vector2 ScrollRect::Overshoot(const Frame& frame, Vector2 delta) const {
    if (movementType_ == MovementType::Unrestricted) return {};
    return ScrollMath::Overshoot(frame.content, frame.view, delta, horizontal_, vertical_);
}

void ScrollRect::Sync() {
    RectTransform* content = content_.Get();
    // Changing the anchored position reports back here through Changed, so syncing_ keeps the
    // clamping move from starting a second pass.
    if (syncing_ || !content || !IsActiveAndEnabled()) return;
    std::optional<Frame> frame = Measure();
    if (!frame) return;
    if (movementType_ == MovementType::Clamped) {
        const Vector2 offset = Overshoot(*frame, {});
        if (offset != Vector2{}) {
            syncing_ = true;  // the move below reports back here
            content->SetAnchoredPosition(content->AnchoredPosition() + offset);
            syncing_ = false;
            // Measured again after the move; otherwise seen_ would hold the old bounds and the
            // next Sync would report a change that is already over.
            frame = Measure();
        }
    }
    const Seen now{*frame, content->AnchoredPosition()};
    if (seen_ == now) return;
    const bool first = !seen_;
    // Stored before anything is notified. A handler that moves the content re-enters Sync and must
    // be compared with this state, not the previous one.
    seen_ = now;
    UpdateScrollbars(*frame);
    if (!first) onValueChanged_.Invoke(NormalizedPosition());
}

// Goes past SetContentPosition, so it also moves along an axis that the player cannot scroll.
// Moves of 0.01 or less are dropped and leave the velocity alone.
void ScrollRect::SetNormalized(int axis, float position) {
    RectTransform* content = content_.Get();
    const std::optional<Frame> frame = Measure();
    if (!content || !frame) return;
    const float move = ScrollMath::MoveToNormalized(frame->content, frame->view, axis, position);
    if (std::abs(move) <= 0.01f) return;
    Vector2 anchored = content->AnchoredPosition();
    Along(anchored, axis) += move;
    // Otherwise a running glide would carry the content away from the place just set. The other
    // axis keeps its speed.
    Along(velocity_, axis) = 0.0f;
    content->SetAnchoredPosition(anchored);
    Sync();
}

// Needs content to be set; callers check that. An axis that does not scroll keeps its current
// coordinate, whatever was asked for.
void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform& content = *content_;
    const Vector2 current = content.AnchoredPosition();
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (position == current) return;
    content.SetAnchoredPosition(position);
    Sync();
}

void ScrollRect::UpdateScrollbars(const Frame& frame) {
    const Vector2 offset = Overshoot(frame, {});
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = bars_[axis].bar.Get();
        if (!bar) continue;
        const float contentSize = Along(frame.content.Size(), axis);
        const float viewSize = Along(frame.view.Size(), axis);
        // The handle shrinks while content is pulled past an edge. A view of 200 over content of
        // 500 gives 0.4, and 0.3 when pulled out by 50.
        bar->SetSize(contentSize > 0.0f ? std::clamp((viewSize - std::abs(Along(offset, axis))) / contentSize, 0.0f, 1.0f)
                                        : 1.0f);
        // Must not notify: the bar's listener is SetNormalized, which would move the content in
        // response to its own position.
        bar->SetValueWithoutNotify(ScrollMath::NormalizedPosition(frame.content, frame.view, axis));
    }
}

void ScrollRect::UpdateScrollbarVisibility(const Frame& frame) {
    bool needed[2];
    Vector2 shrink;  // x: room for the vertical bar, y: for the horizontal one
    bool expands = false;
    for (int axis = 0; axis < 2; ++axis) {
        needed[axis] = Along(frame.content.Size(), axis) > Along(frame.view.Size(), axis) + NeedsScrollingMargin;
        Scrollbar* bar = bars_[axis].bar.Get();
        if (!bar || bars_[axis].visibility == ScrollbarVisibility::Permanent) continue;
        if (bar->GetGameObject().ActiveSelf() != needed[axis]) bar->GetGameObject().SetActive(needed[axis]);
        if (bars_[axis].visibility != ScrollbarVisibility::AutoHideAndExpandViewport) continue;
        expands = true;
        // A bar takes room across its own direction: a vertical bar 20 wide with a spacing of 4
        // narrows the viewport by 24. A hidden bar takes none, so the viewport grows back.
        const int across = 1 - axis;
        if (needed[axis])
            Along(shrink, across) =
                Along(RectTransform::Require(bar->GetGameObject()).Size(), across) + bars_[axis].spacing;
    }
    RectTransform* viewport = viewport_.Get();
    // Without a separate viewport the scroll view itself would be resized, so nothing expands.
    if (!expands || !viewport) return;
    // Stretches the viewport over its parent, then leaves a strip free at the bottom and at the
    // right, replacing any other placement it had.
    viewport->SetAnchors({0, 0}, {1, 1});
    viewport->SetOffsetMin({0.0f, shrink.y});
    viewport->SetOffsetMax({-shrink.x, 0.0f});
}

void ScrollRect::SetScrollbar(int axis, Scrollbar* bar) {
    // Has to come before the swap, because the listener is removed through the bar stored in
    // bars_.
    StopListening();
    bars_[axis].bar = bar;
    if (IsActiveAndEnabled()) Listen();
    // Without this Sync would find nothing changed and leave before giving the new bar its size
    // and value.
    seen_.reset();
    Sync();
}

// Call only after StopListening or when nothing is subscribed; a second call would overwrite the
// tokens and leave the first subscriptions without a way to end them.
void ScrollRect::Listen() {
    if (RectTransform* content = content_.Get()) {
        watchedContent_ = content;
        contentToken_ = content->Changed().Subscribe([this] { Sync(); });
    }
    RectTransform& viewport = Viewport();
    watchedViewport_ = viewport;
    viewportToken_ = viewport.Changed().Subscribe([this] { Sync(); });
    for (int axis = 0; axis < 2; ++axis)
        if (Scrollbar* bar = bars_[axis].bar.Get())
            bars_[axis].listener =
                bar->OnValueChanged().AddListener([this, axis](float value) { SetNormalized(axis, value); });
}

// Works from the watched handles, not from content_ and viewport_, because a token is valid only
// for the rectangle that issued it.
void ScrollRect::StopListening() {
    if (RectTransform* content = watchedContent_.Get()) content->Changed().Unsubscribe(contentToken_);
    if (RectTransform* viewport = watchedViewport_.Get()) viewport->Changed().Unsubscribe(viewportToken_);
    watchedContent_.Reset();
    watchedViewport_.Reset();
    for (Bar& bar : bars_)
        if (Scrollbar* scrollbar = bar.bar.Get()) scrollbar->OnValueChanged().RemoveListener(bar.listener);
}

}  // namespace engine
