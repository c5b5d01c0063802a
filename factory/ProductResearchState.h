#pragma once
// The running research of one quality level of a product. Finishing it grants the level and asks the research data
// to drop the record; a research that ran out (rather than being bought with gold) is the one the player is told of.
#include <cstdint>
#include <memory>
#include <string>

#include "factory/ItemResearchState.h"

class OrderDescription;

class ProductResearchState final : public ItemResearchState {
public:
    static constexpr std::int32_t MAX_RESEARCH_LVL = 5;

    // A new record of the product's level lvl, not started, its total time that of the level.
    static std::shared_ptr<ProductResearchState> Construct(const OrderDescription& orderDescription, std::int32_t lvl);

    // In slot order.
    void Update(double deltaTime, double preProcessedTime) override;
    void StartAction() override {}
    void FinishAction() override;
    // The product's research time of the level.
    void InitTotalTime() override;

    // nullptr when the catalogue has no such product.
    std::shared_ptr<::OrderDescription> OrderDescription();
    const std::string& OrderId() const { return orderId; }
    // The processed time reached the total: the tick finished it, no purchase did.
    bool RanOut() const { return ProcessedTime() >= totalTime; }

    std::string orderId;
    std::int32_t lvl = 0;

    static constexpr auto Fields = SAVED_TABLE(ProductResearchState, ItemResearchState,
        SAVED_FIELD(ProductResearchState, orderId),
        SAVED_FIELD(ProductResearchState, lvl));
};
