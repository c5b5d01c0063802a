/*
 * Keeps the main screen's buttons, badges and blinking in step with the game, and switches
 * buttons, outlines and tap areas for the whole scene. Update and UpdateStates read the current
 * managers and compare the result with what is shown before they write, so they can run over and
 * over without needless changes. Scene references are tested before use, and a part the scene
 * lacks is passed over. Several methods catch exceptions and log them under their own name, so a
 * failure there does not reach the caller.
 */
#include "windows/UIManager.h"

#include <fmt/format.h>

#include <exception>
#include <string>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "engine/object/ObjectFind.h"
#include "engine/scene/PolygonCollider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/widgets/Outline.h"
#include "factory/ChildSceneItem.h"
#include "factory/MachineImproveHelper.h"
#include "factory/ProductStoreDataManager.h"
#include "factory/WorkshopState.h"
#include "personnel/HRManager.h"
#include "story/StoryStateEdu.h"
#include "story/StoryStateHintManager.h"
#include "ui/WindowController.h"
#include "ui/widgets/ColorBlink.h"
#include "windows/EmplInfoContentPanelController.h"
#include "windows/NewLevelInfoController.h"
#include "story/tasks/PlayerTaskManager.h"
#include "windows/reward/MEMessageEveryDayRewardController.h"

UIManager* UIManager::Instance() { return SceneService<UIManager>::Find(); }

void UIManager::InitMainMoneyPanel() {
    if (UIManager* hub = Instance())
        if (MoneyPanelController* money = hub->mainMoneyPanelController.Get()) money->InitDefault();
}

engine::GameObject* UIManager::CreateChildSceneItem(engine::GameObject& parent, const engine::GameObject& prefab,
                                                    engine::Vector2 offset) {
    try {
        GameManager* manager = GameManager::Instance();
        // Thrown to land in the catch below, so that a lacking manager is logged like any other
        // failure.
        if (!manager) throw std::runtime_error("no game manager");
        engine::GameObject* item = manager->InstantiateSceneObject(prefab);
        // A copy without a ChildSceneItem is still returned, but it is neither attached to the
        // parent nor offset.
        if (ChildSceneItem* child = item ? item->GetComponent<ChildSceneItem>() : nullptr)
            child->Init(parent, engine::Vector3{offset.x, offset.y, 0.0f});
        return item;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("UIManager.CreateChildSceneItem() | {0}", error.what()));
        return nullptr;
    }
}

void UIManager::UpdateStates() {
    if (ColorBlink* blink = colorBlinkEmplInfo.Get()) {
        const bool on = HRManager::HasSalaryDebt();
        if (blink->Enable() != on) blink->Activate(on);
    }
    // Has to come before the store hint, which asks this blink and not the store whether it is on:
    // a store that has just filled up can bring the hint in the same call.
    if (ColorBlink* blink = colorBlinkProductStore.Get()) {
        const ProductStoreDataManager* store = ProductStoreDataManager::Instance();
        // Without a store manager the store counts as not full, and a running tutorial keeps the
        // blink off even when it is full.
        const bool on = StoreBlinkRule(store && store->IsFullStore(), StoryStateEdu::IsEduActive());
        if (blink->Enable() != on) blink->Activate(on);
    }
    // The store hint also waits while the daily reward shows.
    if (ColorBlink* blink = colorBlinkProductStore.Get(); blink && blink->Enable() && !MEMessageEveryDayRewardController::IsActiveStatic())
        if (NewLevelInfoController::Instance() && !NewLevelInfoController::IsActivated())
            StoryStateHintManager::ShowHint(StoryStateHintManager::HintType::ProductStoreCellSize, false, false);
}

void UIManager::UpdateEmplInfoContentPanelControllers() {
    for (EmplInfoContentPanelController* panel : engine::FindObjectsOfType<EmplInfoContentPanelController>())
        panel->UpdateInfo();
}

namespace {

// Returns a view into the workshop's own id, so compare it at once and do not keep it beyond a
// change of workshop. With no workshop shown it is empty, which differs from every marked id, and
// the improvement button may then show.
std::string_view ShownWorkshopId() {
    const auto& shown = Singleton::Instance().workshopState;
    return shown ? std::string_view(shown->workshopId) : std::string_view();
}

}  // namespace

// One try covers all the steps: a failure in one skips those after it for this frame, and the next
// frame starts again from the top.
void UIManager::Update() {
    try {
        if (engine::UIButton* button = goToWorkshopMachineImprovementButton.Get()) {
            const bool shown = GoToImprovementButtonRule(MachineImproveHelper::HasActiveMachine(),
                                                         MachineImproveHelper::CurrentImproveMachineWorkshopId(),
                                                         ShownWorkshopId());
            if (button->GetGameObject().ActiveSelf() != shown) button->GetGameObject().SetActive(shown);
        }
        UpdateNotifCenterCounter();
        UpdatePlayerTaskCounters();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("UIManager.Update() | {0}", error.what()));
    }
}

void UIManager::UpdatePlayerTaskCounters() {
    PlayerTaskManager* tasks = PlayerTaskManager::Instance();
    const std::int32_t done = tasks ? tasks->TaskDoneCounter() : 0;
    // The open tasks count only while no reward waits, so at most one badge shows. With 2 done and
    // 5 open the green badge says 2 and the plain one hides; with 0 done and 5 open the plain one
    // says 5; without a manager both hide.
    const std::int32_t active = done == 0 && tasks ? tasks->TaskActiveCounter() : 0;
    const auto show = [](const engine::Handle<engine::GameObject>& badge, const engine::Handle<engine::Text>& text,
                         std::int32_t count) {
        if (engine::GameObject* shown = badge.Get(); shown && shown->ActiveSelf() != (count > 0))
            shown->SetActive(count > 0);
        // A hidden badge keeps its old number; the text is brought up to date in the same call
        // that shows the badge again.
        if (engine::Text* number = text.Get(); number && count > 0) {
            const std::string value = Singleton::Int2Str(count, true);
            if (number->GetText() != value) number->SetText(value);
        }
    };
    show(playerTaskDoneAlarmGreenBG, playerTaskDoneText, done);
    // Whatever its name says, playerTaskDoneAlarmBG is the badge of the open tasks here.
    show(playerTaskDoneAlarmBG, playerTaskActiveText, active);
}

void UIManager::GoToWorkshopMachineImprovement() {
    try {
        const std::string marked = MachineImproveHelper::CurrentImproveMachineWorkshopId();
        // Asked again at the tap, apart from the button's visibility, so a call with nothing
        // marked or with the marked workshop already shown does nothing.
        if (marked.empty() || marked == ShownWorkshopId()) return;
        if (GameManager* manager = GameManager::Instance()) manager->GoToWorkshop(marked, true, false);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("UIManager.GoToWorkshopMachineImprovement() | {0}", error.what()));
    }
}

void UIManager::SetEnabledMainSceneUI(bool enabled) {
    if (engine::GameObject* panel = mainButtonsPanel.Get()) panel->SetActive(enabled);
}

void UIManager::SetActiveFloorGrid(bool active) {
    if (engine::GameObject* grid = floorGreedGO.Get()) grid->SetActive(active);
}

// Keeps no record of earlier states: switching on also makes buttons interactable that were off
// for a reason of their own, so such buttons need their state set again afterwards. A button under
// nested canvases may be visited more than once, which changes nothing, as it gets the same value
// each time.
void UIManager::SetActiveAllButtons(bool active) {
    try {
        for (const engine::Canvas* canvas : engine::FindObjectsOfType<engine::Canvas>(true)) {
            for (engine::Button* button : canvas->GetComponentsInChildren<engine::Button>(true)) {
                if (button->GetGameObject().CompareTag(WindowController::IGNORE_DISABLING_BUTTONS_TAG)) continue;
                button->SetInteractable(active);
                if (auto* outline = button->GetComponentInChildren<engine::Outline>(true)) outline->SetEnabled(active);
            }
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("UIManager.SetActiveAllButtons() | {0}", error.what()));
    }
}

void UIManager::AlarmButton(engine::Button& button, bool value) {
    try {
        auto* blink = button.GetComponent<ColorBlink>();
        // Added even when the alarm is being switched off, so after the call the button has a
        // ColorBlink in either case.
        if (!blink) blink = &button.GetGameObject().AddComponent<ColorBlink>();
        blink->InitAsAlarm();
        blink->SetEnable(value);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("UIManager.AlarmButton() | {0}", error.what()));
    }
}

void UIManager::SetActiveAllColliders(bool active) {
    try {
        for (engine::PolygonCollider2D* collider : engine::FindObjectsOfType<engine::PolygonCollider2D>(true))
            collider->SetEnabled(active);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("UIManager.SetActiveAllColliders() | {0}", error.what()));
    }
}

void UIManager::SetButtonInteractable(engine::Button& button, bool value, bool changeOutline) {
    // Leaves before the outlines too: when the button already has the value, changeOutline does
    // not bring a differing outline into line.
    if (button.Interactable() == value) return;
    button.SetInteractable(value);
    if (!changeOutline) return;
    // Unlike SetActiveAllButtons, which switches the first outline under a button, this reaches
    // all of them, and they take the state the button reports after the change.
    for (engine::Outline* outline : button.GetComponentsInChildren<engine::Outline>(true))
        outline->SetEnabled(button.Interactable());
}
