#pragma once
// The catalogue entry of a kind of employee at one level: twelve entries, built in code, never saved. Its price is
// the daily salary (in RUB, or in Gold at level 3), and it carries what the staff's work reads of him (efficiency,
// defects, repair speed, the experience a level-up needs), the hiring pool's base figures, the price of a hire for
// the rest of the day, and the hire and fast-search purchases of the shop tile.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/utils/EnumDisplayTxt.h"
#include "engine/object/Handle.h"
#include "factory/ItemDescription.h"
#include "personnel/ManType.h"

class WindowTileIniterRecruitMan;

class ManDescription final : public ItemDescription {
public:
    using ManType = ::ManType;
    // The level; its display text is the default name of an employee of that level, whatever his kind.
    enum class LvlDescription : std::int32_t { Lvl0 = 0, Lvl1 = 1, Lvl2 = 2, Lvl3 = 3 };

    static constexpr std::int32_t MAX_LVL = 3;
    static constexpr std::string_view RESOURCES_PATH_MAN_ICONS = "ManIcons/";
    static constexpr float REPAIR_SPEED_LVL_0 = 1.0f;
    static constexpr float REPAIR_SPEED_LVL_1 = 3.0f;
    static constexpr float REPAIR_SPEED_LVL_2 = 6.0f;
    static constexpr float REPAIR_SPEED_LVL_3 = 10.0f;
    static constexpr std::int32_t SEARCHING_PRICE_AU_DEFAULT = 10;
    static constexpr std::int32_t SORT_NUM = -20;
    // A hire within this many seconds of payday pays only the share of the day that is left.
    static constexpr double SALARY_PERIOD_SEC = 86400.0;

    static constexpr std::string_view HIRE_APPROVE_LABEL = "LBLY0418";
    static constexpr std::string_view NOT_ENOUGH_MONEY_LABEL = "LBLY0419";
    static constexpr std::string_view SALARY_UNIT_LABEL = "LBLY0420";
    static constexpr std::string_view NOT_ENOUGH_CANDIDATES_LABEL = "LBLW0151";
    static constexpr std::string_view FAST_SEARCH_NOT_ENOUGH_LABEL = "LBLW0040";
    static constexpr std::string_view FAST_SEARCH_APPROVE_LABEL = "LBLW0041";
    static constexpr std::string_view FAST_SEARCH_TRANS_ID = "TR_ID_2";

    ManDescription(ManType type, std::int32_t level);

    // In slot order.
    std::string ResourcesPath() const override { return std::string(RESOURCES_PATH_MAN_ICONS); }
    // The hire: at once during the tutorial, else after the confirmation; always true.
    bool BuyMethod(Currency currency) override;
    // The hire button: the prorated price must be at hand, then BuyMethod.
    void AddShopTileButtonListeners(engine::UIButton& button, WindowTileIniter* shopTileIniter,
                                    Currency currency) override;
    // The level-up window's tile for NewLvlInfo, else the hire tile.
    engine::GameObject* GetTilePrefab(ItemPrefabType prefabType) override;
    // Always with the big-screen layout.
    void ShowMainEngineerMessage(bool visibleBuyButtons, bool allowBigScreen) override;
    std::int32_t SortNum() const override { return SORT_NUM; }

    // Worker0 .. Repairer3.
    static std::string GetManItemId(ManType type, std::int32_t level);
    // The scene template's name in the asset packages: the kind in lower case and the level ("worker0").
    std::string PrefabId() const;
    // The first of Singleton's emplAllList with that item id; nullptr, logged, when there is none.
    static std::shared_ptr<ManDescription> Find(ManType type, std::int32_t level, bool showErrors);
    static std::shared_ptr<ManDescription> Find(std::string_view manId, bool showErrors);
    // The same kind one level up; the entry itself at the top level.
    std::shared_ptr<ManDescription> NextLevelDescription();
    // The translated display text of the level; "" for a level outside 0..3.
    static std::string NameByLvl(std::int32_t level);
    std::string DefaultName() const { return NameByLvl(lvl); }
    // The hiring pool's key: the kind number, "_", the level ("2_3"); made once.
    const std::string& DictKey() const;

    std::int32_t AvailableQty() const;
    std::int32_t AvailableQtyMax() const;
    // searchingTime as the HR head employee speeds it up, whole seconds.
    std::int32_t SearchingTime() const;
    // The seconds until the pool's next candidate, never negative.
    std::int64_t SearchingTimeLeftSec() const;
    std::int32_t SearchingPrice(Currency currency) const;
    // The repair or overhaul units per second: repairSpeed (1 when not positive) times the head mechanic's factor.
    float RestorePerSec() const;
    std::string EfficiencyPercentStr() const;
    std::string DefectsPrcentText() const;
    // The daily salary with its unit, as "500 Silver/day".
    std::string SalaryText() const;
    std::string GetSalaryUnitText() const;
    // The daily salary in its currency, truncated.
    std::int32_t SalaryValue() const;

    // The price of a hire now: the share of the daily salary up to the next payday; a failure is logged and gives
    // the full salary.
    std::int32_t AdvanceSalary() const;
    // The rule itself: the ceiling of price / 86400 × seconds, never below 1, while 0 < seconds < 86400; the full
    // price otherwise.
    static std::int32_t AdvanceSalary(std::int32_t price, double secondsToPayday);

    // The hire once the player agreed; whether he was hired.
    bool RunBuy();
    // Hires qty at once: refused without enough candidates or money for all of them; stops at the first hire
    // refused.
    void BuyQtyMethod(std::int32_t qty);

    // The search window's buy button: the price must be at hand; Gold asks first.
    void BuyFastSearching(Currency currency, WindowTileIniter* tile);
    void BuyFastSearchingApproveDialog(Currency currency, Action action);
    // Charges the search, and fills the pool only once the charge went through.
    void DoBuyFastSearching(Currency currency, WindowTileIniter* tile);

    // Refreshes the hire tile and the staff panel that show this entry.
    void UpdateView() const;

    ManType manType;
    std::int32_t lvl;
    Currency salaryCurrency = Currency::RUB;
    float efficiency = 0.0f;
    float defects = 0.0f;
    float lvlUpExp = 0.0f;
    float repairSpeed = REPAIR_SPEED_LVL_0;
    std::int32_t availableMax = 0;
    std::int32_t searchingTime = 0;
    std::int32_t searchingPriceAu = SEARCHING_PRICE_AU_DEFAULT;
    bool EnableAdvertSearch = false;
    std::string commentLbl;
    // The hire tile that shows this entry now; empty when none does.
    engine::Handle<WindowTileIniterRecruitMan> windowTileIniterRecruitMan;

private:
    mutable std::string dictKey;
};

inline constexpr std::array<EnumEntry<ManDescription::LvlDescription>, 4> LvlDescriptionEntries{{
    {ManDescription::LvlDescription::Lvl0, "Lvl0", EnumDisplayTxt("LBLY0511")},
    {ManDescription::LvlDescription::Lvl1, "Lvl1", EnumDisplayTxt("LBLY0512")},
    {ManDescription::LvlDescription::Lvl2, "Lvl2", EnumDisplayTxt("LBLY0513")},
    {ManDescription::LvlDescription::Lvl3, "Lvl3", EnumDisplayTxt("LBLY0514")},
}};
constexpr const auto& EnumEntries(ManDescription::LvlDescription) { return LvlDescriptionEntries; }
