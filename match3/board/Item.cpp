/*
 * Gives a piece its colour and picture and moves it to its cell. Start runs GenColor, which picks
 * a colour or an ingredient and starts the fall, or leaves a requested special type for Start to
 * place at once. COLOR and currentType are shared state: code that changes them does not paint,
 * and LateUpdate has ApplyLook repaint. FallingCor holds `falling` true during a fall, which
 * StartFalling and GetNearEmptySquares check so that a piece does not get two falls. `square` must
 * be set before a fall starts, because the target is taken from it.
 */
#include "match3/board/Item.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/utils/Random.h"
#include "engine/routine/FixedUpdate.h"
#include "engine/time/Time.h"
#include "engine/look/Match3Art.h"
#include "engine/view/Animator.h"
#include "match3/board/LevelManager.h"
#include "match3/board/Match3Look.h"
#include "match3/board/SoundBase.h"
#include "match3/board/Square.h"

void Item::Start() {
    GetGameObject().SetName("item " + std::to_string(GetGameObject().Id().slot));
    falling = true;
    // With a special type requested GenColor returns early, so COLOR keeps what SetColor gave it
    // and no fall begins.
    GenColor(-1, false);
    if (nextType != ItemsTypes::NONE) {
        // A special piece made in place of a destroyed one shows its type at once.
        currentType = nextType;
        nextType = ItemsTypes::NONE;
        GetTransform().SetPosition(PlaceOnSquare());
        falling = false;
    } else if (LevelManager* level = LevelManager::Instance();
               level && level->limitType == Match3LimitType::TIME && Random::Range(0, BADGE_ODDS) == 1) {
        // DestroyCor finds the badge by this name, so both places must use the same text.
        engine::GameObject& badge = engine::GameObject::Create("5sec", &GetGameObject());
        badge.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
        badge.GetTransform().SetLocalPosition({0.35f, 0.35f, -0.01f});
        Match3Look::Show(badge, engine::Match3Art::EffectName(engine::Match3Effect::Badge), {0.25f, 0.25f},
                         Match3Look::ITEM_ORDER);
    }
    const engine::Vector3 scale = GetTransform().LocalScale();
    // IdleCor squeezes from this resting scale rather than from the current one, so its changes do
    // not add up.
    xScale = scale.x;
    yScale = scale.y;
    ApplyLook();
}

void Item::LateUpdate() { ApplyLook(); }

void Item::ApplyLook() {
    // LateUpdate comes here every frame, so an unchanged piece leaves early. shownColor_ starts at
    // -1, which no colour from GenColor equals, so the first call paints.
    if (shownColor_ == COLOR && shownType_ == currentType) return;
    shownColor_ = COLOR;
    shownType_ = currentType;
    std::string sprite;
    switch (currentType) {
        case ItemsTypes::BOMB: sprite = engine::Match3Art::BombName(); break;
        case ItemsTypes::INGREDIENT: sprite = engine::Match3Art::IngredientName(COLOR - INGREDIENT_COLOR); break;
        default: {
            const engine::Match3PieceForm form = currentType == ItemsTypes::HORIZONTAL_STRIPPED ? engine::Match3PieceForm::Horizontal
                                                 : currentType == ItemsTypes::VERTICAL_STRIPPED ? engine::Match3PieceForm::Vertical
                                                 : currentType == ItemsTypes::PACKAGE           ? engine::Match3PieceForm::Package
                                                                                                : engine::Match3PieceForm::Plain;
            sprite = engine::Match3Art::PieceName(COLOR, form);
        }
    }
    // At the piece's scale of 0.6 a piece fills most of its cell.
    Match3Look::Show(GetGameObject(), std::move(sprite), {PIECE_SIZE, PIECE_SIZE}, Match3Look::ITEM_ORDER);
}

void Item::GenColor(std::int32_t exceptColor, bool onlyNONEType) {
    LevelManager* level = LevelManager::Instance();
    Square* cell = square.Get();
    // TryIngredient relies on this check and uses the level and the cell without testing them
    // again.
    if (!level || !cell) return;
    // A neighbour's colour is avoided only where a run could be made with it.
    auto colourOf = [](const Square* neighbour, bool needsLeaving) -> std::int32_t {
        // -1 means no colour to avoid; candidates start at 0, so it excludes nothing.
        if (!neighbour) return -1;
        const Item* item = neighbour->item.Get();
        if (!item || (needsLeaving && !neighbour->CanGoOut())) return -1;
        return item->COLOR;
    };
    // A run of three that ends here needs two cells to the left, so columns 0 and 1 skip this
    // side.
    const Square* left = cell->col >= 2 ? cell->GetNeighborLeft() : nullptr;
    const std::int32_t leftColour = left && left->CanGoInto() ? colourOf(left, false) : -1;
    const std::int32_t rightColour = cell->col < level->maxCols - 1 ? colourOf(cell->GetNeighborRight(), true) : -1;
    const std::int32_t belowColour = colourOf(cell->GetNeighborBottom(), true);

    // At most four colours are excluded: exceptColor and those of three neighbours. With a limit
    // of 6 at least two remain; with 4 the list can be empty, and then any colour may come, even a
    // neighbour's.
    std::vector<std::int32_t> candidates;
    for (std::int32_t c = 0; c < level->colorLimit; ++c)
        if (c != exceptColor && c != leftColour && c != rightColour && c != belowColour) candidates.push_back(c);
    const std::int32_t colour =
        candidates.empty() ? Random::Range(0, level->colorLimit)
                           : candidates[static_cast<std::size_t>(Random::Range(0, static_cast<std::int32_t>(candidates.size())))];
    level->lastRandColor = colour;

    // A requested special type changes only the picture, which is the look's.
    if (nextType != ItemsTypes::NONE && nextType != ItemsTypes::INGREDIENT) return;
    // A success has already started the fall and set COLOR, so the plain path below must be
    // skipped.
    if (level->target == Match3Target::INGREDIENT && (TryIngredient(0, onlyNONEType) || TryIngredient(1, onlyNONEType)))
        return;
    StartCoroutine(FallingCor(square, true));
    COLOR = colour;
}

bool Item::TryIngredient(std::int32_t slot, bool onlyNONEType) {
    LevelManager* level = LevelManager::Instance();
    const Ingredients named = level->ingrTarget[static_cast<std::size_t>(slot)];
    if (named == Ingredients::None) return false;
    // The odds are one in half the limit that is left: at 30 one in 15, at 10 one in 5, so
    // ingredients come more readily towards the end.
    if (Random::Range(0, level->Limit() / 2) != 0) return false;
    if (square->row == level->maxRows - 1 || onlyNONEType) return false;
    if (static_cast<std::int32_t>(level->GetIngredients(slot).size()) >= level->GetIngrCountTarget(slot)) return false;
    // Slot 0 makes only the first ingredient, slot 1 only the second.
    if (static_cast<std::int32_t>(named) != slot + 1) return false;
    StartCoroutine(FallingCor(square, true));
    currentType = ItemsTypes::INGREDIENT;
    // The first ingredient gets 1001, and ApplyLook subtracts the base again to find its picture.
    COLOR = INGREDIENT_COLOR + static_cast<std::int32_t>(named);
    GetGameObject().SetName("ingredient_" + std::to_string(COLOR));
    return true;
}

Item* Item::GetLeftItem() const {
    const Square* cell = square.Get();
    const Square* left = cell ? cell->GetNeighborLeft() : nullptr;
    return left ? left->item.Get() : nullptr;
}

Item* Item::GetTopItem() const {
    const Square* cell = square.Get();
    const Square* top = cell ? cell->GetNeighborTop() : nullptr;
    return top ? top->item.Get() : nullptr;
}

engine::Vector3 Item::PlaceOnSquare() const {
    const Square* cell = square.Get();
    if (!cell) return GetTransform().Position();
    return cell->GetTransform().Position() - engine::Vector3{0.0f, 0.0f, IN_FRONT};
}

void Item::StartFalling() {
    if (!falling) StartCoroutine(FallingCor(square, true));
}

// The end point is read once, so a cell that moves during the fall is not followed. An empty
// target gives the current position, hence a distance of 0 and an immediate finish.
engine::Routine Item::FallingCor(engine::Handle<Square> target, bool animate) {
    falling = true;
    const engine::Vector3 start = GetTransform().Position();
    const engine::Vector3 end = target ? target->GetTransform().Position() - engine::Vector3{0.0f, 0.0f, IN_FRONT}
                                       : start;
    const float distance = (end - start).Magnitude();
    if (distance > SHORT_FALL) {
        const double startTime = engine::Time::TimeSinceStart();
        float speed = FALL_START_SPEED;
        float progress = 0.0f;
        while (progress < 1.0f) {
            co_await engine::WaitForFixedUpdate();
            speed += FALL_SPEED_STEP;
            const float elapsed = static_cast<float>(engine::Time::TimeSinceStart() - startTime);
            // The risen speed applies to the whole time elapsed. On a fall of 3 units, after 5
            // steps and 0.1 seconds, the speed is 11 and progress is 0.1 * 11 / 3, about 0.37. The
            // cap at 1 keeps the piece from passing its cell.
            progress = std::min(1.0f, elapsed * speed / distance);
            GetTransform().SetPosition(start + (end - start) * progress);
        }
        if (animate) {
            if (auto* animator = GetGameObject().GetComponent<engine::Animator>()) animator->SetTrigger("stop");
            SoundBase::PlayAny(&SoundBase::drop);
        }
    }
    // Short falls skip the loop and are put in place here.
    GetTransform().SetPosition(end);
    falling = false;
    justCreatedItem = false;
}

bool Item::GetNearEmptySquares() {
    LevelManager* level = LevelManager::Instance();
    const Square* from = square.Get();
    if (!level || !from || from->row >= level->maxRows - 1) return false;
    const std::int32_t col = from->col;
    const std::int32_t row = from->row;
    bool moved = false;
    auto slideTo = [&](Square* next) {
        if (!next || !next->CanGoInto() || next->item || falling) return;
        // The old cell is emptied through `square` before that changes, or it would go on claiming
        // the piece. `square` must then name the new cell before StartFalling, which falls to it.
        square->item.Reset();
        next->item = *this;
        square = next;
        StartFalling();
        moved = true;
    };
    // Clamped: in the last column the cell straight below.
    slideTo(level->GetSquare(col + 1, row + 1, true));
    // A slide to the right that has begun its fall rules out one to the left.
    if (!falling && col > 0) slideTo(level->GetSquare(col - 1, row + 1, true));
    return moved;
}
