/*
 * Formats the figures of a finished order for display and finds the product behind it.
 */
#include "economy/OrderDoneState.h"

#include <fmt/format.h>

#include "core/Singleton.h"
#include "economy/OrderDescription.h"

// The share is held as a fraction, so 0.05 is formatted as 5.
std::string OrderDoneState::DefectStr() const { return fmt::format("{0}%", Singleton::Float2StrInt(defect * 100.0f, true)); }

std::string OrderDoneState::ProfitRubStr() const { return fmt::format("+{0}", Singleton::Float2StrInt(profitRub, true)); }

std::string OrderDoneState::ProfitGoldStr() const {
    const std::string value = Singleton::Float2StrInt(profitGold, true);
    return profitGold > 0.0f ? fmt::format("+{0}", value) : value;
}

// The leading :: is needed because this method's name hides the class inside its own scope.
std::shared_ptr<OrderDescription> OrderDoneState::OrderDescription() {
    return std::dynamic_pointer_cast<::OrderDescription>(ItemDescription());
}
