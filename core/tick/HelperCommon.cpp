/*
 * Passes each frame's time on to the player-task manager; a frame without a manager is not
 * counted.
 */
#include "core/tick/HelperCommon.h"

#include "engine/time/Time.h"
#include "story/tasks/PlayerTaskManager.h"

void HelperCommon::Update() {
    if (PlayerTaskManager* tasks = PlayerTaskManager::Instance())
        tasks->PlayerTaskStateGameTimeAddDelta(engine::Time::DeltaTime());
}
