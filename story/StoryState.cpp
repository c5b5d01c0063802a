/*
 * Moves story states from None through NotActive and Active to Done, paying rewards and showing
 * messages on the way. The states live in the saved game's storyStateList under their class names,
 * and FindOrCreate adds a missing one on first request, which is why the static functions take a
 * StoryStateType. At load, LoadStoryStates orders the known types by sort number, links each to
 * the next and lets ProcessStoryState advance it by its saved status. During play, ActivateStory
 * and the SetStoryDone functions reach the same Activate and SetDone.
 */
#include "story/StoryState.h"

#include <fmt/format.h>

#include <exception>
#include <map>
#include <stdexcept>
#include <string>

#include "core/lang/DurationExtensions.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/LoadedValue.h"
#include "core/save/PlayerState.h"
#include "core/utils/DebugQuor.h"
#include "online/diagnostics/TarvDiagnostic.h"
#include "story/MainEngineerMessageWindowController.h"
#include "story/StoryStateEdu.h"
#include "story/StoryStateEduTrigger.h"
#include "story/StoryStateEdu_Notification.h"
#include "story/StoryStateTypes.h"

namespace {

constexpr std::string_view REWARD_RUB_TRANS_ID = "TR_ID_27";
constexpr std::string_view REWARD_GOLD_TRANS_ID = "TR_ID_30";

// Status and reward kind are saved as numbers; one the game never writes reads as the nearest one it does.
template <class E>
void MendEnum(std::string_view field, E& value, E last) {
    // The valid range is 0 to `last`, so `last` must be the enum's highest value and the values
    // below it must have no gaps. With `last` at 3, a saved 9 becomes 3 and a -1 becomes 0.
    auto raw = static_cast<std::int32_t>(value);
    if (LoadedValue::Clamp(field, raw, 0, static_cast<std::int32_t>(last))) value = static_cast<E>(raw);
}

}  // namespace

void StoryState::SetStatus(WFStatus value) {
    // Assigned before the event is raised, so listeners read the new status.
    status = value;
    OnChangeStatus.Raise();
}

void StoryState::SetDone(bool showMessage) {
    // A second call does nothing, which keeps the reward from being paid twice.
    if (status == WFStatus::Done) return;
    // The status changes before the payout, so a listener or wallet call that leads back here
    // returns at once.
    SetStatus(WFStatus::Done);
    GameDataManager* gameData = GameDataManager::Instance();
    // Without a game or a player state the story is still done, only without its reward.
    if (PlayerState* wallet = gameData ? gameData->playerState.get() : nullptr) {
        switch (profitType) {
            case ProfitType::Exp: wallet->AddExp(ProfitValue()); break;
            case ProfitType::Gold:
                wallet->CommitBuyTrans(REWARD_GOLD_TRANS_ID, Currency::Gold, ProfitValue(), 0, true, false, true);
                break;
            case ProfitType::Rub:
                wallet->CommitBuyTrans(REWARD_RUB_TRANS_ID, Currency::RUB, ProfitValue(), 0, true, false, true);
                break;
            case ProfitType::None: break;
        }
    }
    if (showMessage) ShowMessage(MessageType::Done);
    UpdateView();
}

void StoryState::Activate() {
    // The state is Active before its goal is tested, so a state completed at once still raises
    // both status changes.
    SetStatus(WFStatus::Active);
    // A goal met already completes the state at once: its activation text would only ask for what is done.
    if (ValidateDone())
        SetDone(ShowMessageIfDoneInActivation());
    else
        ShowMessage(MessageType::Activate);
    // After SetDone the view is already up to date and this call does nothing; it matters for the
    // branch that stays active.
    UpdateView();
}

std::string StoryState::GetMessageByType(MessageType messageType, bool withProfitTex) {
    switch (messageType) {
        case MessageType::Activate: return ActivateTxt();
        case MessageType::Done: {
            std::string text = CompleteTxt();
            // The reward line is added only on request and only for a positive reward.
            if (withProfitTex && ProfitValue() > 0)
                text += fmt::format("{0} {1}", LangManager::Translate(PROFIT_LABEL), ProfitText());
            return text;
        }
    }
    return {};
}

std::string StoryState::ProfitText() {
    return fmt::format("+{0} {1}", ProfitValue(), DurationExtensions::ToDescription(profitType));
}

// The window receives a shared pointer to this state, so the state must already be owned by one,
// as those in storyStateList are; otherwise shared_from_this throws.
void StoryState::ShowMessage(MessageType messageType) {
    // Tested without the reward line: a state with a reward but no text of its own shows no
    // message.
    if (GetMessageByType(messageType, false).empty()) return;
    if (MainEngineerMessageWindowController* window = MainEngineerMessageWindowController::Instance())
        window->ShowMessage(shared_from_this(), messageType, true);
}

void StoryState::UpdateView() {
    // statusView holds the status last drawn, so InitView runs once per change however often this
    // is called.
    if (status == statusView) return;
    InitView();
    statusView = status;
}

void StoryState::OnDeserialized() {
    MendEnum("StoryState.status", status, WFStatus::Done);
    MendEnum("StoryState.profitType", profitType, ProfitType::Gold);
}

void StoryState::LoadStoryStates() {
    try {
        TarvDiagnostic::IStartKey("PROCESS_STORY");
        // The map sorts by sort number, whatever order Known() lists the types in.
        std::map<std::int32_t, StoryStateType> chain;
        for (const StoryStateType& type : StoryStateTypes::Known()) {
            try {
                if (!LoadToList(type)) continue;
                // This instance is built only to read its sort number and is then dropped; the
                // saved state is found or created in the second loop.
                const std::int32_t sortNum = Construct(type)->SortNum();
                // The first type to claim a number keeps it. A later one with the same number is
                // logged by the inner catch and left out, and the loop goes on.
                const auto [taken, added] = chain.emplace(sortNum, type);
                if (!added)
                    throw std::runtime_error(fmt::format("{0} has the sort number {1} of {2} and is left out",
                                                         type.name, sortNum, taken->second.name));
            } catch (const std::exception& error) {
                DebugQuor::LogError(fmt::format("StoryState.LoadStoryStates() loop 1 error | {0}", error.what()));
            }
        }
        StoryState* previous = nullptr;
        for (const auto& [sortNum, type] : chain) {
            try {
                // The link is written before the next state is processed. If that state fails,
                // `previous` stays and its link is overwritten: with 10, 20 and 30 where 20 fails,
                // 10 ends up linked to 30.
                if (previous) {
                    previous->hasNext = true;
                    previous->nextStoryStateType = type;
                }
                // Below, a lesson that is over gets its status written directly and not through
                // SetDone, so no reward is paid and no event raised.
                if (StoryState* state = FindOrCreate(type)) {
                    // A save whose tutorial ended before this lesson existed: the lesson is over too, silently,
                    // else it would greet a running factory.
                    if (!StoryStateEdu::IsEduActive() && state->SetDoneWhenEduFinished() && !state->IsDone())
                        state->status = WFStatus::Done;
                    ProcessStoryState(*state);
                    previous = state;
                }
            } catch (const std::exception& error) {
                DebugQuor::LogError(fmt::format("StoryState.LoadStoryStates() loop 2 error | {0}", error.what()));
            }
        }
        // A save from before the last lesson ended the tutorial itself.
        if (StoryStateEdu::IsEduActive() && IsStoryDone(StoryStateType::Of<StoryStateEdu_Notification>()))
            StoryStateEdu::DoneEducation(false);
        StoryStateEdu::ShowLastEduMessage();
        TarvDiagnostic::IEndKey("PROCESS_STORY");
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("StoryState.LoadStoryStates() error | {0}", error.what()));
    }
}

void StoryState::ProcessStoryState(StoryState& storyState) {
    switch (storyState.status) {
        case WFStatus::Active:
            // The goal may have been met while the state was not being watched, so an active state
            // is tested again at load.
            if (storyState.ValidateDone()) storyState.SetDone(true);
            break;
        case WFStatus::None:
            // A state that has never been processed becomes NotActive and falls through, so it can
            // start within the same load.
            storyState.SetStatus(WFStatus::NotActive);
            [[fallthrough]];
        case WFStatus::NotActive:
            // A trigger starts at load as a start request would start it: after the tutorial, and silently done
            // for a feature the player already masters.
            if (auto* trigger = dynamic_cast<StoryStateEduTrigger*>(&storyState))
                trigger->Start(true);
            else if (storyState.ValidateActivate())
                storyState.Activate();
            break;
        case WFStatus::Done: break;
    }
    storyState.UpdateView();
}

StoryState* StoryState::FindOrCreate(const StoryStateType& type) {
    try {
        // Thrown so that a missing game takes the same path as other failures: a log entry and
        // nullptr.
        GameDataManager* gameData = GameDataManager::Instance();
        if (!gameData) throw std::runtime_error("there is no saved game");
        // The answer is not needed, since false also means that the state was there already. The
        // pointer returned below belongs to the list and must not be deleted.
        AddStory2List(type);
        return gameData->storyStateList.At(std::string(type.name)).get();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("PlayersTargetState.FindOrCreate() Ошибка поиска экземпляра обучения {0} {1}",
                                        type.name, error.what()));
        return nullptr;
    }
}

std::shared_ptr<StoryState> StoryState::Construct(const StoryStateType& type) {
    return type.construct ? type.construct() : nullptr;
}

bool StoryState::AddStory2List(const StoryStateType& type) {
    GameDataManager* gameData = GameDataManager::Instance();
    const std::string name(type.name);
    // An existing entry is never replaced, so saved progress is kept.
    if (!gameData || gameData->storyStateList.ContainsKey(name)) return false;
    std::shared_ptr<StoryState> state = Construct(type);
    if (!state) return false;
    gameData->storyStateList.Add(name, std::move(state));
    return true;
}

bool StoryState::LoadToList(const StoryStateType& type) {
    // Types that cannot be constructed and the hint type take no place in the sorted chain.
    return type.construct != nullptr && type.name != STORY_STATE_HINT_NAME;
}

StoryState* StoryState::ActivateStory(const StoryStateType& type, bool validateActivation, bool activateNextIfDone) {
    try {
        StoryState* state = FindOrCreate(type);
        if (!state) return nullptr;
        // A done state can pass the request on. With A and B done and C waiting, asking for A with
        // activateNextIfDone walks to C and activates it if it may start, yet A is what is
        // returned.
        if (state->IsDone()) {
            // Sort numbers rise along the chain, so following it ends.
            if (activateNextIfDone && state->hasNext && !state->nextStoryStateType.name.empty())
                ActivateStory(state->nextStoryStateType, validateActivation, true);
        } else if (!state->IsActive() && (!validateActivation || state->ValidateActivate())) {
            // Reached only for a state neither done nor active; with validateActivation false its
            // own start condition is not asked.
            state->Activate();
        }
        return state;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("StoryState.ActivateStory() {0} | {1}", type.name, error.what()));
        return nullptr;
    }
}

bool StoryState::IsStoryDone(const StoryStateType& type) {
    // Asking adds a missing state to the list, so this query can change the saved game's data.
    StoryState* state = FindOrCreate(type);
    return state && state->IsDone();
}

bool StoryState::IsStoryActive(const StoryStateType& type) {
    StoryState* state = FindOrCreate(type);
    return state && state->IsActive();
}

void StoryState::SetStoryDone(const StoryStateType& type) {
    try {
        // Completes the state from any status, even one never activated, with its reward and
        // message; a done one is left as it is.
        if (StoryState* state = FindOrCreate(type)) state->SetDone(true);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("StoryState.SetStoryDone() {0} | {1}", type.name, error.what()));
    }
}

void StoryState::SetStoryDoneIfActive(const StoryStateType& type) {
    try {
        StoryState* state = FindOrCreate(type);
        // A state that has not started stays untouched here, so it can still be activated later.
        if (state && state->IsActive()) state->SetDone(true);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("StoryState.SetStoryDoneIfActive() {0} | {1}", type.name, error.what()));
    }
}

bool StoryState::IsAnyStoryActive() {
    try {
        const GameDataManager* gameData = GameDataManager::Instance();
        if (!gameData) return false;
        // Walks only the states already in the list and creates none, unlike IsStoryActive.
        for (const auto& [name, state] : gameData->storyStateList)
            if (state && state->IsActive()) return true;
        return false;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("StoryState.IsAnyStoryActive() | {0}", error.what()));
        return false;
    }
}
