// Values a save holds that the game could never have written: each is mended to the nearest one it could, with a
// log line naming the field, whichever copy it is read from; values the game can reach are read as they are.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/save/AbstractDataSaveManager.h"
#include "core/save/PlayerState.h"
#include "engine/serial/Reader.h"
#include "engine/serial/Writer.h"
#include "tests/core/save/SaveFolderTest.h"

namespace core::testing {
namespace {

// Spoils a state's fields, writes it with the save's own registry and reads it back, since the
// mending happens during the read. The table pairs each spoiled field with the value expected and
// the text the log must hold. A second test sends values at the edges of the ranges the same way
// and wants an empty log, and the last one goes through a file and Load, then adds experience to
// the mended wallet. Each state is set to version 4, so that the migrations of older saves do not
// change the values as well.
constexpr std::int32_t INT_MOST = std::numeric_limits<std::int32_t>::max();
constexpr double NAN_VALUE = std::numeric_limits<double>::quiet_NaN();
constexpr double INFINITE = std::numeric_limits<double>::infinity();

// A wallet's number in the scrambled text the save keeps, for numbers past 32 bits that no setter takes.
std::string Scrambled(std::int64_t value) {
    // Each character's position in the list of digits picks the letter at the same position in the
    // other list, so 0 becomes K and the minus sign J. Both lists must match the wallet's own
    // coding, or the cases would test another number. A number's text holds nothing outside the
    // list, so the search always finds a position.
    std::string text = std::to_string(value);
    for (char& c : text) c = std::string_view("KqZhmXbtRwJ")[std::string_view("0123456789-").find(c)];
    return text;
}

// The first function runs before the write, the second after the read. The logged text need only
// be part of a line: some cases give just the field's name, others the message with the value and
// the range.
struct MendCase {
    const char* name;
    std::function<void(GameDataManager&)> spoil;
    std::function<void(const GameDataManager&)> expect;
    const char* logged;
};

class LoadedValuesTest : public SaveFolderTest {
protected:
    // Goes through memory, with no file, checksum or choice between copies, so a failure here lies
    // in the writing or reading of the fields.
    std::shared_ptr<GameDataManager> ReadBack(const GameDataManager& state) {
        const auto& registry = AbstractDataSaveManager::ConstructBinaryFormatter();
        return engine::serial::Read<GameDataManager>(registry, engine::serial::Write(registry, state));
    }
};

TEST_F(LoadedValuesTest, UnreachableValuesAreMendedToTheNearestReachableOneAndLogged) {
    // A number outside its range goes to the nearer end: level 2147483647 to 1000, count -3 to 0.
    // NaN and the infinities have no nearest value and become 0. The range must be checked before
    // the number is narrowed: 2^32 + 5 cut to 32 bits is 5, a believable level, but it must read
    // as 1000.
    const std::vector<MendCase> cases = {
        {"the largest level", [](GameDataManager& s) { s.playerState->SetLvl(INT_MOST); },
         [](const GameDataManager& s) { EXPECT_EQ(s.playerState->Lvl(), PlayerState::MAX_LVL); },
         "PlayerState.level: the saved 2147483647 is outside 1..1000; read as 1000"},
        {"a level past 32 bits that would read as 5",
         [](GameDataManager& s) { s.playerState->secL = Scrambled((1LL << 32) + 5); },
         [](const GameDataManager& s) { EXPECT_EQ(s.playerState->Lvl(), PlayerState::MAX_LVL); }, "PlayerState.level"},
        {"level 0", [](GameDataManager& s) { s.playerState->SetLvl(0); },
         [](const GameDataManager& s) { EXPECT_EQ(s.playerState->Lvl(), 1); }, "PlayerState.level"},
        {"a negative level", [](GameDataManager& s) { s.playerState->SetLvl(-7); },
         [](const GameDataManager& s) { EXPECT_EQ(s.playerState->Lvl(), 1); }, "PlayerState.level"},
        {"no level at all", [](GameDataManager& s) { s.playerState->secL.clear(); },
         [](const GameDataManager& s) { EXPECT_EQ(s.playerState->Lvl(), 1); }, "PlayerState.level"},
        {"negative experience", [](GameDataManager& s) { s.playerState->SetExperience(-40); },
         [](const GameDataManager& s) { EXPECT_EQ(s.playerState->Experience(), 0); }, "PlayerState.experience"},
        {"experience past 32 bits", [](GameDataManager& s) { s.playerState->secE = Scrambled(1LL << 40); },
         [](const GameDataManager& s) { EXPECT_EQ(s.playerState->Experience(), INT_MOST); },
         "PlayerState.experience"},
        {"spending that is not a number", [](GameDataManager& s) { s.playerState->agEfficiency = NAN_VALUE; },
         [](const GameDataManager& s) { EXPECT_EQ(s.playerState->agEfficiency, 0); },
         "PlayerState.agEfficiency: the saved nan is not a finite number; read as 0"},
        {"infinite spending", [](GameDataManager& s) { s.playerState->rbEfficiency = -INFINITE; },
         [](const GameDataManager& s) { EXPECT_EQ(s.playerState->rbEfficiency, 0); }, "PlayerState.rbEfficiency"},
        {"a negative count", [](GameDataManager& s) { s.doneOrderCounter = -3; },
         [](const GameDataManager& s) { EXPECT_EQ(s.doneOrderCounter, 0); },
         "GameDataManager.doneOrderCounter: the saved -3 is outside 0..2147483647; read as 0"},
        {"the lowest count", [](GameDataManager& s) { s.playTimeCounter = std::numeric_limits<std::int32_t>::min(); },
         [](const GameDataManager& s) { EXPECT_EQ(s.playTimeCounter, 0); }, "GameDataManager.playTimeCounter"},
        {"trading orders past their maximum", [](GameDataManager& s) { s.tradingOrderCounter = 5000; },
         [](const GameDataManager& s) { EXPECT_EQ(s.tradingOrderCounter, GameDataManager::TRADING_ORDER_COUNTER_MAX); },
         "GameDataManager.tradingOrderCounter"},
        {"banked seconds that are not a number",
         [](GameDataManager& s) { s.productionSpeedUpTime = std::numeric_limits<float>::quiet_NaN(); },
         [](const GameDataManager& s) { EXPECT_EQ(s.productionSpeedUpTime, 0); },
         "GameDataManager.productionSpeedUpTime"},
        {"negative banked seconds", [](GameDataManager& s) { s.productionSpeedUpTime = -5; },
         [](const GameDataManager& s) { EXPECT_EQ(s.productionSpeedUpTime, 0); },
         "GameDataManager.productionSpeedUpTime"},
        {"an infinite rating time", [](GameDataManager& s) { s.ratingLevelTime = INFINITE; },
         [](const GameDataManager& s) { EXPECT_EQ(s.ratingLevelTime, 0); }, "GameDataManager.ratingLevelTime"},
    };
    for (const MendCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new state for each case, so only one field is spoiled at a time.
        const std::shared_ptr<GameDataManager> state = GameDataManager::Create();
        // With version 2 or lower, the experience mended to the 32-bit maximum would also be cut
        // to below its level's threshold.
        state->currentVersion = GameDataManager::VERSION_4;
        c.spoil(*state);
        // Several cases look for the same text, such as "PlayerState.level". Without this an
        // earlier case's line would satisfy a later one that logged nothing.
        log.entries.clear();
        const std::shared_ptr<GameDataManager> loaded = ReadBack(*state);
        c.expect(*loaded);
        EXPECT_TRUE(log.Contains(c.logged));
    }
}

TEST_F(LoadedValuesTest, ReachableValuesAtTheirEdgesAreReadAsTheyAre) {
    const std::shared_ptr<GameDataManager> state = GameDataManager::Create();
    state->currentVersion = GameDataManager::VERSION_4;
    state->playerState->SetLvl(PlayerState::MAX_LVL);
    // Far more than a level needs, but within range: reading checks the number alone, not whether
    // it fits the level.
    state->playerState->SetExperience(INT_MOST);
    // Spending may be negative; it only has to be finite. Like 0.25 below, -2.5 is exact in
    // binary, so it can be compared for equality.
    state->playerState->agEfficiency = -2.5;
    state->doneOrderCounter = INT_MOST;
    state->tradingOrderCounter = GameDataManager::TRADING_ORDER_COUNTER_MAX;
    state->productionSpeedUpTime = 0.25f;
    state->ratingLevelTime = 3600;
    log.entries.clear();

    const std::shared_ptr<GameDataManager> loaded = ReadBack(*state);

    EXPECT_EQ(loaded->playerState->Lvl(), PlayerState::MAX_LVL);
    EXPECT_EQ(loaded->playerState->Experience(), INT_MOST);
    EXPECT_EQ(loaded->playerState->agEfficiency, -2.5);
    EXPECT_EQ(loaded->doneOrderCounter, INT_MOST);
    EXPECT_EQ(loaded->tradingOrderCounter, GameDataManager::TRADING_ORDER_COUNTER_MAX);
    EXPECT_EQ(loaded->productionSpeedUpTime, 0.25f);
    EXPECT_EQ(loaded->ratingLevelTime, 3600);
    // The ends of a range belong to it. A value mended to itself would pass the checks above but
    // leave a line here.
    EXPECT_TRUE(log.entries.empty());
}

// The tester's save: level 2,147,483,647 in the main file, then experience that completes the level.
TEST_F(LoadedValuesTest, ALoadedLevelAtTheTopOfTheRangeTakesExperienceWithoutOverflow) {
    const std::shared_ptr<GameDataManager> state = GameDataManager::Create();
    state->currentVersion = GameDataManager::VERSION_4;
    state->playerState->SetLvl(INT_MOST);
    // Written without the frame that carries a checksum; the load takes such a copy with a
    // warning.
    SaveFile::WriteAll(MainFile(), engine::serial::Write(AbstractDataSaveManager::ConstructBinaryFormatter(), *state));

    gameData->Load();
    // Taken after the load, so that it refers to the wallet the load left in place.
    PlayerState& loaded = *gameData->playerState;
    // The largest amount the parameter can hold: added in 32 bits to any experience above zero, it
    // would overflow.
    loaded.AddExp(INT_MOST);

    EXPECT_EQ(loaded.Lvl(), PlayerState::MAX_LVL);
    // There is no level past the maximum, so the experience stops one point short of completing
    // it.
    EXPECT_EQ(loaded.Experience(), loaded.GetExp4LvlUp() - 1);
    EXPECT_TRUE(log.Contains("PlayerState.level: the saved 2147483647"));
}

}  // namespace
}  // namespace core::testing
