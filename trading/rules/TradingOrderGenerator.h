#pragma once
// When a trading order comes and what it asks for. Once a second the order probability is weighed against a draw;
// a new order gets a number of lines (perhaps one of the subproduct), products by weights that follow the difficulty
// rate, perhaps a tool per line, and is activated: its products get start buttons, its tools tool slots, and the
// manager places it. The rate rises with completed orders and scales rewards and spoiling times. Every draw goes
// through Random; every draw loop is bounded.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/routine/Behaviour.h"
#include "trading/rules/TradingItem.h"

class TradingItemStateOrder;

// One row of a table of whole numbers.
struct ArrayInt {
    std::vector<std::int32_t> intLine;
};

class TradingOrderGenerator : public engine::Behaviour {
public:
    static constexpr std::int32_t PRODUCTS_IN_EXCEPTION_LIST = 3;
    static constexpr std::int32_t LOOP_PROTECTION_MAX = 10000;
    // The factory's 27th normal product is never traded.
    static constexpr std::int32_t SKIPPED_PRODUCT_POSITION = 27;

    // The scene's one, or nullptr.
    static TradingOrderGenerator* Instance();
    // The scene's difficulty rate, 0 without a generator.
    static std::int32_t CurrentDifficultyRate();

    void ResetTrading(bool rebuild);
    void Process(bool forceOrder);
    // The order state; nullptr when the order could not be activated or found no free slot.
    std::shared_ptr<TradingItemStateOrder> ActivateOrder(const std::shared_ptr<TradingOrder>& tradingOrder);
    std::shared_ptr<TradingOrder> BuildOrder();
    void CalcCurrentProductionTime();
    void IncDoneOrderCounter();
    bool RemoveProductFromCurrentList(const std::shared_ptr<TradingItemProduct>& product);
    bool RemoveToolFromCurrentList(TradingToolType toolType);
    bool RemoveOrderFromCurrentList(const TradingItemStateOrder* order);

    std::int32_t DifficultyRate() const { return difficultyRate; }
    void SetDifficultyRate(std::int32_t value);
    std::int32_t DoneOrderCounterInCurRate() const { return doneOrderCounterInCurRate; }
    void SetDoneOrderCounterInCurRate(std::int32_t value);
    std::vector<std::shared_ptr<TradingItemStateOrder>> CurrentOrders() const { return currentOrders; }
    std::int32_t DoneOrderCounter() const { return doneOrderCounter; }
    std::int32_t DoneProductCounter() const { return doneProductCounter; }
    void SetDoneProductCounter(std::int32_t value) { doneProductCounter = value; }

    // The parts of the rules, public for their tests.
    std::int32_t CalcOrderProbability();
    std::int32_t CalcProductQtyInOrder();
    TradingOrderLine GetProductForOrder(const std::vector<std::shared_ptr<TradingItemProduct>>& tmpProductList);
    bool NeedToAddToolToOrderProduct() const;
    void LoadProductList();
    void BuildProductTypeProbability();
    bool AddProductToCurrentList(const std::shared_ptr<TradingItemProduct>& product);
    bool AddToolToCurrentList(TradingToolType toolType);
    void BuildcurrentProductsException();
    std::int32_t MaxOrderInDifRate() const;
    float MaxProductionTimeSpreadingByDifficultyRate() const;
    // Production the unlocked machine slots can give within an order's timer, and the same for the subproduct.
    static float MaxProductTime();
    static float MaxProductTimeSubproduct();
    float NewDiffRateProgress() const;
    std::int32_t NextDiffRateNeedCounter() const;
    static float CalcNoNewOrderTime(float timeMax, float timeMin, std::int32_t rateMax, std::int32_t rate);

    float startDelay = 2.0f;
    float processInterval = 1.0f;
    std::int32_t orderProbabilityMax = 1000;
    std::int32_t downDifRateFactorByDifRate = 200;
    std::int32_t difficultyRateMax = 4;
    std::int32_t noOrderProbabilityFactor = 3;
    std::int32_t maxOrderQty = 5;
    float noNewOrderTimeMax = 20.0f;
    float noNewOrderTimeMin = 7.0f;
    std::int32_t maxProductQty = 7;
    std::int32_t productInOrderProbabilityMax = 1000;
    std::int32_t toolInOrderProbabilityMax = 100;
    std::int32_t maxProductInOrder = 4;
    float subproductProbability = 50.0f;
    float subproductProbabilityMax = 100.0f;
    float productTypeInOrderProbabilityDefault = 10.0f;

    std::vector<std::int32_t> maxOrderInDifRate;
    std::vector<std::int32_t> doneOrderPerDifRate;
    std::vector<float> noNewOrderRateSpreading;
    std::vector<float> maxProductionTimeSpreadingByDifficultyRate;
    std::vector<ArrayInt> productInOrderProbability;
    std::vector<std::int32_t> toolInOrderProbability;
    std::vector<float> productTypeInOrderProbabilitySpreading;

    std::vector<std::shared_ptr<TradingItemProduct>> availableProducts;
    std::vector<float> productTypeInOrderProbability;
    float productTypeInOrderProbabilityMax = 0.0f;
    std::vector<float> productTypeInOrderProbabilitySpreadingReverse;
    std::vector<std::shared_ptr<TradingItemProduct>> currentProducts;
    std::vector<std::shared_ptr<TradingItemProduct>> currentProductsException;
    std::vector<TradingToolType> currentTools;
    // Walks pass over an empty entry, though activation appends none.
    std::vector<std::shared_ptr<TradingItemStateOrder>> currentOrders;

    std::int32_t difficultyRate = 0;
    std::int32_t doneOrderCounterInCurRate = 0;
    std::int32_t doneOrderCounter = 0;
    std::int32_t doneProductCounter = 0;
    float TimeCounter = 0.0f;
    float ProcessIntervalCounter = 0.0f;
    float NoOrderTimeCounter = 0.0f;
    float NoNewOrderTimeCounter = 0.0f;
    float NoNewOrderTime = 20.0f;
    float CurrentProductionTime = 0.0f;
    float CurrentProductionTimeSubproduct = 0.0f;
    bool CreateOrderStartGame = true;
    bool isPreOrderSubproduct = false;
    std::int32_t orderCounter = 0;

protected:
    void Update() override;

private:
    bool IsInPlay(const TradingItemProduct& product) const;
    bool IsException(const TradingItemProduct& product) const;
    // The table's entry at the rate, its last serving every higher rate; the table is not empty.
    template <class T>
    static const T& AtRate(const std::vector<T>& table, std::int32_t rate) {
        const std::size_t last = table.size() - 1;
        return table[std::min(static_cast<std::size_t>(std::max(rate, 0)), last)];
    }
};
