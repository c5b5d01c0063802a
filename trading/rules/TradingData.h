#pragma once
// The trading game's fixed data, read from "trading/trading.json" among the game's files: one object whose keys are
// the holding components (TradingRepository, TradingOrderGenerator, TradingGameCurParm, TradingGameManager,
// TradingEdu), each with its fields by their own names. The file is read under bounds and refused whole, with a log line, when it
// does not read or breaks a rule; the trading game then has no data.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "trading/rules/TradingItem.h"
#include "trading/rules/TradingOrderGenerator.h"
#include "trading/views/TradingEduSettings.h"

class TradingRepository;
class TradingGameCurParm;
class TradingGameManager;
class TradingEdu;

struct TradingData {
    static constexpr std::string_view FILE_NAME = "trading/trading.json";
    static constexpr std::size_t MAX_BYTES = 64u << 10;
    // One entry per difficulty rate, 0 to TradingOrderGenerator's default maximum.
    static constexpr std::size_t RATE_COUNT = 5;
    static constexpr std::size_t MAX_PRODUCTS = 60;
    static constexpr std::size_t MAX_LEVEL_SLOTS = 32;
    static constexpr std::size_t MAX_QTY_THRESHOLDS = 8;
    static constexpr double MAX_PRODUCTION_TIME = 3600.0;
    static constexpr std::int32_t MAX_REWARD = 1'000'000;
    static constexpr std::int32_t MAX_LEVEL = 100;
    static constexpr std::int32_t MAX_ORDERS = 10;
    static constexpr std::int32_t MAX_DONE_ORDERS = 1000;
    static constexpr std::int32_t MAX_DEFECT_SECONDS = 600;

    // The game's own file; nothing (logged) when it is missing or refused.
    static std::optional<TradingData> Load();
    static std::optional<TradingData> Load(const std::filesystem::path& file);
    // Nothing (logged, naming the first broken rule) when refused.
    static std::optional<TradingData> Parse(std::string_view text);

    void ApplyTo(TradingRepository& repository, TradingOrderGenerator& generator, TradingGameCurParm& parm,
                 TradingGameManager& manager) const;
    void ApplyTo(TradingEdu& edu) const;

    std::vector<std::shared_ptr<TradingItemProduct>> tradingItemProducts;
    std::shared_ptr<TradingItemProduct> tradingItemProductSubproduct;

    std::vector<std::int32_t> maxOrderInDifRate;
    std::vector<std::int32_t> doneOrderPerDifRate;
    std::vector<float> noNewOrderRateSpreading;
    std::vector<float> maxProductionTimeSpreadingByDifficultyRate;
    std::vector<ArrayInt> productInOrderProbability;
    std::vector<std::int32_t> toolInOrderProbability;
    std::vector<float> productTypeInOrderProbabilitySpreading;

    std::vector<std::int32_t> productDefectTimeDiffFactor;
    std::vector<std::int32_t> machineAvailableLvl;
    std::vector<std::int32_t> productStoreSlotAvailableLvl;
    std::vector<std::int32_t> subproductStoreSlotAvailableLvl;

    TradingEduSettings tradingEdu;
};
