/*
 * Takes a machine from purchase to its place on the floor, and moves one that already stands
 * there. Buying and moving both put the view in move mode and hand two callbacks to the placing
 * strip; the work then waits until the player presses OK or cancel. Until OK a bought machine
 * exists only as a record and a view: it is in no workshop list and nothing has been paid.
 * Confirming pays first, then writes the tiles, lists the record, marks the membership index as
 * changed and looks for staff, in that order. A moved machine stays listed throughout, so only its
 * tiles, position and staff are touched.
 */
#include "factory/MachineLinks.h"
#include "economy/offers/SpecOfferManager.h"
#include "factory/MachineManager.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/sound/SoundManager.h"
#include "core/utils/DebugQuor.h"
#include "economy/OrderManager.h"
#include "engine/object/Handle.h"
#include "engine/scene/Camera2D.h"
#include "factory/MachineController.h"
#include "factory/MachineImproveHelper.h"
#include "factory/MachinePlacement.h"
#include "factory/MachineState.h"
#include "factory/ResearchDataManager.h"
#include "factory/Workshop.h"
#include "factory/WorkshopState.h"
#include "online/analytics/AnalyticsController.h"
#include "online/analytics/FirebaseController.h"
#include "personnel/ManController.h"
#include "personnel/ManState.h"
#include "story/StoryStateEdu.h"
#include "story/StoryStateEduTrigger_Premium.h"
#include "story/StoryStateEdu_Machine.h"
#include "story/StoryStateHintManager.h"
#include "ui/WindowBottomDialogController.h"
#include "windows/UIManager.h"
#include "windows/hud/InfoPanelController.h"
#include "story/tasks/PlayerTaskManager.h"

namespace {

std::string NotEnoughMoneyMessage() { return LangManager::Translate(MachineDescription::BUY_MACHINE_ERROR_LABEL); }

// The lesson of the first machine puts a bought machine where the player looks; a failing question does too.
bool InScreenCenter() {
    try {
        return StoryStateEdu::IsEduActive() && StoryState::IsStoryActive(StoryStateType::Of<StoryStateEdu_Machine1>());
    } catch (const std::exception&) {
        return true;
    }
}

}  // namespace

// Both hold links into a particular game's records, so they are dropped together.
void MachineManager::ResetStatics() {
    machineStateRepair.reset();
    MachineLinks::ResetStatics();
}

// True means that the machine now waits in move mode, not that it has been bought. The money is
// taken later, in SaveBoughtMachinePos(), when the strip's OK runs.
bool MachineManager::BuyMachine(const std::shared_ptr<MachineDescription>& machineDescription, Currency currency) {
    try {
        if (!machineDescription) return false;
        if (!GameManager::ValidateBuy(*machineDescription, currency, NotEnoughMoneyMessage())) return false;
        const ResearchDataManager* research = ResearchDataManager::Instance();
        // A model that research has not opened is refused, except a special offer, which may be
        // sold while still closed. Without a research manager this test is passed over.
        if (research && !research->IsMachineOpen(machineDescription->typeOfMachine) &&
            !machineDescription->isSpecOffer)
            return false;
        const auto& workshop = Singleton::Instance().workshop;
        if (!workshop) return false;
        // The record is not added to machinesInsideList here. That is why a cancel has only the
        // view to remove, and why queries and counts do not see the machine before OK.
        const auto record = MachineState::ConstructFromMachineDescription(*machineDescription, InScreenCenter());
        MachineController* view = workshop->SpawnMachine(machineDescription, record);
        if (!view) return false;
        // The currency is captured by value because the callback runs long after this call has
        // returned. SaveBoughtMachinePos() must charge the same currency that was checked here.
        ShowPlacingDialog(
            *view, PLACE_MACHINE_LABEL,
            [currency](MachineController& placed) { SaveBoughtMachinePos(placed, currency); },
            [](MachineController& placed) { DestroyBoughtMachine(placed); });
        StoryStateHintManager::ShowHint(StoryStateHintManager::HintType::MoveMachine, false, false);
        DoCamFocusMachine(*record, *view);
        return true;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MachineManager.BuyMachine() | {0}", error.what()));
        return false;
    }
}

void MachineManager::ShowPlacingDialog(MachineController& machineController, std::string_view text,
                                       std::function<void(MachineController&)> okAction,
                                       std::function<void(MachineController&)> cancelAction) {
    machineController.MovebleMode(true);
    WindowBottomDialogController* strip = WindowBottomDialogController::Instance();
    if (!strip) {
        DebugQuor::LogError("MachineManager | no placing strip in the scene");
        return;
    }
    // The strip can outlive the view, so the callbacks keep a handle instead of the reference.
    // When the view is gone by the time a button is pressed, Get() gives null and the press does
    // nothing.
    const engine::Handle<MachineController> view(&machineController);
    strip->ShowDialog(
        [view, okAction = std::move(okAction)] {
            if (MachineController* placed = view.Get()) okAction(*placed);
        },
        [view, cancelAction = std::move(cancelAction)] {
            if (MachineController* placed = view.Get()) cancelAction(*placed);
        },
        LangManager::Translate(text), true, false);
    // The strip's OK follows the place the machine stands on now.
    machineController.SetBackgroundTileColorMoveMode(machineController.CheckFreePlace());
}

// The order matters: balance check, payment, placement, and only then the events, lessons and
// tasks that count a finished purchase. An early return therefore reports no purchase to any of
// them.
void MachineManager::SaveBoughtMachinePos(MachineController& machineController, Currency currency) {
    try {
        const auto record = machineController.MachineState();
        const auto model = machineController.machineDescription;
        GameDataManager* gameData = GameDataManager::Instance();
        if (!record || !model || !gameData || !gameData->playerState) return;
        // The balance may have been spent elsewhere while the machine was being placed.
        if (!GameManager::ValidateBuy(*model, currency, NotEnoughMoneyMessage())) {
            // The machine is still in move mode at this return, so the strip has to stay with it
            // to take another OK or a cancel.
            if (WindowBottomDialogController* strip = WindowBottomDialogController::Instance()) strip->KeepOpen();
            return;
        }
        // A named object, so the hold spans the payment, the placement and the bookkeeping below,
        // and ends when the block is left, also by an exception. An unnamed temporary would end on
        // this very line.
        const GameManager::SaveHold hold;
        // The amount goes into the transaction negated: a price of 500 is committed as -500. A
        // price of zero makes no transaction at all and goes straight on to the placement.
        const double price = model->PriceValue(currency);
        // The payment goes first, and the machine is placed only when it went through.
        if (price > 0.0 && !gameData->playerState->CommitBuyTrans(BUY_TRANS_ID, currency, -price, model->expUp(),
                                                                  true, true, true)) {
            DebugQuor::LogError(fmt::format("MachineManager.SaveBoughtMachinePos() | the payment for {0} was refused",
                                            model->ItemId()));
            return;
        }
        SaveNewMachinePos(machineController);
        if (model->isSpecOffer) {
            if (AnalyticsController* analytics = AnalyticsController::Instance()) analytics->BuySpecOferEvent(*model);
            FirebaseController::LogEvent("BuySpecOfer");
        }
        if (StoryStateEdu::IsEduActive() && model->typeOfMachine == MachineDescription::TypeOfMachine::LP1)
            StoryStateEdu::SetStoryDoneEdu(StoryStateType::Of<StoryStateEdu_Machine1>(), true);
        if (StoryStateEduTrigger::IsEduTriggerActive() && model->isSpecOffer)
            StoryStateEduTrigger::DoStart(StoryStateType::Of<StoryStateEduTrigger_Premium>(), false);
        if (SpecOfferManager* offers = SpecOfferManager::Instance(); offers && offers->IsCurrentMachine(*model))
            offers->IncCountPurchases();
        if (InfoPanelController* panel = InfoPanelController::Instance()) panel->InitMachineInfoPanel();
        OrderManager::OrderInfoOpendStateShow();
        // With whole levels this means at least PLAYER_LVL. Were that 5, a model of level 4 would
        // fail (4 > 4) and one of level 5 would count (5 > 4).
        if (model->playerLvl > PlayerTaskStateBuyMachine::PLAYER_LVL - 1) PlayerTaskState::AddDoneQtyByType<PlayerTaskStateBuyMachine>(1);
        StoryStateEdu::SendAnalyticsTakeFirstOrderOnLvl2(
            StoryStateEdu::ANALYTICS_TAKE_FIRST_ORDER_ON_LVL2_STEP_ORDER_ITEMS, "M");
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MachineManager.SaveBoughtMachinePos() | {0}", error.what()));
    }
}

// Nothing is refunded and no list is changed, since a machine still under the strip has neither
// been paid for nor listed. Move mode is ended while the object still exists, before it is
// destroyed.
void MachineManager::DestroyBoughtMachine(MachineController& machineController) {
    try {
        machineController.MovebleMode(false);
        GameManager::DoDestroy(&machineController.GetGameObject());
        OrderManager::OrderInfoOpendStateShow();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MachineManager.DestroyBoughtMachine() | {0}", error.what()));
    }
}

// Exceptions end here because the callers play the sound before they write the tiles. One escaping
// would land in their own catch and leave the placement half done.
void MachineManager::PlayMachineSetPos() {
    try {
        if (SoundManager* sound = SoundManager::Instance(false)) sound->PlayMachineSetPos();
    } catch (const std::exception&) {
        // The placing sound is a nicety.
    }
}

// The caller must pass a machine that is not yet in the shown workshop's list: the record is
// appended without a search for a duplicate.
void MachineManager::SaveNewMachinePos(MachineController& machineController) {
    try {
        const auto record = machineController.MachineState();
        const auto& workshopState = Singleton::Instance().workshopState;
        if (!record || !workshopState) return;
        PlayMachineSetPos();
        machineController.MovebleMode(false);
        // The tiles are worked out from the place the machine has now, so this comes after the
        // player has settled it and move mode is over.
        record->CalcMachineTiles();
        workshopState->machinesInsideList.push_back(record);
        // Must follow the push_back. A read of the index between the two would build it without
        // this machine and then take it for current, and WorkshopOf() would go on answering
        // nullptr.
        MachineLinks::Changed();
        // The level of -1 accepts staff of any level, and false keeps the search from taking
        // people away from other machines.
        FindEmpls4Machine(machineController, DEFAULT_NEED_EMPL_LVL, false);
        MachineImproveHelper::SetNeedInitCurrentWSTrue();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MachineManager.SaveNewMachinePos() | {0}", error.what()));
    }
}

// The focus happens once per request: the flag is cleared before the attempt, so a missing camera
// or an exception does not lead to another try later.
void MachineManager::DoCamFocusMachine(MachineState& machineState, MachineController& machineController) {
    if (!machineState.doCamFocus) return;
    machineState.doCamFocus = false;
    try {
        const engine::Camera2D* camera = UIManager::FocusCameraOnItemController();
        if (!camera) return;
        UIManager::FocusCameraOnItem(machineController.FocusCameraPos(), nullptr, camera->OrthographicSize(), true);
    } catch (const std::exception&) {
        // The camera staying where it is is no failure.
    }
}

// The tiles are searched first, and a free anchor returns at once with isPosFound set. Callers
// must look at that flag, because pos is filled in the other case too.
MachineManager::FindPosRet MachineManager::FindPosNewMachine(const MachineDescription& machineDescription) {
    FindPosRet result = ConstructFindPosRet();
    try {
        if (const auto& workshop = Singleton::Instance().workshop) {
            if (const auto anchor = MachinePlacement::FirstFreeAnchor(machineDescription, workshop->GetLenX(),
                                                                      workshop->GetLenY(), workshop->busyTilesList))
                return {*anchor, true};
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MachineManager.FindPosNewMachine() | {0}", error.what()));
    }
    // Reached when no anchor is free and also after a logged exception. isPosFound stays false, so
    // this position may be occupied; without a workshop pos keeps its default value.
    if (const auto& workshop = Singleton::Instance().workshop)
        result.pos = workshop->CalcSpawnPosMachine(machineDescription);
    return result;
}

void MachineManager::MoveMachine(MachineController& machineController) {
    try {
        const auto record = machineController.MachineState();
        if (!record) return;
        // Kept before the player can drag the machine, as CancelMoveMachine() has no other source
        // for the old place. The value has a meaning only between this line and the strip's OK or
        // cancel.
        record->posBeforeMove = record->curIsoPos;
        // The old tiles come off before the strip is shown, because ShowPlacingDialog() ends with
        // CheckFreePlace(), which should not meet the machine's own former place. OK and cancel
        // each write tiles again through CalcMachineTiles().
        record->ClearMachineTiles();
        ShowPlacingDialog(
            machineController, MOVE_MACHINE_LABEL, [](MachineController& moved) { SaveMovedMachinePos(moved); },
            [](MachineController& moved) { CancelMoveMachine(moved); });
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MachineManager.MoveMachine() | {0}", error.what()));
    }
}

void MachineManager::SaveMovedMachinePos(MachineController& machineController) {
    try {
        const auto record = machineController.MachineState();
        if (!record) return;
        PlayMachineSetPos();
        machineController.MovebleMode(false);
        record->CalcMachineTiles();
        // Staff are sent only after the new tiles are written, so their paths are sought on the
        // workshop as it is after the move.
        for (const ManType role : {ManType::Engineer, ManType::Repairer, ManType::Worker})
            MoveEmployeeWitMachine(machineController, role);
        record->posBeforeMove = {};
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MachineManager.SaveMovedMachinePos() | {0}", error.what()));
    }
}

void MachineManager::CancelMoveMachine(MachineController& machineController) {
    try {
        const auto record = machineController.MachineState();
        if (!record) return;
        // The position goes back before CalcMachineTiles(), which would otherwise mark the place
        // the player just gave up. Staff need no call here, as they are sent walking only on OK.
        machineController.SetPositionIso(record->posBeforeMove);
        machineController.MovebleMode(false);
        record->CalcMachineTiles();
        record->posBeforeMove = {};
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MachineManager.CancelMoveMachine() | {0}", error.what()));
    }
}

void MachineManager::MoveEmployeeWitMachine(MachineController& machineController, ManType manType) {
    try {
        const auto record = machineController.MachineState();
        const auto& workshop = Singleton::Instance().workshop;
        if (!record || !workshop) return;
        const auto man = record->GetEmplState(manType);
        if (!man) return;
        const engine::Vector2 target = machineController.GetEmplPos(manType);
        // The limit is on the squared distance, so it stands for 0.00001 in length. An offset of
        // 0.001 squares to 0.000001 and starts a walk; rounding noise does not.
        if ((man->curIsoPos - target).SqrMagnitude() < 1e-10f) return;
        ManController* figure = man->GetController<ManController>(false);
        if (!figure) {
            // Without a figure he is simply expected at the new place.
            man->targetIsoPos = target;
            return;
        }
        // The walk begins where the figure is drawn, not at the record's curIsoPos. For a man in
        // transit both ends of the path are the new place.
        const engine::Vector2 start = man->inTransit ? target : figure->IsoPos();
        figure->SetPath(workshop->GetPath(start, target), false);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MachineManager.MoveEmployeeWitMachine() | {0}", error.what()));
    }
}
