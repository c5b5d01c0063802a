// The boosters in play and before the level, and the player's touches on the board.
#include "core/utils/Random.h"
#include "engine/object/Destruction.h"
#include "engine/routine/Waits.h"
#include "engine/scene/Camera2D.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/Physics2D.h"
#include "engine/scene/SceneInput.h"
#include "match3/board/LevelManager.h"
#include "match3/board/SoundBase.h"
#include "match3/play/BoostAnimation.h"
#include "match3/play/BoostIcon.h"

namespace {

constexpr float FIND_MATCH_DELAY = 0.2f;

ItemsTypes RandomStripes() {
    return Random::Range(0, 2) == 0 ? ItemsTypes::HORIZONTAL_STRIPPED : ItemsTypes::VERTICAL_STRIPPED;
}

}  // namespace

BoostIcon* LevelManager::ActivatedBoost() const {
    // Falls back to the empty icon when nothing is armed; the result can still be null if that one
    // is not set either.
    if (BoostIcon* icon = activatedBoost.Get()) return icon;
    return emptyBoostIcon.Get();
}

void LevelManager::SetActivatedBoost(BoostIcon* icon) {
    // Null means the armed booster has been used: during play one is spent, then the buttons are
    // freed. A cancel must go through CancelActivatedBoost instead, which spends nothing.
    if (!icon) {
        if (BoostIcon* active = activatedBoost.Get(); active && GameStatus == Match3GameState::Playing)
            InitScript::SpendBoost(active->type);
        activatedBoost.Reset();
        UnLockBoosts();
        return;
    }
    // Stored before LockBoosts, which skips the icon held here, so the armed button stays open for
    // a second press that cancels it.
    activatedBoost = *icon;
    LockBoosts();
    // These two need no cell, so they act at once and the nested null call spends them and unlocks
    // the rest. The amount added follows the level's limit type, not which of the two was pressed.
    if (icon->type == BoostType::ExtraMoves || icon->type == BoostType::ExtraTime) {
        SetLimit(Limit() + (limitType == Match3LimitType::MOVES ? EXTRA_MOVES : EXTRA_SECONDS));
        SetActivatedBoost(nullptr);
    }
}

void LevelManager::CancelActivatedBoost() {
    activatedBoost.Reset();
    UnLockBoosts();
}

void LevelManager::LockBoosts() {
    for (const auto& handle : InGameBoosts)
        if (BoostIcon* icon = handle.Get(); icon && icon != activatedBoost.Get()) icon->LockBoost();
}

void LevelManager::UnLockBoosts() {
    for (const auto& handle : InGameBoosts)
        if (BoostIcon* icon = handle.Get()) icon->UnLockBoost();
}

void LevelManager::SetPreBoosts() {
    // One booster is spent per kind, however many pieces it places, and the count is zeroed so a
    // second call places nothing. pieceType is called for each piece, so five stripes can differ
    // in direction.
    const auto place = [this](std::int32_t& count, BoostType type, auto pieceType) {
        if (count <= 0) return;
        InitScript::SpendBoost(type);
        for (Item* item : GetRandomItems(count)) {
            item->nextType = pieceType();
            item->boost = true;
            item->ChangeType();
        }
        count = 0;
    };
    place(BoostPackage, BoostType::Packages, [] { return ItemsTypes::PACKAGE; });
    place(BoostColorfullBomb, BoostType::Colorful_bomb, [] { return ItemsTypes::BOMB; });
    place(BoostStriped, BoostType::Stripes, RandomStripes);
}

void LevelManager::Update() {
    if (GameStatus != Match3GameState::Playing) return;
    const engine::Camera2D* camera = engine::Camera2D::Main();
    if (!camera) return;
    // The break at the end of the body means that only the first touch of a frame is handled, and
    // further fingers are ignored.
    for (const engine::Touch& touch : engine::SceneInput::Touches()) {
        const engine::Vector3 world = camera->ScreenToWorldPoint(touch.position);
        const engine::Vector2 point{world.x, world.y};
        if (touch.phase == engine::TouchPhase::Began) {
            PressAt(point);
        } else if (Item* item = pressed_.Get(); item && item->dragThis) {
            // This is the press point minus the present point, so a drag to the right gives a
            // negative x: pressed at 2 and now at 3 gives -1.
            const engine::Vector2 delta = pressPoint_ - point;
            if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
                item->dragThis = false;
                item->switchDirection = {};
                pressed_.Reset();
            } else {
                item->SwitchDirection({delta.x, delta.y, 0.0f});
            }
        }
        break;
    }
}

void LevelManager::PressAt(engine::Vector2 worldPoint) {
    // Raised for every press during play, even one that hits no piece or comes while the board is
    // blocked.
    OnStartPlay.Raise();
    Item* item = nullptr;
    // Colliders without an Item are passed over, and the first one that has it wins.
    for (engine::Collider2D* collider : engine::Physics2D::OverlapPointAll(worldPoint))
        if ((item = collider->GetGameObject().GetComponent<Item>()) != nullptr) break;
    if (!item || dragBlocked) return;
    const BoostIcon* active = activatedBoost.Get();
    const BoostType armed = active ? active->type : BoostType::None;
    const bool bomb = item->currentType == ItemsTypes::BOMB;
    Square* cell = item->square.Get();
    // The bomb booster does not act on BOMB or INGREDIENT pieces, the colour booster not on BOMB.
    // Such a press goes on as an ordinary drag and the booster stays armed.
    if (cell && ((armed == BoostType::Bomb && !bomb && item->currentType != ItemsTypes::INGREDIENT) ||
                 (armed == BoostType::Random_color && !bomb))) {
        SoundBase::Play(armed == BoostType::Bomb ? &SoundBase::boostBomb : &SoundBase::boostColorReplace);
        // Set before the effect starts, so further presses return early and no drag can begin on
        // the board meanwhile.
        dragBlocked = true;
        engine::GameObject& effect = engine::GameObject::Create(
            armed == BoostType::Bomb ? "BombBoostEffect" : "ColorBoostEffect", &GameField());
        effect.AddComponent<BoostAnimation>().Play(armed, *cell);
        // The booster is spent as its effect starts, not when it ends. armed was copied earlier
        // because this call clears activatedBoost.
        SetActivatedBoost(nullptr);
        return;
    }
    if (cell && !cell->CanGoOut()) return;
    item->dragThis = true;
    item->mousePos = {worldPoint.x, worldPoint.y, 0.0f};
    item->deltaPos = {};
    pressed_ = *item;
    pressPoint_ = worldPoint;
}

void LevelManager::BoostEffectFinished(BoostType type, Square* square) {
    // The cell may be gone by the time the effect ends; then nothing is changed, but the search
    // below still runs.
    if (square) {
        if (type == BoostType::Bomb) {
            if (Item* item = square->item.Get()) item->DestroyItem();
        } else if (type == BoostType::Random_color) {
            for (Item* item : GetItemsAround(*square))
                if (item->currentType == ItemsTypes::NONE) item->GenColor(-1, true);
        }
    }
    StartCoroutine(FindMatchDelay());
    SoundBase::Play(&SoundBase::explosion);
}

engine::Routine LevelManager::FindMatchDelay() {
    // Holds the search back 0.2 s after the piece is destroyed or the colours change, so it does
    // not run in the same step as the change.
    co_await engine::WaitForSeconds(FIND_MATCH_DELAY);
    FindMatches();
}
