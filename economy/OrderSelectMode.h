#pragma once
// The one mode in which the machines for a new order are chosen: the player taps highlighted machines until every
// model the product needs is covered in its number, or the auto mode takes the available machines in list order;
// then the order starts through the order manager. Other parts ask whether a selection runs and what it holds.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "economy/OrderDescription.h"

class MachineState;
class WorkshopState;

class OrderSelectMode {
public:
    static constexpr std::string_view SELECT_INSTRUCTION_LABEL = "LBLY0284";
    static constexpr std::string_view NOT_ENOUGH_MACHINES_LABEL = "LBLY0285";

    // The single mode object, made on first use.
    static OrderSelectMode& Instance();
    static void ResetStatics();

    bool IsRunned() const { return isRunned; }
    bool IsAuto() const { return isAuto; }
    std::vector<std::shared_ptr<MachineState>> SelectedMachines() const { return selectedMachines; }
    bool MachineIsSelected(const MachineState& machine) const;
    const std::vector<std::shared_ptr<MachineState>>& AvailableMachines() const { return availableMachines; }

    // Starts a selection. A manual one with no machine to choose ends at once with the not-enough-machines
    // message, since nothing could be tapped.
    void Run(std::shared_ptr<OrderDescription> product, bool isAuto, std::shared_ptr<WorkshopState> workshopState,
             std::vector<std::string> machineIdList, bool isAllOrders);
    // Selects the available machines in list order and starts the order; false when they do not suffice.
    bool RunAutoMode(std::shared_ptr<OrderDescription> product, std::shared_ptr<WorkshopState> workshopState,
                     std::vector<std::string> machineIdList, bool playSound, bool isAllOrders);
    // One choice; a machine not available, chosen already or of a model covered already is refused.
    void SelectMachine(const std::shared_ptr<MachineState>& machine);
    // Ends the selection without an order.
    void Cancel();
    // Ends the selection and starts the order.
    void Stop();
    void Reset();
    // The machines with the ids of machineIdList; empty when one is missing or on any failure.
    std::vector<std::shared_ptr<MachineState>> GetMachineStateListByMachineIdList() const;

private:
    // The model still needed that the machine is of; none when its model is covered or not needed.
    std::shared_ptr<MachineDescription> NeededModel(const MachineState& machine) const;
    // The views of the available machines of one model (all when none) highlighted or not.
    void Highlight(bool enable, const MachineDescription* model) const;
    // Ends a selection that cannot complete, with the message.
    void Fail();

    std::shared_ptr<OrderDescription> orderDescription;
    OrderDescription::MachineList machineList;
    bool isRunned = false;
    bool isAuto = false;
    std::vector<std::shared_ptr<MachineState>> selectedMachines;
    std::vector<std::shared_ptr<MachineState>> availableMachines;
    std::vector<std::string> machineIdList;
    std::shared_ptr<WorkshopState> workshopState;
    bool isAllOrders = false;

    static inline std::unique_ptr<OrderSelectMode> instance_;
};
