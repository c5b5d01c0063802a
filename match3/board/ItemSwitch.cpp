// A drag becomes a swap: judged by the runs it makes, undone when it makes none, and otherwise counted, committed,
// turned into the special pieces its runs ask for and fired as a special pair.
#include <algorithm>
#include <unordered_set>
#include <utility>

#include "engine/routine/FixedUpdate.h"
#include "engine/time/Time.h"
#include "match3/board/SoundBase.h"
#include "match3/board/LevelManager.h"
#include "match3/board/Square.h"
#include "match3/play/AI.h"
#include "match3/play/BoostIcon.h"

namespace {

// Larger than IN_FRONT, so the dragged piece passes in front of its partner.
constexpr float DRAGGED_IN_FRONT = 0.3f;

// The run through the cell of at least three, or 0.
std::int32_t RunAt(Square& cell) {
    // A new set for each call, so that the two cells of a swap are counted independently.
    std::unordered_set<const Item*> counted;
    return static_cast<std::int32_t>(cell.FindMatchesAround(FindSeparating::NONE, 3, counted).size());
}

bool IsIngredient(const Item& item) { return item.currentType == ItemsTypes::INGREDIENT; }
bool IsBomb(const Item& item) { return item.currentType == ItemsTypes::BOMB; }
bool IsStriped(const Item& item) {
    return item.currentType == ItemsTypes::HORIZONTAL_STRIPPED || item.currentType == ItemsTypes::VERTICAL_STRIPPED;
}

engine::Vector3 InFront(const Square& cell, float by) {
    return cell.GetTransform().Position() - engine::Vector3{0.0f, 0.0f, by};
}

}  // namespace

// A drag already under way is recognised by a switchDirection other than zero. As delta is press
// minus touch, its signs are reversed: (0.3, -0.1) means the finger went left, so the left
// neighbour is taken. Equal sides count as vertical.
void Item::SwitchDirection(engine::Vector3 delta) {
    if (delta.Magnitude() <= SWITCH_DRAG || switchDirection != engine::Vector3{}) return;
    Square* cell = square.Get();
    if (!cell) return;
    Square* neighbour = nullptr;
    if (std::abs(delta.x) > std::abs(delta.y))
        neighbour = delta.x > 0.0f ? cell->GetNeighborLeft() : cell->GetNeighborRight();
    else
        neighbour = delta.y > 0.0f ? cell->GetNeighborBottom() : cell->GetNeighborTop();
    switchDirection = delta;
    Item* partner = neighbour ? neighbour->item.Get() : nullptr;
    if (!partner || !neighbour->CanGoOut()) {
        ResetDrag();
        return;
    }
    neighborSquare = neighbour;
    switchItem = *partner;
    StartCoroutine(Switching());
}

// Each way out of a swap must come through here, because a switchDirection left set would block
// the next drag.
void Item::ResetDrag() {
    dragThis = false;
    deltaPos = {};
    switchDirection = {};
}

engine::Routine Item::SwitchMotion(Item& other, engine::Vector3 from, engine::Vector3 to) {
    const double start = engine::Time::TimeSinceStart();
    // The given places lie 0.3 in front of the cells; adding 0.1 puts the partner back at the
    // usual 0.2.
    const engine::Vector3 otherFrom{to.x, to.y, to.z + DRAGGED_IN_FRONT - IN_FRONT};
    const engine::Vector3 otherTo{from.x, from.y, from.z + DRAGGED_IN_FRONT - IN_FRONT};
    float progress = 0.0f;
    while (progress < 1.0f) {
        co_await engine::WaitForFixedUpdate();
        // Progress depends on time alone, so a swap takes about 0.2 seconds whatever the distance.
        progress = std::min(1.0f, static_cast<float>(engine::Time::TimeSinceStart() - start) * SWITCH_SPEED);
        GetTransform().SetPosition(from + (to - from) * progress);
        other.GetTransform().SetPosition(otherFrom + (otherTo - otherFrom) * progress);
    }
}

engine::Routine Item::Switching() {
    LevelManager* level = LevelManager::Instance();
    engine::Handle<Item> self(*this);
    engine::Handle<Item> partner = switchItem;
    engine::Handle<Square> mine = square;
    engine::Handle<Square> theirs = neighborSquare;
    if (!level || !partner || !mine || !theirs) {
        ResetDrag();
        co_return;
    }
    level->dragBlocked = true;
    Item& other = *partner;
    // The cells trade pieces for a trial, because RunAt reads the board through them. Each piece's
    // own `square` stays as it was until the swap is accepted, so undoing it means restoring only
    // these two links.
    theirs->item = self;
    mine->item = partner;

    // `a` is the run at the dragged piece's new place, `b` the one at its partner's.
    const std::int32_t a = RunAt(*theirs);
    const std::int32_t b = RunAt(*mine);
    // True when only the dragged piece has a run of four or more: 4 and 3 give true, 4 and 4
    // false.
    const bool thisItemHaveMatch = b < 4 && a > 3;
    std::int32_t total = a + b;
    // These extra points let special pairs through without a run: a bomb swapped with a plain
    // piece and no runs has a total of 1.
    if ((IsBomb(*this) && !IsIngredient(other)) || (!IsIngredient(*this) && IsBomb(other))) ++total;
    if (currentType != ItemsTypes::NONE && other.currentType != ItemsTypes::NONE) ++total;
    if (IsIngredient(*this) && IsIngredient(other)) total = 0;

    const engine::Vector3 from = InFront(*mine, DRAGGED_IN_FRONT);
    const engine::Vector3 to = InFront(*theirs, DRAGGED_IN_FRONT);
    co_await SwitchMotion(other, from, to);

    // The hand booster takes a swap without runs and does not count it as a move.
    const BoostIcon* boost = level->ActivatedBoost();
    const bool hand = boost && boost->type == BoostType::Hand;
    bool accepted = !(total < 1 && b < 1);
    // With an ingredient the points for a special pair are not enough: ingredient and bomb without
    // runs reach 1 and are refused, while a run of three passes.
    if ((IsIngredient(*this) || IsIngredient(other)) && b + total < 3) accepted = false;
    accepted = accepted || hand;
    if (!accepted) {
        mine->item = self;
        theirs->item = partner;
        SoundBase::Play(&SoundBase::wrongMatch);
        co_await SwitchMotion(other, to, from);
        // The way back ended at the depth for dragging, so both pieces are set to their normal
        // places.
        GetTransform().SetPosition(PlaceOnSquare());
        other.GetTransform().SetPosition(other.PlaceOnSquare());
        level->dragBlocked = false;
        if (AI* ai = AI::THIS()) ai->StartSearch();
        ResetDrag();
        co_return;
    }

    if (hand)
        level->SetActivatedBoost(nullptr);
    else if (level->limitType == Match3LimitType::MOVES)
        level->SetLimit(level->Limit() - 1);
    ++level->moveID;
    // From here on the swap is final: cells and pieces agree again, and the effects below start
    // from the new places.
    other.square = mine;
    square = theirs;
    level->lastDraggedItem = self;
    level->lastSwitchedItem = partner;

    const engine::Vector3 d = from - to;
    // Runs of 3 and 4 give stripes to the partner alone, 4 and 4 to both pieces, 4 and 3 to the
    // dragged piece alone.
    if (a == 4 || b == 4) {
        bool stripesHere = true;
        if (!thisItemHaveMatch) {
            std::swap(level->lastDraggedItem, level->lastSwitchedItem);
            other.SetStrippedExtra(d);
            stripesHere = a == 4;
        }
        if (stripesHere) SetStrippedExtra(d);
    }
    // The total only opens the way; one run must itself reach five. Two runs of three total 6 and
    // make no bomb. A bomb request replaces the stripes requested above.
    if (total > 4) {
        if (!thisItemHaveMatch) {
            if (b >= 5) {
                other.nextType = ItemsTypes::BOMB;
                std::swap(level->lastDraggedItem, level->lastSwitchedItem);
            }
            if (a >= 5) nextType = ItemsTypes::BOMB;
        } else if (a >= 5) {
            nextType = ItemsTypes::BOMB;
        }
    }

    // Read before the checks below, which can change types. Two bombs must go through
    // CheckChocoBomb once, or the double effect would be started twice.
    const bool bothBombs = IsBomb(*this) && IsBomb(other);
    if (!IsIngredient(*this)) {
        if (!IsIngredient(other)) {
            CheckChocoBomb(this, &other);
            if (!bothBombs) CheckChocoBomb(&other, this);
        }
        if (IsStriped(*this) && IsStriped(other) && !bothBombs) {
            // The partner gives up its stripes so that it adds no line of its own; the dragged
            // piece fires both the row and the column.
            other.currentType = ItemsTypes::NONE;
            DestroyHorizontal();
            DestroyVertical();
        }
    }
    // Each pair check expects its pieces in a fixed order, so both orders are tried. After two
    // packages have fired, both are NONE and the repeated call does nothing.
    CheckPackageAndStripped(this, &other);
    CheckPackageAndStripped(&other, this);
    CheckPackageAndPackage(this, &other);
    CheckPackageAndPackage(&other, this);
    // Comes after the requests for special types, which DestroyCor reads when a piece of a run is
    // destroyed.
    if (!bothBombs) level->FindMatches();
    ResetDrag();
}
