#pragma once
// The main engineer's message window: a header, a text and either Continue or No and Yes, with his portrait beside
// them. Story states speak through it: their messages wait in the saved game's two queues while the window is busy
// (and lessons' always), and StoryStateMainEngineerMessageHelper shows them one at a time when the screen is free.
// Other callers show a text at once. Only its own buttons close it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/serial/Dictionary.h"
#include "engine/text/Text.h"
#include "engine/view/UIButton.h"
#include "story/MainEngineerButtonMode.h"
#include "story/MainEngineerDialogController.h"
#include "story/StoryState.h"
#include "ui/WindowController.h"

class MainEngineerMessageWindowController : public WindowController {
public:
    using ButtonMode = MainEngineerButtonMode;

    static constexpr std::string_view Name = "MainEngineerMessageWindow";
    static constexpr std::string_view WS_CONSTRUCTED_HEADER_LABEL = "LBLX0036";
    static constexpr std::string_view WS_CONSTRUCTED_TEXT_LABEL = "LBLW0326";
    static constexpr std::string_view WS_CONSTRUCTED_LINE_LABEL = "LBLW0327";
    static constexpr std::string_view CONTINUE_LABEL = "LBLY0313";
    static constexpr std::string_view NO_LABEL = "LBLY0308";
    static constexpr std::string_view YES_LABEL = "LBLY0307";

    engine::Handle<engine::Text> onlyTxtContentText;
    engine::Handle<engine::Text> headerText;
    engine::Handle<MainEngineerDialogController> engineerView;
    engine::Handle<engine::GameObject> continueButtonGO;
    engine::Handle<engine::GameObject> noYesButtonGO;
    std::shared_ptr<StoryState> currentStoryState;
    bool showWorkshopPriceInfo = false;

    static MainEngineerMessageWindowController* Instance();
    // Builds the registered window, closed, on the canvas and binds its parts; nothing (logged) when it fails.
    static MainEngineerMessageWindowController* Build(const engine::Theme& theme, engine::GameObject& canvas);

    // Queued while the window is open, or when allowed and the state asks for it; else shown at once.
    void ShowMessage(std::shared_ptr<StoryState> storyState, StoryState::MessageType messageType,
                     bool allowForceToQueue);
    // Into the queue the state asks for, without a game state nothing. A state waits once: a later request keeps
    // the waiting type, but a completion replaces a waiting activation in its place (the activation would ask for
    // what is done).
    static void QueueMessage(std::shared_ptr<StoryState> storyState, StoryState::MessageType messageType);
    // Shown at once, replacing an open message; storyState may be empty. A story state's message it replaces waits
    // again, so that it is shown, and its close action run, in its turn.
    void ShowOnlyTextMessage(std::string txt, std::string headerStr, std::shared_ptr<StoryState> storyState);
    // The first waiting message of the queue, while the window is closed (for W0, while no window is open).
    void ShowMessageFromQueue();
    void ShowMessageFromQueueW0();
    void ContinueButtonOnClick();
    void YesButtonAction();
    void NoButtonAction();
    // Forgets the state on screen without closing.
    void ResetWindow() { currentStoryState.reset(); }
    // Each tick.
    void ProcessQueue();
    static void ProcessWSConstructedMessage();
    std::vector<std::string>& WorkshopConstructedTxt() { return workshopConstructedTxt_; }

    // In slot order.
    void CloseWindow() override;
    void ShowWindow(int activeTabNum) override;
    // The close-top-window action leaves the message open.
    bool AllowCloseTopWindow() override { return false; }

private:
    void ShowFirstOf(engine::Dictionary<std::shared_ptr<StoryState>, StoryState::MessageType>& queue);
    void ShowStateMessage(std::shared_ptr<StoryState> storyState, StoryState::MessageType messageType);
    void ShowText(std::string txt, std::string headerStr, std::shared_ptr<StoryState> storyState,
                  StoryState::MessageType messageType);

    // The type of the state's message on screen.
    StoryState::MessageType currentMessageType_ = StoryState::MessageType::Activate;

    engine::Handle<engine::Text> continueText_;
    engine::Handle<engine::Text> noText_;
    engine::Handle<engine::Text> yesText_;
    std::vector<std::string> workshopConstructedTxt_;
};
