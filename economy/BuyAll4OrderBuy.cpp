// The buy-all purchase: the checks and their dialogs, then the hires, the machines on their planned places, the fee
// and the order started by the automatic selection.
#include <fmt/format.h>

#include <exception>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/utils/DebugQuor.h"
#include "economy/BuyAll4Order.h"
#include "economy/OrderDescription.h"
#include "economy/OrderSelectMode.h"
#include "economy/PayableServiceItemDescription.h"
#include "factory/MachineController.h"
#include "factory/MachineDescription.h"
#include "factory/MachineManager.h"
#include "factory/MachineState.h"
#include "factory/ResearchDataManager.h"
#include "factory/Workshop.h"
#include "factory/WorkshopState.h"
#include "personnel/HRDataManager.h"
#include "personnel/HRManager.h"
#include "personnel/HeadEmplDescription.h"
#include "personnel/HeadEmplDescriptionRoles.h"
#include "personnel/ManDescription.h"
#include "story/StoryStateEdu.h"
#include "story/StoryStateHintManager.h"
#include "ui/EntityInfoWindowController.h"
#include "ui/InfoActionDialogController.h"
#include "windows/NewLevelInfoController.h"
#include "windows/WindowOrdersInfoController.h"

namespace {

constexpr std::string_view FEE_TRANS_ID = "TR_ID_25";
constexpr std::string_view NOT_RESEARCHED_LABEL = "LBLW0145";
constexpr std::string_view CANCEL_LABEL = "LBLX0062";
constexpr std::string_view OK_LABEL = "LBLX0061";
constexpr std::string_view SEARCH_LABEL = "LBLW0037";
constexpr std::string_view STAFF_NOT_AVAILABLE_LABEL = "LBLY0453";
constexpr std::string_view MACHINE_NOT_AVAILABLE_LABEL = "LBLY0454";
constexpr std::string_view DONE_LABEL = "LBLW0146";
constexpr std::string_view ADD_MONEY_LABEL = "LBLY0407";
constexpr std::string_view STEP_RUN = "NLvlStep1_BuyAllRunAMR";
constexpr std::string_view STEP_RESEARCH = "NLvlStep1_BuyAllRunRes";

void ShowMessage(std::string_view label) {
    if (InfoActionDialogController* dialog = InfoActionDialogController::Instance())
        dialog->ShowMessage(LangManager::Translate(label));
}

}  // namespace

void BuyAll4Order::Run(const std::shared_ptr<OrderDescription>& product,
                       const std::shared_ptr<PayableServiceItemDescription>& offer) {
    // Declared outside the try so that it covers every way out, the early return and the logged
    // exception included; hires, machines and fee then reach a save together.
    const GameManager::SaveHold hold;
    try {
        if (!product || !offer) return;
        // A plan that came with the offer keeps its totals and hire list from pricing, which is
        // why DoBuy clears both before it counts again.
        std::shared_ptr<BuyAll4Order> plan = offer->buyAll4Order;
        if (!plan) plan = std::make_shared<BuyAll4Order>(product);
        if (plan->ValidateResearch()) {
            StoryStateEdu::SendAnalyticsTakeFirstOrderOnLvl2(STEP_RUN, "");
            plan->DoBuy(*offer);
        } else {
            StoryStateEdu::SendAnalyticsTakeFirstOrderOnLvl2(STEP_RESEARCH, "");
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("BuyAll4Order.Run() | {0}", error.what()));
    }
}

// Stops at the first closed model, so one dialog shows however many are left to research. Empty
// entries and special-offer machines are passed over, and without a research manager no model
// counts as closed.
bool BuyAll4Order::ValidateResearch() const {
    const ResearchDataManager* research = ResearchDataManager::Instance();
    for (const auto& [model, qty] : orderDescription->machineList) {
        if (!model || model->isSpecOffer || !research || research->IsMachineOpen(model->typeOfMachine)) continue;
        // UNWIRED: MachineResearchWindowController.Show (the dialog's button to the model's research; until the
        // research window opens, the dialog only tells)
        ShowMessage(NOT_RESEARCHED_LABEL);
        return false;
    }
    return true;
}

// DoBuy uses both layouts. A pool smaller than the shortfall puts the search on the left, and that
// button also hires whoever the pool holds now; a hire list that overdraws one model puts it on
// the right, where it only searches.
void BuyAll4Order::ShowNotEnoughCandidates(const std::shared_ptr<ManDescription>& model, bool searchOnLeft) const {
    InfoActionDialogController* dialog = InfoActionDialogController::Instance();
    if (dialog) {
        InfoActionDialogController::Request request;
        request.message = LangManager::Translate(ManDescription::NOT_ENOUGH_CANDIDATES_LABEL);
        // The buttons capture the product and not this plan: Run may have made the plan only for
        // its own call, and it would be gone by the time a button is pressed.
        const auto product = orderDescription;
        const auto search = [product, model] { ShowEmplEntityWindowToSearch(product, model); };
        if (searchOnLeft) {
            request.leftButtonTxt = LangManager::Translate(SEARCH_LABEL);
            request.leftButtonAction = [product, model, search] {
                search();
                // A separate plan does these hires, so the totals of the one that raised the
                // dialog stay out of it. With 5 needed and 3 in the pool, the 3 are hired if all
                // can be paid, and the search is for the other 2.
                BuyAll4Order(product).BuyAvailableEmpls(model);
            };
            request.rightButtonTxt = LangManager::Translate(CANCEL_LABEL);
        } else {
            request.leftButtonTxt = LangManager::Translate(OK_LABEL);
            request.rightButtonTxt = LangManager::Translate(SEARCH_LABEL);
            request.rightButtonAction = search;
        }
        dialog->ShowDialog(std::move(request));
    }
    StoryStateHintManager::ShowHint(StoryStateHintManager::HintType::EmplLimit, false, false);
}

void BuyAll4Order::ShowEmplEntityWindowToSearch(const std::shared_ptr<OrderDescription>& product,
                                                const std::shared_ptr<ManDescription>& model) {
    try {
        EntityInfoWindowController* window = EntityInfoWindowController::Instance();
        if (!window || !model) return;
        // Closed before the handler below is attached; otherwise this very close would count as
        // the end of the search and bring the offer up at once.
        if (window->IsActive()) window->CloseWindow();
        window->ShowMessage(model, true);
        // The offer comes back, priced anew, once the search window is closed.
        auto token = std::make_shared<engine::EventToken>();
        *token = window->OnClose().Subscribe([product, token](EntityInfoWindowController* closed) {
            // The handler serves one close only. It reaches its own token through the shared cell
            // because Subscribe returns the token after the lambda has been built; left attached,
            // it would reopen this offer whenever the window closed for something else.
            if (closed) closed->OnClose().Unsubscribe(*token);
            ShowServiceWindow(product);
        });
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("BuyAll4Order.ShowEmplEntityWindowToSearch() | {0}", error.what()));
    }
}

void BuyAll4Order::ShowServiceWindow(const std::shared_ptr<OrderDescription>& product) {
    const auto offer = PayableServiceItemDescription::BuyAll4OrderService(product, true);
    if (offer && offer->IsServiceAvailable())
        PayableServiceItemDescription::ShowMessage(offer);
    else
        PayableServiceItemDescription::ShowMessageWorkshopSpaceNotEnough();
}

// Asks for the whole pool of the model, not for the product's shortfall. ValidateRecruitEmpl fills
// recruitManList and the hires are taken from there; one refusal ends the loop but keeps the
// people hired before it.
void BuyAll4Order::BuyAvailableEmpls(const std::shared_ptr<ManDescription>& model) {
    try {
        ResetTotals();
        recruitManList.clear();
        HRDataManager* pool = HRDataManager::Instance();
        // A null model or an absent pool counts as no candidates, which skips the hiring but still
        // refreshes the orders window.
        const std::int32_t candidates = pool && model ? pool->GetAvailableQty(*model) : 0;
        if (candidates > 0 && ValidateRecruitEmpl(model, candidates)) {
            for (const auto& hire : recruitManList)
                if (hire && !HRManager::RecruitMan(*hire, false, false)) break;
        }
        recruitManList.clear();
        if (WindowOrdersInfoController* orders = WindowOrdersInfoController::Instance())
            orders->InitWindowControlsIfActive();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("BuyAll4Order.BuyAvailableEmpls() | {0}", error.what()));
    }
}

// Run by ValidateBuyItem for each unit paid. It depends on posMachines holding the plan, so DoBuy
// has to put the places back before the machines are bought.
bool BuyAll4Order::BuyMachine(Currency currency, const std::shared_ptr<MachineDescription>& model) {
    const auto pos = FindPos4MachineInList(*model);
    if (!pos) {
        DebugQuor::LogError(fmt::format("BuyAll4Order.BuyMachine() | no place planned for {0}", model->ItemId()));
        return false;
    }
    const auto& workshop = Singleton::Instance().workshop;
    const auto& shown = Singleton::Instance().workshopState;
    if (!workshop || !shown) return false;
    const auto record = MachineState::ConstructFromMachineDescription(*model, true);
    MachineController* view = workshop->SpawnMachine(model, record);
    if (!view) return false;
    // The view must stand on its planned tile before the next call, which saves that position
    // along with the purchase.
    view->SetPositionIso(*pos);
    MachineManager::SaveBoughtMachinePos(*view, currency);
    // Success is read from the workshop's list: the purchase went through if the very record made
    // above, compared by pointer, is now in it.
    if (std::ranges::find(shown->machinesInsideList, record) != shown->machinesInsideList.end()) return true;
    // The purchase was refused: the machine leaves the floor and nothing more is bought.
    MachineManager::DestroyBoughtMachine(*view);
    return false;
}

// Works in two passes. The first only adds up prices and runs the checks, each with its own
// dialog; once the last has passed, the second goes over the same hires and machines and pays for
// them. A new check belongs before the copies of the hire list and places are taken.
void BuyAll4Order::DoBuy(const PayableServiceItemDescription& offer) {
    if (!orderDescription) return;
    ResetTotals();
    // A second tap on the same offer plans its hires anew rather than twice.
    recruitManList.clear();
    // Tested before any price is added, because a product short of candidates cannot be completed
    // whatever the wallet holds.
    if (const auto shortPool = FirstShortPool()) {
        ShowNotEnoughCandidates(shortPool, true);
        return;
    }
    // Fills recruitManList as well as the totals. A break shows nothing by itself; the gold test
    // further down reads goldAmountIsValid and opens the money dialog.
    for (const auto& [model, qty] : orderDescription->manList)
        if (model && !ValidateRecruitEmpl(model, 0)) break;
    // Needs that pass one at a time can still meet on one model: two entries that each put 2 of it
    // on the list ask for 4, and a pool of 3 is too small.
    if (const auto overListed = ValidateRecruitEmplAvailableByList()) {
        ShowNotEnoughCandidates(overListed, false);
        return;
    }
    // With an empty action ValidateBuyItem only adds prices, on top of the gold already counted
    // for staff.
    for (const auto& [model, qty] : orderDescription->machineList)
        if (!ValidateBuyItem(model, {})) break;
    // The fee joins the same gold total, so the wallet has to cover it together with staff and
    // machines: 40 gold of purchases and a fee of 10 need 50.
    const auto fee = static_cast<float>(offer.PriceValue(Currency::Gold));
    goldCost += fee;
    // The flag is needed besides the total, since a price that fails is taken off again. With 50
    // gold and 30 counted, a machine at 25 fails and leaves 30; a fee of 5 makes 35, which alone
    // would look affordable.
    if (!goldAmountIsValid || !ValidateMoney(goldCost, Currency::Gold)) {
        goldAmountIsValid = false;
        if (InfoActionDialogController* dialog = InfoActionDialogController::Instance())
            dialog->ShowDialogAddMoney(LangManager::Translate(ADD_MONEY_LABEL));
        return;
    }
    if (!ValidateAvailableEmpls()) {
        ShowMessage(STAFF_NOT_AVAILABLE_LABEL);
        return;
    }
    if (!ValidateAvailableMachines()) {
        // UNWIRED: UIManager.ShowDefaultWindow (the dialog's button to the research window; until it opens, the
        // dialog only tells)
        ShowMessage(MACHINE_NOT_AVAILABLE_LABEL);
        return;
    }
    // The floor is planned anew: it may have changed since the offer was priced.
    if (!ValidatePlace4MachinesV2()) {
        PayableServiceItemDescription::ShowMessageWorkshopSpaceNotEnough();
        return;
    }
    // Both are copied before the totals are reset for the paying pass, so it works from exactly
    // what the checks approved.
    const std::vector<std::shared_ptr<ManDescription>> hires = recruitManList;
    const PosMachines plan = posMachines;
    ResetTotals();
    for (const auto& hire : hires)
        if (hire && !HRManager::RecruitMan(*hire, false, false)) return;
    // Put back after the hires because BuyMachine looks up its tile in this member, not in the
    // local copy.
    posMachines = plan;
    for (const auto& [model, qty] : orderDescription->machineList) {
        if (!model) continue;
        // Carries a refusal out of the callback. It starts true so that a model with nothing
        // missing, for which the action does not run, lets the loop go on.
        bool bought = true;
        ValidateBuyItem(model, [this, &model, &bought](Currency currency) {
            bought = BuyMachine(currency, model);
            return bought;
        });
        if (!bought) return;
    }
    // The fee is charged last, as a negative amount of gold together with the offer's experience;
    // unless it is committed, the order is not started.
    GameDataManager* gameData = GameDataManager::Instance();
    if (!gameData || !gameData->playerState ||
        !gameData->playerState->CommitBuyTrans(FEE_TRANS_ID, Currency::Gold, -fee, offer.expUp(), true, true, true)) {
        DebugQuor::LogError("BuyAll4Order.DoBuy() | the fee was refused");
        return;
    }
    if (EntityInfoWindowController* window = EntityInfoWindowController::Instance(); window && window->IsActive())
        window->CloseWindow();
    FinishOrder();
}

// The orders window stays open, refreshed, while the product may take another run, and closes
// otherwise. Without a CFO the limit is 1, so one active order already closes it; with a factor of
// 2, one active order keeps it open.
void BuyAll4Order::FinishOrder() {
    if (OrderSelectMode::Instance().RunAutoMode(orderDescription, nullptr, {}, true, false)) {
        if (WindowOrdersInfoController* orders = WindowOrdersInfoController::Instance(); orders && orders->IsActive()) {
            const HeadEmplDescriptionCFO* cfo = HeadEmplDescription::CFO();
            if (orderDescription->GetQtyActiveOrders() < (cfo ? cfo->OrderQtyFactor(true) : 1))
                orders->InitWindowControlsIfActive();
            else
                orders->CloseWindow();
        }
    }
    // An open level-up window takes the message along and shows it after closing, so the two do
    // not compete for the screen.
    if (NewLevelInfoController* levelUp = NewLevelInfoController::Instance(); levelUp && levelUp->IsActive()) {
        levelUp->MessageAfterClosing = LangManager::Translate(DONE_LABEL);
        return;
    }
    ShowMessage(DONE_LABEL);
}
