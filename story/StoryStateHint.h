#pragma once
// A hint's message as a story state: its text fixed when the hint is raised. It lives only in a message queue (and
// is saved with it) or on the main engineer's window, never in the story registry, and always waits in a queue.
#include <cstdint>
#include <string>
#include <string_view>

#include "story/StoryState.h"
#include "story/StoryStateHintManager.h"

class StoryStateHint final : public StoryState {
public:
    using HintType = StoryStateHintManager::HintType;

    static constexpr std::string_view TITLE_LABEL = "LBLW0251";

    std::string messageText;
    HintType hintType = HintType::NeedPaySalary;

    StoryStateHint() = default;
    StoryStateHint(HintType type, std::string text) : messageText(std::move(text)), hintType(type) {}

    // In slot order.
    std::string ActivateTxt() override { return messageText; }
    std::string CompleteTxt() override { return {}; }
    std::string TitleText() override;
    bool ValidateActivate() override { return false; }
    bool ValidateDone() override { return false; }
    std::int32_t ProfitValue() override { return 0; }
    std::int32_t SortNum() override { return 0; }
    std::string GetMessageByType(MessageType, bool) override { return messageText; }
    bool ForceMessageToQueue() override { return true; }
    bool OnlyIfClosedWindows() override { return StoryStateHintManager::OnlyIfClosedWindows(hintType); }

    static constexpr auto Fields = SAVED_TABLE(StoryStateHint, StoryState,
        SAVED_FIELD(StoryStateHint, messageText),
        SAVED_FIELD(StoryStateHint, hintType));
};
static_assert(StoryStateHint::Fields.name == StoryState::STORY_STATE_HINT_NAME,
              "the registry leaves hints out by name");
