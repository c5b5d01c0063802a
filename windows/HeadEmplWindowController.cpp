/*
 * Fills the head-employee window from the player's state, the factory statistics and the role
 * descriptions. Opening it forces the experience and income refreshes, lets the base class show
 * the window, then binds the cards. After that the static IfOpen calls pass changes on, and they
 * do nothing when the window is missing or closed. A refresh that throws is logged and stops
 * there, so whatever it had not reached keeps its former content. InitEduView lays the tutorial's
 * arrows and locks over the cards.
 */
#include "windows/HeadEmplWindowController.h"

#include <fmt/format.h>

#include <exception>

#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "engine/form/ThemedControls.h"
#include "engine/look/SpriteName.h"
#include "engine/widgets/UiImage.h"
#include "factory/FactoryStatsManager.h"
#include "story/StoryStateEdu.h"
#include "story/StoryStateEduTrigger_HeadEmpl.h"
#include "story/StoryStateEdu_Anchors.h"
#include "story/StoryStateViewLock.h"
#include "story/StoryStateEduTrigger_Statistic.h"
#include "story/StoryStateView.h"
#include "story/StoryStateViewMarks.h"
#include "windows/UIManager.h"
#include "windows/tiles/TileViews.h"

HeadEmplWindowController* HeadEmplWindowController::Instance() {
    return SceneService<HeadEmplWindowController>::Find();
}

void HeadEmplWindowController::Show() {
    if (HeadEmplWindowController* window = Instance())
        window->ShowWindow(0);
    else
        DebugQuor::LogWarning("HeadEmplWindowController.Show() | no window in the scene");
}

// The cast comes before the division, so the fraction survives: 150 of 600 gives 0.25, where
// integers would give 0. The result is not clamped: 700 of 600 gives about 1.17.
float HeadEmplWindowController::LevelShare(std::int32_t experience, std::int32_t threshold) {
    // Dividing by zero would give infinity, or NaN with no experience, and neither can be drawn as
    // a bar.
    if (threshold == 0) return 1.0f;
    return static_cast<float>(experience) / static_cast<float>(threshold);
}

// Works on the bar's child named "Fill". A null bar, or one without that child or its image, is
// left as it is, so a caller may pass a handle's result unchecked.
void HeadEmplWindowController::PaintBar(engine::GameObject* bar, engine::Color color, int radius) {
    engine::GameObject* fill = bar ? bar->FindChild("Fill") : nullptr;
    auto* image = fill ? fill->GetComponent<engine::UiImage>() : nullptr;
    if (!image) return;
    // The fill is painted in the theme's colour: a tint would mix the two.
    const std::string sprite = engine::SpriteName::Rounded(color, radius);
    // The name is made from colour and radius, so an equal name means an equal look and the sprite
    // need not be set again.
    if (image->Sprite() != sprite) image->SetSprite(sprite);
}

// A role's number is its card's index. A number past the end gives null, and so does a negative
// one, which becomes a huge size_t. Callers must also expect null for an empty handle.
WindowTileIniterHeadEmpl* HeadEmplWindowController::GetTile(HeadEmplType type) const {
    const auto index = static_cast<std::size_t>(type);
    return index < headEmplTileIniter.size() ? headEmplTileIniter[index].Get() : nullptr;
}

// One try surrounds the whole loop: when a card throws, the cards after it are not bound in this
// call.
void HeadEmplWindowController::InitViewHeadEmplTile(HeadEmplType filter, bool applyFilter) {
    try {
        for (std::int32_t n = 0; n < HeadEmplDescription::TYPE_COUNT; ++n) {
            const auto type = static_cast<HeadEmplType>(n);
            // With the filter on and set to role 2, rounds 0, 1 and 3 to 8 are skipped. With it
            // off, the filter's value plays no part.
            if (applyFilter && type != filter) continue;
            if (WindowTileIniterHeadEmpl* tile = GetTile(type)) tile->Init(HeadEmplDescription::GetInstance(type));
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("HeadEmplWindowController.InitViewHeadEmplTile() | {0}", error.what()));
    }
}

void HeadEmplWindowController::UpdateViewLevelInfo(bool forceUpdate) {
    try {
        // ShowWindow has to force this, because it calls here before the base class has shown the
        // window.
        if (!forceUpdate && !IsActive()) return;
        const GameDataManager* gameData = GameDataManager::Instance();
        if (!gameData || !gameData->playerState) return;
        const PlayerState& player = *gameData->playerState;
        const std::int32_t experience = player.Experience();
        const std::int32_t threshold = player.GetExp4LvlUp();
        TileViews::SetText(expText, fmt::format("{0} / {1}", Singleton::Int2Str(experience, true),
                                                Singleton::Int2Str(threshold, true)));
        // The bar and the value text below get the same share, so the two agree.
        const float share = LevelShare(experience, threshold);
        if (engine::GameObject* bar = levelProgressbar.Get()) engine::form::ThemedControls::SetProgress(*bar, share);
        if (Tamrisk::ProgressBar::BarViewValueText* value = levelProgressbarViewValueText.Get()) {
            // The level travels as the maximum, because the value text is built to show its
            // maximum alone. The share passed next therefore does not appear as a number.
            value->SetMaxValue(static_cast<float>(player.Lvl()));
            value->UpdateView(share, share);
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("HeadEmplWindowController.UpdateViewLevelInfo() | {0}", error.what()));
    }
}

void HeadEmplWindowController::UpdateViewStats(bool forceUpdate) {
    try {
        if (!forceUpdate && !IsActive()) return;
        const FactoryStatsManager* stats = FactoryStatsManager::Instance();
        // Without a statistics manager the four income texts keep what they showed before.
        if (!stats) return;
        TileViews::SetText(agTodayText, stats->ProfitRubStr());
        TileViews::SetText(auTodayText, stats->ProfitGoldStr());
        TileViews::SetText(agYesterdayText, stats->ProfitRubYesterdayStr());
        TileViews::SetText(auYesterdayText, stats->ProfitGoldYesterdayStr());
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("HeadEmplWindowController.UpdateViewStats() | {0}", error.what()));
    }
}

void HeadEmplWindowController::UpdateViewLevelInfoIfOpen() {
    if (HeadEmplWindowController* window = Instance()) window->UpdateViewLevelInfo(false);
}

void HeadEmplWindowController::UpdateViewStatsIfOpen() {
    if (HeadEmplWindowController* window = Instance()) window->UpdateViewStats(false);
}

// The open check stands here because InitViewHeadEmplTile has none of its own, unlike the two
// refreshes above.
void HeadEmplWindowController::InitViewHeadEmplTileIfOpen(HeadEmplType type) {
    if (HeadEmplWindowController* window = Instance(); window && window->IsActive())
        window->InitViewHeadEmplTile(type, true);
}

void HeadEmplWindowController::ShowWindow(int activeTabNum) {
    try {
        // Both refreshes run before the window is shown, so it does not appear with the numbers of
        // its last opening.
        UpdateViewLevelInfo(true);
        UpdateViewStats(true);
        WindowController::ShowWindow(activeTabNum);
        // The filter is off, so Manager is just a filler argument and all the cards are bound.
        InitViewHeadEmplTile(HeadEmplType::Manager, false);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("HeadEmplWindowController.ShowWindow() | {0}", error.what()));
    }
}

void HeadEmplWindowController::InitEduView() {
    const auto lesson = StoryStateType::Of<StoryStateEdu_HeadEmpl>();
    if (StoryStateEdu::IsEduActive() && StoryState::IsStoryActive(lesson)) {
        // Only the head of laboratory may be chosen: a pointer on him, the other roles locked.
        for (std::int32_t n = 0; n < HeadEmplDescription::TYPE_COUNT; ++n) {
            const auto type = static_cast<HeadEmplType>(n);
            WindowTileIniterHeadEmpl* tile = GetTile(type);
            if (!tile) continue;
            engine::UiImage* icon = tile->headEmplIconImage.Get();
            if (type == HeadEmplType::HeadOfLaboratory) {
                if (icon) StoryState::ActivateView<StoryStateViewArrow>(icon->GetGameObject(), lesson);
                continue;
            }
            // The picture carries the tap that opens the role, and the card around it also holds
            // the premium button, so both get a lock.
            if (icon) StoryState::ActivateView<StoryStateViewLock>(icon->GetGameObject(), lesson);
            StoryState::ActivateView<StoryStateViewLock>(tile->GetGameObject(), lesson);
        }
    }
    // These hints do not depend on the lesson above, so one call may place both.
    if (!StoryStateEduTrigger::IsEduTriggerActive()) return;
    const auto statistic = StoryStateType::Of<StoryStateEduTrigger_Statistic>();
    const UIManager* hub = UIManager::Instance();
    // FindOrCreate runs after the trigger check, so an inactive trigger creates no state. This
    // arrow goes on the hub's statistics button, outside this window.
    if (StoryState* lesson = StoryStateEduTrigger::IsStoryActive(statistic) ? StoryState::FindOrCreate(statistic) : nullptr)
        if (engine::UIButton* stats = hub ? hub->statsButton.Get() : nullptr)
            StoryStateView::ActivateForObject<StoryStateViewArrow>(stats->GetGameObject(), *lesson);
    const auto headEmpl = StoryStateType::Of<StoryStateEduTrigger_HeadEmpl>();
    if (StoryState* lesson = StoryStateEduTrigger::IsStoryActive(headEmpl) ? StoryState::FindOrCreate(headEmpl) : nullptr)
        if (const WindowTileIniterHeadEmpl* tile = GetTile(HeadEmplType::HeadOfLaboratory))
            if (engine::UiImage* icon = tile->headEmplIconImage.Get())
                StoryStateView::ActivateForObject<StoryStateViewArrow>(icon->GetGameObject(), *lesson);
}
