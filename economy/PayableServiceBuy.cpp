// The purchase of a paid service: its buy buttons, the payday guard, the money checks and the effect of every type.
// A service confirmed after what it served no longer needs it (the machine was repaired meanwhile, nobody is left
// to serve) charges nothing; a spend is committed before it delivers, so a refused commit delivers nothing.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/lang/DurationExtensions.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/settings/RemoteConfigManager.h"
#include "core/sound/SoundManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "core/utils/TextFormat.h"
#include "economy/BuyAll4Order.h"
#include "economy/OrderDescription.h"
#include "economy/OrderManager.h"
#include "economy/PayableServiceItemDescription.h"
#include "engine/view/UIButton.h"
#include "factory/MachineDescription.h"
#include "factory/MachineManager.h"
#include "factory/MachineState.h"
#include "factory/WorkshopState.h"
#include "personnel/HRManager.h"
#include "personnel/HeadEmplState.h"
#include "personnel/ManState.h"
#include "story/NotifCenterDataManager.h"
#include "ui/EntityInfoWindowController.h"
#include "ui/InfoActionDialogController.h"
#include "ui/WindowDefaultController.h"
#include "windows/GoToWorkshopWindowController.h"
#include "windows/UIManager.h"
#include "windows/WindowContentProductStore.h"
#include "windows/hud/BotButtonsController.h"
#include "windows/machine/WindowMachineStateController.h"

namespace {

using Offer = PayableServiceItemDescription;
using Type = PayableServiceItemDescription::ServiceType;

// These are keys, not display text. Translated() resolves most of them here, while the three
// NO_REPAIRER keys are passed on as keys to the machine calls. NOT_ENOUGH_LABEL is shared by the
// RUB overhauls, the order service and the level-up, so pointing it at another text changes the
// message in all of them.
constexpr std::string_view NOT_ENOUGH_GOLD_LABEL = "LBLY0422";
constexpr std::string_view NOT_ENOUGH_RB_LABEL = "LBLW0412";
constexpr std::string_view NOT_ENOUGH_LABEL = "LBLW0154";
constexpr std::string_view SHOP_NOT_ENOUGH_LABEL = "LBLY0407";
constexpr std::string_view REPAIR_ALL_NO_REPAIRER_LABEL = "LBLW0168";
constexpr std::string_view OVERHAUL_ONE_NO_REPAIRER_LABEL = "LBLY0301";
constexpr std::string_view OVERHAUL_ALL_NO_REPAIRER_LABEL = "LBLW0155";
constexpr std::string_view SALARY_OWED_LABEL = "LBLY0437";
constexpr std::string_view SALARY_OWED_GO_LABEL = "LBLY0438";
constexpr std::string_view CANCEL_LABEL = "LBLY0303";
constexpr std::string_view PREMIUM_NOT_ENOUGH_LABEL = "LBLY0440";
constexpr std::string_view PREMIUM_APPROVE_LABEL = "LBLW0119";
constexpr std::string_view WORKSHOP_BUILT_LABEL = "LBLY0423";
constexpr std::string_view WORKSHOP_BUILT_OK_LABEL = "LBLY0424";
constexpr std::string_view WORKSHOP_NOT_ENOUGH_LABEL = "LBLY0425";
constexpr std::string_view NO_SPACE_LABEL = "LBLY0456";
constexpr std::string_view NO_SPACE_GO_LABEL = "LBLY0457";

// Ids handed to CommitBuyTrans together with the amount, and written to the log when a commit is
// refused. OVERHAUL_RUB_TRANS_ID marks a spend by BuyOverhaulMachineRUB in whichever currency it
// was paid. A bulk overhaul therefore records one such transaction per machine, plus its own id
// for the fee.
constexpr std::string_view FAST_REPAIR_TRANS_ID = "TR_ID_34";
constexpr std::string_view OVERHAUL_TRANS_ID = "TR_ID_35";
constexpr std::string_view REPAIR_ALL_GOLD_TRANS_ID = "TR_ID_36";
constexpr std::string_view REPAIR_ALL_RUB_TRANS_ID = "TR_ID_37";
constexpr std::string_view OVERHAUL_ALL_RUB_TRANS_ID = "TR_ID_39";
constexpr std::string_view CLEAR_BOXES_TRANS_ID = "TR_ID_40";
constexpr std::string_view ACCELERATE_WORKSHOP_TRANS_ID = "TR_ID_41";
constexpr std::string_view OVERHAUL_RUB_TRANS_ID = "TR_ID_42";
constexpr std::string_view GET_ALL_PROFIT_TRANS_ID = "TR_ID_43";
constexpr std::string_view LVL_UP_TRANS_ID = "TR_ID_44";
constexpr std::string_view PREMIUM_TRANS_ID = "TR_ID_45";

std::string Translated(std::string_view label) { return LangManager::Translate(label); }

// Leaves the check to GameManager::ValidateBuy and gives it the translated message. Callers just
// stop on false and open no dialog of their own, unlike the callers that compare with Money().
bool Affords(double amount, Currency currency, std::string_view label) {
    return GameManager::ValidateBuy(amount, currency, Translated(label));
}

// Only reads the balance, for callers that choose their own dialog when it falls short. Without a
// player state it returns 0, so a comparison with a positive price fails and nothing is bought.
double Money(Currency currency) {
    const GameDataManager* gameData = GameDataManager::Instance();
    return gameData && gameData->playerState ? gameData->playerState->GetMoneyValue(currency) : 0.0;
}

// A missing window is no error. Purchases also call this when they end without a charge, so that
// an offer whose reason has gone does not stay on screen.
void CloseEntityInfo() {
    if (EntityInfoWindowController* window = SceneService<EntityInfoWindowController>::Find()) window->CloseIfActive();
}

void CloseMachineWindow() {
    if (WindowMachineStateController* window = WindowMachineStateController::Instance()) window->CloseIfActive();
}

// Shared by the three repair purchases; the overhauls do not touch this notice.
void MarkRepairsRead() {
    if (NotifCenterDataManager* centre = NotifCenterDataManager::Instance()) centre->SetIsReadMachineRepairTime();
}

// Cuts toward zero, so 12.9 counts as 12. The guard amounts and the bulk checks add up whole units
// this way instead of carrying fractions into the sum.
double Whole(float value) { return std::trunc(static_cast<double>(value)); }

}  // namespace

// Takes the price as a positive number and negates it, so callers must not pass a negative amount
// for a spend. The experience travels in the same call. False means that no player is loaded or
// that the commit was refused, and only the refusal is logged. A caller that delivers after paying
// has to test the result.
bool PayableServiceItemDescription::Commit(std::string_view transId, Currency currency, double amount,
                                           std::int32_t exp) {
    GameDataManager* gameData = GameDataManager::Instance();
    if (!gameData || !gameData->playerState) return false;
    if (gameData->playerState->CommitBuyTrans(transId, currency, -amount, exp, true, true, true)) return true;
    DebugQuor::LogWarning(fmt::format("PayableServiceItemDescription | the commit of {0} was refused", transId));
    return false;
}

// Common end of the ...MEMessage methods: each builds a new offer and shows it in the payable
// service panel of the info window. Without a window or an offer nothing happens. Standard
// exceptions from the window are logged here and do not reach the caller that only wanted to show
// a message.
void PayableServiceItemDescription::ShowMessage(const std::shared_ptr<PayableServiceItemDescription>& offer,
                                                const std::shared_ptr<SceneObjectState>& sceneObjectState) {
    try {
        EntityInfoWindowController* window = EntityInfoWindowController::Instance();
        if (!window || !offer) return;
        window->ShowMessage(offer, window->payableServiceInfoPanel.Get(), true, sceneObjectState, 0);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("PayableServiceItemDescription.ShowMessage() | {0}", error.what()));
    }
}

void PayableServiceItemDescription::PayAllSalaryMEMessage() { ShowMessage(PayAllSalaryService()); }
void PayableServiceItemDescription::ClearAllBoxesMEMessage() { ShowMessage(ClearAllBoxes()); }
void PayableServiceItemDescription::RepairAllMachinesMEMessage() { ShowMessage(GetActiveRepairAllMachinesService()); }
void PayableServiceItemDescription::OverhaulAllMachinesMEMessage() {
    ShowMessage(GetActiveRestoreAllMachinesService());
}
void PayableServiceItemDescription::GetAllProfitMEMessage() { ShowMessage(GetAllProfit()); }
void PayableServiceItemDescription::GetAllOrdersMEMessage() { ShowMessage(GetAllOrders()); }
void PayableServiceItemDescription::FastRepairMachineMEMessage(const std::shared_ptr<MachineState>& machine) {
    ShowMessage(FastRepairMachine(machine));
}
void PayableServiceItemDescription::OverhaulMachineMEMessage(const std::shared_ptr<MachineState>& machine) {
    ShowMessage(OverhaulMachine(machine));
}
void PayableServiceItemDescription::OverhaulMachineRUBMEMessage(const std::shared_ptr<MachineState>& machine) {
    const auto offer = OverhaulMachineRUB(machine);
    // OverhaulMachineRUB() returns an offer without a price when the machine or its model is
    // missing, and cut-off prices can also come to 0. The window opens only if at least one of the
    // three currencies has something to charge.
    if (offer->priceRUB() > 0.0f || offer->priceGold() > 0.0f || offer->priceRb() > 0.0f) ShowMessage(offer);
}
void PayableServiceItemDescription::EmplLevelUpMEMessage(const std::shared_ptr<ManState>& man) {
    ShowMessage(EmplLevelUp(man));
}
void PayableServiceItemDescription::HeadEmplPremiumMEMessage(HeadEmplDescription::HeadEmplType headType) {
    ShowMessage(HeadEmplPremium(headType));
}

void PayableServiceItemDescription::ShowMessageWorkshopSpaceNotEnough() {
    InfoActionDialogController* dialog = InfoActionDialogController::Instance();
    if (!dialog) return;
    dialog->ShowDialog(Translated(NO_SPACE_LABEL), Translated(NO_SPACE_GO_LABEL), {}, [] {
        // The open windows are closed first; in the reverse order the workshop list opened next
        // could be among the windows being closed.
        UIManager::CloseAllWindows(true, WindowDefaultController::DefaultWindowType::NorifCenter, false);
        if (GoToWorkshopWindowController* list = GoToWorkshopWindowController::Instance()) list->ShowGoToWorkshopWindow();
    });
}

// Adds up what the purchase will take in the two currencies the salary guard looks at. The
// additional amounts always count, the offer's own price only in the currency being paid. With
// additionalPriceAg 500, additionalPriceAuOrig 12, priceRUB() 250.9 and priceGold() 20, paying in
// RUB gives ag 750 and au 120, while paying in gold gives ag 500 and au 140.
PayableServiceItemDescription::GuardAmounts PayableServiceItemDescription::GuardAmountsFor(Currency currency) const {
    GuardAmounts amounts;
    amounts.ag = additionalPriceAg + (currency == Currency::RUB ? Whole(priceRUB()) : 0.0);
    amounts.au = AdditionalPriceAu() + (currency == Currency::Gold ? Whole(priceGold()) : 0.0);
    return amounts;
}

// The button keeps only a weak pointer to the offer, so a listener does not prolong the offer's
// life, and a click after the offer is gone does nothing. The scene object is held by a shared
// pointer and lives as long as the listener. The offer must already be owned by a shared_ptr here,
// otherwise weak_from_this() is empty and the button stays without effect.
void PayableServiceItemDescription::AddListenerBuyButton(engine::UIButton& button,
                                                         const std::shared_ptr<SceneObjectState>& sceneObjectState,
                                                         Currency currency, WindowController* parentWindow) {
    const std::weak_ptr<ItemDescription> self = weak_from_this();
    const engine::Handle<WindowController> parent(parentWindow);
    button.OnClick().AddListener([self, sceneObjectState, currency, parent] {
        try {
            const auto offer = std::static_pointer_cast<PayableServiceItemDescription>(self.lock());
            if (!offer) return;
            // The purchase is wrapped in a callback because the salary guard decides whether it
            // runs. It locks the offer again instead of relying on the outer lock, which lasts
            // only until the click handler returns. DoBuy has its own catch, so its exceptions are
            // logged even if the callback runs outside this try block.
            const auto buy = [self, sceneObjectState, currency, parent] {
                if (const auto again = std::static_pointer_cast<PayableServiceItemDescription>(self.lock()))
                    again->DoBuy(sceneObjectState, currency, parent.Get());
            };
            // Set by the factories of the salary payment and the head employee premium. Those two
            // go straight to the purchase and skip the comparison with the coming salary.
            if (offer->SkipCommitTransValidation()) {
                buy();
                return;
            }
            const GuardAmounts amounts = offer->GuardAmountsFor(currency);
            HRManager::ValidateCommitTransBeforeSalary(buy, amounts.ag, amounts.au);
        } catch (const std::exception& error) {
            DebugQuor::LogError(fmt::format("PayableServiceItemDescription.AddListenerBuyButton() | {0}", error.what()));
        }
    });
}

// Reports success without touching money or game state; the effects of a service are reached
// through DoBuy.
bool PayableServiceItemDescription::BuyMethod(Currency currency) {
    (void)currency;
    return true;
}

void PayableServiceItemDescription::AddShopTileButtonListeners(engine::UIButton& button,
                                                               WindowTileIniter* shopTileIniter, Currency currency) {
    (void)shopTileIniter;
    const std::weak_ptr<ItemDescription> self = weak_from_this();
    button.OnClick().AddListener([self, currency] {
        const auto offer = self.lock();
        // The order of the tests matters: the lock result comes first, so PriceValue() is not
        // called on an offer that is gone, and BuyMethod() runs only after the money check has
        // passed.
        if (offer && Affords(offer->PriceValue(currency), currency, SHOP_NOT_ENOUGH_LABEL)) offer->BuyMethod(currency);
    });
}

// Chooses the effect by type. The scene object and the parent window matter only to the workshop
// accelerator. Branches that do not receive the currency settle it themselves: most charge gold,
// and the overhaul decides from the prices in its offer. An exception is logged and ends the
// purchase, but what was committed or delivered before it stays in place.
void PayableServiceItemDescription::DoBuy(const std::shared_ptr<SceneObjectState>& sceneObjectState,
                                          Currency currency, WindowController* parentWindow) {
    try {
        switch (type) {
            case Type::BuyAll:
                // The dynamic cast gives null when the item behind the offer is not an order, so
                // Run() receives either an order or null, never another kind of item.
                BuyAll4Order::Run(std::dynamic_pointer_cast<OrderDescription>(itemDescription),
                                  std::static_pointer_cast<PayableServiceItemDescription>(shared_from_this()));
                break;
            case Type::AcceleratorWorkshop: BuyAccelerateWorkshop(sceneObjectState, currency, parentWindow); break;
            case Type::PayAllSalary: HRManager::PaySalaryAll(); break;
            case Type::ClearAllBoxes: BuyClearAllBoxes(); break;
            case Type::RepairAllMachinesGold: BuyRepairAllMachinesGold(); break;
            case Type::FastRepairMachine: BuyFastRepairMachine(); break;
            case Type::OverhaulMachine: BuyOverhaulMachine(true); break;
            case Type::OverhaulMachineRUB:
                BuyOverhaulMachineRUB(currency, true, false, OVERHAUL_ONE_NO_REPAIRER_LABEL, false);
                break;
            case Type::GetAllProfit: BuyGetAllProfit(currency); break;
            case Type::GetAllOrders: BuyGetAllOrders(currency); break;
            case Type::HeadEmplPremium: BuyHeadEmplPremium(currency); break;
            case Type::OverhaulAllMachinesRUB: BuyOverhaulAllMachinesRUB(); break;
            case Type::EmplLvlUp: BuyEmplLvlUp(); break;
            case Type::RepairAllMachinesRUB: BuyRepairAllMachinesRUB(); break;
            case Type::OverhaulAllMachinesGold: BuyOverhaulAllMachinesGold(); break;
            case Type::AcceleratorOrder:
            case Type::ProductionSpeedUpFullTime: break;
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("PayableServiceItemDescription.DoBuy() | {0}", error.what()));
    }
}

void PayableServiceItemDescription::BuyFastRepairMachine() {
    const std::shared_ptr<MachineState> machine = machineStateOfService;
    // The machine's state is read again at the moment of purchase, since the offer may have been
    // on screen while a repair finished. The test stands before the money check, so a player is
    // not asked for gold for a machine that runs.
    if (!machine || !machine->IsBroken()) {
        CloseEntityInfo();
        return;
    }
    if (!Affords(priceGold(), Currency::Gold, NOT_ENOUGH_GOLD_LABEL)) return;
    if (!Commit(FAST_REPAIR_TRANS_ID, Currency::Gold, priceGold(), expUp())) return;
    // As a finished repair: a repairer at work on it is released and its order runs again.
    machine->SetBrokeValue(false);
    CloseEntityInfo();
    CloseMachineWindow();
    MarkRepairsRead();
}

// The machines are collected anew when the player confirms, while the price and the experience
// were fixed when the offer was built. The list is a separate copy, so clearing the broken state
// of one machine cannot disturb the walk over the others.
void PayableServiceItemDescription::BuyRepairAllMachinesGold() {
    const auto broken = BrokenMachinesNotRepaired();
    if (broken.empty()) {
        CloseEntityInfo();
        return;
    }
    if (!Affords(priceGold(), Currency::Gold, NOT_ENOUGH_GOLD_LABEL)) return;
    if (!Commit(REPAIR_ALL_GOLD_TRANS_ID, Currency::Gold, priceGold(), expUp())) return;
    for (const auto& machine : broken) machine->SetBrokeValue(false);
    CloseEntityInfo();
    MarkRepairsRead();
}

// Sends repairers to the broken machines and takes a gold fee for arranging it. The fee follows
// the number sent, which is known only after the loop, so the commit stands behind it. The money
// check before the loop uses the full price shown and therefore covers the smaller fee too.
void PayableServiceItemDescription::BuyRepairAllMachinesRUB() {
    if (!Affords(priceGold(), Currency::Gold, NOT_ENOUGH_GOLD_LABEL)) return;
    std::int32_t sent = 0;
    for (const auto& machine : BrokenMachinesNotRepaired()) {
        // The first machine that cannot be given a repairer ends the loop. The ones already sent
        // keep their repair and are counted in the fee.
        if (!machine->RepairMachine(true, REPAIR_ALL_NO_REPAIRER_LABEL, true, false, nullptr)) break;
        ++sent;
    }
    // The fee for the machines actually sent, never more than was shown.
    if (sent > 0) {
        // With a repair factor of 3, four machines sent give ceil(4 / 3) = 2 and a fee of 20. The
        // factor of ten is the same one AdditionalPriceAu() applies to a held gold amount. The
        // minimum caps the fee at the price of the offer if more machines broke down meanwhile.
        const double fee = std::min(10.0 * CalcRepairAllMachinePrice(sent), static_cast<double>(priceGold()));
        Commit(REPAIR_ALL_RUB_TRANS_ID, Currency::Gold, fee, expUp());
    }
    CloseEntityInfo();
    MarkRepairsRead();
}

// Used alone from DoBuy and once per machine by the bulk gold overhaul, which passes false so that
// the windows stay open until its loop is done. True means paid and overhauled; false tells the
// bulk loop to stop.
bool PayableServiceItemDescription::BuyOverhaulMachine(bool closeWindow) {
    const std::shared_ptr<MachineState> machine = machineStateOfService;
    if (!machine || !machine->IsFullDegradation()) {
        if (closeWindow) CloseEntityInfo();
        return false;
    }
    if (!Affords(priceGold(), Currency::Gold, NOT_ENOUGH_GOLD_LABEL)) return false;
    if (!Affords(priceRb(), Currency::Rb, NOT_ENOUGH_RB_LABEL)) return false;
    // One currency is charged, never both. OverhaulMachine() sets the Rb price for special-offer
    // models and the gold price for the others, so a positive Rb price decides the currency.
    const bool inRb = priceRb() > 0.0f;
    if (!Commit(OVERHAUL_TRANS_ID, inRb ? Currency::Rb : Currency::Gold, inRb ? priceRb() : priceGold(), expUp()))
        return false;
    machine->Overhaul();
    if (closeWindow) {
        CloseEntityInfo();
        CloseMachineWindow();
    }
    return true;
}

// Overhauls one machine in the given currency. Paying in RUB hands the machine to a repairer
// through RestoreMachine(), while another currency completes the overhaul at once. The bulk form
// passes its own no-repairer message and keeps the windows open. False means that this machine was
// not served, which ends the bulk loop.
bool PayableServiceItemDescription::BuyOverhaulMachineRUB(Currency currency, bool closeWindows, bool setWorkshop,
                                                          std::string_view notEnoughRepairerMessage,
                                                          bool countNotEnough) {
    const std::shared_ptr<MachineState> machine = machineStateOfService;
    const auto close = [closeWindows] {
        if (!closeWindows) return;
        CloseEntityInfo();
        CloseMachineWindow();
    };
    // A machine for which IsRepaired() holds is left alone as well, so a second click while a
    // repairer is assigned neither charges nor assigns again.
    if (!machine || !machine->IsFullDegradation() || machine->IsRepaired()) {
        close();
        return false;
    }
    const double price = PriceValue(currency);
    if (!Affords(price, currency, NOT_ENOUGH_LABEL)) return false;
    if (currency == Currency::RUB) {
        // Sending a repairer can fail when none is free, so the RUB price is charged only after
        // that has worked. The other branch depends on nobody and pays first.
        if (!machine->RestoreMachine(setWorkshop, notEnoughRepairerMessage, countNotEnough, nullptr)) return false;
        Commit(OVERHAUL_RUB_TRANS_ID, currency, price, expUp());
    } else {
        if (!Commit(OVERHAUL_RUB_TRANS_ID, currency, price, expUp())) return false;
        machine->Overhaul();
    }
    close();
    return true;
}

void PayableServiceItemDescription::BuyOverhaulAllMachinesRUB() {
    // The gold check covers the fee together with the machines that are paid in gold. With
    // additionalPriceAuOrig 3 and a priceGold() of 20 it asks for 30 + 20 = 50. The RUB part is
    // checked separately below. Both checks run before the first machine, so a plain shortage is
    // reported before anything is changed.
    if (!Affords(AdditionalPriceAu() + Whole(priceGold()), Currency::Gold, NOT_ENOUGH_GOLD_LABEL)) return;
    if (Money(Currency::RUB) < additionalPriceAg) {
        if (InfoActionDialogController* dialog = InfoActionDialogController::Instance())
            dialog->ShowDialogAddMoney(Translated(NOT_ENOUGH_LABEL));
        return;
    }
    std::int32_t served = 0;
    for (const auto& machine : WornMachinesNotRepaired(true)) {
        const auto model = machine->MachineDescription();
        if (!model) continue;
        // Each machine gets its own single offer and pays its own price in the currency its model
        // names. This purchase adds only the fee on top.
        const auto one = OverhaulMachineRUB(machine);
        if (!one->BuyOverhaulMachineRUB(model->GetOverhaulCurrency(), false, true, OVERHAUL_ALL_NO_REPAIRER_LABEL, true))
            break;
        ++served;
    }
    if (served > 0) {
        const double fee = std::min(10.0 * CalcOverhaulAllMachinesRUBPrice(served), static_cast<double>(priceGold()));
        // The experience is just 1 here, because every machine served has already brought its own
        // through its single offer.
        Commit(OVERHAUL_ALL_RUB_TRANS_ID, Currency::Gold, fee, 1);
    }
    CloseEntityInfo();
}

// Checks the whole sum first and then lets each machine pay through its own single offer; there is
// no commit for the bulk offer itself. Gold is the sum of the additional part and the offer's
// price because OverhaulAllMachinesGold() puts the gold total in one or the other, depending on
// whether an Rb price exists.
void PayableServiceItemDescription::BuyOverhaulAllMachinesGold() {
    if (!Affords(AdditionalPriceAu() + Whole(priceGold()), Currency::Gold, NOT_ENOUGH_GOLD_LABEL)) return;
    if (!Affords(Whole(priceRb()), Currency::Rb, NOT_ENOUGH_RB_LABEL)) return;
    for (const auto& machine : WornMachinesNotRepaired(false))
        // One add-money dialog at the first machine the money no longer covers, not one per machine.
        if (!OverhaulMachine(machine)->BuyOverhaulMachine(false)) break;
    CloseEntityInfo();
}

void PayableServiceItemDescription::BuyGetAllProfit(Currency currency) {
    const double price = PriceValue(currency);
    if (!Affords(price, currency, NOT_ENOUGH_GOLD_LABEL)) return;
    CloseEntityInfo();
    // The machines with profit are collected before the commit, so an empty list ends the purchase
    // without a charge, and exactly the machines found here are emptied after it.
    std::vector<std::shared_ptr<MachineState>> holding;
    for (const auto& machine : MachineManager::GetMachineList())
        if (machine && machine->HasProfit()) holding.push_back(machine);
    if (holding.empty()) return;
    if (!Commit(GET_ALL_PROFIT_TRANS_ID, currency, price, expUp())) return;
    // The machines' reward marks follow their states.
    for (const auto& machine : holding) machine->CommitProfit(false);
    // The order statuses are computed after all profits are in, because what the machines
    // delivered can change which orders can be fulfilled. The store view is refreshed after that.
    OrderManager::Instance().CalcNewStatusAllOrders();
    if (SoundManager* sound = SoundManager::Instance(false)) sound->PlayOrderReward();
    WindowContentProductStore::UpdateViewIfActive(true, false, false);
    if (NotifCenterDataManager* centre = NotifCenterDataManager::Instance())
        centre->SetIsReadByType(NotifCenterMessageType::ProductStoreFull, "");
}

void PayableServiceItemDescription::BuyGetAllOrders(Currency currency) {
    if (!Affords(PriceValue(currency), currency, NOT_ENOUGH_LABEL)) return;
    // Repairers are left out: a debt to one of them alone does not bring up the salary dialog.
    // Null entries in the list are passed over.
    const bool owed = std::ranges::any_of(HRManager::GetEmpsList(), [](const std::shared_ptr<ManState>& man) {
        return man && man->manType != ManType::Repairer && man->HasSalaryDebt();
    });
    if (!owed) {
        CloseEntityInfo();
        return;
    }
    if (InfoActionDialogController* dialog = InfoActionDialogController::Instance())
        dialog->ShowDialog(Translated(SALARY_OWED_LABEL), Translated(SALARY_OWED_GO_LABEL), Translated(CANCEL_LABEL), [] {
            // Everything is closed before the employee list opens, so that the new window is not
            // caught by the closing.
            UIManager::CloseAllWindows(true, WindowDefaultController::DefaultWindowType::NorifCenter, false);
            if (UIManager* ui = UIManager::Instance())
                ui->ShowDefaultWindow(static_cast<int>(WindowDefaultController::DefaultWindowType::EmplList));
        });
}

// Works in two steps: a first money check, then a confirmation dialog whose button does the
// purchase. The price is read once and captured, so the player pays the amount the dialog named
// even if the offer changes while it is open.
void PayableServiceItemDescription::BuyHeadEmplPremium(Currency currency) {
    const double price = priceGold();
    if (Money(Currency::Gold) < price) {
        if (InfoActionDialogController* dialog = InfoActionDialogController::Instance())
            dialog->ShowDialogAddMoney(Translated(PREMIUM_NOT_ENOUGH_LABEL));
        return;
    }
    InfoActionDialogController* dialog = InfoActionDialogController::Instance();
    if (!dialog) return;
    InfoActionDialogController::Request request;
    request.title = Translated(ItemDescription::APPROVE_TITLE_LABEL);
    request.message = TextFormat::Format(Translated(PREMIUM_APPROVE_LABEL),
                                         Singleton::Float2StrInt(static_cast<float>(price), true),
                                         DurationExtensions::ToDescription(currency));
    request.leftButtonTxt = Translated(ItemDescription::APPROVE_YES_LABEL);
    request.rightButtonTxt = Translated(ItemDescription::APPROVE_NO_LABEL);
    request.leftButtonColor = std::string(InfoActionDialogController::COLOR_BLUE_STRING);
    request.rightButtonColor = std::string(InfoActionDialogController::COLOR_RED_BUTTON_STRING);
    const std::weak_ptr<ItemDescription> self = weak_from_this();
    request.leftButtonAction = [self, price] {
        const auto offer = std::static_pointer_cast<PayableServiceItemDescription>(self.lock());
        if (!offer) return;
        HeadEmplDescription* head = HeadEmplDescription::GetInstance(offer->GetHeadEmplType());
        HeadEmplState* state = head ? head->State() : nullptr;
        // Everything is tested again on confirmation, because the game went on while the dialog
        // was open. If the premium has become active meanwhile, the confirmation ends without a
        // charge; the balance is compared once more for the same reason.
        if (!state || state->IsPremiumActive()) return;
        if (Money(Currency::Gold) < price) {
            if (InfoActionDialogController* again = InfoActionDialogController::Instance())
                again->ShowDialogAddMoney(Translated(PREMIUM_NOT_ENOUGH_LABEL));
            return;
        }
        if (!Commit(PREMIUM_TRANS_ID, Currency::Gold, price, offer->expUp())) return;
        // The premium is switched on only after the commit succeeded, and the card is refreshed
        // after the state changed so that it draws the new state.
        state->SetActivePremium(true);
        head->UpdateUI();
        CloseEntityInfo();
    };
    dialog->ShowDialog(std::move(request));
}

void PayableServiceItemDescription::BuyEmplLvlUp() {
    if (!manState) return;
    if (!Affords(priceGold(), Currency::Gold, NOT_ENOUGH_LABEL)) return;
    // LvlUp() reports no result here, so the level before the call is the only way to tell whether
    // it had an effect. With level 3 before and 3 after, nothing is charged; with 4 after, the
    // price is committed.
    const std::int32_t before = manState->lvl;
    manState->LvlUp();
    // Charged only when the level rose.
    if (manState->lvl > before) Commit(LVL_UP_TRANS_ID, Currency::Gold, priceGold(), expUp());
    CloseEntityInfo();
}

void PayableServiceItemDescription::BuyClearAllBoxes() {
    // Boxes never fill, so there is nothing to clear and nothing is charged.
    DebugQuor::Log(fmt::format("PayableServiceItemDescription | {0}: no box is full", CLEAR_BOXES_TRANS_ID));
    CloseEntityInfo();
}

// Finishes a workshop under construction. A scene object of another kind, or none, makes the cast
// null and ends the call. The test for a finished workshop comes before the money check, so the
// player gets the message that it is built and not a request for more money.
void PayableServiceItemDescription::BuyAccelerateWorkshop(const std::shared_ptr<SceneObjectState>& sceneObjectState,
                                                          Currency currency, WindowController* parentWindow) {
    const auto workshop = std::dynamic_pointer_cast<WorkshopState>(sceneObjectState);
    if (!workshop) return;
    if (workshop->IsConstructed()) {
        if (InfoActionDialogController* dialog = InfoActionDialogController::Instance())
            dialog->ShowDialog(Translated(WORKSHOP_BUILT_LABEL), Translated(WORKSHOP_BUILT_OK_LABEL));
        return;
    }
    const double price = PriceValue(currency);
    if (!Affords(price, currency, WORKSHOP_NOT_ENOUGH_LABEL)) return;
    if (!Commit(ACCELERATE_WORKSHOP_TRANS_ID, currency, price, expUp())) return;
    // Set only after the commit, so a refused spend leaves the workshop under construction.
    workshop->isConstructed = true;
    if (parentWindow) parentWindow->CloseIfActive();
    // The price is also added to the player's efficiency in the currency paid. It comes last and
    // is skipped without a player state, with the workshop already finished.
    if (GameDataManager* gameData = GameDataManager::Instance(); gameData && gameData->playerState)
        gameData->playerState->AddEfficiency(currency, price);
}
