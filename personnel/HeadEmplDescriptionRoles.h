#pragma once
// The nine head-employee roles and their bonuses. Each bonus has a form on the role's saved state and one on an
// explicit hired flag and level (the panel's next-level value); a level outside 0..10 gives the value of a role that
// is not hired. Plain arithmetic: the production simulation reads them every tick.
#include <cstdint>

#include "personnel/HeadEmplDescription.h"

class HeadEmplDescriptionManager final : public HeadEmplDescription {
public:
    static constexpr float DEFAULT_EXP_FACTOR = 1.0f;
    HeadEmplDescriptionManager();
    // ≥ 1: multiplies the experience of completed production runs.
    float ExpFactor() const;
    float ExpFactor(bool isActive, std::int32_t level) const;
    HeadEmplImprovementDescription GetImprovementDescription(std::int32_t num) const override;
};

class HeadEmplDescriptionChiefEngineer final : public HeadEmplDescription {
public:
    static constexpr float BROKEN_FACTOR_MAX = 100.0f;
    HeadEmplDescriptionChiefEngineer();
    // 0..100: the percent chance that a planned breakdown is skipped.
    float BrokenFactor() const;
    float BrokenFactor(bool isActive, std::int32_t level) const;
    float ApplayPremium2Factor(float emplFactor, bool isPremiumActive, float correction) const override;
    using HeadEmplDescription::ApplayPremium2Factor;
    HeadEmplImprovementDescription GetImprovementDescription(std::int32_t num) const override;
};

class HeadEmplDescriptionProductionManager final : public HeadEmplDescription {
public:
    static constexpr float DEFAULT_SPEED_FACTOR = 1.0f;
    HeadEmplDescriptionProductionManager();
    // ≥ 1: divides the production time of a product (special offers excepted, by the caller).
    float ProductionSpeedFactor() const;
    float ProductionSpeedFactor(bool isActive, std::int32_t level) const;
    HeadEmplImprovementDescription GetImprovementDescription(std::int32_t num) const override;
};

class HeadEmplDescriptionHeadMechanic final : public HeadEmplDescription {
public:
    static constexpr float DEFAULT_REP_SPEED_FACTOR = 1.0f;
    HeadEmplDescriptionHeadMechanic();
    // ≥ 1: multiplies repair and overhaul per second.
    float RepairSpeedFactor() const;
    float RepairSpeedFactor(bool isActive, std::int32_t level) const;
    HeadEmplImprovementDescription GetImprovementDescription(std::int32_t num) const override;
};

class HeadEmplDescriptionHeadOfLaboratory final : public HeadEmplDescription {
public:
    static constexpr float DEFAULT_RESEARCH_SPEED_FACTOR = 1.0f;
    HeadEmplDescriptionHeadOfLaboratory();
    // ≥ 1: divides research times.
    float ResearchSpeedFactor() const;
    float ResearchSpeedFactor(bool isActive, std::int32_t level) const;
    // The researches that may run at once.
    std::int32_t ResearchQtyMaxFactor() const;
    std::int32_t ResearchQtyMaxFactor(bool isActive, std::int32_t level) const;
    std::int32_t MaxImprovementDescriptionNum() const override { return 1; }
    HeadEmplImprovementDescription GetImprovementDescription(std::int32_t num) const override;
};

class HeadEmplDescriptionCFO final : public HeadEmplDescription {
public:
    static constexpr std::int32_t DEFAULT_ORDER_QTY_FACTOR = 1;
    HeadEmplDescriptionCFO();
    // ≥ 1: how many running orders of one product are allowed; doubled by the premium only when asked.
    std::int32_t OrderQtyFactor(bool applayPremium) const;
    std::int32_t OrderQtyFactor(bool isActive, std::int32_t level, bool applayPremium) const;
    HeadEmplImprovementDescription GetImprovementDescription(std::int32_t num) const override;
};

class HeadEmplDescriptionHR final : public HeadEmplDescription {
public:
    static constexpr float DEFAULT_SEARCH_SPEED_FACTOR = 1.0f;
    // Pages 1..12: worker, engineer and repairer levels 0..3.
    static constexpr std::int32_t EMPL_PAGE_COUNT = 12;
    HeadEmplDescriptionHR();
    // ≥ 1: divides the search time of a candidate.
    float SearchSpeedFactor() const;
    float SearchSpeedFactor(bool isActive, std::int32_t level) const;
    // ≥ 0: extra candidates of every kind and level.
    std::int32_t AdditionalEmplQty() const;
    std::int32_t AdditionalEmplQty(bool isActive, std::int32_t level) const;
    std::int32_t MaxImprovementDescriptionNum() const override { return EMPL_PAGE_COUNT; }
    HeadEmplImprovementDescription GetImprovementDescription(std::int32_t num) const override;
};

class HeadEmplDescriptionQualityChecker final : public HeadEmplDescription {
public:
    static constexpr float DEFAULT_REWARD_FACTOR = 1.0f;
    struct RewardFactors {
        float factorSilver = DEFAULT_REWARD_FACTOR;
        float factorGold = DEFAULT_REWARD_FACTOR;
    };
    HeadEmplDescriptionQualityChecker();
    // Each ≥ 1: multiply the silver and gold profit of a completed production run.
    RewardFactors RewardFactor() const;
    RewardFactors RewardFactor(bool isActive, std::int32_t level) const;
    std::int32_t MaxImprovementDescriptionNum() const override { return 1; }
    HeadEmplImprovementDescription GetImprovementDescription(std::int32_t num) const override;
};

class HeadEmplDescriptionHeadOfWarehouse final : public HeadEmplDescription {
public:
    static constexpr std::int32_t BASE_CELL_SIZE = 100;
    HeadEmplDescriptionHeadOfWarehouse();
    // The product-store cell size in percent (100 = base); with applayPremium from the cache while the role's
    // hired flag, level and premium flag are those it was made with.
    std::int32_t CellSize(bool applayPremium) const;
    std::int32_t CellSize(bool isActive, std::int32_t level, bool applayPremium) const;
    HeadEmplImprovementDescription GetImprovementDescription(std::int32_t num) const override;

    // The cache of CellSize(true).
    static inline std::int32_t CashStateLevel = -1;
    static inline std::int32_t CashCellSize = BASE_CELL_SIZE;
    static inline bool CashIsPremiumActive = false;
    static inline bool CashIsActive = false;
    static void ClearCellSizeCash() {
        CashStateLevel = -1;
        CashCellSize = BASE_CELL_SIZE;
        CashIsPremiumActive = false;
        CashIsActive = false;
    }
};
