/*
 * Drives the suggestion badge over a machine: the kind picks a background and an icon sprite, and
 * showing it fires an animation trigger. Init places the item and looks up the machine among the
 * parents, SetImprovementType repaints through InitView when the kind changes, and
 * RunShowAnimation and Hide switch visibility without touching the kind or the sprites.
 */
#include "factory/MachineImproveActionSceneIconController.h"

#include "core/utils/DebugQuor.h"
#include "factory/MachineController.h"

void MachineImproveActionSceneIconController::Init(engine::GameObject& parentObject, engine::Vector2 pivot,
                                                   engine::Vector3 posOffset) {
    ChildSceneItem::Init(parentObject, pivot, posOffset);
    FindMachineController();
}

bool MachineImproveActionSceneIconController::FindMachineController() {
    machineController = GetComponentInParent<MachineController>(true);
    if (!machineController)
        DebugQuor::LogError("MachineImproveActionSceneIconController.Init() не найден MachineController в родителе");
    return static_cast<bool>(machineController);
}

void MachineImproveActionSceneIconController::Start() {
    if (!animator) animator = GetComponent<engine::Animator>();
}

engine::Animator* MachineImproveActionSceneIconController::Animator() {
    // Looked up here as well as in Start, so a caller that comes before Start still gets the
    // animator; one already held is kept.
    if (!animator) animator = GetComponent<engine::Animator>();
    return animator.Get();
}

void MachineImproveActionSceneIconController::SetImprovementType(ImprovementType type) {
    // The same kind leaves the sprites alone; painting it again takes a direct InitView call.
    if (type == improvementType) return;
    improvementType = type;
    InitView();
}

void MachineImproveActionSceneIconController::InitView() {
    const std::string* background = nullptr;
    const std::string* icon = nullptr;
    switch (improvementType) {
        case ImprovementType::Performance:
            background = &backgroundIconPerformanceSprite;
            icon = &iconPerformanceSprite;
            break;
        case ImprovementType::Reliability:
            background = &backgroundIconReliabilitySprite;
            icon = &iconReliabilitySprite;
            break;
        case ImprovementType::Durability:
            background = &backgroundIconDurabilitySprite;
            icon = &iconDurabilitySprite;
            break;
    }
    // Each case sets both pointers together, so this one check also covers the dereference of icon
    // below.
    if (!background) return;
    if (engine::SpriteRenderer* shown = backgroundIconSR.Get()) shown->SetSprite(*background);
    if (engine::SpriteRenderer* shown = iconSR.Get()) shown->SetSprite(*icon);
}

void MachineImproveActionSceneIconController::RunShowAnimation() {
    // Activated first, so that the trigger goes to an animator on an active object.
    GetGameObject().SetActive(true);
    if (engine::Animator* shown = Animator()) shown->SetTrigger(ONSTART_TRIGGER_NAME);
}

void MachineImproveActionSceneIconController::Hide() { GetGameObject().SetActive(false); }
