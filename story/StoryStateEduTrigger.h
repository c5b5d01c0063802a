#pragma once
// The base of the triggered lessons, which explain a feature once the main tutorial is over, when the player meets
// it: game code asks a trigger to start (DoStart) and reports when the feature was used (DoFinish). A trigger never
// completes by its own goal, and the end of the main tutorial leaves it alone.
#include <string>
#include <string_view>

#include "core/save/GameDataManager.h"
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
    // DoStart on this state; the load of the game starts a waiting trigger only this way, with validation.
    bool Start(bool validateActivate);
    // Completes the trigger (only an active one with onlyActive); always false.
    static bool DoFinish(const StoryStateType& type, bool onlyActive, bool validateDone);

    static constexpr auto Fields = SAVED_TABLE(StoryStateEduTrigger, StoryStateEdu);

protected:
    // The registry state of a trigger class; nullptr without a saved game.
    template <class T>
    static T* InstanceOf();
    // An arrow of this trigger on the target, only while the trigger is active.
    void ArrowOn(engine::GameObject* target);
    // The template of the arrows that point into the top panel.
    static engine::GameObject* UpArrowPrefab();
    // The triggers that lead the player back to the main screen close every window but the notification centre.
    static void CloseAllWindows();
};

template <class T>
T* StoryStateEduTrigger::InstanceOf() {
    if (!GameDataManager::Instance()) return nullptr;
    return dynamic_cast<T*>(FindOrCreate(StoryStateType::Of<T>()));
}
