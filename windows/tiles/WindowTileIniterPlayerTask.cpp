/*
 * Shows one player task and handles its claim and go-to actions. InitView does the full fill, with
 * rewards and description, and ends in UpdateState, which covers what changes while the tile
 * shows. Update picks between them by the task's forceUpdateView flag, or asks the panel to
 * rebuild the list when the period's rotation has moved on. GetReward claims, flies the icons, and
 * only then rebuilds, because the flight reads the slots as they stand.
 */
#include "windows/tiles/WindowTileIniterPlayerTask.h"

#include <fmt/format.h>

#include <exception>

#include "core/GameManager.h"
#include "core/utils/DebugQuor.h"
#include "engine/form/ThemedControls.h"
#include "engine/look/SpriteName.h"
#include "engine/ui/RectTransform.h"
#include "story/tasks/PlayerTaskManager.h"
#include "ui/content/WindowContentScrollController.h"

namespace {

using Reward = UIManager::RewardAnimationType;
using TaskType = PlayerTaskState::TaskType;

constexpr int RewardIconSize = 32;

// Text and active flags are written only when they differ, since UpdateState calls these helpers
// again and again with mostly unchanged values.
void SetText(const engine::Handle<engine::Text>& handle, const std::string& text) {
    if (engine::Text* shown = handle.Get(); shown && shown->GetText() != text) shown->SetText(text);
}

void SetActive(engine::GameObject* object, bool active) {
    if (object && object->ActiveSelf() != active) object->SetActive(active);
}

engine::IconKind IconOf(Reward type) {
    switch (type) {
        case Reward::Xp:
            return engine::IconKind::Xp;
        case Reward::Ag:
            return engine::IconKind::RUB;
        case Reward::Rb:
            return engine::IconKind::Rb;
        // Reward::Au has no case of its own and gets the Gold icon here, as would None, which
        // InitView does not pass.
        default:
            return engine::IconKind::Gold;
    }
}

}  // namespace

void WindowTileIniterPlayerTask::Init() {
    try {
        WindowTileIniter::Init();
        playerTaskState = std::dynamic_pointer_cast<PlayerTaskState>(SourceObject());
        // Remembers which rotation this view was filled for; Update compares against it.
        rotationShown_ = PeriodRotation();
        InitView();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowTileIniterPlayerTask.Init() | {0}", error.what()));
    }
}

std::int32_t WindowTileIniterPlayerTask::PeriodRotation() const {
    PlayerTaskManager* manager = PlayerTaskManager::Instance();
    // Tasks that are not totals give -1, as does a missing manager. Both sides of the comparison
    // in Update are then -1, so such a task never asks for a rebuild on that ground.
    if (!playerTaskState || !playerTaskState->IsTotalState() || manager == nullptr) return -1;
    switch (playerTaskState->Type()) {
        case TaskType::DayTotal:
            return manager->rotationCountDay;
        case TaskType::WeekTotal:
            return manager->rotationCountWeek;
        case TaskType::MonthTotal:
            return manager->rotationCountMonth;
        default:
            return -1;
    }
}

void WindowTileIniterPlayerTask::InitView() {
    const PlayerTaskState* task = playerTaskState.get();
    if (task == nullptr) return;
    // The order of this array is the order in which rewards fill the slots.
    const std::array<std::pair<Reward, std::int32_t>, REWARD_SLOTS> rewards{{{Reward::Xp, task->RewardExp()},
                                                                           {Reward::Ag, task->RewardAg()},
                                                                           {Reward::Au, task->RewardAu()},
                                                                           {Reward::Rb, task->RewardRb()}}};
    std::size_t slot = 0;
    // Rewards are packed without gaps: with Xp 50, Ag 0, Au 5 and Rb 0, slot 0 gets Xp, slot 1
    // gets Au, and slots 2 and 3 are emptied below. A rewarded task skips every entry, so slot
    // stays 0 and all four are emptied.
    for (const auto& [type, amount] : rewards) {
        if (amount <= 0 || task->IsRewarded()) continue;
        RewardSlot& shown = rewardSlots[slot++];
        shown.type = type;
        if (engine::UiImage* icon = shown.icon.Get()) icon->SetSprite(engine::SpriteName::Icon(IconOf(type), RewardIconSize));
        SetText(shown.text, Singleton::Int2Str(amount, true));
        SetActive(shown.root.Get(), true);
    }
    for (; slot < REWARD_SLOTS; ++slot) {
        // The type is reset along with the hiding, so that FlyRewards does not send off a reward
        // left from an earlier fill.
        rewardSlots[slot].type = Reward::None;
        SetActive(rewardSlots[slot].root.Get(), false);
    }
    SetText(descriptionText, task->Description());
    // The full fill answers the request, so the flag is cleared and Update goes back to the
    // lighter UpdateState.
    playerTaskState->forceUpdateView = false;
    UpdateState();
}

// What moves while the tile shows: progress, the buttons, the timer, the cover and the mark.
void WindowTileIniterPlayerTask::UpdateState() {
    const PlayerTaskState* task = playerTaskState.get();
    if (task == nullptr) return;
    if (engine::GameObject* bar = progressBar.Get()) engine::form::ThemedControls::SetProgress(*bar, task->DonePart());
    SetText(progressText, task->DoneQtyStr());
    // A done task offers its reward; an open one its go-to where there is one, else a reward button that waits.
    const bool goTo = !task->IsDone() && task->GoToActionAvailable();
    if (engine::UIButton* button = rewardButton.Get()) {
        SetActive(&button->GetGameObject(), !goTo && !task->IsRewarded());
        // The button can be visible and still not be clickable: it takes clicks only while
        // IsAlarmGetReward is true.
        if (button->Interactable() != task->IsAlarmGetReward()) button->SetInteractable(task->IsAlarmGetReward());
    }
    if (engine::UIButton* button = goToButton.Get()) SetActive(&button->GetGameObject(), goTo && !task->IsRewarded());
    // Covers a task that becomes rewarded between two full fills. Only the roots are hidden; the
    // slots keep their types until the next InitView.
    if (task->IsRewarded())
        for (const RewardSlot& slot : rewardSlots) SetActive(slot.root.Get(), false);
    if (engine::Text* timer = timerText.Get()) {
        SetActive(&timer->GetGameObject(), task->IsTimeLimited());
        if (task->IsTimeLimited()) SetText(timerText, task->TimeLimitStr());
    }
    SetActive(lockCover.Get(), task->LockUITile());
    SetActive(doneMark.Get(), task->IsRewarded());
}

void WindowTileIniterPlayerTask::Update() {
    if (!playerTaskState) return;
    if (rotationShown_ != PeriodRotation()) {
        // rotationShown_ is set only in Init, so this branch is taken again on each Update until
        // Init has run for the new rotation.
        if (::WindowContentScrollController* panel = WindowContentScrollController()) panel->InitScrollViewPublic(true);
        return;
    }
    if (playerTaskState->forceUpdateView)
        InitView();
    else
        UpdateState();
}

void WindowTileIniterPlayerTask::GetReward() {
    try {
        // A local shared pointer keeps the task alive through the whole claim, whatever happens to
        // the tile's own pointer on the way.
        const std::shared_ptr<PlayerTaskState> task = playerTaskState;
        if (!task || task->LockUITile()) return;
        task->Reward();
        // Reward may leave the task unrewarded, and then nothing flies and the list stays as it
        // is.
        if (!task->IsRewarded()) return;
        FlyRewards();
        if (PlayerTaskManager* manager = PlayerTaskManager::Instance()) manager->InitDoneCounter();
        // The claimed task sinks to the bottom; a total's period may have been renewed.
        if (::WindowContentScrollController* panel = WindowContentScrollController()) panel->InitScrollViewPublic(true);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowTileIniterPlayerTask.GetReward() | {0}", error.what()));
    }
}

// A copy of each reward's icon flies from its slot to its counter in the top layer.
void WindowTileIniterPlayerTask::FlyRewards() {
    UIManager* hub = UIManager::Instance();
    if (hub == nullptr || !hub->topUIElementsGO) return;
    for (const RewardSlot& slot : rewardSlots) {
        const engine::UiImage* icon = slot.icon.Get();
        // Skips empty slots and icons that are not visible. A claim therefore has to fly its
        // rewards before UpdateState or a rebuild hides the slots.
        if (slot.type == Reward::None || icon == nullptr || !icon->GetGameObject().ActiveInHierarchy()) continue;
        engine::RectTransform& rect = engine::RectTransform::Create("RewardFlight", hub->topUIElementsGO.Get());
        rect.SetSizeDelta({RewardIconSize, RewardIconSize});
        engine::GameObject& copy = rect.GetGameObject();
        auto& image = copy.AddComponent<engine::UiImage>();
        image.SetSprite(icon->Sprite());
        // The flying copy lies in the top layer and must not catch clicks meant for what is under
        // it.
        image.SetRaycastTarget(false);
        // The world position is copied because the icon and its copy have different parents; local
        // coordinates would not match.
        copy.GetTransform().SetPosition(icon->GetGameObject().GetTransform().Position());
        hub->RewardAnimationFlyPlayerTask(copy, slot.type, playerTaskState->IsTotalState());
    }
}

void WindowTileIniterPlayerTask::GoToAction() {
    try {
        const std::shared_ptr<PlayerTaskState> task = playerTaskState;
        // The conditions are checked again at the click, since the task may have been locked or
        // lost its target after the button was last refreshed.
        if (task && !task->LockUITile() && task->GoToActionAvailable()) task->GoToActionRun();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowTileIniterPlayerTask.GoToAction() | {0}", error.what()));
    }
}
