// A piece's appearance as a special type, its animation events and its destruction.
#include <fmt/format.h>

#include <cmath>
#include <string>

#include "core/utils/DebugQuor.h"
#include "core/utils/Random.h"
#include "engine/object/Destruction.h"
#include "engine/routine/FixedUpdate.h"
#include "engine/routine/Waits.h"
#include "engine/scene/BoxCollider2D.h"
#include "engine/time/Time.h"
#include "engine/view/Animator.h"
#include "match3/board/SoundBase.h"
#include "match3/board/ItemAnimEvents.h"
#include "match3/board/LevelManager.h"
#include "match3/board/Square.h"

namespace {

// The most that either axis shrinks in the idle motion, in units of local scale.
constexpr float IDLE_SQUEEZE = 0.05f;
constexpr float PACKAGE_FIRE_DELAY = 0.1f;
constexpr float EXPLOSION_SCALE = 0.5f;
constexpr float BADGE_FLIGHT = 1.0f;

bool IsStriped(ItemsTypes type) {
    return type == ItemsTypes::HORIZONTAL_STRIPPED || type == ItemsTypes::VERTICAL_STRIPPED;
}

}  // namespace

void Item::Awake() {
    engine::Animator* animator = GetGameObject().GetComponent<engine::Animator>();
    if (!animator) animator = &GetGameObject().AddComponent<engine::Animator>();
    // Carries the end of each motion to OnMotionFinished and so to the flags that WaitForEvent
    // watches. OnDestroy takes the subscription back, so that the animator does not call a piece
    // that is gone.
    animator->MotionFinished().Subscribe<&Item::OnMotionFinished>(*this);
    // The piece under a touch is found by a point query.
    GetGameObject().AddComponent<engine::BoxCollider2D>().SetSize({PIECE_SIZE, PIECE_SIZE});
}

void Item::OnDestroy() {
    if (auto* animator = GetGameObject().GetComponent<engine::Animator>())
        animator->MotionFinished().Unsubscribe<&Item::OnMotionFinished>(*this);
}

void Item::OnMotionFinished(const std::string& motion) {
    if (motion == "appear") SetAppeared();
    if (motion == "destroy") SetAnimationDestroyingFinished();
}

// Only the request is stored; DestroyCor or ChangeType carries it out. The sign does not matter
// and a tie gives vertical: (-1.2, 0) asks for horizontal stripes, (0, 1.2) for vertical ones.
void Item::SetStrippedExtra(engine::Vector3 direction) {
    moveDirection = direction;
    nextType = std::abs(direction.x) > std::abs(direction.y) ? ItemsTypes::HORIZONTAL_STRIPPED
                                                            : ItemsTypes::VERTICAL_STRIPPED;
}

void Item::ChangeType() {
    if (nextType == ItemsTypes::NONE) return;
    StartCoroutine(ChangeTypeCor());
}

engine::Routine Item::ChangeTypeCor() {
    // Cleared before the trigger, so that an earlier appearance cannot end the wait below at once.
    appeared = false;
    if (auto* animator = GetGameObject().GetComponent<engine::Animator>()) animator->SetTrigger("appear");
    SoundBase::Play(nextType == ItemsTypes::PACKAGE ? &SoundBase::appearPackage : &SoundBase::appearStipedColorBomb);
    // Kept in a local because Start sets nextType back to NONE and may run during the wait.
    const ItemsTypes wanted = nextType;
    // A bomb gives up its colour, so DestroyColor passes it over when called with a plain one.
    if (wanted == ItemsTypes::BOMB) COLOR = COLOR_BOMB;
    // After a timeout the change goes ahead as well: a lost event delays the new type by about 3
    // seconds but does not cancel it.
    co_await WaitForEvent(appeared, "appear");
    // The picture of the new type is the look's.
    currentType = wanted;
    nextType = ItemsTypes::NONE;
}

void Item::SetAppeared() {
    appeared = true;
    // A second loop would write the same scale, so one starts only when none is running. The rate
    // is in cycles a second, so a full squeeze takes from about 14 to 50 seconds.
    if (idle_ == engine::RoutineHandle{} || idle_.IsDone()) idle_ = StartCoroutine(IdleCor(Random::Range(0.02f, 0.07f)));
    // nextType is tested too, because the event can arrive before ChangeTypeCor has set
    // currentType.
    if (currentType == ItemsTypes::PACKAGE || nextType == ItemsTypes::PACKAGE)
        if (auto* animator = GetGameObject().GetComponent<engine::Animator>()) animator->SetBool("package_idle", true);
}

// Reached both from the piece's own animator and from its explosion; whichever ends first releases
// the wait in DestroyCor.
void Item::SetAnimationDestroyingFinished() {
    animationFinished = true;
    if (LevelManager* level = LevelManager::Instance()) level->itemsHided = true;
}

void Item::StopIdle() {
    if (idle_ != engine::RoutineHandle{}) StopCoroutine(idle_);
    // The empty handle lets SetAppeared start a new loop.
    idle_ = {};
}

void Item::PlayTip() {
    if (auto* animator = GetGameObject().GetComponent<engine::Animator>()) animator->SetTrigger("tip");
}

engine::Routine Item::IdleCor(float rate) {
    float phase = 0.0f;
    while (true) {
        co_await engine::NextFrame();
        phase += rate * engine::Time::DeltaTime();
        // The squeeze swings between 0 and 0.05; x loses it while y gains it, so the piece narrows
        // as it grows taller. From a resting scale of 0.6 it goes between 0.6 wide by 0.55 high
        // and 0.55 wide by 0.6 high.
        const float squeeze = IDLE_SQUEEZE * (0.5f + 0.5f * std::sin(phase * 6.2831853f));
        engine::Vector3 scale = GetTransform().LocalScale();
        scale.x = xScale - squeeze;
        scale.y = yScale - IDLE_SQUEEZE + squeeze;
        GetTransform().SetLocalScale(scale);
    }
}

// The flag comes by reference so that a change made elsewhere is seen, and it must outlive the
// wait, as the members passed here do. A flag already set ends the wait at once. The caller is not
// told whether the event came or the time ran out.
engine::Routine Item::WaitForEvent(const bool& flag, std::string_view event) {
    const double until = engine::Time::TimeSinceStart() + EVENT_WATCHDOG;
    while (!flag) {
        if (engine::Time::TimeSinceStart() >= until) {
            DebugQuor::LogWarning(
                fmt::format("Item | the \"{0}\" event of {1} never came; going on", event, GetGameObject().Name()));
            co_return;
        }
        co_await engine::WaitForFixedUpdate();
    }
}

void Item::Update() {
    if (currentType != ItemsTypes::INGREDIENT) return;
    ingrUpdateCount += engine::Time::DeltaTime();
    if (ingrUpdateCount < INGR_UPDATE_INTERVAL) return;
    ingrUpdateCount = 0.0f;
    if (auto* animator = GetGameObject().GetComponent<engine::Animator>()) animator->SetTrigger("tip");
}

void Item::SmoothDestroy() {
    // The cell is released only while it still holds this piece; another may have taken the place.
    if (Square* cell = square.Get(); cell && cell->item.Get() == this) cell->item.Reset();
    StartCoroutine(SmoothDestroyCor());
}

engine::Routine Item::SmoothDestroyCor() {
    if (auto* animator = GetGameObject().GetComponent<engine::Animator>()) animator->SetTrigger("disAppear");
    co_await engine::WaitForSeconds(SMOOTH_DESTROY_SECONDS);
    engine::Destroy(&GetGameObject());
}

void Item::DestroyItem(bool showScore, std::string_view anim_name, bool explEffect) {
    // This also ends chains: two striped pieces in one row that hit each other would otherwise go
    // on calling each other.
    if (destroying) return;
    destroying = true;
    if (idle_ != engine::RoutineHandle{}) StopCoroutine(idle_);
    // The cell is free from here on, before the animation has ended. `square` stays set, since
    // DestroyCor still needs the place for the damage, the effect and the replacement.
    if (Square* cell = square.Get(); cell && cell->item.Get() == this) cell->item.Reset();
    // The name is copied into a string because the coroutine can outlive the text behind the view.
    StartCoroutine(DestroyCor(showScore, std::string(anim_name), explEffect));
}

engine::Routine Item::DestroyCor(bool showScore, [[maybe_unused]] std::string anim_name,
                                 [[maybe_unused]] bool explEffect) {
    LevelManager* level = LevelManager::Instance();
    engine::Animator* animator = GetGameObject().GetComponent<engine::Animator>();
    const engine::Vector3 at = GetTransform().Position();
    // Fixed before the first wait, because DestroyPackage sets currentType to NONE. A package
    // fired by a swap during its delay must not be taken for a plain piece later and wait for an
    // animation; the switch below reads the type afresh, so it does not fire twice.
    const bool plain = currentType == ItemsTypes::NONE;
    if (IsStriped(currentType) || currentType == ItemsTypes::PACKAGE) {
        if (animator) animator->SetTrigger("destroy");
        if (currentType == ItemsTypes::PACKAGE) {
            co_await engine::WaitForSeconds(PACKAGE_FIRE_DELAY);
            // The firework in the package's colour is the look's.
        }
    } else if (plain) {
        if (animator) animator->SetTrigger("destroy");
        if (level) {
            // With no explosion to be had, the piece's own destroy motion can still end the wait
            // below.
            if (engine::GameObject* explosion = level->GetExplFromPool()) {
                explosion->GetTransform().SetPosition(at);
                explosion->GetTransform().SetLocalScale({EXPLOSION_SCALE, EXPLOSION_SCALE, 1.0f});
                // Pooled explosions are used again, so each use must name its new piece, or the
                // end event would go to the previous one.
                if (auto* events = explosion->GetComponent<ItemAnimEvents>()) events->item = *this;
                if (auto* effect = explosion->GetComponent<engine::Animator>()) effect->SetInteger("color", COLOR);
            }
        }
        SoundBase::PlayAny(&SoundBase::destroy);
        // With explEffect the replace effect is the look's.
    }
    if (level && level->limitType == Match3LimitType::TIME) {
        for (engine::GameObject* child : GetGameObject().Children()) {
            if (child->Name() != "5sec") continue;
            // Its flight off the board is the look's.
            engine::Destroy(child);
            // The bonus counts only while the level is being played: 12 seconds left become 17.
            if (level->gameStatus() == Match3GameState::Playing) level->SetLimit(level->Limit() + BADGE_SECONDS);
            break;
        }
    }
    if (showScore && level) level->PopupScore(level->scoreForItem, at, COLOR);
    // Must come before the object is destroyed, since the level is handed the piece itself.
    if (level) level->CheckCollectedTarget(GetGameObject());
    // For a plain piece the damage to the cell and any pending special piece therefore come after
    // the animation, or after the timeout.
    if (plain) co_await WaitForEvent(animationFinished, "destroy");
    // Special pieces do not wait for their animation.
    animationFinished = true;

    Square* cell = square.Get();
    if (cell) cell->DestroyBlock();
    switch (currentType) {
        case ItemsTypes::VERTICAL_STRIPPED: DestroyVertical(); break;
        case ItemsTypes::HORIZONTAL_STRIPPED: DestroyHorizontal(); break;
        case ItemsTypes::PACKAGE: DestroyPackage(); break;
        case ItemsTypes::BOMB:
            // In play the swap calls CheckChocoBomb itself. Before the win there is no swap, so a
            // random piece serves as the partner. The DestroyItem at the end of that call returns
            // at once, as this piece is already being destroyed.
            if (level && level->gameStatus() == Match3GameState::PreWinAnimations) {
                const std::vector<Item*> target = level->GetRandomItems(1);
                if (!target.empty()) CheckChocoBomb(this, target.front());
            }
            break;
        default: break;
    }
    // A piece that has moved into the cell during the waits is kept, and the pending type is then
    // dropped.
    if (nextType != ItemsTypes::NONE && cell && !cell->item) {
        if (Item* replacement = cell->GenItem(true)) {
            // Type and colour must be set before ChangeType, which does nothing without a request.
            // GenColor leaves COLOR alone while a special type is requested, so the stripes keep
            // the colour of the destroyed piece.
            replacement->nextType = nextType;
            replacement->SetColor(COLOR);
            replacement->ChangeType();
        }
    }
    engine::Destroy(&GetGameObject());
}
