#pragma once
// The store of finished goods of the whole factory, saved with the game: cells times a cell size is its capacity.
// Running orders add their cycles' goods, collecting a machine's profit takes its goods out again; while it is full
// production stops. It forecasts when it will be full, and sells further cells for RUB at a price that rises every
// PRICE_FACTOR_QTY cells past the first twenty bought.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/utils/GameEnums.h"
#include "engine/serial/Table.h"
#include "engine/time/DateTime.h"

class ProductStoreDataManager final : public engine::serial::Saved {
public:
    using Action = std::function<void()>;

    static constexpr std::int32_t DEFAULT_CELL_PRICE = 10000;
    static constexpr std::int32_t DEFAULT_CELL_QTY = 35;
    static constexpr std::int32_t DEFAULT_CELL_SIZE = 100;
    static constexpr std::int32_t BUY_CELL_SLIDER_MIN_VALUE = 1;
    static constexpr std::int32_t BUY_CELL_SLIDER_MAX_VALUE = 10;
    static constexpr std::int32_t PRICE_FACTOR_QTY = 20;
    // No play buys this many cells; a save holding more is mended.
    static constexpr std::int32_t MAX_CELL_QTY = 1000000;
    // Goods a running order makes per second of production.
    static constexpr float LOAD_PER_SECOND = 0.1f;
    static constexpr std::string_view BUY_CELL_TRANS_ID = "TR_ID_17";
    static constexpr std::string_view BUY_CELL_LABEL = "LBLX0019";
    static constexpr std::string_view CANCEL_LABEL = "LBLX0062";
    static constexpr std::string_view BUY_CELL_TITLE_LABEL = "LBLW0111";
    static constexpr std::string_view CELL_PRICE_INFO_LABEL = "LBLW0110";
    static constexpr std::string_view NOT_ENOUGH_MONEY_LABEL = "LBLY0400";

    // A new game's store: DEFAULT_CELL_QTY empty cells, no forecast. The default constructor leaves every field
    // blank, as the reader needs.
    static std::shared_ptr<ProductStoreDataManager> Create();

    // The live game's store; nullptr while there is no saved game.
    static ProductStoreDataManager* Instance();
    static bool IsNull() { return Instance() == nullptr; }

    std::int32_t CellSize() const;
    float StoreSize() const { return static_cast<float>(cellQty) * static_cast<float>(CellSize()); }
    // The raw quantity, but never more than the capacity.
    float ProductQty() const;
    // 0..1; 0 without a capacity.
    float LoadValue() const;
    float LoadValuePercent() const { return LoadValue() * 100.0f; }
    float LeftStoreSize() const { return StoreSize() - ProductQty(); }
    bool IsFullStore() const { return ProductQty() == StoreSize(); }
    // The maximum date-time while no forecast is stored. The write stamps the time of the forecast.
    engine::DateTime OverflowDateTime() const;
    void SetOverflowDateTime(engine::DateTime value);
    // Seconds since the last one-second tick.
    double OverflowCalcTimeDelta() const;

    // Adds goods (a negative amount takes them out, never below 0) and returns the amount, which the order spreads
    // over its machines also when part of it went past the capacity. An amount that is not finite is refused,
    // logged, and gives 0.
    float AddProduct(float value);
    // The same for `cycles` equal amounts at once: the running sum is kept in double, where a float amount added
    // once per cycle and a multiple of it added once are exact and equal.
    float AddProduct(float perCycle, std::int32_t cycles);
    static float CalcLoadForInterval(float deltaTime, std::int32_t orderQty) {
        return static_cast<float>(orderQty) * LOAD_PER_SECOND * deltaTime;
    }

    // The forecast of the moment the store is full; on the ordinary tick only when the gate says it may be within
    // this tick, else the maximum date-time.
    engine::DateTime CalcOverflowTime(bool forceCalc);
    bool NeedRecalcOverflowDateTime() const;
    // The gate: the producing orders could fill freeSpace within deltaSeconds.
    static bool OverflowGate(float freeSpace, std::int32_t processOrderQty, double deltaSeconds);

    // One producing order as the forecast sees it (ProductStoreOverflow.cpp): its coming cycle ends from firstEnd,
    // each `cycle` seconds on and bringing `goods`, before `stop`; an over-quota run brings one cycle only, or
    // those before quotaRunsUntil.
    struct OverflowOrder {
        engine::DateTime firstEnd;
        double cycle = 0.0;
        float goods = 0.0f;
        engine::DateTime stop;
        bool overQuota = false;
        engine::DateTime quotaRunsUntil;
    };
    struct OverflowFacts {
        std::vector<OverflowOrder> orders;
        float freeSpace = 0.0f;
        float productQty = 0.0f;
        // The capacity without the warehouse premium while it runs, else 0, and the premium's end.
        float capacityWithoutPremium = 0.0f;
        engine::DateTime premiumEnd;
    };
    // The first cycle end at which the goods to come fill the free space, or at which, once the warehouse premium
    // ended, stored goods and goods to come reach the capacity without it; the maximum date-time when none does.
    static engine::DateTime OverflowForecast(const OverflowFacts& facts);
    // The facts of the running orders that produce, or will once their repairs end.
    OverflowFacts GatherOverflowFacts() const;
    // Cycle ends an order contributes at most: past that many the forecast would not change.
    static constexpr std::size_t MAX_FORECAST_ENTRIES = 1'000'000;

    // The slider dialog of a cell purchase, 1 to 10 cells.
    static void RunBuyCellDialog(Action buyCellAction, Action setSliderInfoAction);
    // The open buy dialog's slider value, truncated; nothing without the dialog or its slider.
    static std::optional<std::int32_t> BuyCellSliderQty();
    void SetSliderInfoProductStoreBuyCell();
    // Buys the slider's number of cells.
    void BuyCell();
    // Refused, logged, below one cell or when the price cannot be had; the add-money prompt when RUB is short.
    void BuyCell(std::int32_t qty);
    // The commit first; the cells only when it went through.
    void DoBuyCell(std::int32_t qty, std::int32_t price);

    // The price of qty further cells on the live store; 0, logged, when it cannot be had.
    static std::int32_t CalcStoreCellPrice(std::int32_t qty, std::int32_t priceAmount);
    // The same for a store of cellQty cells; nothing when there is no store or the price passes 32 bits.
    static std::optional<std::int32_t> TryCalcStoreCellPrice(std::int32_t qty, std::int32_t priceAmount);
    static std::optional<std::int32_t> CellPrice(std::int32_t cellQty, std::int32_t qty, std::int32_t priceAmount);
    static std::string BuildProductStoreCellPriceInfoStr(std::int32_t qty, std::int32_t priceAmount,
                                                         Currency currency);
    static std::int32_t ProductStoreCellPriceAmount() { return DEFAULT_CELL_PRICE; }
    static Currency ProductStoreCellPriceCurrency() { return Currency::RUB; }

    // Cells outside DEFAULT_CELL_QTY..MAX_CELL_QTY and goods that are not a finite amount are mended, logged.
    void OnDeserialized() override;

    std::int32_t cellQty = 0;
    float productQty = 0.0f;
    engine::DateTime overflowDateTime;
    engine::DateTime lastOverflowCalcDateTime;

    // Not saved: productQty to the double, while productQty is what this store last wrote.
    double exactProductQty = 0.0;

    static constexpr auto Fields = SAVED_TABLE(ProductStoreDataManager, engine::serial::Saved,
        SAVED_FIELD(ProductStoreDataManager, cellQty),
        SAVED_FIELD(ProductStoreDataManager, productQty),
        SAVED_FIELD(ProductStoreDataManager, overflowDateTime),
        SAVED_FIELD(ProductStoreDataManager, lastOverflowCalcDateTime));
};
