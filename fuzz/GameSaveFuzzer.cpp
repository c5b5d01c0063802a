// libFuzzer target for the game's saved state as the game reads it: over the game's own registry, from a stored
// graph and from the cloud-save string. Any input must read or fail with the error the load catches; a state that
// reads must hold only values the game can reach, take the wallet's arithmetic at its extremes without overflow,
// and write and read back to the same bytes. Built and run by scripts/fuzz.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <new>
#include <string_view>

#include "core/save/AbstractDataSaveManager.h"
#include "core/save/GameDataFromStr.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "engine/log/Log.h"
#include "engine/platform/Base64.h"
#include "engine/serial/Reader.h"
#include "engine/serial/SerialError.h"
#include "engine/serial/Writer.h"
#include "engine/time/Clock.h"
#include "engine/time/TestClock.h"
#include "fuzz/GameSaveInput.h"

namespace {

using fuzz::GameSaveInput;

class SilentSink final : public engine::LogSink {
public:
    void Write(engine::LogLevel, std::string_view) override {}
};

void Require(bool holds) {
    if (!holds) std::abort();
}

const engine::serial::Registry& Registry() { return AbstractDataSaveManager::ConstructBinaryFormatter(); }

std::shared_ptr<GameDataManager> ReadInput(GameSaveInput kind, engine::ByteView body) {
    switch (kind) {
        case GameSaveInput::Graph: return engine::serial::Read<GameDataManager>(Registry(), body);
        case GameSaveInput::Deflated:
            return GameDataManager::ResotreFromStr(engine::Base64::Encode(body), true).gameDataManager;
        case GameSaveInput::CloudText:
            return GameDataManager::ResotreFromStr(
                       std::string_view(reinterpret_cast<const char*>(body.data()), body.size()), true)
                .gameDataManager;
    }
    return nullptr;
}

bool FiniteAndNotNegative(double value) { return std::isfinite(value) && value >= 0; }

void RequireReachable(const GameDataManager& state) {
    for (const std::int32_t count :
         {state.doneOrderCounter, state.startedOrderCounter, state.pTaskStateNewProductDoneCounter,
          state.playTimeCounter, state.rewardedAdvertDayCounterRub, state.rewardedAdvertDayCounterGold,
          state.rewardedAdvertDayCounterRb, state.tradingOrderCounter, state.wsCounterMessage})
        Require(count >= 0);
    Require(state.tradingOrderCounter <= GameDataManager::TRADING_ORDER_COUNTER_MAX);
    Require(FiniteAndNotNegative(state.productionSpeedUpTime));
    Require(FiniteAndNotNegative(state.ratingLevelTime));
    if (const PlayerState* wallet = state.playerState.get()) {
        Require(wallet->Lvl() >= 1 && wallet->Lvl() <= PlayerState::MAX_LVL);
        Require(wallet->Experience() >= 0);
        for (const double spent : {wallet->agEfficiency, wallet->auEfficiency, wallet->rbEfficiency})
            Require(std::isfinite(spent));
    }
}

// As the load leaves it, with its version raised, a state reads back to itself: no migration runs again, and
// every value it holds is one the mending keeps.
void RequireSameAfterRoundTrip(GameDataManager& state) {
    state.InitCurrentVersion();
    const auto written = engine::serial::Write(Registry(), state);
    const auto again = engine::serial::Read<GameDataManager>(Registry(), written);
    Require(engine::serial::Write(Registry(), *again) == written);
}

// UBSan stops the run at any overflow on the way.
void StretchWallet(PlayerState& wallet) {
    constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
    wallet.AddExpMultiLvl(most);
    wallet.AddExp(most);
    wallet.AddExp(std::numeric_limits<std::int32_t>::min());
    Require(wallet.Lvl() >= 1 && wallet.Lvl() <= PlayerState::MAX_LVL && wallet.Experience() >= 0);
    Require(wallet.GetExp4NextLvl() >= 0);
    for (const Currency currency : {Currency::RUB, Currency::Gold, Currency::Rb})
        for (const double difference : {1e300, -1e300, -std::numeric_limits<double>::max()})
            wallet.SetDifMoneyValue(currency, difference);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static SilentSink sink;
    engine::Log::SetSink(&sink);
    engine::Clock::Install(std::make_shared<engine::TestClock>(
        engine::DateTime(2024, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc)));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const auto kind = static_cast<GameSaveInput>(data[0] % fuzz::GameSaveInputCount);
    std::shared_ptr<GameDataManager> state;
    try {
        state = ReadInput(kind, {data + 1, size - 1});
    } catch (const std::bad_alloc&) {
        throw;  // the limits were meant to stop this
    } catch (const engine::serial::SerialError&) {
        return 0;
    } catch (const std::exception&) {
        // Base64, DEFLATE and size errors of the cloud string, which its caller catches; the graph promises
        // SerialError only.
        Require(kind != GameSaveInput::Graph);
        return 0;
    }
    Require(state != nullptr);
    RequireReachable(*state);
    RequireSameAfterRoundTrip(*state);
    if (state->playerState) StretchWallet(*state->playerState);
    return 0;
}
