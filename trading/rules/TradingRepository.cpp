/*
 * Finds trading products by scanning the asset list in order, skipping empty entries. The check
 * run from Start only logs, so duplicates stay in the list and the earlier one keeps winning in
 * FindProduct.
 */
#include "trading/rules/TradingRepository.h"

#include <set>

#include <fmt/format.h>

#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"

TradingRepository* TradingRepository::Instance() { return SceneService<TradingRepository>::Find(); }

void TradingRepository::Start() { ValidateRepos(); }

void TradingRepository::ValidateRepos() const {
    std::set<ProductEnum> seen;
    for (const auto& product : tradingItemProducts) {
        if (!product) continue;
        // insert returns false in second for a type already seen, so three assets of one type log
        // two errors.
        if (!seen.insert(product->productType).second)
            DebugQuor::LogError(fmt::format("TradingRepository has product error. {0} duplicated",
                                            static_cast<std::int32_t>(product->productType)));
    }
}

std::shared_ptr<TradingItemProduct> TradingRepository::FindProduct(ProductEnum productType) const {
    for (const auto& product : tradingItemProducts)
        if (product && product->productType == productType) return product;
    return nullptr;
}
