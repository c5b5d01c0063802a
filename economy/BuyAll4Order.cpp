// The buy-all plan: shortfalls, the currency of each person and unit, the places of the missing machines and the
// price of it all.
#include "economy/BuyAll4Order.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/utils/DebugQuor.h"
#include "economy/OrderDescription.h"
#include "factory/MachineDescription.h"
#include "factory/MachineState.h"
#include "factory/Workshop.h"
#include "factory/WorkshopTileState.h"
#include "personnel/HRDataManager.h"
#include "personnel/ManDescription.h"

namespace {

// The machine id of the tiles the plan reserves.
constexpr std::string_view PLANNED_TILE_OWNER = "BuyAll4OrderPlan";

// Without an HRDataManager the pool counts as empty, so any shortfall of people makes the plan
// fail.
std::int32_t PoolQty(const ManDescription& model) {
    HRDataManager* pool = HRDataManager::Instance();
    return pool ? pool->GetAvailableQty(model) : 0;
}

}  // namespace

BuyAll4Order::BuyAll4Order(std::shared_ptr<OrderDescription> product) : orderDescription(std::move(product)) {}

// An item that is neither a person nor a machine counts as 0 available, so its whole need is
// treated as missing.
std::int32_t BuyAll4Order::CountItemAvailable(const ItemDescription& item) const {
    if (const auto* man = dynamic_cast<const ManDescription*>(&item)) return OrderDescription::CountManAvailable(*man, true);
    if (const auto* machine = dynamic_cast<const MachineDescription*>(&item))
        return orderDescription->CountMachinesAvailable(*machine);
    return 0;
}

bool BuyAll4Order::ItemDescriptionIsEngineer(const ItemDescription& item) {
    const auto* man = dynamic_cast<const ManDescription*>(&item);
    return man && man->manType == ManType::Engineer;
}

// The shortfall, never below 0. For engineers it is divided by the machines one engineer serves
// and rounded up, so any remainder takes one more engineer.
float BuyAll4Order::GetNeededQtyItem(const ItemDescription& item) const {
    if (!orderDescription) return 0.0f;
    const auto need = static_cast<float>(
        std::max(0, orderDescription->GetNeededQtyItem(item, false) - CountItemAvailable(item)));
    return ItemDescriptionIsEngineer(item) ? std::ceil(need / static_cast<float>(MACHINES_PER_ENGINEER)) : need;
}

// Without game data or a player state nothing can be afforded.
bool BuyAll4Order::ValidateMoney(double amount, Currency currency) {
    const GameDataManager* gameData = GameDataManager::Instance();
    return gameData && gameData->playerState && gameData->playerState->GetMoneyValue(currency) >= amount;
}

void BuyAll4Order::ResetTotals() {
    rubCost = goldCost = rbCost = 0.0f;
    rubAmountIsValid = goldAmountIsValid = true;
}

// Planning checks the running total, while buying checks each price alone. With 100 rubles and two
// prices of 60, the plan accepts the first, sees 120 at the second and goes back to 60. A price
// that fails also closes its currency, which steers the callers to another one for this unit and
// those after it.
bool BuyAll4Order::TryAdd(float price, Currency currency, bool buying) {
    float& total = currency == Currency::RUB ? rubCost : currency == Currency::Gold ? goldCost : rbCost;
    bool& valid = currency == Currency::RUB    ? rubAmountIsValid
                  : currency == Currency::Gold ? goldAmountIsValid
                                               : rbAmountIsValid;
    total += price;
    if (ValidateMoney(buying ? price : total, currency)) return true;
    valid = false;
    total -= price;
    return false;
}

// The first match in the list wins, and null means that nobody of this kind has a gold price.
std::shared_ptr<ManDescription> BuyAll4Order::GoldManDescription(ManType kind) {
    for (const auto& entry : Singleton::Instance().emplAllList)
        if (entry && entry->manType == kind && entry->PriceValue(Currency::Gold) > 0.0) return entry;
    return nullptr;
}

// A positive qty sets the number of people; otherwise it is the order's shortfall. Each person
// paid for adds one entry to recruitManList, so a model may be listed several times.
bool BuyAll4Order::ValidateRecruitEmpl(const std::shared_ptr<ManDescription>& model, std::int32_t qty) {
    if (!model) return false;
    const auto people = qty > 0 ? qty : static_cast<std::int32_t>(GetNeededQtyItem(*model));
    for (std::int32_t n = 0; n < people; ++n) {
        bool placed = false;
        const bool rubHire = model->PriceValue(Currency::RUB) > 0.0 && model->IsAvailable();
        if (rubAmountIsValid && rubHire) {
            // The price decides which currency is open to this model, but the cost is the advance
            // salary.
            placed = TryAdd(static_cast<float>(model->AdvanceSalary()), Currency::RUB, false);
            if (placed) recruitManList.push_back(model);
        }
        // A ruble attempt that has just failed closed rubles, so the same person goes on to gold
        // in this pass.
        if (!placed && goldAmountIsValid && (!rubAmountIsValid || !rubHire)) {
            // The gold hire may be another description of the same kind, so recruitManList can
            // hold people the order does not name.
            const auto goldModel = model->PriceValue(Currency::Gold) > 0.0 && model->IsAvailable()
                                       ? model
                                       : GoldManDescription(model->manType);
            if (!goldModel) {
                goldAmountIsValid = false;
            } else if (TryAdd(static_cast<float>(goldModel->AdvanceSalary()), Currency::Gold, false)) {
                recruitManList.push_back(goldModel);
                placed = true;
            }
        }
        // Closing both currencies makes every later person fail too, and the result false.
        if (!placed) rubAmountIsValid = goldAmountIsValid = false;
    }
    return rubAmountIsValid || goldAmountIsValid;
}

// An empty buyAction only prices the missing units; otherwise it runs once for each unit, with the
// currency that unit was paid in.
bool BuyAll4Order::ValidateBuyItem(const std::shared_ptr<MachineDescription>& item, const BuyAction& buyAction) {
    if (!item) return false;
    const bool buying = static_cast<bool>(buyAction);
    const auto priceRub = static_cast<float>(item->PriceValue(Currency::RUB));
    const auto priceGold = static_cast<float>(item->PriceValue(Currency::Gold));
    const auto priceRb = static_cast<float>(item->PriceValue(Currency::Rb));
    const auto units = static_cast<std::int32_t>(GetNeededQtyItem(*item));
    for (std::int32_t n = 0; n < units; ++n) {
        std::optional<Currency> paid;
        if (rubAmountIsValid && priceRub > 0.0f && TryAdd(priceRub, Currency::RUB, buying)) paid = Currency::RUB;
        // Gold waits until rubles are closed or the item has no ruble price, and is passed over
        // for an item with an Rb price, which goes to Rb below.
        if (!paid && goldAmountIsValid && (!rubAmountIsValid || priceRub <= 0.0f) && priceRb <= 0.0f) {
            if (priceGold <= 0.0f)
                goldAmountIsValid = false;
            else if (TryAdd(priceGold, Currency::Gold, buying))
                paid = Currency::Gold;
        }
        if (!paid && rbAmountIsValid && priceRb > 0.0f && TryAdd(priceRb, Currency::Rb, buying)) paid = Currency::Rb;
        if (!paid) {
            rubAmountIsValid = goldAmountIsValid = rbAmountIsValid = false;
            break;
        }
        // A refused purchase ends the loop at once; units bought before it are not undone here.
        if (buying && !buyAction(*paid)) return false;
    }
    return rubAmountIsValid || goldAmountIsValid || rbAmountIsValid;
}

// Returns the first model listed more often than the pool can supply, or null when there are
// enough. This catches gold replacements: if two order entries both fall back to one model and
// list it 3 times, a pool of 2 is too small, though each entry alone might pass.
std::shared_ptr<ManDescription> BuyAll4Order::ValidateRecruitEmplAvailableByList() const {
    for (const auto& model : recruitManList) {
        if (!model) continue;
        const auto listed = std::ranges::count(recruitManList, model);
        if (listed > PoolQty(*model)) return model;
    }
    return nullptr;
}

// Compares the pool with the models the order itself names, not with the gold hires that may
// replace them.
std::shared_ptr<ManDescription> BuyAll4Order::FirstShortPool() const {
    for (const auto& [model, qty] : orderDescription->manList)
        if (model && PoolQty(*model) < static_cast<std::int32_t>(GetNeededQtyItem(*model))) return model;
    return nullptr;
}

// A null description fails the check, while an empty list passes it.
bool BuyAll4Order::ValidateAvailableEmpls() const {
    return std::ranges::all_of(orderDescription->manList,
                               [](const auto& entry) { return entry.first && entry.first->IsAvailable(); });
}

bool BuyAll4Order::ValidateAvailableMachines() const {
    return std::ranges::all_of(orderDescription->machineList,
                               [](const auto& entry) { return entry.first && entry.first->IsAvailable(); });
}

bool BuyAll4Order::CheckFreePlace4MachineDescription(const MachineDescription& model, PosMachines* posMachines,
                                                     MachinePlacement::TileList* busyTilesTmp) {
    const auto& workshop = Singleton::Instance().workshop;
    if (!workshop) return false;
    // A copy, so trying places leaves the workshop's own list as it was.
    MachinePlacement::TileList busy = workshop->busyTilesList;
    if (busyTilesTmp) busy.insert(busy.end(), busyTilesTmp->begin(), busyTilesTmp->end());
    const auto anchor = MachinePlacement::FirstFreeAnchor(model, workshop->GetLenX(), workshop->GetLenY(), busy);
    if (!anchor) return false;
    // The place is reserved only when both lists are given; otherwise the call merely tells
    // whether the model fits.
    if (posMachines && busyTilesTmp) {
        // The caller fills in the model, as only a plain reference to it is known here.
        posMachines->emplace_back(*anchor, nullptr);
        for (const engine::Vector2 tile : MachineState::BusyTilesOf(*anchor, model))
            busyTilesTmp->push_back(WorkshopTileState::Construct(tile, std::string(PLANNED_TILE_OWNER)));
    }
    return true;
}

bool BuyAll4Order::ValidatePlace4Machines() { return ValidatePlace4MachinesV2(); }

// Each machine takes the first free place, so the order of placing can decide whether all fit.
// Every rotation of the list is tried until one works: for A, B, C these are ABC, BCA and CAB, but
// not ACB. On success posMachines holds one place for each missing machine.
bool BuyAll4Order::ValidatePlace4MachinesV2() {
    try {
        std::vector<std::shared_ptr<MachineDescription>> missing;
        for (const auto& [model, qty] : orderDescription->machineList)
            if (model) missing.insert(missing.end(), static_cast<std::size_t>(GetNeededQtyItem(*model)), model);
        posMachines.clear();
        busyTilesTmp.clear();
        if (missing.empty()) return true;
        for (std::size_t start = 0; start < missing.size(); ++start) {
            // Tiles reserved by the last attempt would otherwise block this one.
            posMachines.clear();
            busyTilesTmp.clear();
            bool placedAll = true;
            for (std::size_t n = 0; n < missing.size() && placedAll; ++n) {
                const auto& model = missing[(start + n) % missing.size()];
                placedAll = CheckFreePlace4MachineDescription(*model, &posMachines, &busyTilesTmp);
                if (placedAll) posMachines.back().second = model;
            }
            if (placedAll) return true;
        }
        // No half-finished plan may stay behind for FindPos4MachineInList to hand out.
        posMachines.clear();
        busyTilesTmp.clear();
        return false;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("BuyAll4Order.ValidatePlace4MachinesV2() | {0}", error.what()));
        return false;
    }
}

// Works on a plan of its own, so no other plan's places change. No product counts as placeable,
// and so does an exception caught here; one caught inside ValidatePlace4MachinesV2 gives false
// instead.
bool BuyAll4Order::ValidatePlace4MachinesByOrder(const std::shared_ptr<OrderDescription>& product) {
    if (!product) return true;
    try {
        BuyAll4Order plan(product);
        return plan.ValidatePlace4Machines();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("BuyAll4Order.ValidatePlace4MachinesByOrder() | {0}", error.what()));
        return true;
    }
}

// Matches by address, so the model must be the very object the order holds, not an equal copy. The
// entry is removed once found, so a second machine of the same model gets the next place.
std::optional<engine::Vector2> BuyAll4Order::FindPos4MachineInList(const MachineDescription& model) {
    const auto planned = std::ranges::find_if(posMachines, [&model](const auto& entry) {
        return entry.second.get() == &model;
    });
    if (planned == posMachines.end()) return std::nullopt;
    const engine::Vector2 pos = planned->first;
    posMachines.erase(planned);
    return pos;
}

// People are priced before machines and the totals run on, so machines must fit in the money left
// after hiring. A failed entry only ends its own loop, and the flags decide at the end.
bool BuyAll4Order::CalcPrice(bool validatePlace4Machines) {
    if (!orderDescription) return false;
    ResetTotals();
    for (const auto& [model, qty] : orderDescription->manList) {
        if (!model) continue;
        // Too small a pool ends the calculation here, leaving the totals of the earlier entries
        // only.
        if (PoolQty(*model) < static_cast<std::int32_t>(GetNeededQtyItem(*model))) return false;
        if (!ValidateRecruitEmpl(model, 0)) break;
    }
    for (const auto& [model, qty] : orderDescription->machineList)
        if (!ValidateBuyItem(model, {})) break;
    // Can only be asked after the hiring loop, which fills the list it counts.
    if (ValidateRecruitEmplAvailableByList()) return false;
    goldAmountIsValid = goldAmountIsValid && ValidateMoney(goldCost, Currency::Gold);
    rbAmountIsValid = rbAmountIsValid && ValidateMoney(rbCost, Currency::Rb);
    // Closed rubles do not fail the plan, because the cost may have moved to another currency.
    // With 100 rubles and two machines at 60 rubles or 5 gold, the first takes rubles and the
    // second gold, and the plan holds if the gold suffices. Places are looked for last, so
    // posMachines is refreshed only when all else passes.
    return goldAmountIsValid && rbAmountIsValid && ValidateAvailableEmpls() && ValidateAvailableMachines() &&
           (!validatePlace4Machines || ValidatePlace4Machines());
}
