/*
 * Turns a head employee's hired flag and level into the bonus numbers other code reads, and into
 * the now-and-next lines of the panel. The short form of a bonus reads the role's state and hands
 * it to the explicit form; the panel calls that same form with a hired flag of true and the next
 * level, so both numbers on a line come from one formula. Multiplying bonuses go through
 * Multiplier with a level table and a remote factor, while counts go through PremiumCount. Both
 * hand the premium rule the value that means "no bonus". The warehouse role alone keeps a result
 * between calls, in a static cache.
 */
#include "personnel/HeadEmplDescriptionRoles.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/lang/LangManager.h"
#include "core/settings/RemoteConfigManager.h"
#include "personnel/ManDescription.h"

namespace {

using HeadEmplType = HeadEmplDescription::HeadEmplType;
using LevelTable = std::array<float, HeadEmplDescription::LEVEL_MAX + 1>;

constexpr LevelTable EXP_TABLE{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.8f, 1.0f, 1.3f, 1.6f, 2.0f};
// Percent points rather than shares: BrokenFactor uses the entry directly, without adding it to 1.
constexpr LevelTable BROKEN_TABLE{5, 10, 15, 20, 25, 30, 35, 40, 50, 65, 90};
constexpr LevelTable PRODUCTION_TABLE{0.02f, 0.04f, 0.06f, 0.08f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.7f, 1.0f};
// The head mechanic, the head of laboratory and HR share it.
constexpr LevelTable SPEED_TABLE{0.05f, 0.1f, 0.2f, 0.3f, 0.4f, 0.6f, 0.8f, 1.0f, 2.0f, 3.0f, 5.0f};
constexpr LevelTable REWARD_SILVER_TABLE{0.02f, 0.05f, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.35f, 0.4f, 0.45f, 0.5f};
// The 0 at level 0 is usable: a quality checker just hired raises silver by 0.02 but leaves gold
// at exactly 1, whatever the remote factor.
constexpr LevelTable REWARD_GOLD_TABLE{0.0f, 0.01f, 0.02f, 0.05f, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.35f, 0.4f};
// Percent points added to the base cell size of 100, so level 3 with 20 gives 120.
constexpr std::array<std::int32_t, HeadEmplDescription::LEVEL_MAX + 1> CELL_SIZE_TABLE{3,  5,  10, 20,  30, 40,
                                                                                        60, 80, 100, 200, 400};

// The results that mean "no bonus": 1 for something that multiplies, 0 for something that is added
// or is a chance. They also go to the premium rule as its correction, so a bonus must pass the one
// that fits its kind.
constexpr float MULTIPLIER_NEUTRAL = 1.0f;
constexpr float COUNT_NEUTRAL = 0.0f;

// Guards the table lookups, as std::array does no range check on operator[]. Both ends are
// included because the tables hold LEVEL_MAX + 1 entries.
bool OnTable(std::int32_t level) { return level >= 0 && level <= HeadEmplDescription::LEVEL_MAX; }

// The remote factor of a role; its value on creation when no remote configuration is in the scene.
template <auto Read, auto Initial>
auto Remote() {
    const RemoteConfigManager* config = RemoteConfigManager::Instance();
    // Read is called on the instance and Initial without an object, so Initial must be a static
    // function. Nothing is kept here, so a changed remote value takes effect at the next call.
    return config ? (config->*Read)() : Initial();
}

// max(1, 1 + b × t[L]) of a hired role on the table, else the neutral 1; then the premium rule.
float Multiplier(const HeadEmplDescription& role, bool isActive, std::int32_t level, const LevelTable& table,
                 float factor) {
    // The level is tested before the table is read; a role that is not hired, or a level such as
    // -1 or 11, leaves with 1 and skips the premium rule.
    if (!isActive || !OnTable(level)) return MULTIPLIER_NEUTRAL;
    // Level 7 of SPEED_TABLE with a factor of 0.5 gives 1 + 0.5 × 1.0 = 1.5. A zero or negative
    // factor ends at 1, so configuration can switch a bonus off but cannot turn it into a penalty.
    const float value = std::max(MULTIPLIER_NEUTRAL, MULTIPLIER_NEUTRAL + factor * table[level]);
    return role.ApplayPremium2Factor(value, MULTIPLIER_NEUTRAL);
}

// Runs a whole count through the float premium rule with 0 as the neutral value, then drops any
// fraction towards zero, so a result of 4.9 counts as 4.
std::int32_t PremiumCount(const HeadEmplDescription& role, std::int32_t value) {
    return static_cast<std::int32_t>(std::trunc(role.ApplayPremium2Factor(static_cast<float>(value), COUNT_NEUTRAL)));
}

// Turns a multiplier into the gain shown to the player: 1.5 becomes 50, and the neutral 1 becomes
// 0.
float Percent(float factor) { return factor * 100.0f - 100.0f; }

// Builds a panel line from a label key and two finished numbers. The caller must already have put
// the values into display units; percent only adds the sign and converts nothing.
HeadEmplImprovementDescription Line(std::string_view label, float current, float next, bool percent) {
    HeadEmplImprovementDescription line;
    line.ImprovementLabel = LangManager::Translate(label);
    line.SetCurrentValue(current);
    line.SetNextValue(next);
    if (percent) line.SetUnitStr(std::string(HeadEmplImprovementDescription::PERCENT_UNIT));
    return line;
}

// The next value of a line: the next level when hired, else the role right after its hire.
std::int32_t NextLevel(const HeadEmplDescription& role) { return role.IsStateActive() ? role.StateNextLevel() : 0; }

}  // namespace

HeadEmplDescriptionManager::HeadEmplDescriptionManager() : HeadEmplDescription(HeadEmplType::Manager, "LBLW0120") {}

float HeadEmplDescriptionManager::ExpFactor() const { return ExpFactor(IsStateActive(), StateLevel()); }

float HeadEmplDescriptionManager::ExpFactor(bool isActive, std::int32_t level) const {
    // Leaving here also spares the remote lookup, which is an argument of the call below and would
    // be made before Multiplier could test the flag.
    if (!isActive) return DEFAULT_EXP_FACTOR;
    return Multiplier(*this, isActive, level, EXP_TABLE,
                      Remote<&RemoteConfigManager::HeadEmplManagerExpFactor,
                             &RemoteConfigManager::InitialHeadEmplManagerExpFactor>());
}

HeadEmplImprovementDescription HeadEmplDescriptionManager::GetImprovementDescription(std::int32_t num) const {
    (void)num;
    // The first value follows the role's real hired flag, the second assumes a hired role. Before
    // the hire the line therefore goes from 0 to the level 0 bonus.
    return Line("LBLW0173", Percent(ExpFactor()), Percent(ExpFactor(true, NextLevel(*this))), true);
}

HeadEmplDescriptionChiefEngineer::HeadEmplDescriptionChiefEngineer()
    : HeadEmplDescription(HeadEmplType::ChiefEngineer, "LBLW0121") {}

float HeadEmplDescriptionChiefEngineer::BrokenFactor() const { return BrokenFactor(IsStateActive(), StateLevel()); }

float HeadEmplDescriptionChiefEngineer::BrokenFactor(bool isActive, std::int32_t level) const {
    // The neutral result is 0 here, not 1, because this is a chance: without a chief engineer no
    // breakdown is skipped.
    if (!isActive || !OnTable(level)) return COUNT_NEUTRAL;
    const float factor = Remote<&RemoteConfigManager::HeadEmplChiefEngineerFactor,
                                &RemoteConfigManager::InitialHeadEmplChiefEngineerFactor>();
    // With a remote factor of 0.5, level 8 gives 0.5 × 50 = 25 before the premium rule. The
    // two-argument call compiles because the class brings the base overloads back with a using
    // declaration; the override alone would hide them.
    return ApplayPremium2Factor(factor * BROKEN_TABLE[level], COUNT_NEUTRAL);
}

// Keeps the base rule but caps its result, since a chance above 100 percent has no meaning: a base
// result of 130 comes back as 100.
float HeadEmplDescriptionChiefEngineer::ApplayPremium2Factor(float emplFactor, bool isPremiumActive,
                                                             float correction) const {
    return std::min(BROKEN_FACTOR_MAX, HeadEmplDescription::ApplayPremium2Factor(emplFactor, isPremiumActive, correction));
}

HeadEmplImprovementDescription HeadEmplDescriptionChiefEngineer::GetImprovementDescription(std::int32_t num) const {
    (void)num;
    // No Percent call here: the factor is already in percent points, and converting 25 would show
    // 2400.
    return Line("LBLW0192", BrokenFactor(), BrokenFactor(true, NextLevel(*this)), true);
}

HeadEmplDescriptionProductionManager::HeadEmplDescriptionProductionManager()
    : HeadEmplDescription(HeadEmplType::ProductionManager, "LBLW0128") {}

float HeadEmplDescriptionProductionManager::ProductionSpeedFactor() const {
    return ProductionSpeedFactor(IsStateActive(), StateLevel());
}

float HeadEmplDescriptionProductionManager::ProductionSpeedFactor(bool isActive, std::int32_t level) const {
    if (!isActive) return DEFAULT_SPEED_FACTOR;
    // The result divides a time, so the gain is in speed: level 10 with a factor of 1 gives 2.0,
    // which halves the production time instead of removing it.
    return Multiplier(*this, isActive, level, PRODUCTION_TABLE,
                      Remote<&RemoteConfigManager::HeadEmplProductionManagerFactor,
                             &RemoteConfigManager::InitialHeadEmplProductionManagerFactor>());
}

HeadEmplImprovementDescription HeadEmplDescriptionProductionManager::GetImprovementDescription(
    std::int32_t num) const {
    (void)num;
    return Line("LBLW0194", Percent(ProductionSpeedFactor()),
                Percent(ProductionSpeedFactor(true, NextLevel(*this))), true);
}

HeadEmplDescriptionHeadMechanic::HeadEmplDescriptionHeadMechanic()
    : HeadEmplDescription(HeadEmplType::HeadMechanic, "LBLW0126") {}

float HeadEmplDescriptionHeadMechanic::RepairSpeedFactor() const {
    return RepairSpeedFactor(IsStateActive(), StateLevel());
}

float HeadEmplDescriptionHeadMechanic::RepairSpeedFactor(bool isActive, std::int32_t level) const {
    if (!isActive) return DEFAULT_REP_SPEED_FACTOR;
    // With a factor of 1 the shared speed table runs from 1.05 at level 0 to 6.0 at level 10.
    return Multiplier(*this, isActive, level, SPEED_TABLE,
                      Remote<&RemoteConfigManager::HeadEmplHeadMechanicFactor,
                             &RemoteConfigManager::InitialHeadEmplHeadMechanicFactor>());
}

HeadEmplImprovementDescription HeadEmplDescriptionHeadMechanic::GetImprovementDescription(std::int32_t num) const {
    (void)num;
    return Line("LBLW0191", Percent(RepairSpeedFactor()), Percent(RepairSpeedFactor(true, NextLevel(*this))), true);
}

HeadEmplDescriptionHeadOfLaboratory::HeadEmplDescriptionHeadOfLaboratory()
    : HeadEmplDescription(HeadEmplType::HeadOfLaboratory, "LBLW0124") {}

float HeadEmplDescriptionHeadOfLaboratory::ResearchSpeedFactor() const {
    return ResearchSpeedFactor(IsStateActive(), StateLevel());
}

float HeadEmplDescriptionHeadOfLaboratory::ResearchSpeedFactor(bool isActive, std::int32_t level) const {
    if (!isActive) return DEFAULT_RESEARCH_SPEED_FACTOR;
    // Takes the same table as the head mechanic but its own remote factor, so the two can be tuned
    // apart through configuration, while a change to the table moves both.
    return Multiplier(*this, isActive, level, SPEED_TABLE,
                      Remote<&RemoteConfigManager::HeadEmplHeadOfLaboratorySpeedFactor,
                             &RemoteConfigManager::InitialHeadEmplHeadOfLaboratorySpeedFactor>());
}

std::int32_t HeadEmplDescriptionHeadOfLaboratory::ResearchQtyMaxFactor() const {
    return ResearchQtyMaxFactor(IsStateActive(), StateLevel());
}

std::int32_t HeadEmplDescriptionHeadOfLaboratory::ResearchQtyMaxFactor(bool isActive, std::int32_t level) const {
    // Read before the hired test because both results need it: it is the whole limit without a
    // head of laboratory and part of the sum with one.
    const std::int32_t base = Remote<&RemoteConfigManager::HeadEmplHeadOfLaboratoryResearchQtyMax,
                                     &RemoteConfigManager::InitialHeadEmplHeadOfLaboratoryResearchQtyMax>();
    if (!isActive) return base;
    // A hire at level 0 already adds one place: with a base of 1 the count is 0 + 1 + 1 = 2, and
    // at level 3 it is 5. The base is inside the value given to the premium rule.
    return PremiumCount(*this, level + base + 1);
}

HeadEmplImprovementDescription HeadEmplDescriptionHeadOfLaboratory::GetImprovementDescription(
    std::int32_t num) const {
    const std::int32_t nextLevel = NextLevel(*this);
    // Page 0 shows the number of parallel researches as a plain count; the other page shows the
    // speed gain in percent.
    if (ValidateImprovementDescriptionNum(num) == 0)
        return Line("LBLW0175", static_cast<float>(ResearchQtyMaxFactor()),
                    static_cast<float>(ResearchQtyMaxFactor(true, nextLevel)), false);
    return Line("LBLW0176", Percent(ResearchSpeedFactor()), Percent(ResearchSpeedFactor(true, nextLevel)), true);
}

HeadEmplDescriptionCFO::HeadEmplDescriptionCFO() : HeadEmplDescription(HeadEmplType::CFO, "LBLW0125") {}

std::int32_t HeadEmplDescriptionCFO::OrderQtyFactor(bool applayPremium) const {
    return OrderQtyFactor(IsStateActive(), StateLevel(), applayPremium);
}

std::int32_t HeadEmplDescriptionCFO::OrderQtyFactor(bool isActive, std::int32_t level, bool applayPremium) const {
    // The + 2 makes a hire at level 0 worth something: the count goes from 1 to 2, and level 10
    // gives 12.
    const std::int32_t value = isActive ? level + 2 : DEFAULT_ORDER_QTY_FACTOR;
    return applayPremium ? PremiumCount(*this, value) : value;
}

HeadEmplImprovementDescription HeadEmplDescriptionCFO::GetImprovementDescription(std::int32_t num) const {
    (void)num;
    // The single true of the short form is applayPremium, while the first true of the long form is
    // the hired flag. Both values include the premium, so the line compares like with like.
    return Line("LBLW0174", static_cast<float>(OrderQtyFactor(true)),
                static_cast<float>(OrderQtyFactor(true, NextLevel(*this), true)), false);
}

HeadEmplDescriptionHR::HeadEmplDescriptionHR() : HeadEmplDescription(HeadEmplType::HR, "LBLW0123") {}

float HeadEmplDescriptionHR::SearchSpeedFactor() const { return SearchSpeedFactor(IsStateActive(), StateLevel()); }

float HeadEmplDescriptionHR::SearchSpeedFactor(bool isActive, std::int32_t level) const {
    if (!isActive) return DEFAULT_SEARCH_SPEED_FACTOR;
    // Level 5 with a factor of 1 gives 1.6, so a search takes 1 / 1.6 = 0.625 of its usual time.
    return Multiplier(*this, isActive, level, SPEED_TABLE,
                      Remote<&RemoteConfigManager::HeadEmplHRSearchSpeedFactor,
                             &RemoteConfigManager::InitialHeadEmplHRSearchSpeedFactor>());
}

std::int32_t HeadEmplDescriptionHR::AdditionalEmplQty() const {
    return AdditionalEmplQty(IsStateActive(), StateLevel());
}

std::int32_t HeadEmplDescriptionHR::AdditionalEmplQty(bool isActive, std::int32_t level) const {
    if (!isActive) return 0;
    // Level 0 gives one extra candidate before the premium. HeadEmplState::UpdateRelatedEntity
    // repeats this formula for the state before a change, so the two must be changed together.
    return PremiumCount(*this, level + 1);
}

HeadEmplImprovementDescription HeadEmplDescriptionHR::GetImprovementDescription(std::int32_t num) const {
    const std::int32_t page = ValidateImprovementDescriptionNum(num);
    const std::int32_t nextLevel = NextLevel(*this);
    if (page == 0)
        return Line("LBLW0178", Percent(SearchSpeedFactor()), Percent(SearchSpeedFactor(true, nextLevel)), true);
    // Pages 1..12 are worker, engineer and repairer levels 0..3 in that order.
    const auto kind = static_cast<ManType>((page - 1) / (ManDescription::MAX_LVL + 1));
    // With four levels to a kind, page 7 gives (7 - 1) / 4 = 1, the engineer, and (7 - 1) % 4 = 2,
    // level 2. The - 1 skips page 0, the search speed.
    const std::int32_t kindLevel = (page - 1) % (ManDescription::MAX_LVL + 1);
    const auto entry = ManDescription::Find(kind, kindLevel, true);
    // Without an entry the line still appears and shows the extra candidates alone.
    const auto availableMax = static_cast<float>(entry ? entry->availableMax : 0);
    // The label keys follow the pages without a gap: page 1 takes LBLW0179 and page 12 takes
    // LBLW0190. Reordering the pages means reordering the translations.
    return Line(fmt::format("LBLW{0:04}", 178 + page), availableMax + static_cast<float>(AdditionalEmplQty()),
                availableMax + static_cast<float>(AdditionalEmplQty(true, nextLevel)), false);
}

HeadEmplDescriptionQualityChecker::HeadEmplDescriptionQualityChecker()
    : HeadEmplDescription(HeadEmplType::QualityChecker, "LBLW0127") {}

HeadEmplDescriptionQualityChecker::RewardFactors HeadEmplDescriptionQualityChecker::RewardFactor() const {
    return RewardFactor(IsStateActive(), StateLevel());
}

HeadEmplDescriptionQualityChecker::RewardFactors HeadEmplDescriptionQualityChecker::RewardFactor(
    bool isActive, std::int32_t level) const {
    // The empty braces take the member defaults, so both factors are 1 and the profit stays as it
    // was.
    if (!isActive || !OnTable(level)) return {};
    // Silver and gold have separate tables and remote factors. At level 4 with both factors at 1
    // the pair is 1.2 and 1.1 before the premium rule.
    return {Multiplier(*this, isActive, level, REWARD_SILVER_TABLE,
                       Remote<&RemoteConfigManager::HeadEmplQualityCheckerRewardFactorSilver,
                              &RemoteConfigManager::InitialHeadEmplQualityCheckerRewardFactorSilver>()),
            Multiplier(*this, isActive, level, REWARD_GOLD_TABLE,
                       Remote<&RemoteConfigManager::HeadEmplQualityCheckerRewardFactorGold,
                              &RemoteConfigManager::InitialHeadEmplQualityCheckerRewardFactorGold>())};
}

HeadEmplImprovementDescription HeadEmplDescriptionQualityChecker::GetImprovementDescription(std::int32_t num) const {
    const RewardFactors current = RewardFactor();
    const RewardFactors next = RewardFactor(true, NextLevel(*this));
    // Page 0 is silver, the other page gold; each takes its pair of values from the same two
    // results.
    if (ValidateImprovementDescriptionNum(num) == 0)
        return Line("LBLW0193", Percent(current.factorSilver), Percent(next.factorSilver), true);
    return Line("LBLW0195", Percent(current.factorGold), Percent(next.factorGold), true);
}

HeadEmplDescriptionHeadOfWarehouse::HeadEmplDescriptionHeadOfWarehouse()
    : HeadEmplDescription(HeadEmplType::HeadOfWarehouse, "LBLW0122") {}

std::int32_t HeadEmplDescriptionHeadOfWarehouse::CellSize(bool applayPremium) const {
    const bool isActive = IsStateActive();
    const std::int32_t level = StateLevel();
    // Only the size with the premium is cached; this branch neither reads nor changes the cache.
    if (!applayPremium) return CellSize(isActive, level, false);
    // The hired flag is part of the key: a hire at level 0 must not keep the size of the role before it.
    const bool isPremiumActive = IsStatePremiumActive();
    // All three parts of the key must match. The cache is static and so shared by every instance
    // of the role; its starting level of -1 matches no level on the table.
    if (CashStateLevel == level && CashIsPremiumActive == isPremiumActive && CashIsActive == isActive)
        return CashCellSize;
    // The size is stored before its key. If the calculation throws, the old key still stands
    // beside the old size.
    CashCellSize = CellSize(isActive, level, true);
    CashStateLevel = level;
    CashIsPremiumActive = isPremiumActive;
    CashIsActive = isActive;
    return CashCellSize;
}

std::int32_t HeadEmplDescriptionHeadOfWarehouse::CellSize(bool isActive, std::int32_t level,
                                                          bool applayPremium) const {
    if (!isActive || !OnTable(level)) return BASE_CELL_SIZE;
    const std::int32_t bonus = CELL_SIZE_TABLE[static_cast<std::size_t>(level)];
    // Only the bonus goes through the premium rule, never the base of 100. Level 4 without the
    // premium gives 100 + 30 = 130.
    return BASE_CELL_SIZE + (applayPremium ? PremiumCount(*this, bonus) : bonus);
}

HeadEmplImprovementDescription HeadEmplDescriptionHeadOfWarehouse::GetImprovementDescription(std::int32_t num) const {
    (void)num;
    // Taking off the base leaves the bonus alone: a size of 130 is shown as 30%, and a role not
    // yet hired starts from 0%.
    return Line("LBLW0177", static_cast<float>(CellSize(true) - BASE_CELL_SIZE),
                static_cast<float>(CellSize(true, NextLevel(*this), true) - BASE_CELL_SIZE), true);
}
