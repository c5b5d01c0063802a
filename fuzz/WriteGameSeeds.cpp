// Writes the game target's starting corpus: real states of the game (a new game, one with a filled wallet and
// lists, one late in the game at the top of the levels), each the three ways the target reads an input.
// Usage: write_game_seeds <folder>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "core/save/AbstractDataSaveManager.h"
#include "core/save/DataCompressor.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "engine/serial/Writer.h"
#include "engine/time/Clock.h"
#include "engine/time/TestClock.h"
#include "fuzz/GameSaveInput.h"

namespace {

using fuzz::GameSaveInput;

// Fills a new game with values that depend only on the arguments and the game's own defaults.
// `products` sets the length of the three lists and the order counters, `lvl` the wallet's level
// and experience.
std::shared_ptr<GameDataManager> FilledGame(int products, std::int32_t lvl) {
    auto state = GameDataManager::Create();
    state->currentVersion = GameDataManager::VERSION_4;
    PlayerState& wallet = *state->playerState;
    wallet.SetLvl(lvl);
    wallet.SetExperience(PlayerState::GetExp4LvlUp(lvl) / 2);
    wallet.SetMoneyRUB(123'456'789);
    // A negative balance is a valid seed: the target puts no lower bound on money.
    wallet.SetMoneyGold(-250);
    wallet.SetMoneyRb(77);
    wallet.agEfficiency = 1250.5;
    // 0.1 has no exact binary form, so the seed carries a full mantissa.
    wallet.auEfficiency = 0.1;
    for (int i = 0; i < products; ++i) {
        state->orderDoneList.push_back("product_" + std::to_string(i));
        // Started ids follow on from the done ones: with 300 products the done list holds 0 to 299
        // and this one 300 to 599, with no id in both.
        state->orderStartedList.push_back("product_" + std::to_string(i + products));
        // Repeats on purpose of the modulo: 300 products give each value from 0 to 29 ten times.
        state->retantionSentList.push_back(i % 30);
    }
    // The second entry puts multi-byte text into the graph.
    state->messageQueue = {"LBLY0287", "Сообщение о ремонте"};
    state->doneOrderCounter = products;
    state->startedOrderCounter = 2 * products;
    // The highest count the target still accepts.
    state->tradingOrderCounter = GameDataManager::TRADING_ORDER_COUNTER_MAX;
    state->productionSpeedUpTime = 3600.5f;
    state->ratingLevelTime = 86'400.25;
    state->startGame = state->saveDateTime.AddDays(-400);
    state->lastSavedDataPlayerId = "player-1";
    state->trafficSourceURL = "https://example.invalid/?source=seed";
    state->isFirstRun = false;
    return state;
}

// The leading byte picks the way of reading. The target takes it modulo GameSaveInputCount, so 0,
// 1 and 2 stand for themselves. If the file can't be opened, the writes do nothing and the result
// is false.
bool WriteSeed(const std::string& file, GameSaveInput kind, const engine::Bytes& body) {
    std::ofstream out(file, std::ios::binary);
    const char first = static_cast<char>(kind);
    out.write(&first, 1);
    out.write(reinterpret_cast<const char*>(body.data()), static_cast<std::streamsize>(body.size()));
    return static_cast<bool>(out);
}

engine::Bytes AsBytes(const std::string& text) { return engine::Bytes(text.begin(), text.end()); }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    // Must come before the states are made, so that time read through the clock is this fixed
    // moment, the same one the target installs.
    engine::Clock::Install(std::make_shared<engine::TestClock>(
        engine::DateTime(2024, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc)));
    const std::pair<const char*, std::shared_ptr<GameDataManager>> states[] = {
        {"new-game", GameDataManager::Create()},
        {"filled", FilledGame(300, 30)},
        {"late", FilledGame(5'000, PlayerState::MAX_LVL)},
    };
    const auto& registry = AbstractDataSaveManager::ConstructBinaryFormatter();
    for (const auto& [name, state] : states) {
        const engine::Bytes graph = engine::serial::Write(registry, *state);
        // The whole text form: prefix, save string, delimiter and a short tail. The target passes
        // it on as it stands.
        const std::string cloud = std::string(GameDataManager::SAVED_INCLUDE_MATCH3_PREFIX) +
                                  state->GetSaveString(true) +
                                  std::string(GameDataManager::SAVED_INCLUDE_MATCH3_DELIMITER) + "TTNC";
        const std::string stem = std::string(argv[1]) + "/" + name;
        // The deflated seed stays raw because the target adds the Base64 itself. The first failed
        // write skips the rest and ends the run with 1.
        if (!WriteSeed(stem + ".graph", GameSaveInput::Graph, graph) ||
            !WriteSeed(stem + ".deflated", GameSaveInput::Deflated, DataCompressor::ZipByte2Byte(graph)) ||
            !WriteSeed(stem + ".cloud", GameSaveInput::CloudText, AsBytes(cloud))) {
            std::fprintf(stderr, "cannot write the seeds of %s\n", name);
            return 1;
        }
    }
    return 0;
}
