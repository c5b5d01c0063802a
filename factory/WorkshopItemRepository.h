#pragma once
// The workshop catalogue: the default and the premium workshop, built in code. Their prices follow the number of
// workshops owned and are recomputed whenever that list changes (RecalcPrice).
#include <cstdint>
#include <memory>

#include "factory/ItemRepository.h"
#include "factory/WorkshopDescription.h"

class WorkshopItemRepository final : public ItemRepository {
public:
    static constexpr std::int32_t DEFAULT_ACCELERATE_WS_PICE_GOLD = 100;
    static constexpr std::int32_t DEFAULT_ACCELERATE_WS_FIRST_PICE_GOLD = 50;

    // One row of the price table: the default workshop's RUB price and gold base, the accelerator's gold base.
    struct PriceRow {
        float priceRUB;
        float priceGoldOrig;
        std::int32_t acceleratorGold;
    };

    WorkshopItemRepository();

    // New prices from the saved workshops; the flag is not used. A failure is logged and keeps the old prices.
    static void RecalcPrice(bool showMessage);
    // The gold base of finishing a construction at once: less while only the first workshop is built.
    static std::int32_t AcceleratorWorkshopPriceGold();

    // The row for `defaultOwned` default workshops.
    static PriceRow PriceRowFor(std::int32_t defaultOwned);
    // The premium workshop's gold base when `premiumOwned` exist.
    static float PremiumPriceGoldOrig(std::int32_t premiumOwned) { return 1000.0f * premiumOwned + 1000.0f; }

    std::int32_t acceleratorWorkshopPriceGold = DEFAULT_ACCELERATE_WS_PICE_GOLD;

private:
    void ApplyPrices(std::int32_t defaultOwned, std::int32_t premiumOwned);
};
