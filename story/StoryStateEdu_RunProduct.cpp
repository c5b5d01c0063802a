/*
 * Teaches starting production, first of the first product and later of the second. RunProduct1
 * follows Engineer and starts Product2; RunProduct2 follows Product2 and starts Profit. Both are
 * judged by the orders actually running. RunProduct1 also guides the machine choice:
 * ShowTargetMachine moves the camera, and its arrival handler and the later cancel or confirm call
 * share the arrow handle and the destroy flag, as either may come first.
 */
#include "story/StoryStateEdu_RunProduct.h"

#include <fmt/format.h>

#include <exception>

#include "core/lang/LangManager.h"
#include "core/utils/DebugQuor.h"
#include "factory/MachineController.h"
#include "economy/OrderDescription.h"
#include "story/StoryStateEduFacts.h"
#include "story/StoryStateEdu_Product.h"
#include "story/StoryStateEdu_Profit.h"
#include "story/StoryStateEdu_Worker.h"
#include "windows/UIManager.h"
#include "story/StoryStateEduViews.h"
#include "story/StoryStateViewMarks.h"
#include "ui/WindowBottomDialogController.h"

std::string StoryStateEdu_RunProduct1::ActivateTxt() { return LangManager::Translate("LBLW0211"); }

bool StoryStateEdu_RunProduct1::ValidateActivate() {
    return IsStoryDone(StoryStateType::Of<StoryStateEdu_Engineer>());
}

bool StoryStateEdu_RunProduct1::ValidateDone() {
    return StoryStateEduFacts::AnyRunningOrderIs(OrderDescription::FIRST_ORDER_ID);
}

void StoryStateEdu_RunProduct1::Activate() {
    StoryStateEdu::Activate();
    AddCentreMessage(NotifCenterMessageType::Edu5);
}

void StoryStateEdu_RunProduct1::SetDone(bool showMessage) {
    // Completion can come while ShowTargetMachine still holds camera input, and that method does
    // nothing once the lesson is inactive, so input is given back here.
    SetCameraInput(true);
    StoryStateEdu::SetDone(showMessage);
    ActivateStoryEdu(StoryStateType::Of<StoryStateEdu_Product2>(), true);
}

IsoObject* StoryStateEdu_RunProduct1::SceneObjectTarget() {
    return StoryStateEdu_Profit::SceneObjectTargetFirstMachine();
}

// With the strip active at sorting order 5, only 5 gives true; an inactive strip or one without a
// canvas gives false for any number.
bool StoryStateEdu_RunProduct1::SkipViewWindowStackSortingStop(std::int32_t windowStackSortNum) {
    WindowBottomDialogController* strip = WindowBottomDialogController::Instance();
    const engine::Canvas* canvas = strip && strip->IsActive() ? strip->GetComponent<engine::Canvas>() : nullptr;
    return canvas && canvas->SortingOrder() == windowStackSortNum;
}

namespace {

void DropArrowScene() {
    // The handle may hold no arrow; clearing it afterwards lets the next ShowTargetMachine(false)
    // see that none is left.
    if (StoryStateViewArrowScene* arrow = StoryStateEdu_RunProduct1::stateViewArrowScene.Get()) arrow->Drop();
    StoryStateEdu_RunProduct1::stateViewArrowScene = nullptr;
}

}  // namespace

void StoryStateEdu_RunProduct1::ShowTargetMachine(bool _enabled) {
    try {
        if (!IsEduActive() || !IsStoryActive(StoryStateType::Of<StoryStateEdu_RunProduct1>())) return;
        if (_enabled) {
            destroyStateViewArrowScene = false;
            // Captures nothing and looks the lesson up on arrival, because it may run after this
            // call has returned.
            const auto arrived = [] {
                StoryState* lesson = FindOrCreate(StoryStateType::Of<StoryStateEdu_RunProduct1>());
                if (!lesson) return;
                stateViewArrowScene = StoryStateEdu_Profit::ActivateSceneViewForFirstMachine(*lesson, true);
                if (destroyStateViewArrowScene && stateViewArrowScene) {
                    DropArrowScene();
                    destroyStateViewArrowScene = false;
                }
            };
            // Input is held only if the focus started; with no first machine the call gives false
            // and the player keeps control.
            SetCameraInput(!StoryStateEdu_Profit::SetFirstMachineInCenterOfScreen(arrived));
            return;
        }
        SetCameraInput(true);
        // An arrow means the camera has arrived, so it can be dropped now. No arrow may mean the
        // camera is still on its way, so the flag leaves the removal to the arrival handler.
        if (stateViewArrowScene)
            DropArrowScene();
        else
            destroyStateViewArrowScene = true;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("StoryStateEdu_RunProduct1.ShowTargetMachine() | {0}", error.what()));
    }
}

std::string StoryStateEdu_RunProduct2::ActivateTxt() { return LangManager::Translate("LBLW0213"); }

bool StoryStateEdu_RunProduct2::ValidateActivate() {
    return IsStoryDone(StoryStateType::Of<StoryStateEdu_Product2>());
}

bool StoryStateEdu_RunProduct2::ValidateDone() {
    return StoryStateEduFacts::AnyRunningOrderIs(OrderDescription::SECOND_ORDER_ID);
}

void StoryStateEdu_RunProduct2::SetDone(bool showMessage) {
    StoryStateEdu::SetDone(showMessage);
    // Windows are closed before Profit starts, since that lesson points at a machine in the scene.
    UIManager::CloseAllWindows(false, WindowDefaultController::DefaultWindowType::NorifCenter, false);
    ActivateStoryEdu(StoryStateType::Of<StoryStateEdu_Profit>(), true);
}

void StoryStateEdu_RunProduct1::InitView() {
    if (IsActive()) StoryStateEduViews::InitViewProductInfoWindow(*this, "1");
}

void StoryStateEdu_RunProduct2::InitView() {
    if (IsActive()) StoryStateEduViews::InitViewProductInfoWindow(*this, "2");
}
