#pragma once
// A paid service: a short-lived offer built on demand for one kind of convenience (repairing or overhauling machines
// at once or in bulk, paying every salary, collecting all profit, a level-up, a head employee's premium, ...),
// priced from the game as it stands and shown in the entity info window's paid-service panel, whose buy buttons
// buy it. Offers are never saved; the player's choice between the two variants of the bulk repair and overhaul is
// (GameDataManager's isPremiumRepairServiceActive and isPremiumRestoreServiceActive).
//
// Split by concern: PayableServiceItemDescription.cpp (the builders and the variant choice),
// PayableServiceBuy.cpp (the buy buttons and the purchase of every type).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/utils/EnumDisplayTxt.h"
#include "factory/ItemDescription.h"
#include "personnel/HeadEmplDescription.h"

class BuyAll4Order;
class MachineState;
class ManState;
class SceneObjectState;
class WindowController;

class PayableServiceItemDescription final : public ItemDescription {
public:
    enum class ServiceType : std::int32_t {
        BuyAll = 0,
        AcceleratorWorkshop = 1,
        PayAllSalary = 2,
        ClearAllBoxes = 3,
        RepairAllMachinesGold = 4,
        FastRepairMachine = 5,
        OverhaulMachine = 6,
        OverhaulMachineRUB = 7,
        GetAllProfit = 8,
        GetAllOrders = 9,
        AcceleratorOrder = 10,
        HeadEmplPremium = 11,
        OverhaulAllMachinesRUB = 12,
        EmplLvlUp = 13,
        RepairAllMachinesRUB = 14,
        OverhaulAllMachinesGold = 15,
        ProductionSpeedUpFullTime = 16,
    };

    static constexpr std::string_view RESOURCES_PATH_MACHINE_ICONS = "PayableServiceIcons/";
    static constexpr float OVERHAUL_PRICE_FACTOR_RUB = 0.8f;
    static constexpr float OVERHAUL_PRICE_FACTOR_GOLD = 0.5f;
    static constexpr float OVERHAUL_PRICE_FACTOR_SPECOFFER = 0.5f;
    static constexpr std::int32_t BUY_ALL_EXP_UP = 1;
    static constexpr std::int32_t EXP_UP_FOR_REPAIR = 1;
    static constexpr std::int32_t REPAIR_PRICE_PER_ONE = 1;

    explicit PayableServiceItemDescription(ServiceType type);

    // The builders; each gives a new offer priced from the game as it stands.
    static std::shared_ptr<PayableServiceItemDescription> BuyAll4OrderService(
        const std::shared_ptr<ItemDescription>& product, bool initBuyAll4OrderInstance);
    static std::shared_ptr<PayableServiceItemDescription> AccelerateConstructingWorkshopService();
    static std::shared_ptr<PayableServiceItemDescription> PayAllSalaryService();
    static std::shared_ptr<PayableServiceItemDescription> ClearAllBoxes();
    static std::shared_ptr<PayableServiceItemDescription> RepairAllMachinesGold();
    static std::shared_ptr<PayableServiceItemDescription> RepairAllMachinesRUB();
    static std::shared_ptr<PayableServiceItemDescription> FastRepairMachine(const std::shared_ptr<MachineState>& machine);
    static std::shared_ptr<PayableServiceItemDescription> OverhaulMachine(const std::shared_ptr<MachineState>& machine);
    static std::shared_ptr<PayableServiceItemDescription> OverhaulMachineRUB(
        const std::shared_ptr<MachineState>& machine);
    static std::shared_ptr<PayableServiceItemDescription> OverhaulAllMachinesRUB();
    static std::shared_ptr<PayableServiceItemDescription> OverhaulAllMachinesGold();
    static std::shared_ptr<PayableServiceItemDescription> GetAllProfit();
    static std::shared_ptr<PayableServiceItemDescription> GetAllOrders();
    static std::shared_ptr<PayableServiceItemDescription> EmplLevelUp(const std::shared_ptr<ManState>& man);
    static std::shared_ptr<PayableServiceItemDescription> HeadEmplPremium(HeadEmplDescription::HeadEmplType type);

    // The bulk fees by repairers, with f = the remote repairAllMachinesRubPriceFactor (1 when it is 0 or less):
    // ceil(count / f) and at least 1.
    static std::int32_t CalcRepairAllMachinePrice(std::int32_t count);
    static std::int32_t CalcOverhaulAllMachinesRUBPrice(std::int32_t count);
    // Some repairer outside the workshops owes no salary.
    static bool RepairerExists();
    static std::shared_ptr<PayableServiceItemDescription> GetActiveRepairAllMachinesService();
    static std::shared_ptr<PayableServiceItemDescription> GetActiveRestoreAllMachinesService();
    // The other variant when the player flips the premium switch; the same type (with a message or dialog) when the
    // other variant cannot serve now.
    static std::shared_ptr<PayableServiceItemDescription> SwitchToPremiumDescription(
        const std::shared_ptr<PayableServiceItemDescription>& offer);
    // The saved variant flags follow the type chosen.
    static void RecordPremiumChoice(ServiceType chosen);
    // The machines a bulk service serves, in machine-list order: broken and not under repair; fully worn and not
    // under overhaul, without special-offer models when asked.
    static std::vector<std::shared_ptr<MachineState>> BrokenMachinesNotRepaired();
    static std::vector<std::shared_ptr<MachineState>> WornMachinesNotRepaired(bool excludeSpecOffer);

    // The openers: the offer in the entity info window, buy buttons shown.
    static void PayAllSalaryMEMessage();
    static void ClearAllBoxesMEMessage();
    static void RepairAllMachinesMEMessage();
    static void OverhaulAllMachinesMEMessage();
    static void GetAllProfitMEMessage();
    static void GetAllOrdersMEMessage();
    static void FastRepairMachineMEMessage(const std::shared_ptr<MachineState>& machine);
    static void OverhaulMachineMEMessage(const std::shared_ptr<MachineState>& machine);
    // Only when one of its prices is above 0.
    static void OverhaulMachineRUBMEMessage(const std::shared_ptr<MachineState>& machine);
    static void EmplLevelUpMEMessage(const std::shared_ptr<ManState>& man);
    static void HeadEmplPremiumMEMessage(HeadEmplDescription::HeadEmplType type);
    // The offer in the entity info window, with the saved state it serves (a workshop for its acceleration).
    static void ShowMessage(const std::shared_ptr<PayableServiceItemDescription>& offer,
                            const std::shared_ptr<SceneObjectState>& sceneObjectState = nullptr);

    // The no-space dialog ("LBLY0456") whose button leads to the workshop list.
    static void ShowMessageWorkshopSpaceNotEnough();

    // A click buys in the currency: at once for the offers that skip the payday guard, else through it with the
    // offer's RUB and gold amounts (GuardAmounts).
    void AddListenerBuyButton(engine::UIButton& button, const std::shared_ptr<SceneObjectState>& sceneObjectState,
                              Currency currency, WindowController* parentWindow);
    struct GuardAmounts {
        double ag = 0.0;
        double au = 0.0;
        friend bool operator==(const GuardAmounts&, const GuardAmounts&) = default;
    };
    GuardAmounts GuardAmountsFor(Currency currency) const;
    // Performs the service by type; every money shortage shows the add-money dialog and changes nothing.
    void DoBuy(const std::shared_ptr<SceneObjectState>& sceneObjectState, Currency currency,
               WindowController* parentWindow);
    // For pay-all only while someone owes; true for every other type.
    bool BuyButtonIsEnabled() const;

    // In slot order.
    std::string ResourcesPath() const override { return std::string(RESOURCES_PATH_MACHINE_ICONS); }
    bool BuyMethod(Currency currency) override;
    void AddShopTileButtonListeners(engine::UIButton& button, WindowTileIniter* shopTileIniter,
                                    Currency currency) override;
    void Add2AllItemRepository() override {}
    std::string FullIconFileName() const override;
    bool ShowInLvlInfoWindow() const override { return false; }

    // "{0} {1}" of the extra price and the currency's name.
    std::string AdditionalPriceAgStr() const;
    std::string AdditionalPriceAuStr() const;
    std::string AdditionalPriceRbStr() const;
    // No price in any currency (extra prices included).
    bool HasNoPrice() const;

    ServiceType Type() const { return type; }
    bool IsServiceAvailable() const { return isServiceAvailable; }
    bool IsPremium() const { return isPremium; }
    bool IsPremiumAllowed() const { return isPremiumAllowed; }
    bool SkipCommitTransValidation() const { return skipCommitTransValidation; }
    std::int32_t AdditionalPriceAg() const { return additionalPriceAg; }
    float AdditionalPriceAuOrig() const { return additionalPriceAuOrig; }
    // The extra gold charged: the integer part of the held value times 10.
    std::int32_t AdditionalPriceAu() const;
    std::int32_t AdditionalPriceRb() const { return additionalPriceRb; }
    HeadEmplDescription::HeadEmplType GetHeadEmplType() const { return headEmplType; }

    std::shared_ptr<ItemDescription> itemDescription;
    std::shared_ptr<ManState> manState;
    std::shared_ptr<MachineState> machineStateOfService;
    // The plan of a buy-all offer built with its instance.
    std::shared_ptr<BuyAll4Order> buyAll4Order;

private:
    void SetDescriptionText(std::string text) { description = std::move(text); }
    // The purchases of DoBuy, one per type.
    void BuyFastRepairMachine();
    void BuyRepairAllMachinesGold();
    void BuyRepairAllMachinesRUB();
    bool BuyOverhaulMachine(bool closeWindow);
    bool BuyOverhaulMachineRUB(Currency currency, bool closeWindows, bool setWorkshop,
                               std::string_view notEnoughRepairerMessage, bool countNotEnough);
    void BuyOverhaulAllMachinesRUB();
    void BuyOverhaulAllMachinesGold();
    void BuyGetAllProfit(Currency currency);
    void BuyGetAllOrders(Currency currency);
    void BuyHeadEmplPremium(Currency currency);
    void BuyEmplLvlUp();
    void BuyClearAllBoxes();
    void BuyAccelerateWorkshop(const std::shared_ptr<SceneObjectState>& sceneObjectState, Currency currency,
                               WindowController* parentWindow);
    // Commits the spend; false, logged, when there is no game or the commit is refused.
    static bool Commit(std::string_view transId, Currency currency, double amount, std::int32_t exp);

    ServiceType type;
    bool isServiceAvailable = true;
    bool isPremium = false;
    bool isPremiumAllowed = false;
    bool skipCommitTransValidation = false;
    std::int32_t additionalPriceAg = 0;
    float additionalPriceAuOrig = 0.0f;
    std::int32_t additionalPriceRb = 0;
    HeadEmplDescription::HeadEmplType headEmplType = HeadEmplDescription::HeadEmplType::Manager;
};

inline constexpr std::array<EnumEntry<PayableServiceItemDescription::ServiceType>, 17> ServiceTypeEntries{{
    {PayableServiceItemDescription::ServiceType::BuyAll, "BuyAll", EnumDisplayTxt("LBLY0213")},
    {PayableServiceItemDescription::ServiceType::AcceleratorWorkshop, "AcceleratorWorkshop", EnumDisplayTxt("LBLY0214")},
    {PayableServiceItemDescription::ServiceType::PayAllSalary, "PayAllSalary", EnumDisplayTxt("LBLY0215")},
    {PayableServiceItemDescription::ServiceType::ClearAllBoxes, "ClearAllBoxes", EnumDisplayTxt("LBLY0216")},
    {PayableServiceItemDescription::ServiceType::RepairAllMachinesGold, "RepairAllMachinesGold",
     EnumDisplayTxt("LBLY0217")},
    {PayableServiceItemDescription::ServiceType::FastRepairMachine, "FastRepairMachine", EnumDisplayTxt("LBLY0219")},
    {PayableServiceItemDescription::ServiceType::OverhaulMachine, "OverhaulMachine", EnumDisplayTxt("LBLY0220")},
    {PayableServiceItemDescription::ServiceType::OverhaulMachineRUB, "OverhaulMachineRUB", EnumDisplayTxt("LBLY0221")},
    {PayableServiceItemDescription::ServiceType::GetAllProfit, "GetAllProfit", EnumDisplayTxt("LBLY0222")},
    {PayableServiceItemDescription::ServiceType::GetAllOrders, "GetAllOrders", EnumDisplayTxt("LBLY0223")},
    {PayableServiceItemDescription::ServiceType::AcceleratorOrder, "AcceleratorOrder", EnumDisplayTxt("LBLM0022")},
    {PayableServiceItemDescription::ServiceType::HeadEmplPremium, "HeadEmplPremium", EnumDisplayTxt("LBLW0116")},
    {PayableServiceItemDescription::ServiceType::OverhaulAllMachinesRUB, "OverhaulAllMachinesRUB",
     EnumDisplayTxt("LBLW0152")},
    {PayableServiceItemDescription::ServiceType::EmplLvlUp, "EmplLvlUp", EnumDisplayTxt("LBLW0162")},
    {PayableServiceItemDescription::ServiceType::RepairAllMachinesRUB, "RepairAllMachinesRUB",
     EnumDisplayTxt("LBLY0217")},
    {PayableServiceItemDescription::ServiceType::OverhaulAllMachinesGold, "OverhaulAllMachinesGold",
     EnumDisplayTxt("LBLW0152")},
    {PayableServiceItemDescription::ServiceType::ProductionSpeedUpFullTime, "ProductionSpeedUpFullTime",
     EnumDisplayTxt("LBWW0001")},
}};
constexpr const auto& EnumEntries(PayableServiceItemDescription::ServiceType) { return ServiceTypeEntries; }
