// What a new order asks for, and what is in play: the products with a start button and the tools with a slot.
#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "core/utils/DebugQuor.h"
#include "core/utils/Random.h"
#include "trading/rules/TradingGameManager.h"
#include "trading/rules/TradingItemStateOrder.h"
#include "trading/rules/TradingOrderGenerator.h"
#include "trading/views/TradingEdu.h"

// The number of lines is drawn first, then the subproduct may be added, and ordinary products fill
// the rest. Nothing is put in play here; that is left to ActivateOrder. With no available products
// the order can come back without ordinary lines.
std::shared_ptr<TradingOrder> TradingOrderGenerator::BuildOrder() {
    std::int32_t qty = CalcProductQtyInOrder();
    const float subproductCapacity = MaxProductTimeSubproduct() * MaxProductionTimeSpreadingByDifficultyRate();
    DebugQuor::LogWarning(fmt::format("NEW ORDER | productQtyInOrder = {0} | ", qty) +
                          fmt::format("CurrentProductionTimeSubproduct = {0} |", CurrentProductionTimeSubproduct) +
                          fmt::format("MaxProductTimeSubproductWithDifficultyRate = {0}", subproductCapacity));
    auto order = std::make_shared<TradingOrder>();
    TradingGameManager* manager = TradingGameManager::Instance();
    // The subproduct is considered only while its running load is below capacity, after an order
    // that was not for the subproduct alone, and never for the first order counted.
    if (CurrentProductionTimeSubproduct < subproductCapacity && !isPreOrderSubproduct && orderCounter > 0) {
        if (Random::Range(0.0f, subproductProbabilityMax) < subproductProbability && manager &&
            manager->tradingItemProductSubproduct) {
            order->AddProductWIthTools(std::make_shared<TradingItemProductWithTools>(
                TradingItemProductWithTools{manager->tradingItemProductSubproduct, {}}));
            // An order for one product may become one for the subproduct alone. With the default
            // 50 of 100 that takes two successful draws, about a quarter of such orders. The flag
            // makes the next order take the else branch, so two of these do not follow each other.
            if (qty == 1 && Random::Range(0.0f, subproductProbabilityMax) < subproductProbability) {
                qty = 0;
                isPreOrderSubproduct = true;
            } else if (qty == maxProductInOrder) {
                // The subproduct already takes a line, so a full order gives one up: four ordinary
                // products become three plus the subproduct.
                --qty;
            }
        }
    } else {
        isPreOrderSubproduct = false;
    }

    std::vector<std::shared_ptr<TradingItemProduct>> tmpProductList;
    for (std::int32_t i = 0; i < qty; ++i) {
        TradingOrderLine line;
        // The last draw stands when none of them fits.
        for (std::int32_t draw = 0; draw < LOOP_PROTECTION_MAX; ++draw) {
            line = GetProductForOrder(tmpProductList);
            if (!line) break;
            const TradingItemProduct& product = *line->tradingItemProduct;
            // A product fits when it is already in play or a place is left for a new one, and it
            // is not being held back. If no draw fits, ActivateOrder may still refuse the order.
            const bool roomInPlay = static_cast<std::int32_t>(currentProducts.size()) < maxProductQty;
            if ((roomInPlay || IsInPlay(product)) && !IsException(product)) break;
        }
        if (!line) break;
        order->AddProductWIthTools(line);
        tmpProductList.push_back(line->tradingItemProduct);
    }
    return order;
}

// The row for the current rate holds rising thresholds for two products, three products and so on.
// For the row 100, 300, 0 a draw of 50 gives two products, 250 gives three and 600 gives one. A
// zero ends the row, and an empty table gives one product.
std::int32_t TradingOrderGenerator::CalcProductQtyInOrder() {
    if (productInOrderProbability.empty()) return 1;
    const std::vector<std::int32_t>& row = AtRate(productInOrderProbability, difficultyRate).intLine;
    const std::int32_t randomInt = Random::Range(0, productInOrderProbabilityMax);
    std::int32_t qty = 1;
    for (std::size_t k = 0; k < row.size(); ++k) {
        if (row[k] == 0) break;
        if (randomInt < row[k]) {
            qty = static_cast<std::int32_t>(k) + 2;
            break;
        }
    }
    std::string line;
    for (std::size_t k = 0; k < row.size(); ++k) line += (k ? "-" : "") + std::to_string(row[k]);
    DebugQuor::LogWarning(fmt::format("CalcProductQtyInOrder | randomInt = {0} | qtyProbabilityLine {1} | ret = {2}",
                                      randomInt, line, qty));
    return qty;
}

TradingOrderLine TradingOrderGenerator::GetProductForOrder(
    const std::vector<std::shared_ptr<TradingItemProduct>>& tmpProductList) {
    if (availableProducts.empty()) return nullptr;
    std::shared_ptr<TradingItemProduct> product;
    // Products in play and those already chosen for this order are added up against the limit. One
    // that is in both lists counts twice, so the limit may be met early but not late. Once it is
    // met, the choice is limited to these products, leaving out those held back among the ones in
    // play.
    if (static_cast<std::int32_t>(currentProducts.size() + tmpProductList.size()) >= maxProductQty) {
        std::vector<std::shared_ptr<TradingItemProduct>> candidates;
        for (const auto& inPlay : currentProducts)
            if (!IsException(*inPlay)) candidates.push_back(inPlay);
        candidates.insert(candidates.end(), tmpProductList.begin(), tmpProductList.end());
        // With every product in play held back the pool is drawn from, as below the limit.
        if (!candidates.empty()) {
            const auto count = static_cast<std::int32_t>(candidates.size());
            product = candidates[static_cast<std::size_t>(Random::Range(0, count - 1))];
        }
    }
    if (!product) {
        const float randomValue = Random::Range(0.0f, productTypeInOrderProbabilityMax);
        const auto poolSize = static_cast<std::int32_t>(availableProducts.size());
        std::int32_t index = -1;
        for (std::size_t i = 0; i < productTypeInOrderProbability.size() && i < availableProducts.size(); ++i) {
            if (productTypeInOrderProbability[i] > randomValue) {
                index = static_cast<std::int32_t>(i);
                break;
            }
        }
        // The index is still -1 when no weight exceeds the drawn value or no weights exist. Any
        // available product may then be picked, each by the same draw.
        if (index < 0) index = Random::Range(0, poolSize - 1);
        product = availableProducts[static_cast<std::size_t>(index)];
    }
    auto line = std::make_shared<TradingItemProductWithTools>(TradingItemProductWithTools{product, {}});
    // The tool draw is made only for a product that has tools, and a line gets at most one tool
    // here.
    if (product->HasTools() && NeedToAddToolToOrderProduct()) line->toolTypes.push_back(product->GetToolTypeForOrder());
    return line;
}

// The tutorial and an empty table rule tools out. Otherwise the entry for the rate is weighed
// against toolInOrderProbabilityMax, so 30 of 100 adds a tool in about 30 percent of the draws.
bool TradingOrderGenerator::NeedToAddToolToOrderProduct() const {
    if (TradingEdu::IsActive() || toolInOrderProbability.empty()) return false;
    return Random::Range(0, toolInOrderProbabilityMax) < AtRate(toolInOrderProbability, difficultyRate);
}

// Activation is all or nothing. Products and tools are put in play line by line and noted; if one
// is refused, or no slot is free, everything noted is taken back and nullptr is returned. The
// order joins currentOrders only after the manager has placed it, so a failed order does not block
// its own removal.
std::shared_ptr<TradingItemStateOrder> TradingOrderGenerator::ActivateOrder(
    const std::shared_ptr<TradingOrder>& tradingOrder) {
    if (!tradingOrder) return nullptr;
    std::vector<std::shared_ptr<TradingItemProduct>> addedProducts;
    std::vector<TradingToolType> addedTools;
    bool activated = true;
    for (const TradingOrderLine& line : tradingOrder->CopyProductList()) {
        if (!line || !line->tradingItemProduct) continue;
        const auto& product = line->tradingItemProduct;
        // The subproduct takes no place among the products in play, so it does not count towards
        // maxProductQty.
        if (product->ProductType() == ProductEnum::Suproducts) continue;
        if (!AddProductToCurrentList(product)) {
            DebugQuor::LogError(fmt::format("ActivateOrder() Error: Impossible to add product {0}",
                                            static_cast<std::int32_t>(product->ProductType())));
            activated = false;
            break;
        }
        // The product is noted before its tools are tried, so a refused tool takes it back as
        // well. The note may also name a product that was in play before.
        addedProducts.push_back(product);
        bool toolsAdded = true;
        for (TradingToolType tool : line->toolTypes) {
            if (AddToolToCurrentList(tool)) {
                addedTools.push_back(tool);
            } else {
                DebugQuor::LogError(fmt::format("ActivateOrder() Error: Impossible to add tool {0}",
                                                static_cast<std::int32_t>(tool)));
                // The other tools of the line are still tried, so each refusal is logged before
                // the order is given up.
                toolsAdded = false;
            }
        }
        if (!toolsAdded) {
            activated = false;
            break;
        }
    }
    if (activated) {
        TradingGameManager* manager = TradingGameManager::Instance();
        std::shared_ptr<TradingItemStateOrder> state = manager ? manager->CreateTradingOrder(tradingOrder) : nullptr;
        if (state) {
            currentOrders.push_back(state);
            // Both waiting times restart only for an order that was really placed. After a failure
            // they run on, and the chance of the next order is not set back.
            NoOrderTimeCounter = 0.0f;
            NoNewOrderTimeCounter = 0.0f;
            CreateOrderStartGame = false;
            return state;
        }
        DebugQuor::LogError("ActivateOrder() Error: no free order slot");
    }
    // Products and tools that another current order needs stay in play, because the removal
    // methods refuse them.
    for (const auto& product : addedProducts) RemoveProductFromCurrentList(product);
    for (TradingToolType tool : addedTools) RemoveToolFromCurrentList(tool);
    return nullptr;
}

// Addresses are compared, so a different object with the same product type does not count as in
// play.
bool TradingOrderGenerator::IsInPlay(const TradingItemProduct& product) const {
    return std::any_of(currentProducts.begin(), currentProducts.end(),
                       [&](const auto& inPlay) { return inPlay.get() == &product; });
}

bool TradingOrderGenerator::IsException(const TradingItemProduct& product) const {
    return std::any_of(currentProductsException.begin(), currentProductsException.end(),
                       [&](const auto& held) { return held.get() == &product; });
}

// A product already in play succeeds without being registered again. A new one joins the list only
// after the manager has accepted it, which keeps the two in step.
bool TradingOrderGenerator::AddProductToCurrentList(const std::shared_ptr<TradingItemProduct>& product) {
    if (!product) return false;
    if (IsInPlay(*product)) return true;
    TradingGameManager* manager = TradingGameManager::Instance();
    if (!manager || !manager->AddProductToCurrentList(product)) return false;
    currentProducts.push_back(product);
    // When the places are full and the pool has more products than places, some products are held
    // back from new orders. They can leave play once no order asks for them, which makes room for
    // others. With a pool no larger than the limit there is nothing to rotate in.
    if (static_cast<std::int32_t>(currentProducts.size()) >= maxProductQty &&
        static_cast<std::int32_t>(availableProducts.size()) > maxProductQty)
        BuildcurrentProductsException();
    return true;
}

// Products already held back count, so the list is topped up to PRODUCTS_IN_EXCEPTION_LIST with
// distinct random picks. currentProducts must not be empty. With fewer products in play than the
// list needs, repeated picks add nothing and the bounded loop ends in the error.
void TradingOrderGenerator::BuildcurrentProductsException() {
    const auto inPlay = static_cast<std::int32_t>(currentProducts.size());
    for (std::int32_t tries = 0; tries <= LOOP_PROTECTION_MAX; ++tries) {
        if (static_cast<std::int32_t>(currentProductsException.size()) >= PRODUCTS_IN_EXCEPTION_LIST) return;
        const auto& picked = currentProducts[static_cast<std::size_t>(Random::Range(0, inPlay - 1))];
        if (!IsException(*picked)) currentProductsException.push_back(picked);
    }
    // The last pass may have filled the list after its own check, so the size is tested again
    // before an error is logged.
    if (static_cast<std::int32_t>(currentProductsException.size()) >= PRODUCTS_IN_EXCEPTION_LIST) return;
    DebugQuor::LogError("BuildcurrentProductsException looping error");
}

bool TradingOrderGenerator::AddToolToCurrentList(TradingToolType toolType) {
    TradingGameManager* manager = TradingGameManager::Instance();
    std::shared_ptr<TradingItemTool> tool = manager ? manager->GetTradingItemTool(toolType) : nullptr;
    // The tool is looked up before the list is searched, so without a manager or a matching tool
    // the result is false even for a type already listed.
    if (!tool) return false;
    if (std::find(currentTools.begin(), currentTools.end(), toolType) != currentTools.end()) return true;
    if (!manager->ActivateTradingItemTool(tool)) return false;
    currentTools.push_back(toolType);
    if (TradingEdu* edu = TradingEdu::Instance()) edu->AddToolToEduList(toolType);
    return true;
}

// The result is false while any current order still contains the product. The argument is used
// again after the erase, so it must not refer to an element of currentProducts; pass a separate
// shared pointer, as the copies in ResetTrading do.
bool TradingOrderGenerator::RemoveProductFromCurrentList(const std::shared_ptr<TradingItemProduct>& product) {
    if (!product || !IsInPlay(*product)) return false;
    for (const auto& order : currentOrders)
        if (order && order->GetTradingOrder() && order->GetTradingOrder()->HasProduct(*product)) return false;
    std::erase(currentProducts, product);
    if (TradingGameManager* manager = TradingGameManager::Instance()) manager->RemoveProductFromCurrentList(*product);
    // A product that leaves play is no longer held back, so it can be drawn again and its place in
    // the exception list is free.
    std::erase(currentProductsException, product);
    return true;
}

// A tool shared by several orders stays until the last of them has left currentOrders; until then
// the call changes nothing and returns false.
bool TradingOrderGenerator::RemoveToolFromCurrentList(TradingToolType toolType) {
    if (std::find(currentTools.begin(), currentTools.end(), toolType) == currentTools.end()) return false;
    for (const auto& order : currentOrders)
        if (order && order->GetTradingOrder() && order->GetTradingOrder()->HasTool(toolType)) return false;
    std::erase(currentTools, toolType);
    if (TradingEdu* edu = TradingEdu::Instance()) edu->RemoveToolFromEduList(toolType);
    if (TradingGameManager* manager = TradingGameManager::Instance()) manager->DeactivateTradingItemTool(toolType);
    return true;
}
