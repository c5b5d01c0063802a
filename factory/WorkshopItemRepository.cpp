/*
 * Builds the two catalogue entries with starting prices and later prices them by the saved
 * workshops. RecalcPrice counts the owned workshops by kind and hands both counts to ApplyPrices,
 * which writes the new prices into the shared entries and stores the accelerator's gold base. The
 * default kind follows the count of default workshops and the premium kind its own count, so
 * buying one kind leaves the other's price alone.
 */
#include "factory/WorkshopItemRepository.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <exception>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/utils/DebugQuor.h"
#include "ui/UIIconRepository.h"

namespace {

using Type = WorkshopDescription::Type;

// The starting values of one catalogue entry, read only by the constructor.
struct Entry {
    Type type;
    float priceRUB;
    float priceGoldOrig;
    bool premium;
};

// The premium RUB price of 0 stays for good, since ApplyPrices changes only that entry's gold. Its
// 1000 gold equals PremiumPriceGoldOrig(0).
constexpr std::array<Entry, 2> Entries{{
    {Type::DefaultWorkshop, 200000.0f, 400.0f, false},
    {Type::PremiumWorkshop, 0.0f, 1000.0f, true},
}};

// Rows for 1 to 9 default workshops owned.
constexpr std::array<WorkshopItemRepository::PriceRow, 9> Rows{{
    {200000.0f, 200.0f, 100},
    {300000.0f, 300.0f, 150},
    {400000.0f, 400.0f, 200},
    {500000.0f, 500.0f, 250},
    {600000.0f, 600.0f, 300},
    {800000.0f, 800.0f, 400},
    {1000000.0f, 1000.0f, 500},
    {2000000.0f, 2000.0f, 1000},
    {3000000.0f, 3000.0f, 1500},
}};

}  // namespace

WorkshopItemRepository::WorkshopItemRepository() {
    for (const Entry& entry : Entries) {
        auto item = ItemDescription::Create<WorkshopDescription>(entry.type, entry.premium);
        item->SetPriceRUB(entry.priceRUB);
        item->SetPriceGoldOrig(entry.priceGoldOrig);
        item->SetIconSprite(UIIconRepository::GetWSIcon(entry.premium ? WSColor::Red : WSColor::Blue));
        item->TranslateDescription();
        itemList.push_back(item);
    }
}

// Counts 1 to 9 read the table at index count - 1: three owned gives Rows[2], 400000 RUB. Beyond
// it the RUB price is 5 million for 10 to 15, 10 million for 16 to 19 and 20 million from 20 on.
// The higher limit must be tested first, or 25 would stop at the limit of 16.
WorkshopItemRepository::PriceRow WorkshopItemRepository::PriceRowFor(std::int32_t defaultOwned) {
    if (defaultOwned >= 1 && defaultOwned <= static_cast<std::int32_t>(Rows.size())) return Rows[defaultOwned - 1];
    if (defaultOwned >= 20) return {20000000.0f, 5000.0f, 2500};
    if (defaultOwned >= 16) return {10000000.0f, 5000.0f, 2500};
    return {5000000.0f, 5000.0f, 2500};
}

// Does nothing until both the saved state and the catalogue exist, so the prices already set
// remain.
void WorkshopItemRepository::RecalcPrice(bool /*showMessage*/) {
    try {
        const Singleton& locator = Singleton::Instance();
        const GameDataManager* gameData = locator.gameDataManager.get();
        if (!gameData || !locator.workshopItemRepository) return;
        std::int32_t premiumOwned = 0;
        for (const auto& workshop : gameData->workshopList)
            if (workshop && workshop->IsPremium()) ++premiumOwned;
        // Default workshops are what is left after the premium ones: five saved with two premium
        // gives 3 and 2, hence 400000 RUB for the default kind and 3000 gold for the premium one.
        const auto owned = static_cast<std::int32_t>(gameData->workshopList.size());
        locator.workshopItemRepository->ApplyPrices(owned - premiumOwned, premiumOwned);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WorkshopItemRepository.RecalcPrice() | {0}", error.what()));
        GameManager::SendException(error, 29);
    }
}

// Entries are changed in place, so whoever holds one sees the new price without fetching it again.
void WorkshopItemRepository::ApplyPrices(std::int32_t defaultOwned, std::int32_t premiumOwned) {
    const PriceRow row = PriceRowFor(defaultOwned);
    for (const auto& item : itemList) {
        const auto workshop = std::dynamic_pointer_cast<WorkshopDescription>(item);
        if (!workshop) continue;
        if (workshop->isPremium) {
            workshop->SetPriceGoldOrig(PremiumPriceGoldOrig(premiumOwned));
        } else {
            workshop->SetPriceRUB(row.priceRUB);
            workshop->SetPriceGoldOrig(row.priceGoldOrig);
        }
    }
    // The default acts as a floor: a row with a smaller accelerator value would still cost 100.
    acceleratorWorkshopPriceGold = std::max(row.acceleratorGold, DEFAULT_ACCELERATE_WS_PICE_GOLD);
}

// Only finished workshops count here, of either kind. With exactly one finished the base is 50,
// however many are still being built; otherwise it is the value ApplyPrices stored last.
std::int32_t WorkshopItemRepository::AcceleratorWorkshopPriceGold() {
    const Singleton& locator = Singleton::Instance();
    if (const GameDataManager* gameData = locator.gameDataManager.get()) {
        const auto built = std::ranges::count_if(gameData->workshopList, [](const auto& workshop) {
            return workshop && workshop->IsConstructed();
        });
        if (built == 1) return DEFAULT_ACCELERATE_WS_FIRST_PICE_GOLD;
    }
    return locator.workshopItemRepository ? locator.workshopItemRepository->acceleratorWorkshopPriceGold
                                          : DEFAULT_ACCELERATE_WS_PICE_GOLD;
}
