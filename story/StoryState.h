#pragma once
// One step of the game's guidance: a tutorial lesson, a triggered lesson or a one-time hint. A state waits, becomes
// active (its text goes to the main engineer's window) and is done once the game reports what it asks for. Lessons
// and triggers live once each in the saved registry, keyed by class name, and are chained by their sort numbers at
// every start of the game; after that only the operations below change them.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "core/utils/EnumDisplayTxt.h"
#include "engine/object/Event.h"
#include "engine/serial/Table.h"
#include "story/MainEngineerButtonMode.h"
#include "story/StoryStateType.h"
#include "ui/WindowDefaultController.h"

class IsoObject;
namespace engine {
class GameObject;
}

class StoryState : public engine::serial::Saved, public std::enable_shared_from_this<StoryState> {
public:
    enum class WFStatus : std::int32_t { None = 0, NotActive = 1, Active = 2, Done = 3 };
    enum class MessageType : std::int32_t { Activate = 0, Done = 1 };
    enum class ProfitType : std::int32_t { None = 0, Exp = 1, Rub = 2, Gold = 3 };

    static constexpr std::string_view PROFIT_LABEL = "LBLY0348";
    static constexpr std::string_view STORY_STATE_HINT_NAME = "StoryStateHint";

    WFStatus status = WFStatus::None;
    ProfitType profitType = ProfitType::None;

    // Rebuilt at every start, never saved: the status InitView last ran for, the chain link and the view flags.
    WFStatus statusView = WFStatus::None;
    engine::Event<> OnChangeStatus;
    bool hasNext = false;
    StoryStateType nextStoryStateType;
    bool showEduShadow = true;
    bool showEduSceneView = true;

    StoryState() = default;
    StoryState(const StoryState&) = delete;
    StoryState& operator=(const StoryState&) = delete;

    WFStatus Status() const { return status; }
    // Stores the status and raises OnChangeStatus.
    void SetStatus(WFStatus value);

    // In slot order.
    virtual std::string ActivateTxt() = 0;
    virtual std::string CompleteTxt() = 0;
    virtual std::string TitleText() = 0;
    // May the state become active now.
    virtual bool ValidateActivate() = 0;
    // Is the state's goal met now.
    virtual bool ValidateDone() = 0;
    virtual std::int32_t ProfitValue() = 0;
    // The place in the chain; unique among chained classes.
    virtual std::int32_t SortNum() = 0;
    // Nothing for a done state; else done, the reward paid, the completion text shown when asked.
    virtual void SetDone(bool showMessage);
    virtual bool ShowMessageIfDoneInActivation() { return true; }
    // Active, and done at once when the goal is already met; the callers test the status first.
    virtual void Activate();
    virtual std::string GetMessageByType(MessageType messageType, bool withProfitTex);
    // Hands a non-empty text to the main engineer's window, which shows or queues it.
    virtual void ShowMessage(MessageType messageType);
    virtual void InitView() {}
    virtual bool IsEdu() { return false; }
    virtual bool SetDoneWhenEduFinished() { return false; }
    virtual void CloseMessageAction() { UpdateView(); }
    virtual bool IsDone() { return status == WFStatus::Done; }
    virtual bool IsActive() { return status == WFStatus::Active; }
    virtual std::string ProfitText();
    // True makes the message wait in a queue even when the window is free.
    virtual bool ForceMessageToQueue() { return false; }
    virtual void NoAction() {}
    virtual void YesAction() {}
    virtual MainEngineerButtonMode MEMessageButtonMode() { return MainEngineerButtonMode::Continue; }
    // True sends the message to the queue that waits until no window is open.
    virtual bool OnlyIfClosedWindows() { return false; }
    virtual std::string DescriptionTxt() { return {}; }
    virtual std::int32_t PlayersLvl() { return 0; }
    virtual std::string OkButtonText() { return {}; }
    // The scene object a scene arrow of the state marks; nullptr for none.
    virtual IsoObject* SceneObjectTarget() { return nullptr; }
    // True keeps a view of the state running under a window at that sorting order.
    virtual bool SkipViewWindowStackSortingStop(std::int32_t /*windowStackSortNum*/) { return false; }
    // While the state is active, the scroll list of these windows (of the default window, of these kinds) is held.
    virtual std::vector<std::type_index> LockScrollOnWindowList() { return {}; }
    virtual std::vector<WindowDefaultController::DefaultWindowType> LockScrollOnWindowDefaultNumList() { return {}; }
    // True holds a locked list at its start.
    virtual bool ResetScrollPos() { return false; }

    // InitView once for each status.
    void UpdateView();
    // A status or reward kind the game never writes reads as the nearest it does.
    void OnDeserialized() override;

    // Builds the chain from the known classes and brings every state up to date; once per start of the game.
    static void LoadStoryStates();
    static void ProcessStoryState(StoryState& storyState);
    // The registry entry of the class, made when missing; nullptr (logged) when it cannot be had.
    static StoryState* FindOrCreate(const StoryStateType& type);
    // A new object of the class; nullptr for an abstract one.
    static std::shared_ptr<StoryState> Construct(const StoryStateType& type);
    // True when it added the entry.
    static bool AddStory2List(const StoryStateType& type);
    // A class that can be chained: not abstract, not a hint.
    static bool LoadToList(const StoryStateType& type);
    // The state, or past done ones (activateNextIfDone) the first of the chain that is not done, becomes active
    // when it waits and passes validation; answers the state of `type`.
    static StoryState* ActivateStory(const StoryStateType& type, bool validateActivation, bool activateNextIfDone);
    static bool IsStoryDone(const StoryStateType& type);
    static bool IsStoryActive(const StoryStateType& type);
    static void SetStoryDone(const StoryStateType& type);
    static void SetStoryDoneIfActive(const StoryStateType& type);
    static bool IsAnyStoryActive();
    // A tutorial mark of kind T (a StoryStateView) on target for the state of that class, made or the one already
    // there; only while the state is active, except for the kinds that act before it is. Defined with the views.
    template <class T>
    static T* ActivateView(engine::GameObject& target, const StoryStateType& storyStateType);
    // The kinds that act while their state is not active yet.
    template <class T>
    static constexpr bool IsNotActiveStoryState();

    static constexpr auto Fields = SAVED_TABLE(StoryState, engine::serial::Saved,
        SAVED_FIELD(StoryState, status),
        SAVED_FIELD(StoryState, profitType));
};

inline constexpr std::array<EnumEntry<StoryState::ProfitType>, 4> ProfitTypeEntries{{
    {StoryState::ProfitType::None, "None", std::nullopt},
    {StoryState::ProfitType::Exp, "Exp", std::nullopt},
    {StoryState::ProfitType::Rub, "Rub", EnumDisplayTxt("LBLW0011")},
    {StoryState::ProfitType::Gold, "Gold", EnumDisplayTxt("LBLW0010")},
}};
constexpr const auto& EnumEntries(StoryState::ProfitType) { return ProfitTypeEntries; }
