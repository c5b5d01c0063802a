#pragma once
// The base of the triggered lessons, which explain a feature once the main tutorial is over, when the player meets
// it: game code asks a trigger to start (DoStart) and reports when the feature was used (DoFinish). A trigger never
// completes by its own goal, and the end of the main tutorial leaves it alone.
#include <string>
#include <string_view>

#include "story/StoryStateEdu.h"

class StoryStateEduTrigger : public StoryStateEdu {
public:
    static constexpr std::string_view TITLE_LABEL = "LBLW0251";

    // In slot order.
    std::string TitleText() override;
    bool ValidateActivate() override { return false; }
    bool ValidateDone() override { return false; }
    bool SetDoneWhenEduFinished() override { return false; }
    // The player knows the feature already: the trigger is closed silently instead of started.
    virtual bool IsAlreadyEducated() = 0;

    // The saved switch; false while there is no saved game.
    static bool IsEduTriggerActive();
    static bool IsStoryActiveEduTrigger(const StoryStateType& type);
    // The state exists and is neither active nor done.
    static bool IsStoryWaiting(StoryState* storyState);
    // Only after the main tutorial, with triggers allowed; true when the trigger was activated.
    static bool DoStart(const StoryStateType& type, bool validateActivate);
    // Completes the trigger (only an active one with onlyActive); always false.
    static bool DoFinish(const StoryStateType& type, bool onlyActive, bool validateDone);

    static constexpr auto Fields = SAVED_TABLE(StoryStateEduTrigger, StoryStateEdu);
};
