/*
 * Looks for a possible move on the board and keeps hinting at it. StartSearch runs
 * CheckPossibleCombines, which waits for play, asks FindMove for three items and hands them to
 * showTip; showTipCor animates them and starts the search again, so the two routines feed each
 * other. When there is no move the level is told and the search repeats. corCount and tip_ keep it
 * to one tip at a time, and what was fetched before a wait is checked again after it.
 */
#include "match3/play/AI.h"

#include "engine/routine/Waits.h"
#include "match3/board/LevelManager.h"

namespace {

// Only the board's own colours are searched; colour bombs and ingredients never match by colour.
constexpr std::int32_t ITEM_COLOURS = 6;

// A move that makes a line of three: the mover steps into the centre cell, in line with the first
// and second items.
struct Pattern {
    // The cell's place (row, column) relative to the centre.
    struct At {
        std::int32_t dr, dc;
    };
    // With the centre at row 4, column 4, the first pattern takes the mover from (5, 4) and the
    // partners from (4, 3) and (4, 2), filling columns 2 to 4 of row 4.
    At mover, first, second;
};

// In order; each holds when all three cells lie on the board, which is what the original bounds ask.
constexpr std::array<Pattern, 12> PATTERNS{{
    {{1, 0}, {0, -1}, {0, -2}},
    {{-1, 0}, {0, -1}, {0, -2}},
    {{1, 0}, {0, 1}, {0, 2}},
    {{-1, 0}, {0, 1}, {0, 2}},
    {{0, 1}, {-1, 0}, {-2, 0}},
    {{0, 1}, {1, 0}, {2, 0}},
    {{0, -1}, {-1, 0}, {-2, 0}},
    {{0, -1}, {1, 0}, {2, 0}},
    {{0, -1}, {0, 1}, {0, 2}},
    {{0, 1}, {0, -1}, {0, -2}},
    {{-1, 0}, {1, 0}, {2, 0}},
    {{1, 0}, {-1, 0}, {-2, 0}},
}};

bool Wired(const Square* square) { return square->type == SquareTypes::WIREBLOCK; }

// The item of the cell when it is on the board and of the colour.
Item* Coloured(const LevelManager& level, std::int32_t row, std::int32_t col, std::int32_t colour) {
    // Patterns around an edge cell reach up to two cells off the board, so such places are normal
    // here. GetSquare takes the column first, unlike this function.
    if (row < 0 || col < 0 || row >= level.maxRows || col >= level.maxCols) return nullptr;
    const Square* square = level.GetSquare(col, row);
    Item* item = square ? square->item.Get() : nullptr;
    return item && item->COLOR == colour ? item : nullptr;
}

}  // namespace

AI* AI::THIS() { return this_; }

void AI::Awake() { this_ = this; }

void AI::OnDestroy() {
    // An older instance destroyed late must not clear the pointer of a newer one.
    if (this_ == this) this_ = nullptr;
}

std::vector<Item*> AI::FindMove(const LevelManager& level, std::int32_t colours) {
    // The first hit is returned, so the lowest colour with a move wins, then the lowest column,
    // then the lowest row.
    for (std::int32_t k = 0; k < colours; ++k)
        for (std::int32_t c = 0; c < level.maxCols; ++c)
            for (std::int32_t r = 0; r < level.maxRows; ++r) {
                const Square* centre = level.GetSquare(c, r);
                // The mover has to land here, so the centre must hold an item to swap with and be
                // open to entry.
                if (!centre || Wired(centre) || !centre->item || !centre->CanGoInto()) continue;
                for (const Pattern& p : PATTERNS) {
                    Item* mover = Coloured(level, r + p.mover.dr, c + p.mover.dc, k);
                    Item* first = Coloured(level, r + p.first.dr, c + p.first.dc, k);
                    Item* second = Coloured(level, r + p.second.dr, c + p.second.dc, k);
                    if (!mover || !first || !second || Wired(mover->square.Get())) continue;
                    return {mover, first, second};
                }
                // Three of the four neighbours of the colour: the odd one out moves in.
                std::vector<Item*> vertical;
                std::vector<Item*> horizontal;
                for (const Pattern::At at : {Pattern::At{1, 0}, Pattern::At{-1, 0}}) {
                    if (Item* item = Coloured(level, r + at.dr, c + at.dc, k)) vertical.push_back(item);
                }
                for (const Pattern::At at : {Pattern::At{0, -1}, Pattern::At{0, 1}}) {
                    if (Item* item = Coloured(level, r + at.dr, c + at.dc, k)) horizontal.push_back(item);
                }
                // Each direction has at most two neighbours, so three always split into two and
                // one. The pair flanks the centre and the single item fills the gap between them.
                if (vertical.size() + horizontal.size() != 3) continue;
                const bool acrossWins = horizontal.size() > vertical.size();
                Item* mover = acrossWins ? vertical.front() : horizontal.front();
                if (Wired(mover->square.Get())) continue;
                const std::vector<Item*>& partners = acrossWins ? horizontal : vertical;
                return {mover, partners[0], partners[1]};
            }
    return {};
}

void AI::StartSearch() { StartCoroutine(CheckPossibleCombines()); }

engine::Routine AI::CheckPossibleCombines() {
    co_await engine::WaitForSeconds(1.0f);
    allowShowTip = true;
    gotTip = false;
    while (!LevelManager::Instance()) co_await engine::NextFrame();
    while (LevelManager::Instance() && LevelManager::Instance()->gameStatus() != Match3GameState::Playing)
        co_await engine::NextFrame();
    // The wait above also ends when the level manager is gone, so it is fetched and tested again.
    LevelManager* level = LevelManager::Instance();
    if (!level || level->dragBlocked) co_return;
    const std::vector<Item*> move = FindMove(*level, ITEM_COLOURS);
    if (!move.empty()) {
        showTip(move);
        co_return;
    }
    // Reported only if no tip has begun since gotTip was reset at the start of this search.
    if (!level->dragBlocked && !gotTip) level->NoMatches();
    co_await engine::NextFrame();
    if (LevelManager* again = LevelManager::Instance(); again && !again->dragBlocked) StartSearch();
}

void AI::showTip(const std::vector<Item*>& items) {
    if (tip_ != engine::RoutineHandle{} && !tip_.IsDone()) {
        StopCoroutine(tip_);
        // A stopped routine never reaches its own decrement. Without this one the next tip would
        // raise corCount to 2 and give up at once.
        --corCount;
    }
    std::vector<engine::Handle<Item>> handles;
    // Handles, not raw pointers: an item can be destroyed during the tip's one-second wait.
    for (Item* item : items) handles.emplace_back(*item);
    nextMoveItems = handles;
    tip_ = StartCoroutine(showTipCor(std::move(handles)));
}

engine::Routine AI::showTipCor(std::vector<engine::Handle<Item>> items) {
    gotTip = true;
    ++corCount;
    LevelManager* level = LevelManager::Instance();
    // Each early exit must lower corCount again, or later tips would be refused.
    if (corCount > 1 || !level || !(!level->dragBlocked || allowShowTip)) {
        --corCount;
        co_return;
    }
    tipID = level->moveID;
    co_await engine::WaitForSeconds(1.0f);
    level = LevelManager::Instance();
    // The tip is dropped only when all three hold: dragging is blocked, allowShowTip is off and
    // another move has been made since tipID was taken.
    if (!level || (level->dragBlocked && !allowShowTip && level->moveID != tipID)) {
        --corCount;
        co_return;
    }
    // All items are checked before one is animated, so a missing item cancels the whole tip
    // instead of showing part of it.
    for (const engine::Handle<Item>& handle : items)
        if (!handle) {
            --corCount;
            co_return;
        }
    for (const engine::Handle<Item>& handle : items) handle->PlayTip();
    co_await engine::NextFrame();
    --corCount;
    // Only a tip that was played restarts the search from here. With a second's wait in each
    // routine, the hint returns roughly every two seconds while play goes on and a move remains.
    StartSearch();
}
