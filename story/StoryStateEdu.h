#pragma once
// The base of every tutorial lesson and, through StoryStateEduTrigger, of every triggered lesson; its statics are the
// tutorial's switches that the rest of the game asks (is it running, may profit be collected, may staff be hired),
// the reports that complete or activate lessons, and the end of the tutorial.
#include <cstdint>
#include <string>
#include <string_view>

#include "story/StoryState.h"

class StoryStateEdu : public StoryState {
public:
    static constexpr std::string_view TITLE_LABEL = "LBLY0109";

    // In slot order. A done lesson reports its class name:
    // UNWIRED: AnalyticsController.EduUpCustomEvent (SendAnalytics after every SetDone, also silently at the end)
    std::string CompleteTxt() override { return {}; }
    std::string TitleText() override;
    std::int32_t ProfitValue() override { return 0; }
    bool IsEdu() override { return true; }
    // The end of the tutorial completes every lesson silently.
    bool SetDoneWhenEduFinished() override { return true; }
    // Lesson messages always pass through the message queue.
    bool ForceMessageToQueue() override { return true; }

    // The saved switches; false while there is no saved game.
    static bool IsEduActive();
    static bool IsLastInfoShown();

    // The game's report that a lesson's action was done; nothing once the tutorial has ended.
    static void SetStoryDoneEdu(const StoryStateType& type, bool onlyIfActive);
    // While the tutorial runs, the lesson or the first after it that is not done becomes active when it may.
    static void ActivateStoryEdu(const StoryStateType& type, bool validateActivation);
    // Ends a running tutorial: the switches open and every lesson is done without a message. With
    // forceDoneEduTrigger the triggered lessons are done too, also after the tutorial ended.
    static void DoneEducation(bool forceDoneEduTrigger);
    static void UnlockOrderProfit();
    static void UnlockProductStore();
    // The tutorial's closing hint, once per game at the first chance after its end.
    static void ShowLastEduMessage();
    // Hiring workers waits for the first machine lesson, engineers for the worker lesson.
    static bool IsWorkerLocked();
    static bool IsEngineerLocked();
    static bool IsMachineShopLocked() { return false; }

    static constexpr auto Fields = SAVED_TABLE(StoryStateEdu, StoryState);
};
