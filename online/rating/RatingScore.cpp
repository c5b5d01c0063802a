/*
 * Prices the player's game in gold. CalcEfficiency walks what the player has, the overall score
 * adds the balances to it, and CalcMaxEfficiency instead walks the products and workshops on offer
 * and weights them by player level. Both efficiency sums share the same price helpers and end in
 * TruncatePositive. Nothing is cached, so each call sums the live game again.
 */
#include "online/rating/RatingScore.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "economy/OrderDescription.h"
#include "economy/OrderItemRepository.h"
#include "factory/EnlargerDescription.h"
#include "factory/MachineDescription.h"
#include "factory/MachineImprovementDescription.h"
#include "factory/MachineItemRepository.h"
#include "factory/ProductStoreDataManager.h"
#include "factory/WorkshopDescription.h"
#include "factory/WorkshopItemRepository.h"
#include "personnel/HeadEmplDescription.h"
#include "personnel/HeadEmplState.h"
#include "personnel/ManDescription.h"
#include "story/tasks/PlayerTaskManager.h"

namespace RatingScore {

namespace {

using Improvement = MachineImprovementDescription::ImprovementType;
constexpr std::int32_t TOP_IMPROVEMENT_LVL = 5;
constexpr std::int32_t MAX_EFFICIENCY_QUALITY_LVL = 5;
constexpr float MAX_EFFICIENCY_LVL_DIVISOR = 40.0f;
constexpr float HEAD_EMPL_MAX_LVL_DIVISOR = 100.0f;
constexpr float SPEC_OFFER_SHARE = 0.1f;
constexpr float PRODUCT_FACTOR = 11.0f;
constexpr float STORE_CELL_FACTOR = 200.0f;

// currencyRate is the number of RUB to one gold. The price is narrowed to float before the
// division, which keeps the sums in single precision.
float RubToGold(double rub) { return static_cast<float>(rub) / Singleton::currencyRate; }

// The third currency counts at its exchange rate, and a RUB price replaces either.
float MachineGoldValue(const ItemDescription& model) {
    float value = model.PriceValue(Currency::Rb) > 0.0
                      ? static_cast<float>(model.PriceValue(Currency::Rb)) * Singleton::currencyRateRbAu
                      : static_cast<float>(model.PriceValue(Currency::Gold));
    if (model.PriceValue(Currency::RUB) > 0.0) value = RubToGold(model.PriceValue(Currency::RUB));
    return value;
}

// Gold comes first here and RUB is only the fallback, the reverse of the order in
// MachineGoldValue.
float EmployeeGoldValue(const ItemDescription& model) {
    const double gold = model.PriceValue(Currency::Gold);
    return gold > 0.0 ? static_cast<float>(gold) : RubToGold(model.PriceValue(Currency::RUB));
}

float Factor(Improvement type, std::int32_t lvl) {
    return MachineImprovementDescription::GetImprovmentPercentByLvl(type, lvl);
}

// The price plus a share of it for each of the three improvements: a price of 100 with factors
// 0.1, 0.2 and 0 gives 130. A machine without a description counts as 0.
float MachineValue(MachineState& machine) {
    const auto model = machine.MachineDescription();
    if (!model) return 0.0f;
    const float v = MachineGoldValue(*model);
    return v + v * Factor(Improvement::Performance, machine.PerformanceLvl()) +
           v * Factor(Improvement::Reliability, machine.ReliabilityLvl()) +
           v * Factor(Improvement::Durability, machine.DurabilityLvl());
}

// Goes negative below PRODUCT_STORE_FREE_CELLS, so callers compare cellQty first. With 37 cells it
// gives the gold price of two.
float ExtraStoreCells(const ProductStoreDataManager& store) {
    return static_cast<float>(store.cellQty - PRODUCT_STORE_FREE_CELLS) *
           RubToGold(ProductStoreDataManager::DEFAULT_CELL_PRICE);
}

std::int32_t TruncatePositive(float sum) {
    // Written as a negation so that NaN also ends here as 0.
    if (!(sum > 0.0f)) return 0;
    // The largest int32 rounds up to 2147483648 as a float, so >= catches every sum that the cast
    // below could not hold.
    if (sum >= static_cast<float>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(sum);
}

HeadEmplDescription* HeadEmpl(std::int32_t type) {
    return HeadEmplDescription::GetInstance(static_cast<HeadEmplDescription::HeadEmplType>(type));
}

// Level 0 without a game or player state, which makes Share4Lvl 0 as well.
float PlayerLvl() {
    const GameDataManager* state = GameDataManager::Instance();
    return state && state->playerState ? static_cast<float>(state->playerState->Lvl()) : 0.0f;
}

// Level 10 gives 0.25; level 40 and above give 1.
float Share4Lvl() { return std::min(PlayerLvl() / MAX_EFFICIENCY_LVL_DIVISOR, 1.0f); }

}  // namespace

// All parts go into one running float. Each addition rounds, so moving a block or summing it
// separately can change the score that other clients would get for the same game.
std::int32_t CalcEfficiency() {
    GameDataManager* state = GameDataManager::Instance();
    if (!state) return 0;
    float sum = 0.0f;
    for (const auto& workshop : state->workshopList) {
        if (!workshop) continue;
        if (const auto model = workshop->WorkshopDescription())
            sum += static_cast<float>(model->PriceValue(Currency::Gold));
        for (const auto& machine : workshop->machinesInsideList) {
            if (machine) sum += MachineValue(*machine);
        }
        for (const auto& man : workshop->workersInsideList) {
            if (!man) continue;
            if (const auto model = man->ManDescription()) sum += EmployeeGoldValue(*model);
        }
    }
    // Only active heads count, with their own price and that of each level gained, all doubled. A
    // price of 100 with two levels at 10 and 20 adds 200 + 20 + 40 = 260.
    for (std::int32_t type = 0; type < HeadEmplDescription::TYPE_COUNT; ++type) {
        const HeadEmplState* head = HeadEmplState::GetState(static_cast<HeadEmplDescription::HeadEmplType>(type));
        const HeadEmplDescription* model = HeadEmpl(type);
        if (!head || !model || !head->IsActive()) continue;
        sum += HEAD_EMPL_RATING_FACTOR * static_cast<float>(model->PriceValue(Currency::Gold));
        for (std::int32_t k = 0; k < head->Level(); ++k)
            sum += HEAD_EMPL_RATING_FACTOR * static_cast<float>(model->ImproveLevelPriceAmount(k, Currency::Gold));
    }
    const Singleton& locator = Singleton::Instance();
    if (locator.machineItemRepository) {
        // Scans the whole machine repository, so finished research counts even if the player has
        // no such machine.
        for (const auto& entry : locator.machineItemRepository->itemList) {
            if (entry && entry->GetItemResearchStatus() == ItemResearchState::Status::Finished)
                sum += RubToGold(entry->ItemResearchPrice(Currency::RUB));
        }
    }
    if (state->researchDataManager && locator.orderItemRepository) {
        // A product adds its unlock price and then the price of each quality level from 1 up to
        // the one reached. Quality 0 adds the unlock price alone, and a level above QUALITY_MAX
        // adds nothing further.
        for (const auto& [productId, qualityLvl] : state->researchDataManager->ProductQualityDict()) {
            const auto product =
                std::dynamic_pointer_cast<OrderDescription>(locator.orderItemRepository->Find(productId, false));
            // An id that is not found, or that belongs to an item other than an order, is skipped.
            if (!product) continue;
            sum += static_cast<float>(product->GetUnlockPrice(Currency::Gold));
            for (std::int32_t level = 1; level <= std::min(qualityLvl, OrderDescription::QUALITY_MAX); ++level)
                sum += static_cast<float>(product->qualityPriceAu(level));
        }
    }
    if (state->productStoreDataManager && state->productStoreDataManager->cellQty > PRODUCT_STORE_FREE_CELLS)
        sum += ExtraStoreCells(*state->productStoreDataManager);
    const auto machineCells = static_cast<float>(state->machineStoreList.size());
    // The first cell of the machine store is free: four cells add three cell prices, one or none
    // adds nothing.
    if (machineCells >= 2.0f) sum += RubToGold(EnlargerDescriptionMachine::CELL_PRICE_AG) * (machineCells - 1.0f);
    if (state->playerState) sum += static_cast<float>(state->playerState->TotalEfficiency());
    if (const PlayerTaskManager* tasks = state->playerTaskManager.get()) {
        sum += DAY_TASK_VALUE * static_cast<float>(tasks->dayDoneCnt) +
               WEEK_TASK_VALUE * static_cast<float>(tasks->weekDoneCnt) +
               MONTH_TASK_VALUE * static_cast<float>(tasks->monthDoneCnt);
    }
    // Fractions are cut once, from the total, so the fractional parts of single prices still add
    // up.
    return TruncatePositive(sum);
}

std::int32_t CalcRatingValueOverall(std::int32_t efficiency) {
    const GameDataManager* state = GameDataManager::Instance();
    if (!state || !state->playerState) return efficiency;
    // Each balance is cut to whole gold before it is added: efficiency 100, 50.9 gold and RUB
    // worth 2.7 gold give 152. The sum is a double, so it can pass the int32 range and be clamped
    // before the cast.
    const double total = static_cast<double>(efficiency) + std::trunc(state->playerState->MoneyGold()) +
                         std::trunc(state->playerState->MoneyRUB() / Singleton::currencyRate);
    return static_cast<std::int32_t>(std::clamp<double>(total, std::numeric_limits<std::int32_t>::min(),
                                                        std::numeric_limits<std::int32_t>::max()));
}

// Runs the full efficiency sum; a caller that already has that score can pass it to the other
// overload.
std::int32_t CalcRatingValueOverall() { return CalcRatingValueOverall(CalcEfficiency()); }

std::int64_t LvlTime() {
    const GameDataManager* state = GameDataManager::Instance();
    // NaN would pass through the clamp and has no integer value, so non-finite times become 0
    // first.
    if (!state || !std::isfinite(state->ratingLevelTime)) return 0;
    // Negative times become 0. Half the int64 maximum is the upper bound because the full maximum
    // rounds up to 2^63 as a double, which no longer fits the cast.
    return static_cast<std::int64_t>(
        std::clamp(state->ratingLevelTime, 0.0, static_cast<double>(std::numeric_limits<std::int64_t>::max() / 2)));
}

// The result is a fractional weight, not a count: level 10 gives 1.25 for premium and 5 otherwise.
float GetWorkshopQty4Lvl(bool isPremium) { return (isPremium ? 5.0f : 20.0f) * Share4Lvl(); }

// Prices what the level offers, not what the player has; only the store cells and TotalEfficiency
// come from the player's own progress.
float CalcMaxEfficiency() {
    GameDataManager* state = GameDataManager::Instance();
    if (!state) return 0.0f;
    const float lvl = PlayerLvl();
    const float d = Share4Lvl();
    const Singleton& locator = Singleton::Instance();
    float sum = 0.0f;
    float research = 0.0f;
    if (locator.orderItemRepository) {
        std::set<const MachineDescription*> seen;
        // The same formula as MachineValue with all three improvements at the top level. It does
        // not depend on the model, so it is worked out once.
        const float top = 1.0f + Factor(Improvement::Performance, TOP_IMPROVEMENT_LVL) +
                          Factor(Improvement::Reliability, TOP_IMPROVEMENT_LVL) +
                          Factor(Improvement::Durability, TOP_IMPROVEMENT_LVL);
        for (const auto& product : locator.orderItemRepository->GetOrders4LvlAll()) {
            if (!product) continue;
            float s = 0.0f;
            for (const auto& [model, count] : product->machineList) {
                if (!model) continue;
                s += MachineGoldValue(*model) * top * static_cast<float>(count);
                // Several products can share a machine. Its price counts for each of them, but its
                // research cost only the first time the model is seen.
                if (seen.insert(model.get()).second) research += RubToGold(model->ItemResearchPrice(Currency::RUB));
            }
            for (const auto& [model, count] : product->manList) {
                if (model) s += EmployeeGoldValue(*model) * static_cast<float>(count);
            }
            float q = 0.0f;
            for (std::int32_t level = 1; level <= MAX_EFFICIENCY_QUALITY_LVL; ++level)
                q += static_cast<float>(product->qualityPriceAu(level));
            const auto u = static_cast<float>(product->GetUnlockPrice(Currency::Gold));
            // For a special offer s is scaled here and again by PRODUCT_FACTOR * d below: at d =
            // 0.5 its weight is 0.05 x 5.5 = 0.275, against 5.5 for other products. The unlock
            // price stays whole.
            if (product->isSpecOffer) {
                q = d * q * SPEC_OFFER_SHARE;
                s = d * s * SPEC_OFFER_SHARE;
            }
            sum += q + (PRODUCT_FACTOR * d * s + u);
        }
    }
    sum += research;
    if (locator.workshopItemRepository) {
        for (const auto& entry : locator.workshopItemRepository->itemList) {
            // The cast also gives nullptr for an empty entry, so one check covers both cases.
            const auto* model = dynamic_cast<const WorkshopDescription*>(entry.get());
            if (model)
                sum += static_cast<float>(model->PriceValue(Currency::Gold)) * GetWorkshopQty4Lvl(model->isPremium);
        }
    }
    // Every head counts here, active or not, with all LEVEL_MAX levels. The weight is level / 100,
    // without the cap that d has: level 50 gives 0.5.
    for (std::int32_t type = 0; type < HeadEmplDescription::TYPE_COUNT; ++type) {
        const HeadEmplDescription* model = HeadEmpl(type);
        if (!model) continue;
        sum += lvl / HEAD_EMPL_MAX_LVL_DIVISOR * static_cast<float>(model->PriceValue(Currency::Gold));
        for (std::int32_t k = 0; k < HeadEmplDescription::LEVEL_MAX; ++k)
            sum += lvl / HEAD_EMPL_MAX_LVL_DIVISOR *
                   static_cast<float>(model->ImproveLevelPriceAmount(k, Currency::Gold));
    }
    // Only cells above the free ones count, as in the efficiency score: fewer would lower the maximum.
    if (state->productStoreDataManager && state->productStoreDataManager->cellQty > PRODUCT_STORE_FREE_CELLS)
        sum += d * (STORE_CELL_FACTOR * ExtraStoreCells(*state->productStoreDataManager));
    // Added in full, not scaled by level, just as CalcEfficiency adds it.
    if (state->playerState) sum += static_cast<float>(state->playerState->TotalEfficiency());
    // Passing through int32 makes the maximum a whole number that is never negative, like the
    // score it is compared with.
    return static_cast<float>(TruncatePositive(sum));
}

}  // namespace RatingScore
