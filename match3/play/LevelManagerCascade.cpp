// A turn's cascade and what follows it: runs destroyed, pieces falling and sliding, the refill, the thriving
// growth; the refill's run breaking, the reshuffle of a board without moves, the clock of a time level and the
// bonus after the target.
#include <algorithm>
#include <vector>

#include "core/utils/Random.h"
#include "core/utils/DebugQuor.h"
#include "engine/object/Destruction.h"
#include "engine/object/ObjectFind.h"
#include "engine/routine/FixedUpdate.h"
#include "engine/routine/Waits.h"
#include "match3/board/LevelManager.h"
#include "match3/board/SoundBase.h"
#include "match3/play/AI.h"

namespace {

// Each round of the cascade makes this many full sweeps of the board, whether or not anything
// still moves. A piece that one sweep shifts can so be shifted again by a later one.
constexpr std::int32_t GRAVITY_PASSES = 20;
constexpr float STEP = 0.1f;
constexpr float SETTLE = 0.2f;
constexpr float SPECIAL_CHANGE_WAIT = 0.5f;
constexpr float RESHUFFLE_WAIT = 0.5f;
constexpr float BONUS_STRIPE_WAIT = 0.5f;
constexpr float BONUS_AFTER_STRIPES = 0.3f;
constexpr float BANNER_SECONDS = 3.0f;

engine::WaitForSeconds Seconds(float s) { return engine::WaitForSeconds(s); }

}  // namespace

// Returns before the cascade is done. A caller that must wait for its end sets dragBlocked first
// and watches for FallingDown to clear it, as the bonus does.
void LevelManager::FindMatches() { StartCoroutine(FallingDown()); }

void LevelManager::NoMatches() { StartCoroutine(NoMatchesCor()); }

void LevelManager::StartHintSearch() {
    if (AI* ai = AI::THIS()) ai->StartSearch();
}

// One round destroys the runs, waits for the destruction, lets pieces drop, refills and waits for
// the falls. Rounds repeat until no run of three is left, nothing slid and nothing is queued in
// destroyAnyway, or until a forced stop. What follows the loop then runs in either case: strays
// removed, growth, judging the end, and input released.
engine::Routine LevelManager::FallingDown() {
    bool slid = false;
    std::int32_t combo = 0;
    if (AI* ai = AI::THIS()) ai->allowShowTip = false;
    for (Item* item : GetItems())
        if (item) item->StopIdle();
    co_await Seconds(STEP);
    while (true) {
        combinedItems.clear();
        for (const std::vector<Item*>& group : combineManager.GetCombine()) {
            // The groups are kept as handles because the loop below suspends between pieces. A
            // piece can be destroyed during such a wait, and a raw pointer to it would dangle.
            std::vector<engine::Handle<Item>> handles;
            for (Item* item : group) handles.emplace_back(*item);
            combinedItems.push_back(std::move(handles));
        }
        if (!combinedItems.empty()) ++combo;
        for (const auto& group : combinedItems)
            for (const engine::Handle<Item>& handle : group) {
                Item* item = handle.Get();
                if (!item) continue;
                // Special pieces go one after another, 0.1 s apart, while plain ones go without a
                // pause. The handle is read again after the wait, since the piece may have gone
                // meanwhile.
                if (item->currentType != ItemsTypes::NONE) {
                    co_await Seconds(STEP);
                    item = handle.Get();
                    if (!item) continue;
                }
                item->DestroyItem(true, "", false);
            }
        // The queue is moved to a local list, so a piece queued while these are being destroyed
        // lands in the emptied member and not in the list being walked. Such a late entry forces
        // another round through the destroyAnyway check near the end of the loop.
        const std::vector<engine::Handle<Item>> anyway = std::move(destroyAnyway);
        destroyAnyway.clear();
        for (const engine::Handle<Item>& handle : anyway)
            if (Item* item = handle.Get()) item->DestroyItem(true, "", true);
        // Gives a dragged piece that is due to become a special one half a second to change. The
        // handle is reset so that later rounds of the same turn do not wait for it again.
        if (Item* dragged = lastDraggedItem.Get()) {
            if (dragged->nextType != ItemsTypes::NONE) co_await Seconds(SPECIAL_CHANGE_WAIT);
            lastDraggedItem.Reset();
        }
        while (!IsAllDestoyFinished()) co_await Seconds(STEP);

        for (std::int32_t pass = 0; pass < GRAVITY_PASSES; ++pass)
            for (std::int32_t col = 0; col < maxCols; ++col)
                for (std::int32_t row = maxRows - 1; row >= 0; --row)
                    if (Square* square = GetSquare(col, row)) square->FallOut();
        // The flag still holds the previous round's result here: the first round pauses, and a
        // round that follows a slide goes on without this wait.
        if (!slid) co_await Seconds(SETTLE);
        CheckIngredient();
        for (Item* item : GetItems())
            if (item) item->StartFalling();
        co_await Seconds(SETTLE);
        // The refill is followed by RegenMatches in its falling mode, which runs beside this
        // routine and recolours runs while the new pieces come down. It is not awaited; the loop
        // waits for the falls instead.
        GenerateNewItems(true);
        StartCoroutine(RegenMatches(true));
        co_await Seconds(STEP);
        while (!IsAllItemsFallDown()) co_await Seconds(STEP);
        // A piece that reports a slide does not end the loop; the remaining pieces are still
        // asked. The wait after it lets any movement finish before the board is searched for runs.
        slid = false;
        for (Item* item : GetItems())
            if (item && item->GetNearEmptySquares()) slid = true;
        while (!IsAllItemsFallDown()) co_await Seconds(STEP);
        if (!destroyAnyway.empty()) slid = true;
        if (GetMatches(FindSeparating::NONE, 3).empty() && !slid) break;
        // Leaves the rounds but not the routine, so dragBlocked is still cleared below and
        // routines that wait for it can go on.
        if (NeedForceStop()) {
            DebugQuor::Log("NeedForceStop() = true");
            break;
        }
        co_await Seconds(STEP);
    }

    // A piece left off its cell by the cascade goes without a trace.
    for (Item* item : engine::FindObjectsOfType<Item>()) {
        if (item->destroying || item->GetGameObject().IsDestroyPending()) continue;
        // The link must hold both ways. If two pieces name the same square, the one that the
        // square itself does not hold is removed.
        const Square* own = item->square.Get();
        if (!own || own->item.Get() != item) engine::Destroy(&item->GetGameObject());
    }
    // The growth takes a turn off when a thriving block was destroyed in it. The flag is then
    // reset, so the next turn starts afresh.
    if (!thrivingBlockDestroyed) GrowThriving();
    thrivingBlockDestroyed = false;
    // While a collected piece is in flight, the judging is left to IngredientFlight, which does it
    // on landing. CheckWinLose may change the state, which is why Playing is tested again before
    // the hint search.
    if (GameStatus == Match3GameState::Playing && !ingredientFly) CheckWinLose();
    latstMatchColor = -1;
    CheckItemsPositions();
    dragBlocked = false;
    if (GameStatus == Match3GameState::Playing) StartHintSearch();
}

// Adds at most one block per call. Columns are scanned from 0 and rows from the highest index
// down, and the first thriving cell with a usable neighbour grows, so a block in column 0 is tried
// before one in column 3. A usable neighbour can be entered, is of type EMPTY and holds a plain
// piece. Returning at once also keeps the new block from growing in the same scan.
void LevelManager::GrowThriving() {
    for (std::int32_t col = 0; col < maxCols; ++col)
        for (std::int32_t row = maxRows - 1; row >= 0; --row) {
            Square* square = GetSquare(col, row);
            if (!square || square->type != SquareTypes::THRIVING) continue;
            for (Square* next : square->GetAllNeghbors()) {
                Item* item = next->item.Get();
                if (!next->CanGoInto() || next->type != SquareTypes::EMPTY || !item ||
                    item->currentType != ItemsTypes::NONE)
                    continue;
                CreateObstacles(next->col, next->row, *next, SquareTypes::THRIVING);
                return;
            }
        }
}

// Breaks up runs that a fill made by chance, so they are not scored. With falling set, FallingDown
// has already created the pieces; otherwise this routine fills the board itself.
engine::Routine LevelManager::RegenMatches(bool falling) {
    if (GameStatus == Match3GameState::RegenLevel) co_await Seconds(RESHUFFLE_WAIT);
    if (falling)
        onlyFalling = true;
    else
        GenerateNewItems(false);
    co_await engine::WaitForFixedUpdate();
    // Each piece of a run gets a colour argument shifted by its place: a run of three in colour 2
    // asks for 2, 3 and 4. New colours can form new runs, so the search repeats until it finds
    // none. The loop never suspends, so no other routine sees the board half recoloured.
    for (auto runs = GetMatches(FindSeparating::NONE, 3); !runs.empty(); runs = GetMatches(FindSeparating::NONE, 3))
        for (const std::vector<Item*>& run : runs)
            for (std::size_t k = 0; k < run.size(); ++k)
                run[k]->GenColor(static_cast<std::int32_t>(k) + run[k]->COLOR);
    co_await engine::WaitForFixedUpdate();
    SetPreBoosts();
    onlyFalling = false;
    // This ends a reshuffle. On a first fill the state is WaitForPopup and stays so, because the
    // end of the field's slide starts the play.
    if (GameStatus == Match3GameState::RegenLevel) SetGameStatus(Match3GameState::Playing);
    // In the falling mode the cascade is still running and releases the input itself.
    if (!falling) dragBlocked = false;
    StartHintSearch();
}

// RegenLevel is set before the pause and before ReGenLevel, since that state stops the time limit,
// picks the argument for DestroyItems and makes RegenMatches wait and return to Playing at its
// end.
engine::Routine LevelManager::NoMatchesCor() {
    if (GameStatus != Match3GameState::Playing) co_return;
    SoundBase::Play(&SoundBase::noMatch);
    ActivateUnder("Canvas", "NoMoreMatches");
    SetGameStatus(Match3GameState::RegenLevel);
    co_await Seconds(1.0f);
    ReGenLevel();
}

// Serves both the first fill, called from InitLevel, and the reshuffle of a board without moves.
// Input stays blocked until RegenMatches has finished.
void LevelManager::ReGenLevel() {
    itemsHided = false;
    dragBlocked = true;
    if (GameStatus != Match3GameState::Playing) DestroyItems(GameStatus == Match3GameState::RegenLevel);
    OnLevelLoaded.Raise();
    StartCoroutine(RegenMatches(false));
    OnLevelLoaded.Raise();
}

// Ticks once a second until the map is shown; seconds spent outside Playing cost nothing. The end
// is not judged while pieces fall, so the limit can pass from 0 to -1 first, and CheckWinLose sets
// it back to 0.
engine::Routine LevelManager::TimeTick() {
    while (GameStatus != Match3GameState::Map) {
        co_await Seconds(1.0f);
        if (GameStatus != Match3GameState::Playing || limitType != Match3LimitType::TIME) continue;
        SetLimit(Limit() - 1);
        if (IsAllItemsFallDown()) CheckWinLose();
    }
}

// Turns leftover moves into striped pieces, sets off the specials one by one, lets the board come
// to rest, shows the banner and then enters Win. The state is not Playing meanwhile, so the
// cascades started here do not judge the end again.
engine::Routine LevelManager::PreWinAnimationsCor() {
    bool stop = NeedForceStop();
    if (!stop) {
        co_await Seconds(STEP);
        const std::int32_t n = limitType == Match3LimitType::MOVES ? Limit() : TIME_BONUS_STRIPES;
        std::vector<engine::Handle<Item>> chosen;
        for (Item* item : GetRandomItems(std::min(std::max(n, 0), MAX_BONUS_STRIPES))) chosen.emplace_back(*item);
        for (const engine::Handle<Item>& handle : chosen) {
            // The move is taken before the handle is checked, so the counter drops for each chosen
            // piece, even one that has gone since.
            if (limitType == Match3LimitType::MOVES) SetLimit(Limit() - 1);
            if (Item* item = handle.Get()) {
                item->nextType =
                    Random::Range(0, 2) == 0 ? ItemsTypes::HORIZONTAL_STRIPPED : ItemsTypes::VERTICAL_STRIPPED;
                item->ChangeType();
            }
            co_await Seconds(BONUS_STRIPE_WAIT);
        }
        co_await Seconds(BONUS_AFTER_STRIPES);
        while (GameStatus != Match3GameState::Win) {
            // The list is read anew on each pass because the last cascade may have used up
            // specials or made new ones.
            const std::vector<Item*> specials = GetAllExtaItems();
            if (specials.empty()) break;
            specials.front()->DestroyItem();
            // Must be set before FindMatches. The wait below ends when the cascade clears it, and
            // would otherwise pass while the cascade is still under way.
            dragBlocked = true;
            co_await Seconds(STEP);
            FindMatches();
            co_await Seconds(1.0f);
            while (dragBlocked) co_await engine::WaitForFixedUpdate();
            if (NeedForceStop()) break;
        }
    }
    co_await Seconds(1.0f);
    while (dragBlocked || !GetMatches(FindSeparating::NONE, 3).empty()) {
        // The bonus's cascades do not wait for falls, so pieces may land into a run after the last one ended: a
        // cascade clears it, where waiting alone would hold the level in the bonus for ever.
        if (!dragBlocked) {
            dragBlocked = true;
            FindMatches();
        }
        co_await Seconds(SETTLE);
    }
    SoundBase::PlayFirst(&SoundBase::complete);
    const bool banner = ActivateUnder("Canvas", "PreCompleteBanner");
    co_await Seconds(BANNER_SECONDS);
    // The banner is looked up again, since a pointer taken before the three-second wait might no
    // longer be valid.
    if (banner)
        if (engine::GameObject* canvas = engine::GameObject::Find("Canvas"))
            if (engine::GameObject* shown = canvas->FindChild("PreCompleteBanner")) shown->SetActive(false);
    SetGameStatus(Match3GameState::Win);
}
