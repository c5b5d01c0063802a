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
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Handle.h"
#include "engine/platform/Bytes.h"
#include "engine/serial/Dictionary.h"
#include "factory/ItemDescription.h"
#include "personnel/ManType.h"

class MachineDescription;
class MachineState;
class ManDescription;
class OrderActiveState;
class WindowTileIniterProductListCell;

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
    static constexpr std::string_view QUOTA_TITLE_LABEL = "LBLW0132";
    static constexpr std::string_view QUOTA_NO_CFO_LABEL = "LBLW0133";
    static constexpr std::string_view QUOTA_IMPROVE_CFO_LABEL = "LBLW0134";
    static constexpr std::string_view QUOTA_CFO_AT_TOP_LABEL = "LBLW0135";
    static constexpr std::string_view HIRE_CFO_LABEL = "LBLY0302";
    static constexpr std::string_view IMPROVE_CFO_LABEL = "LBLW0136";
    static constexpr std::string_view CLOSE_LABEL = "LBLX0062";
    // What ValidateAvailableResourcesForOrder says is missing.
    static constexpr std::string_view NO_MACHINES_NOR_STAFF_LABEL = "LBLW0259";
    static constexpr std::string_view NO_MACHINES_LABEL = "LBLW0260";
    static constexpr std::string_view NO_STAFF_LABEL = "LBLW0261";
    static constexpr std::string_view NOT_ENOUGH_MONEY_LABEL = "LBLW0062";
    static constexpr std::string_view UNLOCK_TRANS_ID = "TR_ID_33";
    static constexpr std::string_view QUALITY_GOLD_TRANS_ID = "TR_ID_46";
    static constexpr std::string_view QUALITY_RESEARCH_TRANS_ID = "TR_ID_47";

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
    // Machines of the shown workshop free for an order (OrderDescriptionAvailability.cpp): of one model; of every
    // model of machineList, model by model in table order and each in workshop order; whether every model's
    // quantity is reached, true for an empty list.
    std::int32_t CountMachinesAvailable(const MachineDescription& machineDescription) const;
    std::vector<std::shared_ptr<MachineState>> GetAvailableMachines() const;
    bool MachinesIsAivailable() const;
    // The player owns a machine of every needed model, in a workshop or in the warehouse.
    bool HasMachines() const;
    // Hired staff of the entry's kind at its level or above, free for an order, in the shown workshop or outside
    // (OrderDescriptionStaff.cpp); engineers counted bySlots4Order give their free service slots instead.
    static std::int32_t CountManAvailable(const ManDescription& manDescription, bool bySlots4Order);
    // Every staff entry's kind reaches its need; true for a product without staff.
    bool EmplsIsAivailable() const;
    // Machines and staff are free for a run; otherwise the player is told what is missing, and false.
    bool ValidateAvailableResourcesForOrder() const;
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
    // Products have no stop list: nothing is ever in it.
    bool IsInStopList() const { return false; }
    void AddToStopList() {}
    void RemoveFromStopList() {}
    bool IsOrderId(std::string_view number) const;

    // Level 1..5 reads the level's profit, any other level the base profit, truncated; Rb earns nothing.
    std::int32_t GetQualityProfit(std::int32_t level, Currency currency) const;
    static float QualityPercent(std::int32_t level) { return static_cast<float>(level) / QUALITY_MAX; }
    // Derives every quality value still at -1 from the base profit and the cycle time.
    void InitQualityValues();

    // Production maths (OrderDescriptionMaths.cpp), in single precision and recomputed on every call. The order is
    // the running order asking, or nullptr for the catalogue's view.
    // Whole seconds of one cycle, rounded half to even, never below 1.
    std::int32_t CalcProductionTime(const OrderActiveState* orderActiveState) const;
    float CurrentLevelProdTimeSpeedFactor() const;
    // The mean worker-times-engineer efficiency per machine; 0.5 when that comes to 0.
    float CalcAverageEfficiency(const OrderActiveState* orderActiveState) const;
    // One cycle's profit at the current quality level, or at `level`.
    std::int32_t Profit(Currency currency, const OrderActiveState* orderActiveState, bool calcAdditionalProfit) const;
    std::int32_t Profit(Currency currency, std::int32_t level, const OrderActiveState* orderActiveState,
                        bool calcAdditionalProfit) const;
    float GetAdditionalFactor() const;
    std::int32_t CalcAdditionalProfit(Currency currency, const OrderActiveState* orderActiveState) const;
    // One cycle's profit less its salaries and, in the earning currency, its machine wear; at least 0.
    std::int32_t PureProfit(Currency currency, const OrderActiveState* orderActiveState) const;
    std::int32_t CalcSalaryAmount(Currency currency, const OrderActiveState* orderActiveState) const;
    std::int32_t MachineDepreciationAmount(Currency currency, const OrderActiveState* orderActiveState) const;
    // Per hour of the catalogue's production time; 0 without one.
    float ProfitPerHour(Currency currency) const;
    float ProfitPerHourWithQualityLevel(Currency currency, const OrderActiveState* orderActiveState,
                                        bool calcAdditionalProfit) const;
    // Another run may start within the CFO's quota, premium counted; special offers always may.
    bool ValidateTakeOrder() const;
    // The runs exceed the quota without the premium; never for a special offer.
    bool IsOverAllowedQty() const;
    // ValidateTakeOrder, explaining a refusal by the CFO's standing in a dialog.
    bool ValidateTakeOrderWithMessage() const;
    // Cycles a produce-this-product task asks for within baseSec (up to the next day when 0 or less).
    std::int32_t PlayerTaskReqQty(bool useCFOFactor, std::int32_t baseSec) const;
    // The player-level factor of produce items.
    static float GetPlayrLvlSpeedFactor();
    // Running orders of this product; 0 without a saved game.
    std::int32_t GetQtyActiveOrders() const;
    std::int32_t ActiveQty() const { return GetQtyActiveOrders(); }
    // The products window's card that shows this product, so that an unlock, a research or a new run shows on it.
    void LinkCellView(WindowTileIniterProductListCell* cell);
    // The linked card while it still shows this product (a reused card may show another by now); else nullptr.
    WindowTileIniterProductListCell* CellView() const;
    void UpdateWindowCellView() const;
    void UpdateActiveOrderQtyView() const;
    // The currency the product earns in; nullopt for CurrencyType::None.
    std::optional<Currency> EarningCurrency() const;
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

    // Unlocking and quality levels (OrderDescriptionPurchase.cpp). The price of unlocking in a currency; 0 for Rb.
    std::int64_t GetUnlockPrice(Currency currency) const;
    // The money check, then the payday guard, then the purchase; false when the money check failed.
    bool UnlockProduct(Currency currency);
    // Level 1..5 in a currency (0 otherwise). Finishing a running research for gold costs half the gold price,
    // less its done share (0..1), never below 1.
    std::int64_t GetQualityPrice(std::int32_t level, Currency currency, bool isResearchStarted,
                                 float researchDonePercent) const;
    // Gold finishes the level at once (a running research too); another currency starts its timed research, and
    // charges only when the research may start.
    void BuyQualityLvl(Currency currency, std::int64_t price, std::int32_t level);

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
    engine::Handle<WindowTileIniterProductListCell> cellView_;
};
