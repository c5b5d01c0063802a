/*
 * Shows one owned machine with its three improvement levels, its wear and its status, and leads
 * from the list to the place where it can be managed. Init resolves the machine, its description
 * and its workshop, then draws; Update repeats the changing parts while the tile is on screen.
 * workshopId ties the methods together: it is looked up in Init, and an empty value means the
 * store both for the status text and for the manage button.
 */
#include "windows/tiles/WindowTileIniterMachineList.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/utils/DebugQuor.h"
#include "engine/form/ThemedControls.h"
#include "engine/look/SpriteName.h"
#include "engine/object/ObjectFind.h"
#include "factory/MachineController.h"
#include "factory/MachineDescription.h"
#include "factory/MachineImproveHelper.h"
#include "factory/MachineState.h"
#include "factory/WorkshopState.h"
#include "windows/UIManager.h"
#include "windows/machine/WindowMachineStateController.h"

// Each limit belongs to the colour below it, and the first match wins, so the limits must ascend.
// With limits of 0.2 and 0.4 for the first two, a fill of 0.2 is blue and 0.3 is green. A fill
// above the fifth limit is red.
engine::Color WindowTileIniterMachineList::BarColor(float fill) const {
    if (fill <= secondLimitValue) return blueColor;
    if (fill <= thirdLimitValue) return greenColor;
    if (fill <= fourthLimitValue) return yellowColor;
    if (fill <= fifthLimitValue) return orangeColor;
    return redColor;
}

std::string WindowTileIniterMachineList::FindWorkshopId(const MachineState& machine) {
    const GameDataManager* gameData = GameDataManager::Instance();
    if (!gameData) return {};
    for (const auto& workshop : gameData->workshopList) {
        if (!workshop) continue;
        const auto& inside = workshop->machinesInsideList;
        // Machines are compared by address, so this finds this very object and not another machine
        // of the same model. A machine in no workshop's list yields an empty id, as does missing
        // game data.
        if (std::ranges::any_of(inside, [&machine](const auto& other) { return other.get() == &machine; }))
            return workshop->workshopId;
    }
    return {};
}

void WindowTileIniterMachineList::Init() {
    WindowTileIniter::Init();
    machineState = std::dynamic_pointer_cast<MachineState>(sceneObjectState);
    machineDescription = std::dynamic_pointer_cast<MachineDescription>(itemDescription);
    if (!machineState) return;
    // A tile set up with the state alone falls back on the machine's own description; if that is
    // missing too, the picture and the type are blanked.
    if (!machineDescription) machineDescription = machineState->MachineDescription();
    if (engine::UiImage* icon = machineIcon.Get()) icon->SetSprite(machineDescription ? machineDescription->IconSprite() : "");
    if (engine::Text* type = typeOfMachineText.Get()) type->SetText(machineDescription ? machineDescription->TileTxt() : "");
    // Looked up once per Init and not in Update, so a machine moved to another workshop needs a
    // new Init before the number, the status and the manage button follow.
    workshopId = FindWorkshopId(*machineState);
    if (engine::Text* workshop = workshopNumText.Get()) workshop->SetText(workshopId);
    UpdateChangingParts();
}

void WindowTileIniterMachineList::Update() {
    if (machineState && InScreenV()) UpdateChangingParts();
}

void WindowTileIniterMachineList::SetBar(const engine::Handle<engine::GameObject>& bar, float fill,
                                         engine::Color color) const {
    engine::GameObject* live = bar.Get();
    if (!live) return;
    engine::form::ThemedControls::SetProgress(*live, fill);
    // The colour goes on the child named "Fill"; a bar without that child still gets its progress
    // but no colour.
    engine::GameObject* painted = live->FindChild("Fill");
    engine::UiImage* image = painted ? painted->GetComponent<engine::UiImage>() : nullptr;
    if (image) {
        const std::string sprite = engine::SpriteName::Rounded(color, barRadius);
        if (image->Sprite() != sprite) image->SetSprite(sprite);
        image->SetColor(color);
    }
}

void WindowTileIniterMachineList::UpdateChangingParts() {
    // There is no null check here: Init and Update both test machineState before they call this.
    MachineState& machine = *machineState;
    const float performance = machine.PerformanceLvlPartOfOne();
    const float reliability = machine.ReliabilityLvlPartOfOne();
    const float durability = machine.DurabilityLvlPartOfOne();
    SetBar(performanceProgressFullImage, performance, BarColor(performance));
    SetBar(reliabilityProgressFullImage, reliability, BarColor(reliability));
    SetBar(durabilityProgressFullImage, durability, BarColor(durability));
    UpdateImproveHints(machine);
    const float wear = machine.DegradationPartOfOne();
    // Wear takes its colour from WearColor instead of the limits that the three level bars share
    // through BarColor.
    SetBar(degradationProgressFullImage, wear, WearColor(wear));
    if (engine::Text* status = statusText.Get()) {
        const std::string text = workshopId.empty() ? LangManager::Translate(IN_STORE_LABEL)
                                                    : WindowMachineStateController::GetMachineStateTxt(machine, true, true);
        if (status->GetText() != text) status->SetText(text);
    }
}

// Runs the improve animation on the icon of the suggested improvement. Since there is one
// suggested type, at most one of the three animators is switched on; without a mark all three are
// switched off.
void WindowTileIniterMachineList::UpdateImproveHints(const MachineState& machine) {
    using Type = MachineImprovementDescription::ImprovementType;
    const bool marked = MachineImproveHelper::HasImproveMachineIcon(machine);
    const Type suggested = MachineImproveHelper::ImproveMachineIconType(machine);
    const auto follow = [&](const engine::Handle<engine::Animator>& handle, Type type) {
        const bool on = marked && suggested == type;
        // An inactive animator is skipped before its flag is read, and gets the right value on the
        // first update after it becomes active. The flag is written only when it differs.
        if (engine::Animator* animator = handle.Get(); animator && animator->GetGameObject().ActiveInHierarchy() &&
                                                       animator->GetBool(IMPROVE_ICON_ANIMATION_PARM) != on)
            animator->SetBool(IMPROVE_ICON_ANIMATION_PARM, on);
    };
    follow(performanceImproveAnimator, Type::Performance);
    follow(reliabilityImproveAnimator, Type::Reliability);
    follow(durabilityImproveAnimator, Type::Durability);
}

// Leads to the machine: a stored one opens the store window, one in a workshop opens its state
// window, after a switch to that workshop if another is shown.
void WindowTileIniterMachineList::ManageButtonOnClick() {
    try {
        if (!machineState) return;
        // The list's window is closed before the store opens, and the return matters because a
        // stored machine has no workshop to go to.
        if (workshopId.empty()) {
            CloseParentWindow();
            if (UIManager* hub = UIManager::Instance())
                hub->ShowDefaultWindow(static_cast<int>(UIManager::DefaultWindowType::Store), 1);
            return;
        }
        const auto& shown = Singleton::Instance().workshopState;
        // The switch has to come before the search below, which looks for the machine's view among
        // the controllers that exist at that moment.
        if (!shown || shown->workshopId != workshopId) {
            if (GameManager* manager = GameManager::Instance()) manager->GoToWorkshop(workshopId, false, false);
            Singleton::Instance().forceDisableAnimation = true;
        }
        MachineController* view = nullptr;
        for (MachineController* controller : engine::FindObjectsOfType<MachineController>())
            if (controller->MachineState() == machineState) view = controller;
        // Without a view there is nothing to hand to the state window, so it stays closed; a
        // switch of workshop made above is not undone.
        if (!view) {
            DebugQuor::LogWarning(fmt::format("WindowTileIniterMachineList.ManageButtonOnClick() | machine {0} has no "
                                              "view in workshop {1}",
                                              machineState->SceneObjectId(), workshopId));
            return;
        }
        if (WindowMachineStateController* window = WindowMachineStateController::Instance()) window->ShowState(view, this);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowTileIniterMachineList.ManageButtonOnClick() | {0}", error.what()));
    }
}
