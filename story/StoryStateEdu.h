#pragma once
// The base of every tutorial lesson and, through StoryStateEduTrigger, of every triggered lesson; its statics are the
// tutorial's switches that the rest of the game asks (is it running, may profit be collected, may staff be hired),
// the reports that complete or activate lessons, and the end of the tutorial.
#include <cstdint>
#include <string>
#include <string_view>

#include "story/NotifCenterMessageType.h"
#include "story/StoryState.h"

class StoryStateEdu : public StoryState {
public:
    static constexpr std::string_view TITLE_LABEL = "LBLY0109";
    static constexpr std::string_view OK_BUTTON_LABEL = "LBLY0313";

    // In slot order.
    // A done lesson, also one done silently at the end, reports its class name.
    void SetDone(bool showMessage) override;
    void SendAnalytics();
    std::string CompleteTxt() override { return {}; }
    std::string TitleText() override;
    std::int32_t ProfitValue() override { return 0; }
    bool IsEdu() override { return true; }
    // The end of the tutorial completes every lesson silently.
    bool SetDoneWhenEduFinished() override { return true; }
    // Lesson messages always pass through the message queue.
    bool ForceMessageToQueue() override { return true; }
    std::string OkButtonText() override;
    // The template of the state's UI arrows: right-pointing; lessons pointing into the top panel point up.
    virtual engine::GameObject* ArrowPrefab();
    std::vector<std::type_index> LockScrollOnWindowList() override;
    std::vector<WindowDefaultController::DefaultWindowType> LockScrollOnWindowDefaultNumList() override;
    bool ResetScrollPos() override { return locksOrderListScroll; }

    // The saved switches; false while there is no saved game, and a write without one changes nothing.
    static bool IsEduActive();
    static void SetEduActive(bool value);
    static bool IsLastInfoShown();
    static void SetLastInfoShown(bool value);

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

    static constexpr std::string_view ANALYTICS_TAKE_FIRST_ORDER_ON_LVL2_STEP_ORDER_ITEMS = "NLvlStep2_OrderItem";
    static constexpr std::string_view ANALYTICS_START_ORDER_STEP = "NLvlStep2_StartOrder";
    static constexpr std::string_view ANALYTICS_ORDER_ITEM_COUNTER_KEY = "StoryNewLvlAnalyticsOrderItemCounter";
    // The second level's once-only events while its lesson is active; each step of the order items gets the next
    // number of the device's counter.
    static void SendAnalyticsTakeFirstOrderOnLvl2(std::string_view step, std::string_view substep);
    // Raises and answers the device's counter; 0 when it cannot be read.
    static std::int32_t StoryNewLvlAnalyticsOrderItemCounter();

protected:
    // The lesson's centre message, when the activation left it active (a goal met at once shows nothing).
    void AddCentreMessage(NotifCenterMessageType type);
    // The touch camera follows the player's gestures; off while a lesson moves the camera to a machine.
    static void SetCameraInput(bool enabled);
    // While active, the order list of the default window cannot be scrolled and is held at its start.
    bool locksOrderListScroll = false;

public:
    static constexpr auto Fields = SAVED_TABLE(StoryStateEdu, StoryState);
};
