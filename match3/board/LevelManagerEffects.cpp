// The board queries the special pieces use, the double colour bomb's sweeps and the pooled explosions.
#include <algorithm>
#include <string>
#include <vector>

#include "core/utils/Random.h"
#include "engine/object/Destruction.h"
#include "engine/object/ObjectFind.h"
#include "engine/routine/Waits.h"
#include "engine/look/Match3Art.h"
#include "engine/view/Animator.h"
#include "match3/board/ItemAnimEvents.h"
#include "match3/board/LevelManager.h"
#include "match3/board/Match3Look.h"
#include "match3/play/AI.h"

namespace {

// Both the pooled explosions and the stripe effects last this long.
constexpr float EFFECT_SECONDS = 1.0f;
// The colour an idle explosion shows.
constexpr int EXPLOSION_IDLE_COLOR = 10;

// Ingredients count as special here, since their type is not NONE; GetAllExtaItems leaves them out
// itself. The item must not be null.
bool IsSpecial(const Item* item) { return item->currentType != ItemsTypes::NONE; }

}  // namespace

void LevelManager::Awake() {
    // The move search lives beside the runner unless the scene has its own.
    if (!AI::THIS()) GetGameObject().AddComponent<AI>();
    // The explosions are made up front and kept inactive, which marks them as free for
    // GetExplFromPool.
    for (std::size_t i = 0; i < EXPLOSION_POOL_SIZE; ++i) {
        engine::GameObject& effect = engine::GameObject::Create("ItemExplosion", &GetGameObject());
        effect.AddComponent<engine::Animator>();
        effect.AddComponent<ItemAnimEvents>();
        Match3Look::Show(effect, engine::Match3Art::EffectName(engine::Match3Effect::Burst), {1.2f, 1.2f},
                         Match3Look::EFFECT_ORDER);
        effect.SetActive(false);
        itemExplPool.emplace_back(effect);
    }
}

// The active flag doubles as the busy mark: an effect is switched on when handed out and becomes
// free when HideDelayed switches it off. When all are in use the result is null, so callers must
// check it.
engine::GameObject* LevelManager::GetExplFromPool() {
    for (const auto& pooled : itemExplPool) {
        engine::GameObject* effect = pooled.Get();
        if (!effect || effect->ActiveSelf()) continue;
        effect->SetActive(true);
        StartCoroutine(HideDelayed(pooled));
        return effect;
    }
    return nullptr;
}

// Takes a handle instead of a pointer, because the object may be destroyed during the wait; it is
// looked up again afterwards.
engine::Routine LevelManager::HideDelayed(engine::Handle<engine::GameObject> effect) {
    co_await engine::WaitForSeconds(EFFECT_SECONDS);
    engine::GameObject* object = effect.Get();
    if (!object) co_return;
    if (auto* animator = object->GetComponent<engine::Animator>()) {
        // The animator is put back to idle while the object is still active, so that the next user
        // does not start from the last explosion's colour.
        animator->SetTrigger("stop");
        animator->SetInteger("color", EXPLOSION_IDLE_COLOR);
    }
    object->SetActive(false);
}

// Looks at the nine cells around and including the square. Places off the board are clamped to the
// edge, so the list can repeat a piece: from the corner at 0, 0 that cell is visited four times
// and its diagonal neighbour once.
std::vector<Item*> LevelManager::GetItemsAround(const Square& square) const {
    std::vector<Item*> items;
    for (std::int32_t row = square.row - 1; row <= square.row + 1; ++row)
        for (std::int32_t col = square.col - 1; col <= square.col + 1; ++col)
            if (const Square* at = GetSquare(col, row, true); at && at->item) items.push_back(at->item.Get());
    return items;
}

std::vector<Square*> LevelManager::GetRowSquaresObstacles(std::int32_t row) const {
    std::vector<Square*> cells;
    for (std::int32_t col = 0; col < maxCols; ++col)
        if (Square* at = GetSquare(col, row); at && at->IsHaveDestroybleObstacle()) cells.push_back(at);
    return cells;
}

std::vector<Square*> LevelManager::GetColumnSquaresObstacles(std::int32_t col) const {
    std::vector<Square*> cells;
    for (std::int32_t row = 0; row < maxRows; ++row)
        if (Square* at = GetSquare(col, row); at && at->IsHaveDestroybleObstacle()) cells.push_back(at);
    return cells;
}

// Draws without repeats, as each chosen piece is taken out of the candidates. Pieces already being
// destroyed or waiting to change type are left out, and the result is shorter than count when too
// few remain.
std::vector<Item*> LevelManager::GetRandomItems(std::int32_t count) const {
    std::vector<Item*> candidates;
    for (Item* item : GetItems())
        if (item && !IsSpecial(item) && !item->destroying && item->nextType == ItemsTypes::NONE)
            candidates.push_back(item);
    std::vector<Item*> chosen;
    while (static_cast<std::int32_t>(chosen.size()) < count && !candidates.empty()) {
        const auto at = static_cast<std::size_t>(Random::Range(0, static_cast<std::int32_t>(candidates.size())));
        chosen.push_back(candidates[at]);
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return chosen;
}

std::vector<Item*> LevelManager::GetAllExtaItems() const {
    std::vector<Item*> specials;
    for (Item* item : GetItems())
        if (item && IsSpecial(item) && item->currentType != ItemsTypes::INGREDIENT) specials.push_back(item);
    return specials;
}

// Searches all Item objects, not the cells, because a piece can leave its square before it is
// destroyed, as under a growing thriving block, and GetItems would then miss it.
bool LevelManager::IsAllDestoyFinished() const {
    for (const Item* item : engine::FindObjectsOfType<Item>())
        if (item->destroying && !item->animationFinished) return false;
    return true;
}

// With NONE the pieces of the colour are only queued in destroyAnyway, not destroyed here. With
// another type each of them is changed at once.
void LevelManager::SetTypeByColor(std::int32_t color, ItemsTypes nextType) {
    for (Item* item : GetItems()) {
        if (!item || item->COLOR != color) continue;
        if (nextType == ItemsTypes::NONE) {
            destroyAnyway.emplace_back(*item);
            continue;
        }
        // Either striped type asks for stripes in general: the direction is drawn anew for each
        // piece, whichever of the two was passed.
        const bool striped = nextType == ItemsTypes::HORIZONTAL_STRIPPED || nextType == ItemsTypes::VERTICAL_STRIPPED;
        item->nextType = !striped                   ? nextType
                         : Random::Range(0, 2) == 0 ? ItemsTypes::HORIZONTAL_STRIPPED
                                                    : ItemsTypes::VERTICAL_STRIPPED;
        item->ChangeType();
    }
}

// Two sweeps run side by side, to the right from col and to the left from col - 1, so no column is
// hit twice. With 9 columns and col 3 the right one has 6 columns and the left one 3, so the right
// is last; with col 5 it is 4 against 5, and the left is last.
void LevelManager::DestroyDoubleBomb(std::int32_t col) {
    // The sweep with more columns to go finishes last; to the right when both sides have as many.
    const bool rightLast = maxCols - col >= col;
    StartCoroutine(DoubleBombSweep(col, 1, rightLast));
    StartCoroutine(DoubleBombSweep(col - 1, -1, !rightLast));
}

// Clears a column, waits, and moves on. A start outside the board runs no step, as for the left
// sweep when col is 0.
engine::Routine LevelManager::DoubleBombSweep(std::int32_t from, std::int32_t step, bool last) {
    for (std::int32_t col = from; col >= 0 && col < maxCols; col += step) {
        for (Item* item : GetColumn(col))
            if (item) item->DestroyItem(true, "", true);
        co_await engine::WaitForSeconds(DOUBLE_BOMB_COLUMN_DELAY);
    }
    // Only the longer sweep starts the search, so it runs once and after both sides are cleared.
    if (last) FindMatches();
}

void LevelManager::StrippedShow(const engine::GameObject& object, bool horizontal) {
    engine::GameObject& effect = engine::GameObject::Create("StripeEffect", gameField.Get());
    effect.GetTransform().SetPosition(object.GetTransform().Position());
    if (!horizontal) effect.GetTransform().SetLocalRotationZ(90.0f);
    // The longer side of the board sets the length, so one size serves both directions.
    const float length = static_cast<float>(std::max(maxCols, maxRows)) * squareWidth;
    Match3Look::Show(effect, engine::Match3Art::EffectName(engine::Match3Effect::Stripe), {length, squareHeight / 2.0f},
                     Match3Look::EFFECT_ORDER);
    StartCoroutine(RemoveLater(effect, EFFECT_SECONDS));
}

engine::Routine LevelManager::RemoveLater(engine::Handle<engine::GameObject> object, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (engine::GameObject* alive = object.Get()) engine::Destroy(alive);
}
