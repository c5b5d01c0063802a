#pragma once
// A product of the product table: what one production cycle earns and takes, what unlocking it costs, which
// machines and staff a run of it needs, and its five quality levels with their prices, profits and research
// times. The product table builds one per row group at start; nothing of it is saved, saved records name a
// product by its item id ("OrderId_" and the product's number).
//
// Money and time values are kept as the plain little-endian bytes of the number and converted on every access;
// the research times are plain. A quality value of -1 is one the table leaves out: InitQualityValues derives it.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/Bytes.h"
#include "engine/serial/Dictionary.h"
#include "factory/ItemDescription.h"
#include "personnel/ManType.h"

class MachineDescription;
class ManDescription;

class OrderDescription final : public ItemDescription {
public:
    // The currency a product earns in.
    enum class CurrencyType : std::int32_t { Rub = 0, Gold = 1, None = 2 };
    // Machines of each model, and staff of each kind and level, that one run needs, in table order.
    using MachineList = engine::Dictionary<std::shared_ptr<MachineDescription>, std::int32_t>;
    using ManList = engine::Dictionary<std::shared_ptr<ManDescription>, std::int32_t>;

    // What the visibility of a product reads of the game besides the product itself.
    struct VisibilityFacts {
        std::int32_t playerLvl = 0;
        // The product's machine model is the special offer's current or next machine.
        bool isOfferMachine = false;
        // The player owns a machine of that model, in a workshop or in the warehouse.
        bool ownsMachine = false;
    };

    static constexpr float PRODUCT_STORE_SIZE_PER_SECOND = 0.1f;
    static constexpr std::int32_t MAX_LVL_RECALC_ORDERS = 6;
    static constexpr std::string_view FIRST_ORDER_ID = "1";
    static constexpr std::string_view SECOND_ORDER_ID = "2";
    static constexpr std::string_view THIRD_ORDER_ID = "3";
    static constexpr std::int64_t DEFAULT_PRICE_VALUE = -1;
    // RUB price of a quality level in hours of base RUB profit.
    static constexpr float QUALITY_PRICE_FACTOR_1 = 1.0f;
    static constexpr float QUALITY_PRICE_FACTOR_2 = 2.0f;
    static constexpr float QUALITY_PRICE_FACTOR_3 = 5.0f;
    static constexpr float QUALITY_PRICE_FACTOR_4 = 10.0f;
    static constexpr float QUALITY_PRICE_FACTOR_5 = 20.0f;
    // Profit increase of a quality level over the base RUB profit.
    static constexpr float QUALITY_PROFIT_FACTOR_1 = 0.2f;
    static constexpr float QUALITY_PROFIT_FACTOR_2 = 0.3f;
    static constexpr float QUALITY_PROFIT_FACTOR_3 = 0.5f;
    static constexpr float QUALITY_PROFIT_FACTOR_4 = 0.7f;
    static constexpr float QUALITY_PROFIT_FACTOR_5 = 1.0f;
    // Research time of a quality level in production cycles.
    static constexpr std::int32_t QUALITY_RESEARCH_TIME_1 = 1;
    static constexpr std::int32_t QUALITY_RESEARCH_TIME_2 = 2;
    static constexpr std::int32_t QUALITY_RESEARCH_TIME_3 = 4;
    static constexpr std::int32_t QUALITY_RESEARCH_TIME_4 = 10;
    static constexpr std::int32_t QUALITY_RESEARCH_TIME_5 = 50;
    static constexpr std::int32_t QUALITY_PRICE_AU_FACTOR = 10;
    static constexpr std::int32_t QUALITY_MAX = 5;
    static constexpr std::int32_t SORT_NUM = -25;

    // itemId is "OrderId_" and orderIdOrig, the product's number as the table writes it.
    OrderDescription(std::string itemId, std::string orderIdOrig);

    // In slot order. Products are not bought from shop tiles: the buy operations do nothing.
    std::string ResourcesPath() const override { return {}; }
    bool BuyMethod(Currency currency) override;
    void AddShopTileButtonListeners(engine::UIButton& button, WindowTileIniter* shopTileIniter,
                                    Currency currency) override;
    // The icon comes from the icon repository by OrderIdOrig.
    std::string FullIconFileName() const override { return {}; }
    // The level-up window's tile for NewLvlInfo, else the product-list tile.
    engine::GameObject* GetTilePrefab(ItemPrefabType prefabType) override;
    bool Visible() override;
    // An unlocked product opens the orders info window on it, a locked one the unlock window.
    void ShowMainEngineerMessage(bool visibleBuyButtons, bool allowBigScreen) override;
    bool NeedLoadResource() const override { return false; }
    bool ShowInLvlInfoWindow() const override { return true; }
    std::int32_t SortNum() const override { return SORT_NUM; }
    // 0..5, 0 while the product is locked.
    std::int32_t QualityLevel() const override;
    std::int32_t QualityLevelLeft() const override { return QUALITY_MAX - QualityLevel(); }
    bool IsMaxQualityLvl() const override { return QualityLevel() == QUALITY_MAX; }

    // The visibility rule on its facts: a normal product while its flag is set and the player has its level; a
    // special offer, whatever its flag, while its model is offered or owned and the player has its level.
    bool IsVisible(const VisibilityFacts& facts) const;
    // The level-free half of the rule: true for a normal product.
    bool IsSpecOfferVisible(const VisibilityFacts& facts) const;
    bool IsSpecOfferVisible() const { return IsSpecOfferVisible(CurrentVisibilityFacts()); }
    // The facts as the game stands; a player level of 0 without a loaded game.
    VisibilityFacts CurrentVisibilityFacts() const;

    // One worker per machine of machineList; for engineers byMachineService, one per three machines begun.
    std::int32_t GetNeededEmpls(ManType manType, bool byMachineService) const;
    // Materials are not used.
    bool MaterialsIsAivailable() const { return true; }
    // A staff entry's kind need, a machine model's quantity, 0 for anything else.
    std::int32_t GetNeededQtyItem(const ItemDescription& item, bool byMachineService) const;
    // The num-th need counted from 1: machine models in table order, then staff entries; nullptr past the ends.
    std::shared_ptr<ItemDescription> GetOrderItem(std::int32_t num) const;
    // The level of the first staff entry, 0 without staff.
    std::int32_t NeedEmplsLvl() const;
    std::int32_t MachinesCountAll() const;
    std::int32_t MachinesCount() const { return static_cast<std::int32_t>(machineList.Count()); }
    // The first model of a special-offer product; nullptr for a normal one.
    std::shared_ptr<MachineDescription> SpecOfferMachineDescription() const;
    bool IsFirstOrder() const { return IsOrderId(FIRST_ORDER_ID); }
    bool IsSecondOrder() const { return IsOrderId(SECOND_ORDER_ID); }
    bool IsOrderId(std::string_view number) const;

    // Level 1..5 reads the level's profit, any other level the base profit, truncated; Rb earns nothing.
    std::int32_t GetQualityProfit(std::int32_t level, Currency currency) const;
    static float QualityPercent(std::int32_t level) { return static_cast<float>(level) / QUALITY_MAX; }
    // Derives every quality value still at -1 from the base profit and the cycle time.
    void InitQualityValues();
    // The two values of level 1..5, the gold one in its held form; another level is logged and ignored.
    void SetQualityPrice(std::int32_t level, std::int64_t priceRub, std::int64_t priceAuOrig);
    void SetQualityProfit(std::int32_t level, std::int64_t profitRub, std::int64_t profitAuOrig);

    float profitRUB() const;
    void SetProfitRUB(float value);
    // Held as one fifth of the gold earned.
    float profitGold_Orig() const;
    void SetProfitGold_Orig(float value);
    std::int32_t profitGold() const;
    std::int32_t productionTime() const;
    void SetProductionTime(std::int32_t value);
    std::int64_t priceAg() const;
    void SetPriceAg(std::int64_t value);
    std::int64_t priceAu() const;
    void SetPriceAu(std::int64_t value);
    // The quality values of level 1..5; 0 for another level. Gold prices are charged at ten times, gold profits
    // earned at five times their held (_Orig) form.
    std::int64_t qualityPriceAg(std::int32_t level) const;
    std::int64_t qualityPriceAu_Orig(std::int32_t level) const;
    std::int64_t qualityPriceAu(std::int32_t level) const;
    std::int64_t qualityProfitAg(std::int32_t level) const;
    std::int64_t qualityProfitAu_Orig(std::int32_t level) const;
    std::int64_t qualityProfitAu(std::int32_t level) const;
    std::int32_t qualityResearchTime(std::int32_t level) const;
    // Research seconds of quality level 1..5 (the entry's research time for another level), as the head of
    // laboratory speeds it up.
    std::int32_t GetQualityResearchTime(std::int32_t level) const;

    std::string OrderIdOrig;
    CurrencyType currencyType = CurrencyType::Rub;
    // Cleared by the table when a need row is bad; a special offer ignores it.
    bool visible = true;
    MachineList machineList;
    ManList manList;

private:
    using LevelBytes = std::array<engine::Bytes, QUALITY_MAX>;

    static bool IsQualityLevel(std::int32_t level) { return level >= 1 && level <= QUALITY_MAX; }
    static std::int64_t ReadLevel(const LevelBytes& values, std::int32_t level);

    engine::Bytes profitRUBB_;
    engine::Bytes profitGoldOrigB_;
    engine::Bytes productionTimeB_;
    engine::Bytes priceAgB_;
    engine::Bytes priceAuB_;
    LevelBytes qualityPriceAgB_;
    LevelBytes qualityPriceAuOrigB_;
    LevelBytes qualityProfitAgB_;
    LevelBytes qualityProfitAuOrigB_;
    std::array<std::int32_t, QUALITY_MAX> qualityResearchTime_{};
};
