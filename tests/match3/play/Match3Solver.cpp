/*
 * Plays a match-three level frame by frame, copying the live board into a plain grid before each
 * move and scoring every swap on that copy, so the search never touches the real pieces. Play sets
 * up the level and then loops: once Settled finds the board at rest, Choose picks the best swap,
 * Perform hands it to the item, and the next frames let the manager work it out. Choose relies on
 * RunsAt for the lines a swap would form and on TargetValue for their worth to the level's goal.
 * Rows are numbered downwards from 0 throughout.
 */
#include "tests/match3/play/Match3Solver.h"

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "core/Singleton.h"
#include "core/utils/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectFind.h"
#include "match3/board/LevelManager.h"
#include "match3/board/Square.h"

namespace joinery::testing {

namespace {

// The board as the rule sees it.
struct Cell {
    bool exists = false;
    bool piece = false;
    bool movable = false;
    std::int32_t colour = -1;
    ItemsTypes type = ItemsTypes::NONE;
    SquareTypes square = SquareTypes::NONE;
};

// Cells lie row after row, so on a board 9 wide column 2 of row 3 is index 2 + 3 * 9 = 29. At does
// no range check; call In first for a position that may lie off the board.
struct Grid {
    std::int32_t cols = 0, rows = 0;
    std::vector<Cell> cells;
    Cell& At(std::int32_t c, std::int32_t r) { return cells[static_cast<std::size_t>(c + r * cols)]; }
    const Cell& At(std::int32_t c, std::int32_t r) const { return cells[static_cast<std::size_t>(c + r * cols)]; }
    bool In(std::int32_t c, std::int32_t r) const { return c >= 0 && r >= 0 && c < cols && r < rows; }
    // A bomb or an ingredient never joins a run, whatever its colour, while the other special
    // pieces count by colour as plain ones do. Off the board is simply no match, which ends the
    // walks in RunsAt at the edges.
    bool Matches(std::int32_t c, std::int32_t r, std::int32_t colour) const {
        if (!In(c, r)) return false;
        const Cell& cell = At(c, r);
        return cell.piece && cell.colour == colour && cell.type != ItemsTypes::BOMB &&
               cell.type != ItemsTypes::INGREDIENT;
    }
};

// Positions without a usable square keep the Cell defaults, so they hold no piece and cannot move.
Grid Read(const LevelManager& level) {
    Grid grid;
    grid.cols = level.maxCols;
    grid.rows = level.maxRows;
    grid.cells.resize(static_cast<std::size_t>(grid.cols * grid.rows));
    for (std::int32_t r = 0; r < grid.rows; ++r)
        for (std::int32_t c = 0; c < grid.cols; ++c) {
            const Square* square = level.GetSquare(c, r);
            Cell& cell = grid.At(c, r);
            if (!square || square->IsNone()) continue;
            cell.exists = true;
            cell.square = square->type;
            cell.movable = square->CanGoOut();
            // A piece already being destroyed is read as a gap, so no run is built on it.
            if (const Item* item = square->item.Get(); item && !item->destroying) {
                cell.piece = true;
                cell.colour = item->COLOR;
                cell.type = item->currentType;
            }
        }
    return grid;
}

// The cells of the runs through (c, r), and the lengths across and down.
struct Runs {
    std::vector<std::pair<std::int32_t, std::int32_t>> cells;
    std::int32_t across = 0, down = 0;
};

// Walks outwards from the cell in four directions while the colour matches. Both lengths count the
// cell itself, so a lone piece gives 1 and 1 with no cells; a gap, bomb or ingredient gives 0 and
// 0.
Runs RunsAt(const Grid& grid, std::int32_t c, std::int32_t r) {
    Runs runs;
    const Cell& cell = grid.At(c, r);
    if (!cell.piece || cell.type == ItemsTypes::BOMB || cell.type == ItemsTypes::INGREDIENT) return runs;
    const std::int32_t colour = cell.colour;
    std::int32_t left = c, right = c, up = r, down = r;
    while (grid.Matches(left - 1, r, colour)) --left;
    while (grid.Matches(right + 1, r, colour)) ++right;
    while (grid.Matches(c, up - 1, colour)) --up;
    while (grid.Matches(c, down + 1, colour)) ++down;
    // Both ends are inclusive: left 2 and right 4 make a run of 3.
    runs.across = right - left + 1;
    runs.down = down - up + 1;
    if (runs.across >= 3)
        for (std::int32_t x = left; x <= right; ++x) runs.cells.emplace_back(x, r);
    // When both runs are long enough the crossing cell is listed twice, so two runs of 3 give 6
    // entries for 5 cells. Choose removes the repeat by putting them in a set.
    if (runs.down >= 3)
        for (std::int32_t y = up; y <= down; ++y) runs.cells.emplace_back(c, y);
    return runs;
}

bool Special(ItemsTypes type) { return type != ItemsTypes::NONE && type != ItemsTypes::INGREDIENT; }

// What clearing these cells does for the level's target.
std::int64_t TargetValue(const LevelManager& level, const Grid& grid,
                         const std::set<std::pair<std::int32_t, std::int32_t>>& cleared) {
    std::int64_t value = 0;
    for (const auto& [c, r] : cleared) {
        const Cell& cell = grid.At(c, r);
        if (level.target == Match3Target::BLOCKS && cell.square == SquareTypes::BLOCK) value += 2;
        // Piece colours start at 0 and the level's collect items at 1, so item 4 is colour 3. A
        // colour whose count has reached zero earns nothing more.
        if (level.target == Match3Target::COLLECT && cell.type == ItemsTypes::NONE)
            for (std::int32_t i = 0; i < 2; ++i)
                if (level.GetIngrCountTarget(i) > 0 &&
                    cell.colour + 1 == static_cast<std::int32_t>(level.collectItems[static_cast<std::size_t>(i)]))
                    value += 2;
        // Each cleared cell looks up its column for the nearest ingredient above. With one in row
        // 3, clearing rows 4, 5 and 6 below it earns 4 three times, 12 in all.
        if (level.target == Match3Target::INGREDIENT)
            for (std::int32_t y = r - 1; y >= 0; --y)
                if (grid.At(c, y).type == ItemsTypes::INGREDIENT) {
                    // Lower is better: the piece drops towards its exit.
                    value += 1 + y;
                    break;
                }
        // Solid and thriving neighbours take damage; a thriving one, left alone, spreads over the board.
        for (const auto& [dc, dr] : std::array<std::pair<int, int>, 4>{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}})
            if (grid.In(c + dc, r + dr)) {
                // A neighbour is counted once for each cleared cell beside it, so a square touched
                // from two sides weighs double.
                const SquareTypes next = grid.At(c + dc, r + dr).square;
                if (next == SquareTypes::SOLIDBLOCK) value += 1;
                if (next == SquareTypes::THRIVING) value += 2;
            }
        if (cell.square == SquareTypes::WIREBLOCK) value += 1;
    }
    return value;
}

}  // namespace

bool Match3Solver::Settled(const LevelManager& level) {
    if (level.gameStatus() != Match3GameState::Playing || level.dragBlocked || level.ingredientFly) return false;
    // A piece with a next type set is still waiting to change, so the board is not at rest even if
    // nothing falls.
    for (const Item* item : level.GetItems())
        if (item && (item->falling || item->destroying || item->nextType != ItemsTypes::NONE)) return false;
    return true;
}

std::optional<Match3Solver::Move> Match3Solver::Choose(const LevelManager& level) const {
    const Grid board = Read(level);
    std::optional<Move> best;
    for (std::int32_t r = 0; r < board.rows; ++r)
        for (std::int32_t c = 0; c < board.cols; ++c)
            for (const bool across : {true, false}) {
                // Looking only right and down meets each neighbouring pair once.
                const std::int32_t c2 = across ? c + 1 : c;
                const std::int32_t r2 = across ? r : r + 1;
                if (!board.In(c2, r2)) continue;
                const Cell& a = board.At(c, r);
                const Cell& b = board.At(c2, r2);
                if (!a.piece || !b.piece || !a.movable || !b.movable) continue;
                if (a.type == ItemsTypes::INGREDIENT && b.type == ItemsTypes::INGREDIENT) continue;
                Grid swapped = board;
                std::swap(swapped.At(c, r), swapped.At(c2, r2));
                // The square type and the freedom to move belong to the place, not the piece, so
                // they are swapped back after the whole cells have changed over.
                std::swap(swapped.At(c, r).square, swapped.At(c2, r2).square);
                std::swap(swapped.At(c, r).movable, swapped.At(c2, r2).movable);
                // The first piece lands on the second position and the other way round, so each
                // run is sought where its piece ends up.
                const Runs first = RunsAt(swapped, c2, r2);
                const Runs second = RunsAt(swapped, c, r);
                const bool pair = Special(a.type) && Special(b.type);
                const bool bomb = (a.type == ItemsTypes::BOMB && b.type != ItemsTypes::INGREDIENT) ||
                                  (b.type == ItemsTypes::BOMB && a.type != ItemsTypes::INGREDIENT);
                const std::size_t runCells = first.cells.size() + second.cells.size();
                if (runCells == 0 && !pair && !bomb) continue;
                // An ingredient moves only when the plain piece's run is long enough.
                if ((a.type == ItemsTypes::INGREDIENT || b.type == ItemsTypes::INGREDIENT) && runCells < 3) continue;

                std::set<std::pair<std::int32_t, std::int32_t>> cleared(first.cells.begin(), first.cells.end());
                cleared.insert(second.cells.begin(), second.cells.end());
                std::int64_t special = 0;
                for (const Runs* runs : {&first, &second}) {
                    // The checks go from best to least and only one applies: 4 across with 3 down
                    // earns 6 as a crossing, not 4, and 5 in a line earns 8 even when it crosses
                    // another run.
                    const std::int32_t longest = std::max(runs->across, runs->down);
                    if (longest >= 5) special += 8;
                    else if (runs->across >= 3 && runs->down >= 3) special += 6;
                    else if (longest == 4) special += 4;
                }
                // This must come before the row and column are added below, so that only special
                // pieces inside the runs earn the bonus.
                for (const auto& [x, y] : cleared)
                    if (Special(swapped.At(x, y).type)) special += 5;
                if (pair) special += 12;
                if (bomb) special += 10;
                if (bomb || pair) {
                    // Fired specials reach far: count their whole row and column for the target.
                    for (std::int32_t x = 0; x < board.cols; ++x) cleared.emplace(x, r);
                    for (std::int32_t y = 0; y < board.rows; ++y) cleared.emplace(c, y);
                }
                std::int64_t target = TargetValue(level, board, cleared);
                // An ingredient swapped one cell down.
                if (!across && a.type == ItemsTypes::INGREDIENT) target += 3 + r2;
                Move move{c, r, across, 0};
                // One target point outweighs 33 special points, and one special point equals 30
                // cleared cells. Target 6, special 4 and 4 cells give 6000 + 120 + 4 = 6124.
                move.value = target * 1000 + special * 30 + static_cast<std::int64_t>(cleared.size());
                // Below the pieces to bring down or the blocks to clear, a low run stirs the board most.
                if (level.target != Match3Target::SCORE && !cleared.empty()) {
                    std::int32_t lowest = 0;
                    for (const auto& cell : cleared) lowest = std::max(lowest, cell.second);
                    move.value += 2 * lowest;
                }
                // Only a strictly better value replaces the best, so of equal swaps the first
                // found stays: upper rows first, then left columns, and across before down. With
                // no allowed swap the result is empty.
                if (!best || move.value > best->value) best = move;
            }
    return best;
}

void Match3Solver::Perform(LevelManager& level, const Move& move) {
    // The move must come from Choose on this same board with no frame in between, as the item is
    // used without a null check.
    Item* item = level.GetSquare(move.col, move.row)->item.Get();
    // The press point minus the touch: a finger moving right or down.
    item->SwitchDirection(move.across ? engine::Vector3{-0.5f, 0.0f, 0.0f} : engine::Vector3{0.0f, 0.5f, 0.0f});
}

SolverRun Match3Solver::Play(std::int32_t number, std::uint32_t seed) {
    // The seed and the level number are set before the manager exists, so whatever it draws or
    // reads from its first frame on already follows them.
    Random::InitState(seed);
    Singleton::match3OpenLevel = number;
    LevelManager& level = engine::GameObject::Create("LevelManager").AddComponent<LevelManager>();
    step_(FRAME);
    level.SetGameStatus(Match3GameState::PrepareGame);
    SolverRun run;
    run.limit = level.Limit();
    // The play menu's banner ends.
    level.SetGameStatus(Match3GameState::WaitForPopup);
    bool reached = false;
    double thought = 0.0;
    // At 0.1 seconds a frame this allows about 12000 frames, so a level that never ends cannot
    // hang the run.
    while (run.seconds < GIVE_UP_SECONDS) {
        const Match3GameState state = level.gameStatus();
        if (state == Match3GameState::Win || state == Match3GameState::PreFailed ||
            state == Match3GameState::GameOver)
            break;
        // Reaching the target is not enough by itself: the score must also have passed the first
        // star. A score level has only that second condition.
        const bool met = level.target == Match3Target::SCORE ? LevelManager::Score() >= level.star1()
                                                             : level.IsTargetReached() && LevelManager::Score() >= level.star1();
        // Taken once, before this frame's move, because play goes on afterwards and the limit may
        // still change.
        if (!reached && (state == Match3GameState::PreWinAnimations || state == Match3GameState::Win || met)) {
            reached = true;
            run.spare = level.Limit();
        }
        if (Settled(level)) {
            // Only frames at rest count as thinking, so on a time level the move comes on the 20th
            // such frame. If no swap is found the count is kept and the search repeats on the next
            // settled frame.
            thought += FRAME;
            if (level.limitType != Match3LimitType::TIME || thought >= THINK_SECONDS) {
                if (const std::optional<Move> move = Choose(level)) {
                    Perform(level, *move);
                    ++run.moves;
                    thought = 0.0;
                }
            }
        }
        step_(FRAME);
        run.seconds += FRAME;
    }
    // A run that never reached its target reports what was left when it stopped.
    if (!reached) run.spare = level.Limit();
    run.end = level.gameStatus();
    run.stars = level.stars;
    run.wanted0 = level.GetIngrCountTarget(0);
    run.wanted1 = level.GetIngrCountTarget(1);
    run.blocks = level.TargetBlocks();
    run.score = LevelManager::Score();
    return run;
}

}  // namespace joinery::testing
