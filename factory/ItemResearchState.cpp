/*
 * Drives one timed research through its statuses. Ticks add processed time through the base class,
 * and Update asks for the finished status once that time reaches the total. SetStatus checks the
 * step, stores it, restarts the clock on a start, runs the subclass's start or finish action and
 * then redraws the linked tile. The tile is optional: without one the research runs the same, only
 * undrawn.
 */
#include "factory/ItemResearchState.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/Singleton.h"
#include "core/lang/DurationExtensions.h"
#include "core/utils/DebugQuor.h"
#include "factory/ItemDescription.h"
#include "ui/WindowTileIniter.h"
#include "windows/UIManager.h"

void ItemResearchState::Update(double deltaTime, double preProcessedTime) {
    SceneObjectState::Update(deltaTime, preProcessedTime);
    // The status test makes this fire once per run, because SetStatus leaves Started behind. A
    // total of 0 finishes on the next update.
    if (currentStatus == Status::Started && ProcessedTime() >= totalTime) SetStatus(Status::Finished);
    WindowTileIniter* tile = windowTileIniter.Get();
    if (tile && tile->GetGameObject().ActiveInHierarchy()) tile->UpdateViewFromResearch();
}

// With nothing processed yet, a delta of 0.4 is passed on as 1.0 and so is 1.9, while 2.5 goes
// through unchanged.
void ItemResearchState::IncProcessedTime(double deltaTime) {
    // A research started just before a tick would otherwise show a fraction of a second on its first one.
    if (deltaTime < FIRST_TICK_MIN_DELTA && ProcessedTime() == 0.0) deltaTime = 1.0;
    SceneObjectState::IncProcessedTime(deltaTime);
}

void ItemResearchState::InitProcessedTime() {
    processedTime = 0.0;
    InitTotalTime();
    lastTickTime = Singleton::CurrentDateTime();
}

void ItemResearchState::InitTotalTime() {
    if (const std::shared_ptr<::ItemDescription> entry = ItemDescription()) totalTime = entry->ResearchTime();
}

void ItemResearchState::UIViewUpdate(Status /*status*/) {
    if (WindowTileIniter* tile = windowTileIniter.Get()) tile->InitViewByItemResearchStatus();
}

bool ItemResearchState::ValidateChangeStatus(Status oldStatus, Status newStatus) {
    switch (oldStatus) {
        case Status::None:
            return newStatus == Status::Started || newStatus == Status::Finished;
        case Status::Started:
            return newStatus == Status::Finished;
        case Status::Finished:
            // A finished research starts again in two steps, first to None and then to Started.
            return newStatus == Status::None;
    }
    return false;
}

void ItemResearchState::SetStatus(Status newStatus) {
    const Status oldStatus = currentStatus;
    if (!ValidateChangeStatus(oldStatus, newStatus)) {
        DebugQuor::LogError(fmt::format("Невозможно изменить статус исследования с {0} на {1}",
                                        DurationExtensions::ToDescription(oldStatus),
                                        DurationExtensions::ToDescription(newStatus)));
        return;
    }
    // Finishing may drop the record from its list, which may have held the last reference.
    const std::shared_ptr<SceneObjectState> keepAlive = weak_from_this().lock();
    // Stored before the actions run, so they and the tile already read the new status.
    currentStatus = newStatus;
    if (newStatus == Status::Started) {
        InitProcessedTime();
        StartAction();
    } else if (newStatus == Status::Finished) {
        FinishAction();
    }
    UIViewUpdate(newStatus);
}

std::string ItemResearchState::GetProcessedTime4WindowTileStr() const {
    return UIManager::Int2TimeStrWithNoDays(TimeLeftInt(true), true);
}

void ItemResearchState::LinkView(WindowTileIniter* tile) { windowTileIniter = tile; }

// With a total of 60, processed 45 gives 0.75 and processed 90 is held at 1. The negated test also
// turns a NaN total into 0.
float ItemResearchState::ProgressPercent() const {
    if (!(totalTime > 0.0)) return 0.0f;
    // A research that ran out while the game was closed holds more than its total.
    return static_cast<float>(std::clamp(ProcessedTime() / totalTime, 0.0, 1.0));
}
