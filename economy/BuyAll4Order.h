#pragma once
// The buy-all plan of a product: what it still lacks (staff and machines), what they cost in each currency with
// the fallback from RUB to gold, where the missing machines would stand on the current workshop's floor, and the
// purchase that hires, buys, places, charges the fee and starts the order with the automatic selection.
//
// Split by concern: BuyAll4Order.cpp (shortfalls, prices and places), BuyAll4OrderBuy.cpp (the purchase).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/utils/GameEnums.h"
#include "engine/math/Vector.h"
#include "factory/MachinePlacement.h"
#include "personnel/ManType.h"

class ItemDescription;
class MachineDescription;
class ManDescription;
class OrderDescription;
class PayableServiceItemDescription;

class BuyAll4Order {
public:
    // The planned place of each machine to buy, in the order the plan found them.
    using PosMachines = std::vector<std::pair<engine::Vector2, std::shared_ptr<MachineDescription>>>;
    using BuyAction = std::function<bool(Currency)>;

    static constexpr std::int32_t MACHINES_PER_ENGINEER = 3;

    explicit BuyAll4Order(std::shared_ptr<OrderDescription> product);

    // The accepted offer: its plan (or a new one) checks research, then buys; saving waits until it ends.
    static void Run(const std::shared_ptr<OrderDescription>& product,
                    const std::shared_ptr<PayableServiceItemDescription>& offer);
    // The totals, and whether everything can be bought (with the places when asked).
    bool CalcPrice(bool validatePlace4Machines);
    // Every missing machine fits on the floor; the maps keep the plan that fits.
    bool ValidatePlace4Machines();
    // True for no product or on a failure (logged).
    static bool ValidatePlace4MachinesByOrder(const std::shared_ptr<OrderDescription>& product);
    // The machine manager's free-place scan over the floor's busy tiles and busyTilesTmp; with both maps the
    // place found is planned and its busy tiles reserved.
    static bool CheckFreePlace4MachineDescription(const MachineDescription& model, PosMachines* posMachines,
                                                  MachinePlacement::TileList* busyTilesTmp);
    void ResetRecruitManList() { recruitManList.clear(); }

    float RubCost() const { return rubCost; }
    float GoldCost() const { return goldCost; }
    float RbCost() const { return rbCost; }
    const PosMachines& PlannedPlaces() const { return posMachines; }
    const std::vector<std::shared_ptr<ManDescription>>& RecruitManList() const { return recruitManList; }

    // The shortfall of a need (engineers by three, taken upward); 0 for what the product does not need.
    float GetNeededQtyItem(const ItemDescription& item) const;
    // The first employee entry of the kind with a gold price; nullptr when none has one.
    static std::shared_ptr<ManDescription> GoldManDescription(ManType kind);
    static bool ItemDescriptionIsEngineer(const ItemDescription& item);
    bool ValidateRecruitEmpl(const std::shared_ptr<ManDescription>& model, std::int32_t qty);
    // With a buy action each unit paid is bought at once; an action answering false stops the pass.
    bool ValidateBuyItem(const std::shared_ptr<MachineDescription>& item, const BuyAction& buyAction);
    // A model on the hire list more often than the pool offers; nullptr when none is.
    std::shared_ptr<ManDescription> ValidateRecruitEmplAvailableByList() const;
    // Every staff and machine model of the product is available (a special-offer machine always is).
    bool ValidateAvailableEmpls() const;
    bool ValidateAvailableMachines() const;
    // No model of the product is left to research; else the research dialog, and false.
    bool ValidateResearch() const;

    // The purchase; every stop shows its dialog and leaves wallet, staff and machines as they were.
    void DoBuy(const PayableServiceItemDescription& offer);

private:
    std::int32_t CountItemAvailable(const ItemDescription& item) const;
    static bool ValidateMoney(double amount, Currency currency);
    void ResetTotals();
    // Adds the price to the currency's total and tests the wallet against it (against the single price when
    // buying for real); a failure takes it off again and invalidates the currency.
    bool TryAdd(float price, Currency currency, bool buying);
    // The plan from each start of the list of missing machines, wrapping around, until one start fits them all.
    bool ValidatePlace4MachinesV2();
    std::optional<engine::Vector2> FindPos4MachineInList(const MachineDescription& model);
    // Creates, spawns, places and commits one machine on its planned place; false stops the purchase.
    bool BuyMachine(Currency currency, const std::shared_ptr<MachineDescription>& model);
    // The pool holds fewer candidates than the shortfall; nullptr for a product whose pool suffices.
    std::shared_ptr<ManDescription> FirstShortPool() const;
    void ShowNotEnoughCandidates(const std::shared_ptr<ManDescription>& model, bool searchOnLeft) const;
    // The employee's window to search for candidates; once it closes, a fresh buy-all offer.
    static void ShowEmplEntityWindowToSearch(const std::shared_ptr<OrderDescription>& product,
                                             const std::shared_ptr<ManDescription>& model);
    static void ShowServiceWindow(const std::shared_ptr<OrderDescription>& product);
    // Hires the pool's candidates of the model when all of them can be paid.
    void BuyAvailableEmpls(const std::shared_ptr<ManDescription>& model);
    void FinishOrder();

    std::shared_ptr<OrderDescription> orderDescription;
    float rubCost = 0.0f;
    float goldCost = 0.0f;
    float rbCost = 0.0f;
    bool rubAmountIsValid = true;
    bool goldAmountIsValid = true;
    bool rbAmountIsValid = true;
    std::vector<std::shared_ptr<ManDescription>> recruitManList;
    MachinePlacement::TileList busyTilesTmp;
    PosMachines posMachines;
};
