#pragma once
// The logic of the machines as a whole; it keeps no saved data of its own (the machines live in the workshops'
// machinesInsideList and in the warehouse cells of GameDataManager.machineStoreList). Machines are placed and
// moved only in the shown workshop, through the move mode of their view and the placing strip at the bottom.
// A bought machine is paid for only when its placement is confirmed.
//
// Split by concern: MachineManager.cpp (buying, placing, moving), MachineManagerStore.cpp (warehouse and sale),
// MachineManagerStaff.cpp (staff for machines), MachineManagerQueries.cpp (the repair tick and the queries).
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/utils/GameEnums.h"
#include "engine/math/Vector.h"
#include "factory/MachineDescription.h"
#include "factory/MachineImprovementDescription.h"
#include "personnel/ManType.h"

class MachineController;
class MachineState;
class MachineStoreCellState;
class ManState;
class WorkshopState;

class MachineManager {
public:
    // The level argument of the staff searches that takes any level.
    static constexpr std::int32_t DEFAULT_NEED_EMPL_LVL = -1;
    static constexpr std::string_view PLACE_MACHINE_LABEL = "LBLY0476";
    static constexpr std::string_view MOVE_MACHINE_LABEL = "LBLY0477";
    static constexpr std::string_view BUY_TRANS_ID = "TR_ID_24";
    static constexpr std::string_view SELL_TRANS_ID = "TR_ID_23";

    struct FindPosRet {
        engine::Vector2 pos;
        bool isPosFound = false;
    };
    static FindPosRet ConstructFindPosRet() { return {}; }

    // The machine that waits for a repairer to be hired; not saved, and not kept alive by this link.
    static inline std::weak_ptr<MachineState> machineStateRepair;
    static void ResetStatics();

    // The balance check, then the new machine stands in move mode under the placing strip; false when it does not.
    static bool BuyMachine(const std::shared_ptr<MachineDescription>& machineDescription, Currency currency);
    // The OK of the placing strip: the balance is checked again, then the payment and the placement. A balance
    // that no longer covers the price charges nothing, keeps the machine in move mode and offers money.
    static void SaveBoughtMachinePos(MachineController& machineController, Currency currency);
    // The cancel of the placing strips: the view goes; a record from the warehouse stays in its cell.
    static void DestroyBoughtMachine(MachineController& machineController);
    // Every placement: the tiles on the map, the record in the shown workshop, staff sought.
    static void SaveNewMachinePos(MachineController& machineController);
    static void DoCamFocusMachine(MachineState& machineState, MachineController& machineController);
    // The first free anchor of the shown workshop; the tile under the screen centre when there is none.
    static FindPosRet FindPosNewMachine(const MachineDescription& machineDescription);

    static void MoveMachine(MachineController& machineController);
    static void SaveMovedMachinePos(MachineController& machineController);
    static void CancelMoveMachine(MachineController& machineController);
    // The machine's employee of that role walks to his new place.
    static void MoveEmployeeWitMachine(MachineController& machineController, ManType manType);

    // Out of the shown workshop: its staff freed, its tiles off the map, its view gone.
    static void RemoveMachineFromWorkshop(MachineController& machineController);
    // Its order is cancelled first.
    static void SellMachineFromWorkshop(MachineController& machineController);
    static void SellMachine(MachineState& machineState);
    static void SellMachineFromStore(MachineStoreCellState& machineStoreCellState);
    // Into the first empty warehouse cell, which moves to the end of the list; false, nothing changed, when no
    // cell is empty.
    static bool ToStoreMachine(MachineController& machineController);
    static void SetMachine2WorkshopFromStore(const std::shared_ptr<MachineStoreCellState>& machineStoreCellState);
    static void SaveFromStoreMachinePos(MachineController& machineController,
                                        MachineStoreCellState& machineStoreCellState);

    // A worker and an engineer for the machine of the shown workshop, free ones first; with reattach one may be
    // taken from another machine of the workshop when he is not needed by an order.
    static void FindEmpls4Machine(MachineController& machineController, std::int32_t emplLvl, bool reattach);
    // The same for a machine of any workshop; nothing without the machine or the workshop.
    static void FindEmpls4MachineByStates(const std::shared_ptr<MachineState>& machineState,
                                          const std::shared_ptr<WorkshopState>& workshopState, std::int32_t emplLvl,
                                          bool reattach);
    // Staff for every machine of the shown workshop, while anyone stands outside.
    static void FindEmpls4FreeMachines();

    // The repair tick of every workshop, shown or not; a repairer whose machine runs again is released.
    static void UpdateRepairedMachines();
    static void RecalcRepairedTime();
    static void RecalcRestoredTime();
    // The machine that waited for a repairer is repaired or overhauled by the one just hired.
    static void DoAutoRepairMachine(const std::shared_ptr<ManState>& manState);

    // Queries over workshopList in order, then (withStored) the warehouse cells that are not empty.
    static std::vector<std::shared_ptr<MachineState>> GetMachineList(bool withStored);
    static std::vector<std::shared_ptr<MachineState>> GetMachineList() { return GetMachineList(false); }
    // The workshop machines naming him in his role.
    static std::vector<std::shared_ptr<MachineState>> GetMachineList4ManState(const ManState& manState);
    static std::int32_t CountMachines(MachineDescription::TypeOfMachine typeOfMachine);
    static std::int32_t CountMachines();
    static bool HasMachine(MachineDescription::TypeOfMachine typeOfMachine);
    // Workshops first, then the warehouse; nullptr without a saved game.
    static std::shared_ptr<MachineState> FindMachine(std::string_view machineId);
    // The mean over the workshop machines of their level of that kind divided by 5: 0 to 1, 0 without machines.
    static float CalcMachineImprovementAvg(MachineImprovementDescription::ImprovementType improvementType);
    static float CalcMachineImprovementAvgPerformance();
    static float CalcMachineImprovementAvgReliability();
    static float CalcMachineImprovementAvgDurability();
    // The mean of wear over lifetime of the workshop machines, 0..1; 0 without machines.
    static float CalcMachineDegradationAvg();

private:
    // The machine's view on the scene in move mode under the placing strip with `text`.
    static void ShowPlacingDialog(MachineController& machineController, std::string_view text,
                                  std::function<void(MachineController&)> okAction,
                                  std::function<void(MachineController&)> cancelAction);
    static void PlayMachineSetPos();
    // preferWalking: free staff already on their way come first.
    static void FindEmpls(const std::shared_ptr<MachineState>& machineState,
                          const std::shared_ptr<WorkshopState>& workshopState, std::int32_t emplLvl, bool reattach,
                          bool preferWalking);
};
