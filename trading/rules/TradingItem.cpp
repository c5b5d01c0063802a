/*
 * Turns catalogue entries into screen states and prices them. CreateNewState hands the entry
 * itself to the new state, so entries must be owned by a shared_ptr before it is called. Rewards
 * are not stored: a product's reward is worked out from the generator's current difficulty rate at
 * each call, and an order adds up its lines, so the same order is worth more once the rate rises.
 */
#include "trading/rules/TradingItem.h"

#include <cmath>
#include <string>

#include "core/utils/GameEnums.h"
#include "core/utils/Random.h"
#include "economy/OrderDescription.h"
#include "trading/rules/TradingGameCurParm.h"
#include "trading/rules/TradingItemStateOrder.h"
#include "trading/rules/TradingItemStateProduct.h"
#include "trading/rules/TradingOrderGenerator.h"
#include "trading/rules/TradingRepository.h"
#include "ui/UIIconRepository.h"

// May still be null when there is neither an own view nor a repository; the state then gets no
// view.
engine::GameObject* TradingItemProduct::PrefabView() const {
    if (engine::GameObject* own = prefabView.Get()) return own;
    TradingRepository* repository = TradingRepository::Instance();
    return repository ? repository->tradingItemProductPrefab.Get() : nullptr;
}

std::string TradingItemProduct::GetIconSprite() const {
    return UIIconRepository::GetProductIcon(std::to_string(static_cast<std::int32_t>(productType)));
}

std::shared_ptr<TradingItemState> TradingItemProduct::CreateNewState() {
    return std::make_shared<TradingItemStateProduct>(shared_from_this());
}

// A factory product with an empty machine list, or with a null first machine, falls back to
// machineType just like the subproduct.
MachineDescription::TypeOfMachine TradingItemProduct::MachineType() const {
    if (orderDescription && orderDescription->machineList.Count() > 0) {
        const auto& first = orderDescription->machineList.begin()->first;
        if (first) return first->typeOfMachine;
    }
    return machineType;
}

// Needs a non-empty list, which HasTools tells; on an empty one at() throws.
TradingToolType TradingItemProduct::GetToolTypeForOrder() const {
    const auto count = static_cast<std::int32_t>(toolTypes.size());
    return toolTypes.at(static_cast<std::size_t>(Random::Range(0, count - 1)));
}

std::int32_t TradingItemProduct::Reward() const {
    const std::int32_t rate = TradingOrderGenerator::CurrentDifficultyRate();
    if (orderDescription) {
        return RewardFromProfit(orderDescription->ProfitPerHourWithQualityLevel(Currency::RUB, nullptr, true),
                                TradingGameCurParm::RewardFactor(), rate);
    }
    // Without a factory product the listed reward scales by the rate alone: 3 at rate 2 gives 9.
    return reward * (rate + 1);
}

// Profit 5 with factor 0.5 is 2.5 at rate 0 and gives 2; at rate 2 it is 7.5 and gives 8.
std::int32_t TradingItemProduct::RewardFromProfit(float profitPerHour, float rewardFactor,
                                                  std::int32_t difficultyRate) {
    const float value = profitPerHour * rewardFactor * static_cast<float>(difficultyRate + 1);
    // The default rounding of the floating-point environment goes to the even neighbour.
    return static_cast<std::int32_t>(std::nearbyint(value));
}

std::vector<std::shared_ptr<TradingItemTool>> TradingItemTool::MakeCatalogue() {
    return {std::make_shared<TradingItemToolPack>(), std::make_shared<TradingItemToolPaint>(),
            std::make_shared<TradingItemToolHandPaint>(), std::make_shared<TradingItemToolLacquer>(),
            std::make_shared<TradingItemToolFurniture>()};
}

std::shared_ptr<TradingItemState> TradingItemToolPack::CreateNewState() {
    return std::make_shared<TradingItemStateToolPack>(shared_from_this());
}

template <TradingToolType Type>
std::shared_ptr<TradingItemState> TradingItemToolFinish<Type>::CreateNewState() {
    // All finishes share one state class; they differ only in the ToolType of the entry it holds.
    return std::make_shared<TradingItemStateToolLacquer>(this->shared_from_this());
}

// The body above is not in the header, so each kind used elsewhere must be instantiated here or it
// fails to link.
template class TradingItemToolFinish<TradingToolType::Paint>;
template class TradingItemToolFinish<TradingToolType::HandPaint>;
template class TradingItemToolFinish<TradingToolType::Lacquer>;
template class TradingItemToolFinish<TradingToolType::Furniture>;

engine::GameObject* TradingOrder::PrefabView() const {
    TradingRepository* repository = TradingRepository::Instance();
    return repository ? repository->tradingItemOrderPrefab.Get() : nullptr;
}

std::shared_ptr<TradingItemState> TradingOrder::CreateNewState() {
    auto state = std::make_shared<TradingItemStateOrder>(shared_from_this());
    // Without Init the card would have no lines and a timer of 0, and its first timed update would
    // fail it.
    state->Init(*this);
    return state;
}

// Compares identity, not productType: an equal copy of the product is not found.
bool TradingOrder::HasProduct(const TradingItemProduct& product) const {
    for (const auto& line : productList)
        if (line && line->tradingItemProduct.get() == &product) return true;
    return false;
}

bool TradingOrder::HasTool(TradingToolType toolType) const {
    for (const auto& line : productList)
        if (line)
            for (TradingToolType type : line->toolTypes)
                if (type == toolType) return true;
    return false;
}

// Sums the order's own list, which deliveries do not shorten; an empty order gives 0.
std::int32_t TradingOrder::RewardAmount() const {
    std::int32_t sum = 0;
    for (const auto& line : productList)
        if (line && line->tradingItemProduct) sum += line->tradingItemProduct->Reward();
    return sum;
}
