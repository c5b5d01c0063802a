/*
 * Works out the button rules from the given facts alone, keeping nothing between calls, so equal
 * facts give equal rules.
 */
#include "windows/machine/MachineWindowButtons.h"

#include "factory/MachineState.h"

namespace {

constexpr std::int32_t MAX_IMPROVEMENT_LVL = MachineState::MAX_IMPROVEMENT_LVL;

}  // namespace

MachineWindowButtons MachineWindowButtons::For(const Facts& facts) {
    const bool wornOut = facts.status == MachineStatus::FullDegradation;
    const bool unlocked = !facts.orderProfitLocked;
    MachineWindowButtons buttons;
    // An order swaps this button for the cancel one.
    buttons.toStore = {!facts.hasOrder, unlocked && !facts.hasOrder && !facts.isBroken && !wornOut};
    buttons.cancelOrder = {facts.hasOrder, unlocked};
    buttons.sell = {true, unlocked && !facts.isBroken};
    // Wear picks the pair: at FullDegradation both repair buttons hide and both overhaul buttons
    // show. A repairer at work blocks the plain choice, not the fast one.
    buttons.repair = {!wornOut, facts.isBroken && !wornOut && !facts.isRepaired};
    buttons.repairFast = {!wornOut, facts.isBroken && !wornOut};
    buttons.overhaul = {wornOut, wornOut && !facts.isRepaired && !facts.isSpecOffer};
    buttons.overhaulFast = {wornOut, wornOut};
    buttons.performanceInteractable =
        !wornOut && facts.performanceLvl < MAX_IMPROVEMENT_LVL && facts.improvementUnlocked;
    // Performance needs improvementUnlocked, the other two improvementDone.
    buttons.reliabilityInteractable = !wornOut && facts.reliabilityLvl < MAX_IMPROVEMENT_LVL && facts.improvementDone;
    buttons.durabilityInteractable = !wornOut && facts.durabilityLvl < MAX_IMPROVEMENT_LVL && facts.improvementDone;
    return buttons;
}
