#pragma once
// A scroll view: the content rectangle moves inside the viewport (the scroll view's own rectangle unless another
// is set) when the player drags or turns the wheel, horizontally, vertically or both.
//
// onValueChanged tells the normalised position (0,0 bottom-left .. 1,1 top-right) synchronously whenever the
// content's place or size or the viewport changes, whoever caused it: a drag, a setter, the content's own layout.
// A handler that moves the content again gets its own, nested event.
//
// Movement: unrestricted, elastic (content dragged beyond an edge follows less and springs back) or clamped
// (content never leaves the viewport). Inertia, off by default, lets the content glide on after a drag.
// Scroll bars follow the position, take its size as their handle size, and may hide while everything fits.
#include "engine/object/Event.h"
#include "engine/object/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/widgets/ScrollMath.h"
#include "engine/widgets/Scrollbar.h"
#include "engine/widgets/UiEvent.h"

namespace engine {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };
    enum class ScrollbarVisibility { Permanent, AutoHide, AutoHideAndExpandViewport };

    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content);
    RectTransform& Viewport() const;
    // nullptr makes the scroll view its own viewport.
    void SetViewport(RectTransform* viewport);

    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool scrolls) { horizontal_ = scrolls; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool scrolls) { vertical_ = scrolls; }
    MovementType GetMovementType() const { return movementType_; }
    void SetMovementType(MovementType type);
    // Seconds the elastic spring takes to bring the content back.
    float Elasticity() const { return elasticity_; }
    void SetElasticity(float seconds) { elasticity_ = seconds; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool inertia) { inertia_ = inertia; }
    // The share of its velocity the gliding content keeps after one second.
    float DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
    // Units the content moves per wheel step.
    float ScrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float units) { scrollSensitivity_ = units; }

    Scrollbar* HorizontalScrollbar() const { return bars_[0].bar.Get(); }
    void SetHorizontalScrollbar(Scrollbar* bar) { SetScrollbar(0, bar); }
    Scrollbar* VerticalScrollbar() const { return bars_[1].bar.Get(); }
    void SetVerticalScrollbar(Scrollbar* bar) { SetScrollbar(1, bar); }
    ScrollbarVisibility HorizontalScrollbarVisibility() const { return bars_[0].visibility; }
    void SetHorizontalScrollbarVisibility(ScrollbarVisibility visibility) { bars_[0].visibility = visibility; }
    ScrollbarVisibility VerticalScrollbarVisibility() const { return bars_[1].visibility; }
    void SetVerticalScrollbarVisibility(ScrollbarVisibility visibility) { bars_[1].visibility = visibility; }
    // Room between the bar and an expanded viewport.
    float HorizontalScrollbarSpacing() const { return bars_[0].spacing; }
    void SetHorizontalScrollbarSpacing(float spacing) { bars_[0].spacing = spacing; }
    float VerticalScrollbarSpacing() const { return bars_[1].spacing; }
    void SetVerticalScrollbarSpacing(float spacing) { bars_[1].spacing = spacing; }

    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position) { SetNormalized(0, position); }
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position) { SetNormalized(1, position); }

    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    // Stops gliding and springing back now.
    void StopMovement() { velocity_ = {}; }

    UiEvent<Vector2>& OnValueChanged() { return onValueChanged_; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bar {
        Handle<Scrollbar> bar;
        ScrollbarVisibility visibility = ScrollbarVisibility::Permanent;
        float spacing = 0.0f;
        EventToken listener;
    };
    struct Frame {
        ScrollBounds view;
        ScrollBounds content;  // padded to the view where smaller
        friend bool operator==(const Frame&, const Frame&) = default;
    };
    // What onValueChanged compares against.
    struct Seen {
        Frame frame;
        Vector2 position;
        friend bool operator==(const Seen&, const Seen&) = default;
    };
    // The bounds as they stand; nothing without content or when the viewport is flattened.
    std::optional<Frame> Measure() const;
    // Measures, keeps clamped content inside, and raises onValueChanged when anything moved since last time (the
    // first measurement after enabling or a new content is only remembered).
    void Sync();
    // How far the content, moved by `delta`, would stick out; zero when movement is unrestricted.
    Vector2 Overshoot(const Frame& frame, Vector2 delta) const;
    void SetNormalized(int axis, float position);
    void SetContentPosition(Vector2 position);
    void Glide(const Frame& frame, float deltaTime);
    void UpdateScrollbars(const Frame& frame);
    void UpdateScrollbarVisibility(const Frame& frame);
    void SetScrollbar(int axis, Scrollbar* bar);
    void Listen();
    void StopListening();

    Handle<RectTransform> content_;
    Handle<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = false;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 35.0f;
    Bar bars_[2];
    UiEvent<Vector2> onValueChanged_;

    Vector2 velocity_;
    bool dragging_ = false;
    bool scrolling_ = false;  // a wheel turn this frame: springs back slower
    Vector2 pointerStart_;     // in the viewport, at the start of the drag
    Vector2 contentStart_;     // content's anchored position then
    Vector2 previousPosition_;  // content's anchored position at the last frame, for the drag's velocity
    std::optional<Seen> seen_;
    bool syncing_ = false;

    // The rectangles whose changes are watched, as subscribed.
    Handle<RectTransform> watchedContent_;
    Handle<RectTransform> watchedViewport_;
    EventToken contentToken_;
    EventToken viewportToken_;
};

}  // namespace engine
