/*
 * Makes tweens for common properties by giving To a getter and a setter, which it wraps in a
 * PropertyTween, links to the target and adds to the scheduler. The lambdas hold plain references
 * to the target, so the link matters: the scheduler drops a tween with a broken link before moving
 * it. Value and Sequence have no target and are added unlinked.
 */
#include "engine/tween/Tweens.h"

#include "engine/object/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

TweenHandle Tweens::MoveTo(GameObject& object, Vector3 position, float duration) {
    // The reference is taken once, so this relies on the transform living as long as the object
    // the tween is linked to.
    Transform& transform = object.GetTransform();
    return To<Vector3>([&transform] { return transform.Position(); },
                       [&transform](const Vector3& value) { transform.SetPosition(value); }, position, duration,
                       object);
}

TweenHandle Tweens::AnchorTo(RectTransform& rect, Vector2 anchoredPosition, float duration) {
    return To<Vector2>([&rect] { return rect.AnchoredPosition(); },
                       [&rect](const Vector2& value) { rect.SetAnchoredPosition(value); }, anchoredPosition, duration,
                       rect);
}

TweenHandle Tweens::ScaleTo(GameObject& object, Vector3 scale, float duration) {
    Transform& transform = object.GetTransform();
    return To<Vector3>([&transform] { return transform.LocalScale(); },
                       [&transform](const Vector3& value) { transform.SetLocalScale(value); }, scale, duration, object);
}

TweenHandle Tweens::FadeTo(Graphic& graphic, float alpha, float duration) {
    return To<float>([&graphic] { return graphic.Color().a; },
                     [&graphic](const float& value) {
                         // The colour is read again at each step, so red, green and blue changes
                         // made elsewhere during the fade are kept. A ColorTo on the same graphic
                         // writes alpha too, and the later write wins.
                         engine::Color color = graphic.Color();
                         color.a = value;
                         graphic.SetColor(color);
                     },
                     alpha, duration, graphic);
}

TweenHandle Tweens::FadeTo(CanvasGroup& group, float alpha, float duration) {
    return To<float>([&group] { return group.Alpha(); }, [&group](const float& value) { group.SetAlpha(value); }, alpha,
                     duration, group);
}

TweenHandle Tweens::ColorTo(Graphic& graphic, engine::Color color, float duration) {
    return To<engine::Color>([&graphic] { return graphic.Color(); },
                             [&graphic](const engine::Color& value) { graphic.SetColor(value); }, color, duration,
                             graphic);
}

TweenHandle Tweens::Value(float from, float to, float duration, std::function<void(float)> onValue) {
    // The getter returns the fixed from, whatever the delay. From 0 to 10 with the default
    // OutQuad, onValue gets 7.5 at half time.
    auto tween = std::make_unique<PropertyTween<float>>([from] { return from; }, std::move(onValue), to, duration);
    return TweenHandle(TweenScheduler::Add(std::move(tween)));
}

// The engine:: prefix is needed because Sequence alone names this function here. An empty sequence
// has duration 0 and finishes at its first step, so add its steps in the frame that makes it.
SequenceHandle Tweens::Sequence() { return SequenceHandle(TweenScheduler::Add(std::make_unique<engine::Sequence>())); }

// Matches the very object used as the link: the game object for MoveTo, but the rectangle for
// AnchorTo.
int Tweens::Kill(const Object& target, bool complete) { return TweenScheduler::KillLinkedTo(target.Id(), complete); }

}  // namespace engine
