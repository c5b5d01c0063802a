#pragma once
// The main engineer's greeting, the first lesson of a new game: done once the player has closed its message.
#include <cstdint>
#include <string>

#include "story/StoryStateEdu.h"

class StoryStateEdu_Hello final : public StoryStateEdu {
public:
    static constexpr std::int32_t SORT_NUM = 10;

    // The greeting was handed to the message window; a game closed before it was read completes the lesson at the
    // next load, and the still-queued message is shown later.
    bool messageIsShown = false;

    std::string ActivateTxt() override;
    bool ValidateActivate() override { return true; }
    bool ValidateDone() override { return messageIsShown; }
    std::int32_t SortNum() override { return SORT_NUM; }
    void SetDone(bool showMessage) override;
    void ShowMessage(MessageType messageType) override;
    void CloseMessageAction() override;

    static constexpr auto Fields =
        SAVED_TABLE(StoryStateEdu_Hello, StoryStateEdu, SAVED_FIELD(StoryStateEdu_Hello, messageIsShown));
};
