// Hiring: the charge, the new employee and his first machines in the shown workshop.
#include <fmt/format.h>

#include <exception>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/lang/LangManager.h"
#include "core/save/PlayerState.h"
#include "core/utils/DebugQuor.h"
#include "factory/MachineController.h"
#include "factory/MachineManager.h"
#include "factory/MachineLinks.h"
#include "factory/MachineState.h"
#include "factory/WorkshopState.h"
#include "personnel/HRDataManager.h"
#include "personnel/HRManager.h"
#include "personnel/ManDescription.h"
#include "personnel/ManState.h"
#include "story/StoryStateEdu.h"
#include "story/StoryStateEdu_Worker.h"
#include "story/StoryStateType.h"
#include "ui/InfoActionDialogController.h"
#include "windows/UIManager.h"
#include "windows/hud/InfoPanelController.h"
#include "windows/WindowOrdersInfoController.h"

namespace {

bool FreeFor(MachineState& machine, const ManState& man) {
    if (!machine.EmplIdByType(man.manType).empty() || machine.workersLvl > man.lvl) return false;
    if (man.manType != ManType::Worker) return true;
    const auto model = machine.MachineDescription();
    return !model || !model->isRobot;
}

// Attaches him to the machine when its view stands in the scene; true when the machine now names him.
bool AttachNewMan(const std::shared_ptr<ManState>& man, const std::shared_ptr<MachineState>& machine) {
    if (!machine->GetController<MachineController>(false)) {
        DebugQuor::LogWarning(fmt::format("HRManager.RecruitMan() | the machine {0} has no view; {1} stays free",
                                          machine->sceneObjectId, man->sceneObjectId));
        return false;
    }
    HRManager::AttachMan2Machine(man, nullptr, machine, nullptr, false);
    return machine->EmplIdByType(man->manType) == man->sceneObjectId;
}

// A worker takes one machine, an engineer up to ENGINEER_MACHINE_SERVICE; the search ends as soon as a pass
// attaches no one, so a machine that cannot take him is not tried again and again.
void PlaceNewMan(const std::shared_ptr<ManState>& man) {
    for (std::int32_t pass = 0; pass < HRManager::ENGINEER_MACHINE_SERVICE; ++pass) {
        const std::shared_ptr<MachineState> machine = HRManager::FindMachine4NewMan(*man);
        if (!machine || !AttachNewMan(man, machine)) return;
        if (man->manType != ManType::Engineer || man->maintainedMachineCount >= HRManager::ENGINEER_MACHINE_SERVICE)
            return;
    }
}

void AfterHire(const std::shared_ptr<ManState>& man) {
    switch (man->manType) {
        case ManType::Worker:
            StoryStateEdu::SetStoryDoneEdu(StoryStateType::Of<StoryStateEdu_Worker>(), true);
            break;
        case ManType::Engineer:
            StoryStateEdu::SetStoryDoneEdu(StoryStateType::Of<StoryStateEdu_Engineer>(), true);
            break;
        case ManType::Repairer:
            MachineManager::DoAutoRepairMachine(man);
            return;
    }
    StoryStateEdu::SendAnalyticsTakeFirstOrderOnLvl2(StoryStateEdu::ANALYTICS_TAKE_FIRST_ORDER_ON_LVL2_STEP_ORDER_ITEMS,
                                                     man->manType == ManType::Worker ? "W" : "E");
}

}  // namespace

std::shared_ptr<MachineState> HRManager::FindMachine4NewMan(const ManState& manState) {
    if (manState.manType == ManType::Repairer) return nullptr;
    const std::shared_ptr<WorkshopState> workshop = Singleton::Instance().workshopState;
    if (!workshop) return nullptr;
    // A copy: attaching him may change the workshop's lists.
    const std::vector<std::shared_ptr<MachineState>> machines = workshop->machinesInsideList;
    for (const auto& machine : machines)
        if (machine && FreeFor(*machine, manState)) return machine;
    return nullptr;
}

std::shared_ptr<ManState> HRManager::RecruitMan(ManDescription& manDescription, bool updateOrderInfoWindow,
                                                bool findMachine) {
    try {
        GameDataManager* gameData = GameDataManager::Instance();
        if (!gameData || !gameData->playerState) return nullptr;
        // Every hire takes a candidate: an empty pool hires no one.
        if (manDescription.AvailableQty() <= 0) {
            DebugQuor::LogWarning(
                fmt::format("HRManager.RecruitMan() | no candidate of {0} to hire", manDescription.ItemId()));
            InfoActionDialogController::ShowMessageStatic(ManDescription::NOT_ENOUGH_CANDIDATES_LABEL);
            return nullptr;
        }
        // The price was shown at the tap; past payday meanwhile it is the whole day, which must be at hand too.
        const std::int32_t advance = manDescription.AdvanceSalary();
        if (!GameManager::ValidateBuy(advance, manDescription.salaryCurrency,
                                      LangManager::Translate(ManDescription::NOT_ENOUGH_MONEY_LABEL)))
            return nullptr;
        auto man = SceneObjectState::Create<ManState>(manDescription.ItemId(), manDescription.manType,
                                                      manDescription.lvl, manDescription.DefaultName());
        if (!GameManager::ValidateObjectName(man->sceneObjectId, GetEmpsList())) {
            DebugQuor::LogError(fmt::format("HRManager.RecruitMan() | the id {0} is taken", man->sceneObjectId));
            return nullptr;
        }
        // Nobody is hired unpaid: a refused charge adds no one and takes no candidate.
        if (!gameData->playerState->CommitBuyTrans(RECRUIT_TRANS_ID, manDescription.salaryCurrency,
                                                   -static_cast<double>(advance),
                                                   manDescription.expUp(), true, true, true))
            return nullptr;
        gameData->workersOutsideList.push_back(man);
        MachineLinks::Changed();
        if (findMachine) PlaceNewMan(man);
        if (InfoPanelController* panel = InfoPanelController::Instance()) panel->InitEmplInfoPanel();
        UIManager::UpdateEmplInfoContentPanelControllers();
        if (updateOrderInfoWindow)
            if (WindowOrdersInfoController* window = WindowOrdersInfoController::Instance())
                window->InitWindowControlsIfActive();
        if (HRDataManager* pool = HRDataManager::Instance()) pool->RecruitEmpl(manDescription);
        AfterHire(man);
        return man;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("HRManager.RecruitMan() | {0}", error.what()));
        return nullptr;
    }
}
