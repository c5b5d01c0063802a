/*
 * Shows the main engineer's messages one at a time and runs the story state's actions when the
 * player answers. A state's message comes in through ShowMessage, which either puts it into one of
 * the saved queues or passes it on to ShowText; the queue methods later take it out and send it
 * the same way. ShowText records the state and message type on screen, and CloseWindow forgets the
 * state and runs its close action. Whatever replaces an open message must go through ShowText, or
 * the replaced state would not be queued again.
 */
#include "story/MainEngineerMessageWindowController.h"

#include <fmt/format.h>

#include <exception>
#include <stdexcept>
#include <utility>

#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "core/utils/TextFormat.h"
#include "engine/form/FormBuilder.h"
#include "engine/form/PictureFit.h"
#include "engine/look/FigureArt.h"
#include "engine/look/SpriteName.h"
#include "engine/ui/Canvas.h"
#include "story/NotifCenterDataManager.h"
#include "story/NotifCenterWindowController.h"
#include "story/StoryStateEdu.h"
#include "story/StoryStateHint.h"
#include "ui/InfoCloudDialog.h"

MainEngineerMessageWindowController* MainEngineerMessageWindowController::Instance() {
    return SceneService<MainEngineerMessageWindowController>::Find();
}

// Binds the form's parts by name to a new component on the form's own object. Some names serve
// twice: "continue", "no" and "yes" each give both a button and its text, and "engineer" gives
// both the object and its picture. The listeners hold the component by reference, so it must live
// as long as the buttons can be pressed.
MainEngineerMessageWindowController* MainEngineerMessageWindowController::Build(const engine::Theme& theme,
                                                                              engine::GameObject& canvas) {
    engine::form::Form* form = engine::form::FormBuilder(theme).Build(Name, canvas);
    if (!form) return nullptr;
    auto& window = form->GetGameObject().AddComponent<MainEngineerMessageWindowController>();
    window.headerText = form->Get<engine::Text>("header");
    window.onlyTxtContentText = form->Get<engine::Text>("text");
    window.continueButtonGO = form->GetObject("continueButtons");
    window.noYesButtonGO = form->GetObject("noYesButtons");
    window.continueText_ = form->Get<engine::Text>("continue");
    window.noText_ = form->Get<engine::Text>("no");
    window.yesText_ = form->Get<engine::Text>("yes");
    form->Get<engine::UIButton>("continue").OnClick().AddListener(
        [&window] { window.ContinueButtonOnClick(); });
    form->Get<engine::UIButton>("no").OnClick().AddListener([&window] { window.NoButtonAction(); });
    form->Get<engine::UIButton>("yes").OnClick().AddListener([&window] { window.YesButtonAction(); });

    engine::GameObject& portrait = form->GetObject("engineer");
    form->Get<engine::form::PictureFit>("engineer").Show(engine::SpriteName::Employee(theme.ColorOf("buttonBlue")),
                                                         engine::FigureArt::Size);
    auto& engineer = portrait.AddComponent<MainEngineerDialogController>();
    engineer.canvas = &portrait.AddComponent<engine::Canvas>();
    window.engineerView = &engineer;
    // Portrait and form are both hidden, so the window starts closed and the first ShowText opens
    // it.
    engineer.Hide();
    form->Hide(true);
    return &window;
}

void MainEngineerMessageWindowController::ShowMessage(std::shared_ptr<StoryState> storyState,
                                                      StoryState::MessageType messageType, bool allowForceToQueue) {
    try {
        if (!storyState) throw std::invalid_argument("no story state");
        // The queues live in the saved game, so without one the message is shown at once, even
        // over an open one. An open window queues the message whatever allowForceToQueue says.
        const bool queued =
            GameDataManager::Instance() && ((allowForceToQueue && storyState->ForceMessageToQueue()) || IsActive());
        if (queued)
            QueueMessage(std::move(storyState), messageType);
        else
            ShowStateMessage(std::move(storyState), messageType);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MainEngineerMessageWindowController.ShowMessage() | {0}", error.what()));
    }
}

void MainEngineerMessageWindowController::QueueMessage(std::shared_ptr<StoryState> storyState,
                                                       StoryState::MessageType messageType) {
    GameDataManager* gameData = GameDataManager::Instance();
    if (!gameData || !storyState) return;
    auto& queue =
        storyState->OnlyIfClosedWindows() ? gameData->storyStateMessageQueueW0 : gameData->storyStateMessageQueue;
    // A waiting Activate followed by Done becomes Done in the same place; a waiting Done followed
    // by Activate stays Done.
    if (!queue.ContainsKey(storyState))
        queue.Add(std::move(storyState), messageType);
    else if (messageType == StoryState::MessageType::Done)
        queue[storyState] = messageType;
}

// Body and title are read before the state is moved on. There is no null check or catch here:
// ShowMessage has made the check and catches what is thrown.
void MainEngineerMessageWindowController::ShowStateMessage(std::shared_ptr<StoryState> storyState,
                                                           StoryState::MessageType messageType) {
    std::string body = storyState->GetMessageByType(messageType, true);
    std::string header = storyState->TitleText();
    ShowText(std::move(body), std::move(header), std::move(storyState), messageType);
}

void MainEngineerMessageWindowController::ShowOnlyTextMessage(std::string txt, std::string headerStr,
                                                              std::shared_ptr<StoryState> storyState) {
    // The type is recorded as Activate, so a state whose text is replaced later waits in the queue
    // as an activation.
    ShowText(std::move(txt), std::move(headerStr), std::move(storyState), StoryState::MessageType::Activate);
}

// The single way onto the screen for state messages and plain texts. An open message of another
// state goes back to the queue with its own type before anything is overwritten; the same state
// shown again only takes the new texts and is not queued.
void MainEngineerMessageWindowController::ShowText(std::string txt, std::string headerStr,
                                                   std::shared_ptr<StoryState> storyState,
                                                   StoryState::MessageType messageType) {
    try {
        if (currentStoryState && currentStoryState != storyState && IsActive())
            QueueMessage(std::exchange(currentStoryState, nullptr), currentMessageType_);
        onlyTxtContentText->SetText(std::move(txt));
        headerText->SetText(std::move(headerStr));
        // Asked before the state is moved into the member on the next line. A text without a state
        // gets Continue, having no one to answer No or Yes to.
        const ButtonMode mode = storyState ? storyState->MEMessageButtonMode() : ButtonMode::Continue;
        currentStoryState = std::move(storyState);
        currentMessageType_ = messageType;
        // The labels are translated on each showing, so they follow a language changed since the
        // last one.
        continueText_->SetText(LangManager::Translate(CONTINUE_LABEL));
        noText_->SetText(LangManager::Translate(NO_LABEL));
        yesText_->SetText(LangManager::Translate(YES_LABEL));
        continueButtonGO->SetActive(mode == ButtonMode::Continue);
        noYesButtonGO->SetActive(mode == ButtonMode::NoYes);
        // An open window keeps its place and takes the new texts: showing it again would close it first while the
        // notification centre is open, and end the state just put on screen.
        if (!IsActive()) ShowWindow(0);
    } catch (const std::exception& error) {
        DebugQuor::LogError(
            fmt::format("MainEngineerMessageWindowController.ShowOnlyTextMessage() | {0}", error.what()));
    }
}

void MainEngineerMessageWindowController::ShowMessageFromQueue() {
    GameDataManager* gameData = GameDataManager::Instance();
    if (gameData) ShowFirstOf(gameData->storyStateMessageQueue);
}

void MainEngineerMessageWindowController::ShowMessageFromQueueW0() {
    GameDataManager* gameData = GameDataManager::Instance();
    // Stricter than the ordinary queue: this one waits until no window at all is open, not just
    // this one.
    if (gameData && WindowCounter() == 0) ShowFirstOf(gameData->storyStateMessageQueueW0);
}

void MainEngineerMessageWindowController::ShowFirstOf(
    engine::Dictionary<std::shared_ptr<StoryState>, StoryState::MessageType>& queue) {
    try {
        if (queue.Count() == 0 || IsActive()) return;
        // The pair is copied out, so state and type stay valid after the entry is removed.
        auto [storyState, messageType] = *queue.begin();
        // Removed before showing, or the same message would come up again once the window closes.
        queue.Remove(storyState);
        // Passing false matters: a state that asks to be queued would otherwise go straight back
        // into the queue and never be seen.
        ShowMessage(storyState, messageType, false);
        // A hint also leaves a message in the notification centre, so that it can be found again
        // after this window closes.
        if (const auto* hint = dynamic_cast<const StoryStateHint*>(storyState.get()))
            StoryStateHintManager::AddNotifCenterMessage(hint->hintType);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MainEngineerMessageWindowController.ShowMessageFromQueue() | {0}",
                                        error.what()));
    }
}

void MainEngineerMessageWindowController::ContinueButtonOnClick() {
    // The newest lesson's text was reached from the centre: Continue goes back to the lesson itself.
    if (StoryStateEdu::IsEduActive() && NotifCenterDataManager::isLastEduActionActive) {
        try {
            if (NotifCenterWindowController* centre = NotifCenterWindowController::Instance()) centre->CloseWindow();
        } catch (const std::exception&) {
            // The message still closes.
        }
    }
    CloseWindow();
}

// The local copy keeps the state alive while its action runs, even if the action changes
// currentStoryState. Closing stands outside the try block, so the window closes after a failed
// action too. CloseWindow then runs the close action of the state still on screen, so a Yes
// normally leads to YesAction followed by CloseMessageAction.
void MainEngineerMessageWindowController::YesButtonAction() {
    try {
        if (const std::shared_ptr<StoryState> storyState = currentStoryState) storyState->YesAction();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MainEngineerMessageWindowController.YesButtonAction() | {0}", error.what()));
    }
    CloseWindow();
}

// The same order as for Yes, with NoAction in its place.
void MainEngineerMessageWindowController::NoButtonAction() {
    try {
        if (const std::shared_ptr<StoryState> storyState = currentStoryState) storyState->NoAction();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MainEngineerMessageWindowController.NoButtonAction() | {0}", error.what()));
    }
    CloseWindow();
}

void MainEngineerMessageWindowController::ProcessQueue() {
    // The flag lasts no longer than the open message: the first tick that finds the window closed,
    // with a saved game present, clears it.
    if (!IsActive() && GameDataManager::Instance() && showWorkshopPriceInfo) showWorkshopPriceInfo = false;
}

// Tells of finished workshops in one message, once the screen is free. The names stay in the list
// while any window is open, the ordinary queue holds a message, or the info cloud is shown or
// about to be. With two names waiting, the text is the introduction followed by two lines, not two
// messages.
void MainEngineerMessageWindowController::ProcessWSConstructedMessage() {
    try {
        MainEngineerMessageWindowController* window = Instance();
        const GameDataManager* gameData = GameDataManager::Instance();
        if (!window || window->workshopConstructedTxt_.empty() || WindowCounter() != 0 || !gameData ||
            gameData->storyStateMessageQueue.Count() != 0 || InfoCloudDialog::NeedToShow)
            return;
        if (InfoCloudDialog* bubble = InfoCloudDialog::Instance(); bubble && bubble->IsActive()) return;
        std::string text = LangManager::Translate(WS_CONSTRUCTED_TEXT_LABEL);
        const std::string line = LangManager::Translate(WS_CONSTRUCTED_LINE_LABEL);
        for (const std::string& workshop : window->workshopConstructedTxt_)
            text += TextFormat::Format(line, workshop) + "\n";
        // Shown without a state, so closing it runs no close action.
        window->ShowOnlyTextMessage(std::move(text), LangManager::Translate(WS_CONSTRUCTED_HEADER_LABEL), nullptr);
        // ShowText catches its own errors, so the names are dropped after this one attempt even if
        // it failed.
        window->workshopConstructedTxt_.clear();
    } catch (const std::exception& error) {
        DebugQuor::LogError(
            fmt::format("MainEngineerMessageWindowController.ProcessWSConstructedMessage() | {0}", error.what()));
    }
}

void MainEngineerMessageWindowController::CloseWindow() {
    try {
        if (UIViewWindow())
            if (MainEngineerDialogController* engineer = engineerView.Get()) engineer->Hide();
        // Closed before the state's action runs, so a message shown by that action opens the
        // window afresh instead of being closed along with this one.
        WindowController::CloseWindow();
        // Forgotten before its action runs, which may show the next message.
        const std::shared_ptr<StoryState> closed = std::exchange(currentStoryState, nullptr);
        // Continue reads this flag before it gets here, so it may be cleared on each close.
        NotifCenterDataManager::isLastEduActionActive = false;
        // A state queued again by ShowText is no longer current and does not get this call; its
        // turn comes when its own message closes.
        if (closed) closed->CloseMessageAction();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MainEngineerMessageWindowController.CloseWindow() | {0}", error.what()));
    }
}

// The base shows the window first, and the sorting order is read afterwards, so the portrait takes
// the order the window has once shown.
void MainEngineerMessageWindowController::ShowWindow(int activeTabNum) {
    WindowController::ShowWindow(activeTabNum);
    if (engine::UIView* view = UIViewWindow())
        if (MainEngineerDialogController* engineer = engineerView.Get())
            engineer->Show(view->GetCanvas().SortingOrder());
}
