/*
 * Gathers the machines for one new order and hands them to the order manager once every needed
 * model is covered. Run loads the product's needs and the machines on offer; SelectMachine then
 * takes one machine at a time, from the player or from RunAutoMode's loop, and strikes a model off
 * the needs when its number is reached. An empty needs list is the sign to finish, and Stop passes
 * the choice on. Cancel and Fail end the selection without an order. All of them work on the state
 * of the one shared object, which Reset empties between selections.
 */
#include "economy/OrderSelectMode.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <utility>

#include "core/lang/LangManager.h"
#include "core/sound/SoundManager.h"
#include "core/utils/DebugQuor.h"
#include "economy/OrderManager.h"
#include "factory/MachineController.h"
#include "factory/MachineDescription.h"
#include "factory/MachineManager.h"
#include "factory/MachineState.h"
#include "factory/WorkshopState.h"
#include "ui/InfoActionDialogController.h"
#include "ui/WindowBottomDialogController.h"
#include "ui/WindowDefaultController.h"
#include "windows/UIManager.h"
#include "story/StoryStateEdu_NewLvl.h"
#include "story/StoryStateEdu_RunProduct.h"

OrderSelectMode& OrderSelectMode::Instance() {
    if (!instance_) instance_ = std::make_unique<OrderSelectMode>();
    return *instance_;
}

// Destroys the mode object with any selection in it, so a reference taken from Instance() earlier
// must not be used afterwards.
void OrderSelectMode::ResetStatics() { instance_.reset(); }

// Compares addresses, so only the very same state object counts as selected, not another machine
// of the same type.
bool OrderSelectMode::MachineIsSelected(const MachineState& machine) const {
    return std::ranges::any_of(selectedMachines, [&machine](const auto& chosen) { return chosen.get() == &machine; });
}

void OrderSelectMode::Run(std::shared_ptr<OrderDescription> product, bool isAutoArg,
                          std::shared_ptr<WorkshopState> workshopStateArg, std::vector<std::string> machineIdListArg,
                          bool isAllOrdersArg) {
    try {
        Reset();
        if (!product) throw std::invalid_argument("no product");
        isRunned = true;
        isAuto = isAutoArg;
        orderDescription = std::move(product);
        // A working copy that shrinks as models are covered, so the product's own list keeps its
        // full numbers for later orders.
        for (const auto& [model, qty] : orderDescription->machineList) machineList.Add(model, qty);
        machineIdList = std::move(machineIdListArg);
        workshopState = std::move(workshopStateArg);
        isAllOrders = isAllOrdersArg;
        // Given ids replace the product's own search for machines. One unknown id empties the
        // whole list, which a manual run answers with the not-enough message here and an automatic
        // one in RunAutoMode.
        availableMachines =
            machineIdList.empty() ? orderDescription->GetAvailableMachines() : GetMachineStateListByMachineIdList();
        // The automatic mode stops before the highlighting, window closing and instruction strip;
        // RunAutoMode makes the choices and deals with an empty list itself.
        if (isAuto) return;
        if (availableMachines.empty()) {
            Fail();
            return;
        }
        Highlight(true, nullptr);
        UIManager::CloseAllWindows(false, WindowDefaultController::DefaultWindowType::Shop, false);
        if (WindowBottomDialogController* strip = WindowBottomDialogController::Instance())
            strip->ShowDialog({}, [] { Instance().Cancel(); }, LangManager::Translate(SELECT_INSTRUCTION_LABEL), false,
                              true);
        StoryStateEdu_RunProduct1::ShowTargetMachine(true);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("OrderSelectMode.Run() | {0}", error.what()));
    }
}

bool OrderSelectMode::RunAutoMode(std::shared_ptr<OrderDescription> product,
                                  std::shared_ptr<WorkshopState> workshopStateArg,
                                  std::vector<std::string> machineIdListArg, bool playSound, bool isAllOrdersArg) {
    try {
        Run(std::move(product), true, std::move(workshopStateArg), std::move(machineIdListArg), isAllOrdersArg);
        // A copy: the last choice starts the order, which ends the selection.
        const auto candidates = availableMachines;
        // The running flag tells the loop when to end, since the choice that covers the last model
        // clears it through Stop. With two machines needed and three of that model available, the
        // first two are taken and the third is never tried. Testing NeededModel first keeps
        // machines of other or covered models from raising SelectMachine's warning.
        for (const auto& machine : candidates) {
            if (!isRunned) break;
            if (machine && NeededModel(*machine)) SelectMachine(machine);
        }
        // Still running after every candidate was offered means that some model is short, so the
        // partial choice is thrown away.
        if (isRunned) {
            Fail();
            return false;
        }
        if (playSound)
            if (SoundManager* sound = SoundManager::Instance(false)) sound->PlayChoiseMachine2Order();
        return true;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("OrderSelectMode.RunAutoMode() | {0}", error.what()));
        return false;
    }
}

void OrderSelectMode::SelectMachine(const std::shared_ptr<MachineState>& machine) {
    try {
        if (!isRunned || !machine) return;
        const bool available = std::ranges::find(availableMachines, machine) != availableMachines.end();
        const auto model = NeededModel(*machine);
        if (!available || !model || MachineIsSelected(*machine)) {
            DebugQuor::LogWarning(
                fmt::format("OrderSelectMode.SelectMachine() | {0} cannot be chosen now", machine->SceneObjectId()));
            return;
        }
        selectedMachines.push_back(machine);
        // The count includes the machine just added. If a product needs two of model A and one of
        // model B, the first A gives 1 and A stays needed, the second gives 2 and strikes A off,
        // and one B then empties the list. For the player, the remaining machines of a covered
        // model lose their highlight at that moment.
        const auto sameType = std::ranges::count_if(selectedMachines, [&machine](const auto& chosen) {
            return chosen->typeOfMachine == machine->typeOfMachine;
        });
        if (sameType >= machineList.At(model)) {
            if (!isAuto) Highlight(false, model.get());
            machineList.Remove(model);
        }
        // Has to come before Stop, which moves the product out and clears the workshop that this
        // call reads.
        machine->ReattachEmplsByLvl(orderDescription->NeedEmplsLvl(), workshopState);
        if (!isAuto) {
            if (SoundManager* sound = SoundManager::Instance(false)) {
                if (machineList.Count() > 0)
                    sound->PlayChoiseMachine2OrderNotLast();
                else
                    sound->PlayChoiseMachine2Order();
            }
        }
        if (machineList.Count() == 0) Stop();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("OrderSelectMode.SelectMachine() | {0}", error.what()));
    }
}

// The highlight is taken off before Reset, because Highlight walks the available machines that
// Reset clears.
void OrderSelectMode::Cancel() {
    try {
        isRunned = false;
        if (!isAuto) Highlight(false, nullptr);
        Reset();
        StoryStateEdu_RunProduct1::ShowTargetMachine(false);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("OrderSelectMode.Cancel() | {0}", error.what()));
    }
}

// No highlight is removed here: SelectMachine has already done so model by model as each was
// covered.
void OrderSelectMode::Stop() {
    try {
        isRunned = false;
        if (!isAuto) {
            WindowBottomDialogController* strip = WindowBottomDialogController::Instance();
            if (strip && strip->IsActive()) strip->CloseWindow();
            StoryStateEdu::SetStoryDoneEdu(StoryStateType::Of<StoryStateEdu_NewLvl>(), true);
        }
        // Taken out before the start: the order's hooks may run a new selection.
        const auto product = std::move(orderDescription);
        const auto machines = std::move(selectedMachines);
        const std::string workshopId = workshopState ? workshopState->WorkshopId() : std::string();
        const bool allOrders = isAllOrders;
        Reset();
        OrderManager::Instance().TakeOrder(product, machines, workshopId, allOrders);
        StoryStateEdu_RunProduct1::ShowTargetMachine(false);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("OrderSelectMode.Stop() | {0}", error.what()));
    }
}

// Leaves isRunned, isAuto and isAllOrders as they are, so whoever ends a selection must clear the
// running flag itself.
void OrderSelectMode::Reset() {
    orderDescription.reset();
    selectedMachines.clear();
    machineList.Clear();
    availableMachines.clear();
    machineIdList.clear();
    workshopState.reset();
}

// All or nothing: a partial list is never returned. A repeated id puts its machine in twice, and
// SelectMachine refuses the second choice.
std::vector<std::shared_ptr<MachineState>> OrderSelectMode::GetMachineStateListByMachineIdList() const {
    std::vector<std::shared_ptr<MachineState>> machines;
    try {
        for (const std::string& id : machineIdList) {
            auto machine = MachineManager::FindMachine(id);
            if (!machine) return {};
            machines.push_back(std::move(machine));
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("OrderSelectMode.GetMachineStateListByMachineIdList() | {0}", error.what()));
        return {};
    }
    return machines;
}

// Matches by machine type among the models still needed. The returned shared pointer keeps the
// model valid while SelectMachine removes it from the list.
std::shared_ptr<MachineDescription> OrderSelectMode::NeededModel(const MachineState& machine) const {
    for (const auto& [model, qty] : machineList)
        if (model && model->typeOfMachine == machine.typeOfMachine) return model;
    return nullptr;
}

void OrderSelectMode::Highlight(bool enable, const MachineDescription* model) const {
    for (const auto& machine : availableMachines) {
        if (!machine || (model && machine->typeOfMachine != model->typeOfMachine)) continue;
        if (auto* controller = machine->GetController<MachineController>(false)) controller->SelectMode(enable);
    }
}

// Needs no highlight clean-up, as Run calls it before highlighting and the automatic mode never
// highlights.
void OrderSelectMode::Fail() {
    isRunned = false;
    Reset();
    InfoActionDialogController::ShowMessageStatic(NOT_ENOUGH_MACHINES_LABEL);
}
