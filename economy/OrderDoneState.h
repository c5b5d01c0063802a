#pragma once
// A finished order as its message tells it: the product, the share of defective goods and the profit in RUB and
// gold. Nothing in the game makes one yet; the finished-order panel shows one it is handed.
#include <memory>
#include <string>
#include <string_view>

#include "factory/SceneObjectState.h"

class OrderDescription;

class OrderDoneState final : public SceneObjectState {
public:
    static constexpr std::string_view SCENEOBJECTID_PREFIX = "OrderDoneState_";

    OrderDoneState() = default;
    // Made through SceneObjectState::Create with the product id as the item id too.
    explicit OrderDoneState(std::string productId) : orderId(std::move(productId)) {}

    std::string_view SceneObjectIdPrefix() const override { return SCENEOBJECTID_PREFIX; }

    // "{0}%" of the defective share.
    std::string DefectStr() const;
    // "+{0}".
    std::string ProfitRubStr() const;
    // "+{0}" for a gold profit, the bare number for none.
    std::string ProfitGoldStr() const;
    // The product; nullptr when the catalogue has none of its id.
    std::shared_ptr<::OrderDescription> OrderDescription();

    float defect = 0.0f;
    float profitRub = 0.0f;
    float profitGold = 0.0f;
    std::string orderId;

    static constexpr auto Fields = SAVED_TABLE(OrderDoneState, SceneObjectState, SAVED_FIELD(OrderDoneState, defect),
                                               SAVED_FIELD(OrderDoneState, profitRub),
                                               SAVED_FIELD(OrderDoneState, profitGold),
                                               SAVED_FIELD(OrderDoneState, orderId));
};
