/*
 * Loads a level file into the manager's fields and gives access to the counters kept in scrambled
 * form. Loading gathers the present values into a LevelFile, reads the text over them and copies
 * the result back only when the whole text was accepted. The counters pass through PlayerState on
 * each read and write, so code here uses the accessors rather than the strings. The blocks target
 * is counted separately from the loaded cells, and needs them in place first.
 */
#include "match3/board/LevelManager.h"

#include <fmt/format.h>

#include <exception>
#include <optional>

#include "core/Singleton.h"
#include "core/save/PlayerState.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "match3/board/LevelFileText.h"
#include "match3/meta/Match3DataManager.h"

namespace {

// Decrypted values are narrowed to 32 bits, the width the setters take.
std::int32_t Plain(const std::string& scrambled) { return static_cast<std::int32_t>(PlayerState::Decrypt(scrambled)); }

}  // namespace

std::string LevelManager::Scrambled(std::int64_t value) { return PlayerState::Encrypt(value); }

LevelManager* LevelManager::Instance() { return SceneService<LevelManager>::Find(); }

void LevelManager::LoadLevel() {
    // Set before loading because the log of a refused file names currentLevel.
    currentLevel = Singleton::match3OpenLevel == 0 ? 1 : Singleton::match3OpenLevel;
    LoadDataFromLocal(currentLevel);
}

void LevelManager::LoadDataFromLocal(std::int32_t level) {
    // Cleared first so that the early return and a caught exception both leave it false; only a
    // fully applied file sets it again.
    levelLoaded = false;
    try {
        const std::optional<std::string> text = LevelFileText::Load(level);
        if (!text) {
            DebugQuor::LogError(fmt::format("LevelManager.LoadDataFromLocal() | no level file {0}", level));
            return;
        }
        ProcessGameDataFromString(*text);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("LevelManager.LoadDataFromLocal() | level {0}: {1}", level, error.what()));
    }
}

void LevelManager::ProcessGameDataFromString(std::string_view mapText) {
    LevelFile file = InForce();
    try {
        file.Read(mapText);
    } catch (const LevelFileError& error) {
        DebugQuor::LogError(
            fmt::format("LevelManager.ProcessGameDataFromString() | level {0}, {1}", currentLevel, error.what()));
        // Nothing has been assigned yet, so the board and counters in force stay whole.
        return;
    }
    target = file.target;
    maxCols = file.maxCols;
    maxRows = file.maxRows;
    levelSquaresFile = std::move(file.cells);
    // Sized from levelSquaresFile because file.cells has just been moved from. Without a size line
    // the existing squares are kept.
    if (file.sizeRead) squaresArray.assign(levelSquaresFile.size(), {});
    limitType = file.limitType;
    // Each completed loop takes a share of the limit away.
    if (file.limitRead) SetLimit(file.limit - Match3DataManager::GetLessLimitLoopFactor(file.limit));
    colorLimit = file.colorLimit;
    SetStar1(file.star1);
    SetStar2(file.star2);
    SetStar3(file.star3);
    // Both counts are written back even when the file named neither, since the record was seeded
    // with the present ones.
    for (std::int32_t i = 0; i < 2; ++i) SetIngrCountTarget(i, file.collectCount[static_cast<std::size_t>(i)]);
    collectItems = file.collectItems;
    ingrTarget = file.ingrTarget;
    levelLoaded = true;
}

LevelFile LevelManager::InForce() const {
    LevelFile file;
    file.target = target;
    file.maxCols = maxCols;
    file.maxRows = maxRows;
    file.cells = levelSquaresFile;
    // Reading indexes the cells by column and row, so the vector must match the current size.
    // Added cells are default ones.
    file.cells.resize(static_cast<std::size_t>(maxCols * maxRows));
    file.limitType = limitType;
    file.limit = Limit();
    file.colorLimit = colorLimit;
    file.star1 = star1();
    file.star2 = star2();
    file.star3 = star3();
    file.collectCount = {GetIngrCountTarget(0), GetIngrCountTarget(1)};
    file.collectItems = collectItems;
    file.ingrTarget = ingrTarget;
    return file;
}

// Counts layers rather than cells: three single blocks and two doubles give 3 + 2 * 2 = 7. Run it
// after the file is read, or it counts the previous cells.
void LevelManager::InitBlocks() {
    std::int32_t blocks = 0;
    for (const SquareBlocks& cell : levelSquaresFile) {
        if (cell.block == SquareTypes::BLOCK) blocks += 1;
        if (cell.block == SquareTypes::DOUBLEBLOCK) blocks += 2;
    }
    SetTargetBlocks(blocks);
}

std::int32_t LevelManager::Limit() const { return Plain(limit_); }
void LevelManager::SetLimit(std::int32_t value) { limit_ = Scrambled(value); }
std::int32_t LevelManager::star1() const { return Plain(star1_); }
void LevelManager::SetStar1(std::int32_t value) { star1_ = Scrambled(value); }
std::int32_t LevelManager::star2() const { return Plain(star2_); }
void LevelManager::SetStar2(std::int32_t value) { star2_ = Scrambled(value); }
std::int32_t LevelManager::star3() const { return Plain(star3_); }
void LevelManager::SetStar3(std::int32_t value) { star3_ = Scrambled(value); }
std::int32_t LevelManager::TargetBlocks() const { return Plain(targetBlocks_); }
void LevelManager::SetTargetBlocks(std::int32_t value) { targetBlocks_ = Scrambled(value); }

std::int32_t LevelManager::GetIngrCountTarget(std::int32_t i) const {
    // Checked before the cast to an unsigned index, where a negative number would become a huge
    // one.
    if (i < 0 || i > 1) {
        DebugQuor::LogError(fmt::format("LevelManager.GetIngrCountTarget() | no count target {0}", i));
        return 0;
    }
    return Plain(ingrCountTarget_[static_cast<std::size_t>(i)]);
}

void LevelManager::SetIngrCountTarget(std::int32_t i, std::int32_t value) {
    if (i < 0 || i > 1) {
        DebugQuor::LogError(fmt::format("LevelManager.SetIngrCountTarget() | no count target {0}", i));
        // A bad index changes neither count.
        return;
    }
    ingrCountTarget_[static_cast<std::size_t>(i)] = Scrambled(value);
}

std::string LevelManager::GetItemSprite(CollectItems item) const {
    // The offset skips the pictures ahead of the item colours, so an item of value 1 takes index
    // 3. Ingredients use their value directly.
    return SpriteAt(static_cast<std::int32_t>(item) + ITEMS_SPRITE_OFFSET);
}

std::string LevelManager::GetItemSprite(Ingredients ingr) const { return SpriteAt(static_cast<std::int32_t>(ingr)); }

std::string LevelManager::SpriteAt(std::int32_t index) const {
    // The size is cast so that the comparison stays signed. An empty sprite list makes each index
    // out of range and gives an empty name.
    if (index < 0 || index >= static_cast<std::int32_t>(ingrediendSprites.size())) return {};
    return ingrediendSprites[static_cast<std::size_t>(index)];
}
