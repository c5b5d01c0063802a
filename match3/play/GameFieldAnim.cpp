/*
 * Slides the game field into place and tells the level when the clip is over. Slide puts the field
 * at its start and triggers the "appear" motion, whose callback starts Path; Path then moves the
 * field on fixed updates, and the animator's finish event leads to EndAnimGamField. Awake must
 * come first, because without an animator Slide only places the field at its start.
 */
#include "match3/play/GameFieldAnim.h"

#include "engine/routine/FixedUpdate.h"
#include "engine/time/Time.h"
#include "engine/view/Animator.h"
#include "match3/board/LevelManager.h"

namespace {

constexpr float OVERSHOOT = 0.2f;
constexpr float OVERSHOOT_AT = 0.7f;
constexpr float SETTLED_AT = 0.8f;

// x along the clip's keys: start + offset at 0, x - 0.2 at 0.7 s, x at 0.8 s.
float XAt(float t, float x, float offset) {
    // With x 0 and offset 10 the field is at 10 at the start, 4.9 at 0.35 s, -0.2 at 0.7 s, -0.1
    // at 0.75 s and 0 from 0.8 s on.
    if (t < OVERSHOOT_AT) return x + offset + (-OVERSHOOT - offset) * (t / OVERSHOOT_AT);
    if (t < SETTLED_AT) return x - OVERSHOOT + OVERSHOOT * ((t - OVERSHOOT_AT) / (SETTLED_AT - OVERSHOOT_AT));
    return x;
}

}  // namespace

void GameFieldAnim::Awake() {
    engine::Animator* animator = GetGameObject().GetComponent<engine::Animator>();
    if (!animator) animator = &GetGameObject().AddComponent<engine::Animator>();
    animator->MotionFinished().Subscribe<&GameFieldAnim::OnMotionFinished>(*this);
}

void GameFieldAnim::OnDestroy() {
    if (auto* animator = GetGameObject().GetComponent<engine::Animator>())
        animator->MotionFinished().Unsubscribe<&GameFieldAnim::OnMotionFinished>(*this);
}

void GameFieldAnim::Slide(engine::Vector3 to, float offset) {
    GetTransform().SetLocalPosition({to.x + offset, to.y, 0.0f});
    // A path still running from an earlier slide would keep writing its own positions over the new
    // ones.
    StopAllCoroutines();
    auto* animator = GetGameObject().GetComponent<engine::Animator>();
    if (!animator) return;
    animator->SetMotion("appear", engine::AnimatorMotion{CLIP_SECONDS, [this, to, offset](engine::GameObject&) {
                                                             StartCoroutine(Path(to, offset));
                                                         }});
    animator->SetTrigger("appear");
}

engine::Routine GameFieldAnim::Path(engine::Vector3 to, float offset) {
    const double start = engine::Time::TimeSinceStart();
    float t = 0.0f;
    while (t < SETTLED_AT) {
        co_await engine::WaitForFixedUpdate();
        // Time is read from the clock, not summed, so a late step still lands in the right place.
        // The last turn has t at 0.8 or more, where XAt returns x itself, so the field ends
        // exactly on its target.
        t = static_cast<float>(engine::Time::TimeSinceStart() - start);
        GetTransform().SetLocalPosition({XAt(t, to.x, offset), to.y, to.z});
    }
}

void GameFieldAnim::OnMotionFinished(const std::string& motion) {
    if (motion == "appear") EndAnimGamField();
}

void GameFieldAnim::EndAnimGamField() {
    if (LevelManager* level = LevelManager::Instance()) level->EndAnimGamField();
}
