#pragma once
// The trading game's catalogue: products (and the one subproduct), the five tools and the orders the generator
// makes at run time. Products and tools come from the trading data; each makes the state object that carries its
// rules on the screen (TradingItemState).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "factory/MachineDescription.h"
#include "trading/rules/TradingEnums.h"

class OrderDescription;
class TradingItemState;

class TradingItem : public std::enable_shared_from_this<TradingItem> {
public:
    virtual ~TradingItem() = default;

    virtual std::int32_t CostPrice() const { return 0; }
    virtual engine::GameObject* PrefabView() const { return prefabView.Get(); }
    // A sprite name; empty for none.
    virtual std::string GetIconSprite() const { return {}; }
    virtual std::shared_ptr<TradingItemState> CreateNewState() = 0;

    engine::Handle<engine::GameObject> prefabView;
};

class TradingItemProduct final : public TradingItem {
public:
    std::int32_t CostPrice() const override { return Reward() / 2; }
    // Its own view, else the repository's product view.
    engine::GameObject* PrefabView() const override;
    std::string GetIconSprite() const override;
    std::shared_ptr<TradingItemState> CreateNewState() override;

    // The first machine of the factory product, else machineType.
    MachineDescription::TypeOfMachine MachineType() const;
    ProductEnum ProductType() const { return productType; }
    double BaseProductionTime() const { return baseProductionTime; }
    bool HasTools() const { return !toolTypes.empty(); }
    // Drawn from all but the last listed tool, which comes only when it is the only one.
    TradingToolType GetToolTypeForOrder() const;
    // What one order line of it is worth at the generator's difficulty rate.
    std::int32_t Reward() const;
    // The factory part of the reward: hourly profit, the reward factor and the rate, in single precision and to the
    // nearest whole number (halves to even).
    static std::int32_t RewardFromProfit(float profitPerHour, float rewardFactor, std::int32_t difficultyRate);

    double baseProductionTime = 0.0;
    std::int32_t reward = 0;
    ProductEnum productType = ProductEnum::Suproducts;
    MachineDescription::TypeOfMachine machineType = MachineDescription::TypeOfMachine::None;
    std::vector<TradingToolType> toolTypes;
    // Attached by the generator's product pool; none for the subproduct.
    std::shared_ptr<OrderDescription> orderDescription;
};

class TradingItemTool : public TradingItem {
public:
    std::string GetIconSprite() const override { return iconSprite; }
    virtual TradingToolType ToolType() const = 0;

    // One of each kind, in the order of TradingToolType.
    static std::vector<std::shared_ptr<TradingItemTool>> MakeCatalogue();

    std::string iconSprite;
};

class TradingItemToolPack final : public TradingItemTool {
public:
    std::shared_ptr<TradingItemState> CreateNewState() override;
    TradingToolType ToolType() const override { return TradingToolType::Pack; }
};

// Paint, hand paint, lacquer and furniture fittings behave alike on a product.
template <TradingToolType Type>
class TradingItemToolFinish final : public TradingItemTool {
public:
    std::shared_ptr<TradingItemState> CreateNewState() override;
    TradingToolType ToolType() const override { return Type; }
};
using TradingItemToolPaint = TradingItemToolFinish<TradingToolType::Paint>;
using TradingItemToolHandPaint = TradingItemToolFinish<TradingToolType::HandPaint>;
using TradingItemToolLacquer = TradingItemToolFinish<TradingToolType::Lacquer>;
using TradingItemToolFurniture = TradingItemToolFinish<TradingToolType::Furniture>;

// One line of an order; an order and its state share the lines.
struct TradingItemProductWithTools {
    std::shared_ptr<TradingItemProduct> tradingItemProduct;
    std::vector<TradingToolType> toolTypes;
};
using TradingOrderLine = std::shared_ptr<TradingItemProductWithTools>;

class TradingOrder final : public TradingItem {
public:
    engine::GameObject* PrefabView() const override;
    std::shared_ptr<TradingItemState> CreateNewState() override;

    void AddProductWIthTools(TradingOrderLine line) { productList.push_back(std::move(line)); }
    std::vector<TradingOrderLine> CopyProductList() const { return productList; }
    bool HasProduct(const TradingItemProduct& product) const;
    bool HasTool(TradingToolType toolType) const;
    // The lines' rewards now.
    std::int32_t RewardAmount() const;

    std::vector<TradingOrderLine> productList;
    // A tutorial order has no timer.
    bool IsEduOrder = false;
};
