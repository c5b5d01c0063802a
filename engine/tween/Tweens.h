#pragma once
// Making tweens. Each starts on the next frame from the value its target has when it begins (after any delay) and
// is linked to its target, so it dies with it. Set one up through the handle it returns.
//     Tweens::ScaleTo(icon, {1.35f, 1.35f, 1.0f}, 0.15f).SetLoops(2, LoopType::Yoyo);
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenScheduler.h"

namespace engine {

class CanvasGroup;
class GameObject;
class Graphic;
class Object;
class RectTransform;

class Tweens {
public:
    // The object's world position.
    static TweenHandle MoveTo(GameObject& object, Vector3 position, float duration);
    // A UI rectangle's anchored position.
    static TweenHandle AnchorTo(RectTransform& rect, Vector2 anchoredPosition, float duration);
    // The object's local scale.
    static TweenHandle ScaleTo(GameObject& object, Vector3 scale, float duration);
    // The alpha of the graphic's colour.
    static TweenHandle FadeTo(Graphic& graphic, float alpha, float duration);
    // The alpha of a whole UI subtree.
    static TweenHandle FadeTo(CanvasGroup& group, float alpha, float duration);
    static TweenHandle ColorTo(Graphic& graphic, engine::Color color, float duration);
    // Feeds the values from `from` to `to` to `onValue`; linked to nothing until SetLink.
    static TweenHandle Value(float from, float to, float duration, std::function<void(float)> onValue);
    // Any value with an Interpolate overload, read and written through functions, linked to `link`.
    template <class T>
    static TweenHandle To(std::function<T()> getter, std::function<void(const T&)> setter, T end, float duration,
                          const Object& link);
    // An empty sequence; see SequenceHandle.
    static SequenceHandle Sequence();

    // Every tween linked to the target (steps inside a sequence go with their sequence); with `complete` they jump
    // to their end first. Returns how many.
    static int Kill(const Object& target, bool complete = false);
    static std::size_t RunningCount() { return TweenScheduler::RunningCount(); }
};

template <class T>
TweenHandle Tweens::To(std::function<T()> getter, std::function<void(const T&)> setter, T end, float duration,
                       const Object& link) {
    auto tween = std::make_unique<PropertyTween<T>>(std::move(getter), std::move(setter), end, duration);
    tween->SetLink(link);
    return TweenHandle(TweenScheduler::Add(std::move(tween)));
}

}  // namespace engine
