// Reward icons flying to the HUD counters.
#include <fmt/format.h>

#include <exception>
#include <utility>

#include "core/GameManager.h"
#include "core/utils/DebugQuor.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/widgets/UiImage.h"
#include "windows/UIManager.h"

namespace {

// Builds tween sequences that carry a reward icon to its HUD counter and then shrink it to
// nothing. GetTargetTransform picks the counter; its position is read while the sequence is being
// built, so a counter that moves later is not followed. The functions return at once, and whatever
// must happen at the end hangs on the sequence's completion callback. That callback outlives the
// call, so it holds handles by value instead of references. Exceptions raised during the building
// are logged here and do not reach the caller.
constexpr engine::Vector3 Gone{0.0f, 0.0f, 0.0f};

// Back to its pool, or destroyed when no game manager keeps it.
void DestroyUI(engine::GameObject& object) {
    // The manager is looked up when the icon lands, not when its flight was built, as it may have
    // gone in between.
    if (GameManager* manager = GameManager::Instance())
        manager->DestroyGOUI(&object);
    else
        GameManager::DoDestroy(&object);
}

}  // namespace

// The flag sits on each graphic, so the whole list has to be walked. Earlier values are not saved,
// so the change cannot be undone from here.
void UIManager::PassTapsThrough(engine::GameObject& object) {
    for (engine::Graphic* graphic : object.GetComponentsInChildren<engine::Graphic>(true))
        graphic->SetRaycastTarget(false);
}

// Gives null for None and for a counter whose handle is empty; callers must test for it and do
// without the move.
engine::GameObject* UIManager::GetTargetTransform(RewardAnimationType type) const {
    switch (type) {
        case RewardAnimationType::Xp:
            return targetAnimationXp.Get();
        case RewardAnimationType::Ag:
            return targetAnimationAg.Get();
        case RewardAnimationType::Au:
            return targetAnimationAu.Get();
        case RewardAnimationType::Rb:
            return targetAnimationRb.Get();
        case RewardAnimationType::None:
            break;
    }
    return nullptr;
}

// Consumes the object: once the sequence completes it goes to DestroyUI, so the caller must not
// count on it afterwards. Without a target it shrinks where it stands and is still cleaned up.
void UIManager::RewardAnimationFlyPlayerTask(engine::GameObject& object, RewardAnimationType type, bool totalTask) {
    try {
        engine::SequenceHandle flight = engine::Tweens::Sequence();
        if (totalTask) {
            if (auto* image = object.GetComponent<engine::UiImage>())
                flight.Join(engine::Tweens::FadeTo(*image, 0.0f, ANIMATION_FADE_DURATION));
            // Besides the object's own image, just the first child's fades, and the count is
            // checked before child 0 is asked for.
            if (object.ChildCount() > 0) {
                if (auto* image = object.GetChild(0).GetComponent<engine::UiImage>())
                    flight.Join(engine::Tweens::FadeTo(*image, 0.0f, ANIMATION_FADE_DURATION));
            }
        }
        // Joined, not appended, so that the move runs alongside the fades.
        if (const engine::GameObject* target = GetTargetTransform(type))
            flight.Join(engine::Tweens::MoveTo(object, target->GetTransform().Position(), ANIMATION_MOVE_DURATION));
        // Appended so that the shrinking waits for the joined tweens to end.
        flight.Append(engine::Tweens::ScaleTo(object, Gone, ANIMATION_SCALE1_DURATION));
        // If something else destroys the object in flight, the handle yields null and the callback
        // does nothing; a captured reference would dangle.
        flight.OnComplete([copy = engine::Handle<engine::GameObject>(object)] {
            if (engine::GameObject* live = copy.Get()) DestroyUI(*live);
        });
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("UIManager.RewardAnimationFlyPlayerTask() | {0}", error.what()));
    }
}

void UIManager::RewardAnimationFlyMachine(engine::GameObject& iconXp, engine::GameObject& iconAg,
                                          engine::GameObject& iconAu, bool activeXp, bool activeAg, bool activeAu,
                                          engine::GameObject& bubble) {
    try {
        // The spacing follows the bubble's own scale: at a y scale of 0.5 the icons stand half as
        // far apart.
        const float step = REWARD_ICON_LIFT * bubble.GetTransform().LocalScale().y;
        float lift = 0.0f;
        const engine::Handle<engine::GameObject> bubbleHandle(bubble);
        // Every flight lasts as long; the first to end takes the bubble down.
        const auto fly = [&](engine::GameObject& icon, RewardAnimationType type, bool firstIsXp) {
            engine::SequenceHandle flight = engine::Tweens::Sequence();
            // The first icon stays put for as long as the others slide and pause, so that they all
            // set off for the counters together.
            if (firstIsXp) {
                flight.AppendInterval(ANIMATION_SLIDE_DURATION + ANIMATION_PAUSE_DURATION);
            } else {
                const engine::Vector3 own = icon.GetTransform().Position();
                flight.Append(engine::Tweens::MoveTo(icon, {own.x, own.y + lift, own.z}, ANIMATION_SLIDE_DURATION));
                flight.AppendInterval(ANIMATION_PAUSE_DURATION);
            }
            // A missing counter is replaced by a wait of the same length, which keeps this flight
            // in step with the others.
            if (const engine::GameObject* target = GetTargetTransform(type))
                flight.Append(engine::Tweens::MoveTo(icon, target->GetTransform().Position(), ANIMATION_MOVE_DURATION));
            else
                flight.AppendInterval(ANIMATION_MOVE_DURATION);
            flight.Append(engine::Tweens::ScaleTo(icon, Gone, ANIMATION_SCALE1_DURATION));
            flight.OnComplete([bubbleHandle] {
                if (engine::GameObject* live = bubbleHandle.Get()) GameManager::DoDestroy(live);
            });
            // Raised once per flight started, so an inactive icon leaves no gap. With all three
            // active, Au rises by one step and Ag by two; without Xp, Au rises by 0 and Ag by one.
            lift += step;
        };
        // The order of these calls sets the stacking order, and it differs from the parameter
        // order: Au comes before Ag.
        if (activeXp) fly(iconXp, RewardAnimationType::Xp, true);
        if (activeAu) fly(iconAu, RewardAnimationType::Au, false);
        if (activeAg) fly(iconAg, RewardAnimationType::Ag, false);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("UIManager.RewardAnimationFlyMachine() | {0}", error.what()));
    }
}

// The object itself is not destroyed here; whatever should follow the landing belongs in
// onComplete.
void UIManager::RewardAnimationFlyExitTrading(engine::GameObject& object, std::function<void()> onComplete) {
    try {
        engine::SequenceHandle flight = engine::Tweens::Sequence();
        if (const engine::GameObject* target = GetTargetTransform(RewardAnimationType::Ag))
            flight.Append(engine::Tweens::MoveTo(object, target->GetTransform().Position(), ANIMATION_MOVE_DURATION));
        flight.Append(engine::Tweens::ScaleTo(object, Gone, ANIMATION_SCALE1_DURATION));
        // Calling an empty std::function throws, so an empty one is never attached.
        if (onComplete) flight.OnComplete(std::move(onComplete));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("UIManager.RewardAnimationFlyExitTrading() | {0}", error.what()));
    }
}

// The speed is the callers' wish; the pulse keeps its own pace.
void UIManager::AnimationScaleObject(engine::GameObject& object, float /*speed*/) {
    try {
        // The current x serves as the size to return to on all axes, so the call expects a
        // uniformly scaled object at rest. With x at 2 and a factor of 0.1 it would grow to 2.2
        // and go back to 2.
        const float x = object.GetTransform().LocalScale().x;
        const float grown = x * (1.0f + ANIMATION_DOSCALE_FACTOR);
        engine::SequenceHandle pulse = engine::Tweens::Sequence();
        pulse.Append(engine::Tweens::ScaleTo(object, {grown, grown, grown}, ANIMATION_SCALE2_DURATION));
        pulse.Append(engine::Tweens::ScaleTo(object, {x, x, x}, ANIMATION_SCALE2_DURATION));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("UIManager.AnimationScaleObject() | {0}", error.what()));
    }
}
