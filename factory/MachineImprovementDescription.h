#pragma once
// The three ways a machine can be improved, five levels each, and the entry that offers one machine the next level
// of one kind: its effect, its price (following the model's price) and its purchase. The level table is also what
// the machine's own rules read (life time, break chance, production speed), through CurrentPercentByLvl. Entries
// are made for one panel or one calculation and dropped; they never join the all-items catalogue.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/utils/EnumDisplayTxt.h"
#include "factory/ItemDescription.h"

class MachineState;

class MachineImprovementDescription final : public ItemDescription {
public:
    enum class ImprovementType : std::int32_t { Performance = 0, Reliability = 1, Durability = 2 };

    static constexpr std::int32_t MAX_IMPROVE_LVL = 5;
    // Percent per level, levels 1 to 5.
    static constexpr std::array<float, MAX_IMPROVE_LVL> IMP_VALUE_PERFORMANCE{7.0f, 15.0f, 30.0f, 60.0f, 100.0f};
    static constexpr std::array<float, MAX_IMPROVE_LVL> IMP_VALUE_RELIABILITY{7.0f, 15.0f, 25.0f, 35.0f, 50.0f};
    static constexpr std::array<float, MAX_IMPROVE_LVL> IMP_VALUE_DURABILITY{7.0f, 15.0f, 30.0f, 60.0f, 90.0f};
    // The share of the model's price a level costs, levels 1 to 5.
    static constexpr std::array<float, MAX_IMPROVE_LVL> PRICE_FACTOR_LVL{0.05f, 0.15f, 0.3f, 0.6f, 1.0f};
    static constexpr std::string_view RESOURCES_PATH_MACHINE_IMPROVEMENT = "MachineImprovement/";
    static constexpr std::string_view IMPROVEMENT_ITEM_NAME = "DefaultImprovement";
    static constexpr std::string_view BUY_TRANS_ID = "TR_ID_19";
    static constexpr std::string_view NOT_ENOUGH_MONEY_LABEL = "LBLY0410";
    static constexpr std::string_view LEVEL_LABEL = "LBLY0417";
    // A RUB price is a multiple of this, and never below it.
    static constexpr std::int64_t RUB_PRICE_STEP = 100;
    // The smallest gold base of a level.
    static constexpr double MIN_GOLD_BASE = 0.1;

    // The entry for the machine and the kind: the next level, or with preCurrentLvl the level the machine stands at.
    static std::shared_ptr<MachineImprovementDescription> Construct(std::shared_ptr<MachineState> machine,
                                                                    ImprovementType type, bool preCurrentLvl);

    // The effect of a machine standing at `lvl`, in percent: the level's own value for performance and reliability,
    // the sum up to the level for durability; 0 at level 0, past the last level and for another kind.
    static float CurrentPercentByLvl(ImprovementType type, std::int32_t lvl);
    // The sum of the kind's percentages up to `lvl` (the last level's sum past it) as a fraction; 0 below level 1
    // and for another kind.
    static float GetImprovmentPercentByLvl(ImprovementType type, std::int32_t lvl);
    // The kind's title label ("LBLY0414" ..), its description format ("LBLY0411" ..); "" for another kind.
    static std::string_view TitleLabel(ImprovementType type);
    static std::string_view DescriptionLabel(ImprovementType type);

    // Made only through Construct.
    MachineImprovementDescription(std::shared_ptr<MachineState> machine, ImprovementType type, bool preCurrentLvl);

    float CurrentImprovementPercent() const { return currentImprovementPercent; }
    float CurrentImprovementPercentPartOfOne() const { return currentImprovementPercent / 100.0f; }
    // The entry describes a level still to be bought (currentLvl 0 to 4); only such an entry has a price.
    bool HasNextLvl() const { return currentLvl >= 0 && currentLvl < MAX_IMPROVE_LVL; }
    // For durability the sum up to `lvl` (one more with nextLvl); for the other kinds percentValue as it is.
    float GetPercentByLvl(std::int32_t lvl, float percentValue, bool nextLvl) const;

    // In slot order.
    std::string ResourcesPath() const override { return std::string(RESOURCES_PATH_MACHINE_IMPROVEMENT); }
    // Closes the entity info window, checks the balance again, commits "TR_ID_19" and only then raises the level,
    // plans the running order's stops again and plays the improvement sound. An entry with no level left to buy
    // is refused, nothing charged.
    bool BuyMethod(Currency currency) override;
    // The balance check ("LBLY0410"), the payday guard, then RUB at once and the other currencies through the
    // purchase confirmation.
    void AddShopTileButtonListeners(engine::UIButton& button, WindowTileIniter* shopTileIniter,
                                    Currency currency) override;
    void Add2AllItemRepository() override {}
    bool ScaleIcon() const override { return false; }
    // "{kind} {level}{LBLY0417}".
    std::string Name() const override;

    std::shared_ptr<MachineState> machineState;
    ImprovementType improvementType = ImprovementType::Performance;
    std::int32_t currentLvl = 0;
    float currentImprovementPercent = 0.0f;
    bool preCurrentLvl = false;
    // percentLvl_1 .. percentLvl_5: the kind's row of the level table.
    std::array<float, MAX_IMPROVE_LVL> percentLvl{};

private:
    void Init();
    void InitValuesFromType();
    void InitValuesFromLvl();
    void InitDescription();
    void InitPrices(float factor);

    // nullptr for a value outside the three kinds.
    static const std::array<float, MAX_IMPROVE_LVL>* PercentTable(ImprovementType type);
    static float SumUpTo(const std::array<float, MAX_IMPROVE_LVL>& table, std::int32_t lvl);
};

inline constexpr std::array<EnumEntry<MachineImprovementDescription::ImprovementType>, 3> ImprovementTypeEntries{{
    {MachineImprovementDescription::ImprovementType::Performance, "Performance", EnumDisplayTxt("LBLY0189")},
    {MachineImprovementDescription::ImprovementType::Reliability, "Reliability", EnumDisplayTxt("LBLY0190")},
    {MachineImprovementDescription::ImprovementType::Durability, "Durability", EnumDisplayTxt("LBLX0060")},
}};
constexpr const auto& EnumEntries(MachineImprovementDescription::ImprovementType) { return ImprovementTypeEntries; }
