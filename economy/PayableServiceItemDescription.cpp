/*
 * Builds the offers for paid services and decides which form of a bulk repair or overhaul is
 * current. A factory reads the machines, workshops or employees when it is called and stores
 * price, experience and text in the offer, so an offer is a snapshot and has to be built again
 * after the game state changed. An offer's own price may be only a fee, with the cost of the
 * single parts in the additional amounts. Two premium flags in the game data select the gold or
 * the repairer form; switching builds the other form, and recording the choice is a separate call.
 * The fee formula and the machine lists are shared with the purchase, which applies them again to
 * what was really served.
 */
#include "economy/PayableServiceItemDescription.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/Singleton.h"
#include "core/lang/DurationExtensions.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/settings/RemoteConfigManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/TextFormat.h"
#include "economy/BuyAll4Order.h"
#include "economy/OrderDescription.h"
#include "engine/look/SpriteName.h"
#include "factory/MachineDescription.h"
#include "factory/MachineManager.h"
#include "factory/MachineState.h"
#include "factory/WorkshopItemRepository.h"
#include "factory/WorkshopState.h"
#include "personnel/HRManager.h"
#include "personnel/HeadEmplState.h"
#include "personnel/ManDescription.h"
#include "personnel/ManState.h"
#include "ui/InfoActionDialogController.h"
#include "ui/UIIconRepository.h"
#include "windows/UIManager.h"
#include "windows/hud/BotButtonsController.h"

namespace {

using Offer = PayableServiceItemDescription;
using Type = PayableServiceItemDescription::ServiceType;
using OfferPtr = std::shared_ptr<PayableServiceItemDescription>;

constexpr std::string_view BUY_ALL_LABEL = "LBLY0427";
constexpr std::string_view ACCELERATE_WORKSHOP_LABEL = "LBLY0426";
constexpr std::string_view PAY_ALL_LABEL_1 = "LBLY0428";
constexpr std::string_view PAY_ALL_LABEL_2 = "LBLY0429";
constexpr std::string_view CLEAR_BOXES_LABEL = "LBLY0430";
constexpr std::string_view REPAIR_ALL_GOLD_LABEL = "LBLY0431";
constexpr std::string_view REPAIR_ALL_RUB_LABEL = "LBLW0165";
constexpr std::string_view FAST_REPAIR_LABEL = "LBLY0432";
constexpr std::string_view OVERHAUL_LABEL = "LBLY0433";
constexpr std::string_view OVERHAUL_RUB_SPECOFFER_LABEL = "LBLY0434";
constexpr std::string_view OVERHAUL_RUB_LABEL = "LBLY0435";
constexpr std::string_view OVERHAUL_ALL_RUB_LABEL = "LBLW0153";
constexpr std::string_view OVERHAUL_ALL_GOLD_LABEL = "LBLW0166";
constexpr std::string_view GET_ALL_PROFIT_LABEL = "LBLY0436";
constexpr std::string_view LVL_UP_LABEL = "LBLW0163";
constexpr std::string_view PREMIUM_LABEL = "LBLW0117";
constexpr std::string_view ONLY_GOLD_REPAIR_LABEL = "LBLW0169";
constexpr std::string_view NO_REPAIRER_LABEL = "LBLY0301";
constexpr std::string_view NO_REPAIRER_HIRE_LABEL = "LBLY0302";
constexpr std::string_view NO_REPAIRER_CANCEL_LABEL = "LBLY0303";
constexpr std::string_view OVERHAUL_ONLY_GOLD_LABEL = "LBLW0167";
constexpr std::string_view NOTHING_TO_OVERHAUL_LABEL = "LBLW0170";
// These percentages only fill the placeholders of the description texts. The prices come from the
// OVERHAUL_PRICE_FACTOR constants, so a change to a factor needs a matching change here, or the
// text and the price drift apart.
constexpr std::int32_t OVERHAUL_ALL_RUB_PERCENT = 80;
constexpr std::int32_t OVERHAUL_ALL_GOLD_PERCENT = 50;
constexpr std::int32_t HEAD_EMPL_PREMIUM_EXP = 10;
constexpr std::int32_t ACCELERATE_WORKSHOP_EXP = 10;

// Looks the type up in the entry table. The name becomes the item's name and part of icon file
// names, so renaming an entry also changes which icon file is looked for. A type without an entry
// gives "Unknown".
std::string_view NameOf(Type type) {
    for (const auto& entry : ServiceTypeEntries)
        if (entry.value == type) return entry.name;
    return "Unknown";
}

// A remote value of 0 or less gives the minimum fee.
std::int32_t RepairFactor() {
    const RemoteConfigManager* config = RemoteConfigManager::Instance();
    // Before the remote configuration exists, its initial value is used, so offers can be priced
    // at any time. The same pattern follows in the next two functions.
    return config ? config->RepairAllMachinesRubPriceFactor()
                  : RemoteConfigManager::InitialRepairAllMachinesRubPriceFactor();
}

std::int32_t PayAllSalaryPrice() {
    const RemoteConfigManager* config = RemoteConfigManager::Instance();
    return config ? config->PayAllSalaryPrice() : RemoteConfigManager::InitialPayAllSalaryPrice();
}

std::int32_t GetAllProfitPriceGold() {
    const RemoteConfigManager* config = RemoteConfigManager::Instance();
    const std::int32_t price =
        config ? config->GetAllProfitPriceGold() : RemoteConfigManager::InitialGetAllProfitPriceGold();
    // A negative configured price is raised to 0, so collecting profit can become free but can
    // never pay the player.
    return std::max(price, 0);
}

// One unit for every started group of machines, at least 1. With a factor of 5, twelve machines
// give ceil(2.4) = 3, five give 1, and none still gives 1. The early return also keeps a factor of
// 0 out of the division, and the division runs in double because an integer one would drop the
// remainder before ceil sees it.
std::int32_t FeeFor(std::int32_t count) {
    const std::int32_t factor = RepairFactor();
    if (factor <= 0) return 1;
    return std::max(1, static_cast<std::int32_t>(std::ceil(static_cast<double>(count) / factor)));
}

std::string Translated(std::string_view label) { return LangManager::Translate(label); }

bool GameLoaded() {
    const GameDataManager* gameData = GameDataManager::Instance();
    return gameData && gameData->playerState;
}

// Tells the player that no repairer is available and offers the way to hire one. It only informs;
// the caller still has to return a usable offer.
void ShowNoRepairerDialog() {
    InfoActionDialogController* dialog = InfoActionDialogController::Instance();
    if (!dialog) return;
    dialog->ShowDialog(Translated(NO_REPAIRER_LABEL), Translated(NO_REPAIRER_HIRE_LABEL),
                       Translated(NO_REPAIRER_CANCEL_LABEL), [] {
                           if (UIManager* ui = UIManager::Instance()) ui->ShowDefaultWindow(1, 2);
                       });
}

}  // namespace

// Sets what depends on the type alone: name, tile text and icon. The factories add price,
// experience and description, and some replace the icon. The icon is picked by the numeric value
// of the type, so reordering the enum changes the icons. Without an icon repository the sprite is
// simply not set here.
PayableServiceItemDescription::PayableServiceItemDescription(ServiceType serviceType)
    : ItemDescription(std::string(NameOf(serviceType))), type(serviceType) {
    tileTxtLbl = DurationExtensions::ToDescriptionLabel(serviceType);
    tileTxt = DurationExtensions::ToDescription(serviceType);
    scaleIcon = false;
    if (const UIIconRepository* icons = UIIconRepository::Instance())
        SetIconSprite(icons->GetPayableServiceIcon(static_cast<std::int32_t>(serviceType)));
}

std::string PayableServiceItemDescription::FullIconFileName() const {
    // The single-machine services share the icons of their bulk forms.
    if (type == ServiceType::OverhaulMachineRUB) return ResourcesPath() + std::string(NameOf(ServiceType::OverhaulMachine));
    if (type == ServiceType::FastRepairMachine)
        return ResourcesPath() + std::string(NameOf(ServiceType::RepairAllMachinesGold));
    return ItemDescription::FullIconFileName();
}

// The held amount is cut to a whole number first and then multiplied by ten, so the result is
// always a multiple of ten: 2.7 gives 20, not 27. Code that fills additionalPriceAuOrig has to
// divide a full gold amount by ten.
std::int32_t PayableServiceItemDescription::AdditionalPriceAu() const {
    return static_cast<std::int32_t>(std::trunc(additionalPriceAuOrig)) * 10;
}

// True only if none of the six amounts is positive. The gold part is tested after its conversion,
// so a held value of 0.5 counts as no price.
bool PayableServiceItemDescription::HasNoPrice() const {
    return priceRb() <= 0.0f && priceRUB() <= 0.0f && priceGold() <= 0.0f && additionalPriceAg <= 0 &&
           AdditionalPriceAu() <= 0 && additionalPriceRb <= 0;
}

std::string PayableServiceItemDescription::AdditionalPriceAgStr() const {
    return fmt::format("{0} {1}", Singleton::Float2StrInt(static_cast<float>(additionalPriceAg), true),
                       DurationExtensions::ToDescription(Currency::RUB));
}

// Shows the converted amount and not the held one, so a held 3 appears as 30.
std::string PayableServiceItemDescription::AdditionalPriceAuStr() const {
    return fmt::format("{0} {1}", Singleton::Float2StrInt(static_cast<float>(AdditionalPriceAu()), true),
                       DurationExtensions::ToDescription(Currency::Gold));
}

std::string PayableServiceItemDescription::AdditionalPriceRbStr() const {
    return fmt::format("{0} {1}", Singleton::Float2StrInt(static_cast<float>(additionalPriceRb), true),
                       DurationExtensions::ToDescription(Currency::Rb));
}

// Only the salary payment depends on the state of the bottom bar; other types can be clicked, and
// their purchase checks the rest.
bool PayableServiceItemDescription::BuyButtonIsEnabled() const {
    return type != ServiceType::PayAllSalary || BotButtonsController::PayAllSalaryButtonIsActive();
}

// Open to the purchase code, which calls it again with the number of machines really sent. The
// offer and the final fee therefore come from one formula. The overhaul variant below uses the
// same one.
std::int32_t PayableServiceItemDescription::CalcRepairAllMachinePrice(std::int32_t count) { return FeeFor(count); }

std::int32_t PayableServiceItemDescription::CalcOverhaulAllMachinesRUBPrice(std::int32_t count) {
    return FeeFor(count);
}

// Collects machines that are broken and for which IsRepaired() is false, so one already taken care
// of is not paid for again. The result is a new list of shared pointers; the caller may change the
// machines while walking it.
std::vector<std::shared_ptr<MachineState>> PayableServiceItemDescription::BrokenMachinesNotRepaired() {
    std::vector<std::shared_ptr<MachineState>> broken;
    for (const auto& machine : MachineManager::GetMachineList())
        if (machine && machine->IsBroken() && !machine->IsRepaired()) broken.push_back(machine);
    return broken;
}

// Collects fully worn machines that are not being dealt with yet. With excludeSpecOffer the
// special-offer models are left out, as the repairer form does not serve them. A machine without a
// model stays in the list in both cases, so callers have to cope with a missing model.
std::vector<std::shared_ptr<MachineState>> PayableServiceItemDescription::WornMachinesNotRepaired(bool excludeSpecOffer) {
    std::vector<std::shared_ptr<MachineState>> worn;
    for (const auto& machine : MachineManager::GetMachineList()) {
        if (!machine || !machine->IsFullDegradation() || machine->IsRepaired()) continue;
        const auto model = machine->MachineDescription();
        if (excludeSpecOffer && model && model->isSpecOffer) continue;
        worn.push_back(machine);
    }
    return worn;
}

// Looks only through the workers in workersOutsideList. A repairer who is owed salary does not
// count, so a debt alone can push the bulk services to their gold form.
bool PayableServiceItemDescription::RepairerExists() {
    const GameDataManager* gameData = GameDataManager::Instance();
    if (!gameData) return false;
    return std::ranges::any_of(gameData->workersOutsideList, [](const std::shared_ptr<ManState>& man) {
        return man && man->manType == ManType::Repairer && !man->HasSalaryDebt();
    });
}

// Offers to buy what an order still needs. The base price is one held unit, and the calculated
// costs go into the additional amounts. Without the init flag, or if the product is not an order,
// the offer returns with the base price only and no plan attached.
OfferPtr PayableServiceItemDescription::BuyAll4OrderService(const std::shared_ptr<ItemDescription>& product,
                                                           bool initBuyAll4OrderInstance) {
    auto offer = std::make_shared<Offer>(ServiceType::BuyAll);
    offer->SetPriceGoldOrig(1.0f);
    offer->SetExpUp(BUY_ALL_EXP_UP);
    offer->SetDescriptionText(Translated(BUY_ALL_LABEL));
    offer->itemDescription = product;
    const auto order = std::dynamic_pointer_cast<OrderDescription>(product);
    if (!initBuyAll4OrderInstance || !order) return offer;
    offer->buyAll4Order = std::make_shared<BuyAll4Order>(order);
    BuyAll4Order& plan = *offer->buyAll4Order;
    // Space for the machines is checked before the costs are calculated. If it is lacking, the
    // offer is returned as unavailable and its additional amounts are not filled in.
    if (!plan.ValidatePlace4Machines()) {
        offer->isServiceAvailable = false;
        return offer;
    }
    if (plan.CalcPrice(false)) {
        offer->additionalPriceAg = static_cast<std::int32_t>(plan.RubCost());
        // Divided by ten because AdditionalPriceAu() multiplies by ten again: a cost of 120 is
        // held as 12 and read back as 120.
        offer->additionalPriceAuOrig = plan.GoldCost() / 10.0f;
        offer->additionalPriceRb = static_cast<std::int32_t>(plan.RbCost());
    }
    // Runs whether or not the price could be calculated, so the plan stored in the offer starts
    // with a fresh recruit list when it is used later.
    plan.ResetRecruitManList();
    return offer;
}

OfferPtr PayableServiceItemDescription::AccelerateConstructingWorkshopService() {
    auto offer = std::make_shared<Offer>(ServiceType::AcceleratorWorkshop);
    offer->SetPriceGoldOrig(static_cast<float>(WorkshopItemRepository::AcceleratorWorkshopPriceGold()));
    offer->SetExpUp(ACCELERATE_WORKSHOP_EXP);
    offer->SetDescriptionText(Translated(ACCELERATE_WORKSHOP_LABEL));
    return offer;
}

// The configured value is a divisor: how many employees in debt one held unit covers. With a
// divisor of 10, 23 debtors give ceil(2.3) = 3 for both price and experience. A divisor of 0 or
// less is not divided by; the price is then 1 if anyone is owed and 0 otherwise.
OfferPtr PayableServiceItemDescription::PayAllSalaryService() {
    auto offer = std::make_shared<Offer>(ServiceType::PayAllSalary);
    const std::int32_t divisor = PayAllSalaryPrice();
    const std::int32_t debtors = HRManager::CountAllEmplsSalaryDebt();
    const float held = divisor > 0 ? static_cast<float>(std::ceil(static_cast<double>(debtors) / divisor))
                                   : (debtors > 0 ? 1.0f : 0.0f);
    offer->SetPriceGoldOrig(held);
    offer->SetExpUp(static_cast<std::int32_t>(std::trunc(held)));
    offer->SetDescriptionText(fmt::format("{0} {1} {2}", Translated(PAY_ALL_LABEL_1), divisor, Translated(PAY_ALL_LABEL_2)));
    // This offer pays the salaries itself, so the check that keeps money back for them would stand
    // in its own way.
    offer->skipCommitTransValidation = true;
    return offer;
}

OfferPtr PayableServiceItemDescription::ClearAllBoxes() {
    auto offer = std::make_shared<Offer>(ServiceType::ClearAllBoxes);
    offer->SetPriceGoldOrig(1.0f);
    offer->SetExpUp(1);
    offer->SetDescriptionText(Translated(CLEAR_BOXES_LABEL));
    return offer;
}

// The instant form: price and experience grow with the number of broken machines, and both are 0
// if there are none. isPremium marks the instant form, while isPremiumAllowed is set on both
// forms, as it is possible to switch between them.
OfferPtr PayableServiceItemDescription::RepairAllMachinesGold() {
    auto offer = std::make_shared<Offer>(ServiceType::RepairAllMachinesGold);
    const std::int32_t broken = BotButtonsController::CountBrokenMachinesNotRepaired();
    offer->SetPriceGoldOrig(static_cast<float>(broken * REPAIR_PRICE_PER_ONE));
    offer->SetExpUp(broken * EXP_UP_FOR_REPAIR);
    offer->SetDescriptionText(Translated(REPAIR_ALL_GOLD_LABEL));
    offer->isPremium = true;
    offer->isPremiumAllowed = true;
    return offer;
}

// The repairer form: its price is a gold fee per started group of machines, in spite of the type's
// name. The experience equals the held fee, and the text receives the same factor the fee was
// computed with. Even with no broken machine the fee is 1.
OfferPtr PayableServiceItemDescription::RepairAllMachinesRUB() {
    auto offer = std::make_shared<Offer>(ServiceType::RepairAllMachinesRUB);
    const std::int32_t fee = CalcRepairAllMachinePrice(BotButtonsController::CountBrokenMachinesNotRepaired());
    offer->SetPriceGoldOrig(static_cast<float>(fee));
    offer->SetExpUp(fee);
    offer->SetDescriptionText(TextFormat::Format(Translated(REPAIR_ALL_RUB_LABEL), RepairFactor()));
    offer->isPremiumAllowed = true;
    return offer;
}

// The machine may be null; the offer still gets its fixed price, and the purchase then ends
// without a charge.
OfferPtr PayableServiceItemDescription::FastRepairMachine(const std::shared_ptr<MachineState>& machine) {
    auto offer = std::make_shared<Offer>(ServiceType::FastRepairMachine);
    offer->SetPriceGoldOrig(1.0f);
    offer->SetExpUp(1);
    offer->SetDescriptionText(Translated(FAST_REPAIR_LABEL));
    offer->machineStateOfService = machine;
    return offer;
}

OfferPtr PayableServiceItemDescription::OverhaulMachine(const std::shared_ptr<MachineState>& machine) {
    auto offer = std::make_shared<Offer>(ServiceType::OverhaulMachine);
    offer->machineStateOfService = machine;
    offer->SetDescriptionText(Translated(OVERHAUL_LABEL));
    const auto model = machine ? machine->MachineDescription() : nullptr;
    if (!model) return offer;
    // A special-offer model is priced in Rb, any other in gold, and only one of the two is set.
    // The purchase relies on this to choose the currency. Fractions are cut off before the price
    // is stored, so single prices are whole held units.
    if (model->isSpecOffer)
        offer->SetPriceRb(std::trunc(model->priceRb() * OVERHAUL_PRICE_FACTOR_SPECOFFER));
    else
        offer->SetPriceGoldOrig(std::trunc(model->priceGoldOrig() * OVERHAUL_PRICE_FACTOR_GOLD));
    offer->SetExpUp(model->expUp());
    return offer;
}

OfferPtr PayableServiceItemDescription::OverhaulMachineRUB(const std::shared_ptr<MachineState>& machine) {
    auto offer = std::make_shared<Offer>(ServiceType::OverhaulMachineRUB);
    offer->machineStateOfService = machine;
    const auto model = machine ? machine->MachineDescription() : nullptr;
    if (!model) return offer;
    // The RUB price is set only for models not sold for gold, while the gold price below is set
    // for each model. A RUB price of 0 therefore tells the bulk offer to count this machine in
    // gold.
    if (!model->IsGoldPrice()) offer->SetPriceRUB(std::trunc(model->priceRUB() * OVERHAUL_PRICE_FACTOR_RUB));
    offer->SetPriceGoldOrig(std::trunc(model->priceGoldOrig() * OVERHAUL_PRICE_FACTOR_GOLD));
    offer->SetExpUp(model->expUp());
    offer->SetDescriptionText(Translated(model->isSpecOffer ? OVERHAUL_RUB_SPECOFFER_LABEL : OVERHAUL_RUB_LABEL));
    return offer;
}

// Adds up what the single overhauls will cost and puts the repairer fee in the offer's own price.
// Two machines at 400 and 150 in RUB and one at 3 held gold give additionalPriceAg 550 and
// AdditionalPriceAu() 30. With a factor of 5, three machines add a held fee of 1.
OfferPtr PayableServiceItemDescription::OverhaulAllMachinesRUB() {
    auto offer = std::make_shared<Offer>(ServiceType::OverhaulAllMachinesRUB);
    const auto worn = WornMachinesNotRepaired(true);
    std::int32_t exp = 0;
    for (const auto& machine : worn) {
        const OfferPtr one = OverhaulMachineRUB(machine);
        if (one->priceRUB() > 0.0f)
            offer->additionalPriceAg += static_cast<std::int32_t>(std::trunc(one->priceRUB()));
        else
            offer->additionalPriceAuOrig += std::trunc(one->priceGoldOrig());
        exp += one->expUp();
    }
    offer->SetPriceGoldOrig(static_cast<float>(CalcOverhaulAllMachinesRUBPrice(static_cast<std::int32_t>(worn.size()))));
    offer->SetExpUp(exp);
    offer->SetDescriptionText(
        TextFormat::Format(Translated(OVERHAUL_ALL_RUB_LABEL), RepairFactor(), OVERHAUL_ALL_RUB_PERCENT));
    offer->isPremiumAllowed = true;
    return offer;
}

// Sums the single instant overhauls, special offers included. It reads priceGoldOrig() and not
// priceGold(), so that the sum stays in held units, which both SetPriceGoldOrig() and
// additionalPriceAuOrig expect.
OfferPtr PayableServiceItemDescription::OverhaulAllMachinesGold() {
    auto offer = std::make_shared<Offer>(ServiceType::OverhaulAllMachinesGold);
    float gold = 0.0f;
    float rb = 0.0f;
    std::int32_t exp = 0;
    for (const auto& machine : WornMachinesNotRepaired(false)) {
        const OfferPtr one = OverhaulMachine(machine);
        gold += std::trunc(one->priceGoldOrig());
        rb += std::trunc(one->priceRb());
        exp += one->expUp();
    }
    // The offer's own price keeps to one currency. With gold 7 and Rb 12 the gold moves to the
    // additional part, where it reads as 70, and Rb 12 remains as the price. Without an Rb part,
    // gold 7 is the price itself. Resetting gold to 0 prevents it from being counted twice.
    if (rb > 0.0f) {
        offer->additionalPriceAuOrig = std::trunc(gold);
        gold = 0.0f;
    }
    offer->SetPriceGoldOrig(gold);
    offer->SetPriceRb(rb);
    offer->SetExpUp(exp);
    offer->SetDescriptionText(TextFormat::Format(Translated(OVERHAUL_ALL_GOLD_LABEL), OVERHAUL_ALL_GOLD_PERCENT,
                                                 OVERHAUL_ALL_GOLD_PERCENT));
    offer->isPremium = true;
    offer->isPremiumAllowed = true;
    return offer;
}

// Priced by workshops that hold profit, not by machines, so several full machines in one workshop
// cost the same as one. At 2 per workshop, three workshops give a held price and experience of 6,
// while the text names 2 * 10 = 20 per workshop.
OfferPtr PayableServiceItemDescription::GetAllProfit() {
    auto offer = std::make_shared<Offer>(ServiceType::GetAllProfit);
    std::int32_t workshops = 0;
    if (const GameDataManager* gameData = GameDataManager::Instance())
        workshops = static_cast<std::int32_t>(std::ranges::count_if(
            gameData->workshopList, [](const std::shared_ptr<WorkshopState>& shop) { return shop && shop->HasProfitMachine(); }));
    const std::int32_t perWorkshop = GetAllProfitPriceGold();
    const auto held = static_cast<float>(perWorkshop * workshops);
    offer->SetPriceGoldOrig(held);
    offer->SetExpUp(static_cast<std::int32_t>(std::trunc(held)));
    offer->SetDescriptionText(TextFormat::Format(Translated(GET_ALL_PROFIT_LABEL), perWorkshop * 10));
    return offer;
}

OfferPtr PayableServiceItemDescription::GetAllOrders() { return std::make_shared<Offer>(ServiceType::GetAllOrders); }

OfferPtr PayableServiceItemDescription::EmplLevelUp(const std::shared_ptr<ManState>& man) {
    auto offer = std::make_shared<Offer>(ServiceType::EmplLvlUp);
    offer->manState = man;
    // The price is the level to be reached: an employee at level 3 pays a held 4. A missing
    // employee is treated as level 0 so that the offer can still be built; the purchase does
    // nothing for it.
    offer->SetPriceGoldOrig(static_cast<float>((man ? man->lvl : 0) + 1));
    offer->SetExpUp(1);
    offer->SetDescriptionText(Translated(LVL_UP_LABEL));
    if (man)
        if (const auto kind = man->ManDescription())
            if (const auto next = kind->NextLevelDescription(); next && !next->IconSprite().empty())
                offer->SetIconSprite(next->IconSprite());
    return offer;
}

OfferPtr PayableServiceItemDescription::HeadEmplPremium(HeadEmplDescription::HeadEmplType headType) {
    auto offer = std::make_shared<Offer>(ServiceType::HeadEmplPremium);
    offer->headEmplType = headType;
    offer->skipCommitTransValidation = true;
    offer->SetExpUp(HEAD_EMPL_PREMIUM_EXP);
    offer->SetDescriptionText(TextFormat::Format(Translated(PREMIUM_LABEL), HeadEmplDescription::PREMIUM_TIME_DAY));
    // Price and icon are taken from the head employee's description. If there is none for this
    // type, the offer keeps the general icon and no price is set.
    if (HeadEmplDescription* head = HeadEmplDescription::GetInstance(headType)) {
        offer->SetPriceGoldOrig(static_cast<float>(head->PricePremium()));
        if (!head->IconSprite().empty()) offer->SetIconSprite(head->IconSprite());
    }
    // The premium mark the head-employee cards show.
    offer->SubIcon1 = engine::SpriteName::Icon(engine::IconKind::Check, 64);
    return offer;
}

// Gold is the fallback: it is chosen if no game is loaded, if the player last chose it, or if no
// repairer can work. The repairer form needs all three to be otherwise.
OfferPtr PayableServiceItemDescription::GetActiveRepairAllMachinesService() {
    const GameDataManager* gameData = GameDataManager::Instance();
    if (!gameData || !GameLoaded() || gameData->isPremiumRepairServiceActive || !RepairerExists())
        return RepairAllMachinesGold();
    return RepairAllMachinesRUB();
}

// The same choice for overhauls with the fallback reversed in the code. It has one more condition:
// at least one worn machine that is not a special offer, because the repairer form would otherwise
// have nothing to do.
OfferPtr PayableServiceItemDescription::GetActiveRestoreAllMachinesService() {
    const GameDataManager* gameData = GameDataManager::Instance();
    if (gameData && GameLoaded() && !gameData->isPremiumRestoreServiceActive && RepairerExists() &&
        !WornMachinesNotRepaired(true).empty())
        return OverhaulAllMachinesRUB();
    return OverhaulAllMachinesGold();
}

// Builds the other form of a bulk offer. Going to gold always works; going to the repairer form
// needs a repairer and a machine for it, and if that fails the player is told why and gets a new
// gold offer. Other types and null come back unchanged. The premium flags are not written here.
OfferPtr PayableServiceItemDescription::SwitchToPremiumDescription(const OfferPtr& offer) {
    if (!offer) return offer;
    switch (offer->Type()) {
        case ServiceType::RepairAllMachinesGold:
            if (RepairerExists()) {
                if (BotButtonsController::CountBrokenMachinesNotRepaired() > 0) return RepairAllMachinesRUB();
                InfoActionDialogController::ShowMessageStatic(ONLY_GOLD_REPAIR_LABEL);
                return RepairAllMachinesGold();
            }
            ShowNoRepairerDialog();
            return RepairAllMachinesGold();
        case ServiceType::OverhaulAllMachinesRUB: return OverhaulAllMachinesGold();
        case ServiceType::RepairAllMachinesRUB: return RepairAllMachinesGold();
        case ServiceType::OverhaulAllMachinesGold: {
            if (!RepairerExists()) {
                ShowNoRepairerDialog();
                return OverhaulAllMachinesGold();
            }
            if (BotButtonsController::CountFullDegradationMachinesNotRepaired(true) > 0) {
                OfferPtr repairers = OverhaulAllMachinesRUB();
                // With no RUB amount, the worn machines are all priced in gold, so the repairer
                // form would save no gold on them. The player gets a message and stays with the
                // gold form.
                if (repairers->AdditionalPriceAg() != 0) return repairers;
                InfoActionDialogController::ShowMessageStatic(OVERHAUL_ONLY_GOLD_LABEL);
                return OverhaulAllMachinesGold();
            }
            InfoActionDialogController::ShowMessageStatic(NOTHING_TO_OVERHAUL_LABEL);
            return OverhaulAllMachinesGold();
        }
        default: return offer;
    }
}

// Stores the choice that the two GetActive methods read the next time. Because a switch can fall
// back to gold, only the type of the offer it returned tells which form was chosen. Repair and
// overhaul have separate flags, and other types change neither.
void PayableServiceItemDescription::RecordPremiumChoice(ServiceType chosen) {
    GameDataManager* gameData = GameDataManager::Instance();
    if (!gameData) return;
    switch (chosen) {
        case ServiceType::RepairAllMachinesGold: gameData->isPremiumRepairServiceActive = true; break;
        case ServiceType::RepairAllMachinesRUB: gameData->isPremiumRepairServiceActive = false; break;
        case ServiceType::OverhaulAllMachinesGold: gameData->isPremiumRestoreServiceActive = true; break;
        case ServiceType::OverhaulAllMachinesRUB: gameData->isPremiumRestoreServiceActive = false; break;
        default: break;
    }
}
