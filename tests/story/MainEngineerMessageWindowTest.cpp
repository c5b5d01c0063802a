// The main engineer's window: which messages wait and in which queue, the order they come back in, its buttons and
// the close action they end in, the tick's steps, and that the window fits the screens.
#include "story/MainEngineerMessageWindowController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/lang/LangManager.h"
#include "core/tick/Timer.h"
#include "core/utils/TextFormat.h"
#include "engine/form/FormCheck.h"
#include "tests/story/StoryTest.h"

namespace story::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using MessageType = StoryState::MessageType;

// Drives the window through its show calls, its button handlers and its tick, and compares the
// text on screen with what still waits in the two queues of the game data. Lessons get their texts
// from a script by name, so a message can be recognised by its text alone, and the same scripts
// count which actions ran. A test that goes on after closing the window calls Settle before it
// shows the next message or runs the queue again.
class MainEngineerMessageWindowTest : public StoryTest {
protected:
    MainEngineerMessageWindowTest() {
        WithWindow();
        for (const char* name : {"LessonA", "LessonB", "LessonC", "TriggerX"})
            Scripts()[name].activateTxt = std::string(name) + " starts";
    }

    // Turns a queue into the texts its entries would show, in the order the dictionary yields
    // them, so ElementsAre checks content and order together.
    std::vector<std::string> Waiting(const engine::Dictionary<std::shared_ptr<StoryState>, MessageType>& queue) {
        std::vector<std::string> texts;
        for (const auto& [state, type] : queue) texts.push_back(state->GetMessageByType(type, false));
        return texts;
    }
    std::string Shown() const { return window->onlyTxtContentText->GetText(); }
    // ShowMessage takes a shared pointer while State hands out a reference. shared_from_this needs
    // a state that a shared pointer already owns; for any other it throws.
    std::shared_ptr<StoryState> Shared(StoryState& state) { return state.shared_from_this(); }

    // A state that is no lesson shows at once when the window is free.
    struct Plain final : StoryState {
        std::string ActivateTxt() override { return "plain"; }
        std::string CompleteTxt() override { return "plain done"; }
        std::string TitleText() override { return "header"; }
        bool ValidateActivate() override { return false; }
        bool ValidateDone() override { return false; }
        std::int32_t ProfitValue() override { return 0; }
        std::int32_t SortNum() override { return 0; }
        static constexpr auto Fields = SAVED_TABLE(Plain, StoryState);
    };
};

TEST_F(MainEngineerMessageWindowTest, EveryRegisteredWindowFitsTheScreens) {
    EXPECT_THAT(engine::form::FormCheck::Registered(theme), IsEmpty());
}

TEST_F(MainEngineerMessageWindowTest, LessonsAlwaysWaitInTheQueueAndAPlainStateShowsAtOnceWhenTheWindowIsFree) {
    // The window is closed and free here, yet the lesson is only queued.
    State<LessonA>().Activate();
    EXPECT_FALSE(window->IsActive());
    EXPECT_THAT(Waiting(gameData->storyStateMessageQueue), ElementsAre("LessonA starts"));

    auto plain = std::make_shared<Plain>();
    plain->Activate();
    EXPECT_TRUE(window->IsActive());
    EXPECT_EQ(Shown(), "plain");
    EXPECT_EQ(window->headerText->GetText(), "header");
    EXPECT_EQ(window->currentStoryState, plain);
    // Now open, the window queues the next plain message too.
    auto other = std::make_shared<Plain>();
    window->ShowMessage(other, MessageType::Done, false);
    // LessonA still waits at the front from the first step, so only the last entry is compared.
    EXPECT_EQ(Waiting(gameData->storyStateMessageQueue).back(), "plain done");
}

TEST_F(MainEngineerMessageWindowTest, AStateWaitsOnceACompletionReplacesItsActivationInPlaceAndW0StatesWaitApart) {
    Scripts()["LessonA"].completeTxt = "LessonA done";
    Scripts()["LessonC"].completeTxt = "LessonC done";
    window->ShowMessage(Shared(State<LessonA>()), MessageType::Activate, true);
    window->ShowMessage(Shared(State<LessonC>()), MessageType::Done, true);
    // LessonA keeps its first place while its text changes. Removing it and adding it at the end
    // would give LessonC done before LessonA done.
    window->ShowMessage(Shared(State<LessonA>()), MessageType::Done, true);
    // A later activation changes nothing: the waiting completion stands.
    window->ShowMessage(Shared(State<LessonC>()), MessageType::Activate, true);
    window->ShowMessage(Shared(State<LessonA>()), MessageType::Activate, true);
    // This flag sends LessonB to the W0 queue, so the main queue keeps its two entries.
    Scripts()["LessonB"].onlyIfClosedWindows = true;
    window->ShowMessage(Shared(State<LessonB>()), MessageType::Activate, true);
    EXPECT_THAT(Waiting(gameData->storyStateMessageQueue), ElementsAre("LessonA done", "LessonC done"));
    EXPECT_THAT(Waiting(gameData->storyStateMessageQueueW0), ElementsAre("LessonB starts"));
}

TEST_F(MainEngineerMessageWindowTest, ADirectTextOverAStatesMessageSendsItBackToWaitAndItsCloseActionWaitsForIt) {
    Scripts()["LessonA"].activateTxt = "LessonA starts";
    // With false as the last argument even a lesson shows at once while the window is closed; true
    // would put it in the queue.
    window->ShowMessage(Shared(State<LessonA>()), MessageType::Activate, false);
    ASSERT_EQ(Shown(), "LessonA starts");
    // Unlike ShowMessage, a direct text does not wait for the open window: it takes the screen,
    // and the lesson's message returns to the queue so that it is not lost.
    window->ShowOnlyTextMessage("news", "header", nullptr);
    EXPECT_EQ(Shown(), "news");
    EXPECT_THAT(Waiting(gameData->storyStateMessageQueue), ElementsAre("LessonA starts"));
    window->ContinueButtonOnClick();
    // The button closed the news, not the lesson's message, so the lesson's close action has not
    // run. It runs once, after its own text has been shown again and closed.
    EXPECT_EQ(Scripts()["LessonA"].closed, 0);
    Settle();
    window->ShowMessageFromQueue();
    EXPECT_EQ(Shown(), "LessonA starts");
    window->ContinueButtonOnClick();
    EXPECT_EQ(Scripts()["LessonA"].closed, 1);
}

TEST_F(MainEngineerMessageWindowTest, AMessageQueuedAfterOneWasShownTakesItsPlaceBeforeTheOlderOnes) {
    // The three lessons have different types, and the list in braces needs a single element type,
    // so each pointer is cast to the common base.
    for (StoryState* lesson : {static_cast<StoryState*>(&State<LessonA>()), static_cast<StoryState*>(&State<LessonB>()),
                               static_cast<StoryState*>(&State<LessonC>())})
        window->ShowMessage(Shared(*lesson), MessageType::Activate, true);
    window->ShowMessageFromQueue();
    EXPECT_EQ(Shown(), "LessonA starts");
    // Taking LessonA freed the first slot of the dictionary, and the next insertion fills that
    // slot. The queue is therefore first in, first out only until something has been taken from
    // it.
    window->ShowMessage(Shared(State<TriggerX>()), MessageType::Activate, true);
    EXPECT_THAT(Waiting(gameData->storyStateMessageQueue),
                ElementsAre("TriggerX starts", "LessonB starts", "LessonC starts"));

    window->ShowMessageFromQueue();  // the window is open: nothing is taken
    EXPECT_EQ(Shown(), "LessonA starts");
    window->ContinueButtonOnClick();
    Settle();
    window->ShowMessageFromQueue();
    EXPECT_EQ(Shown(), "TriggerX starts");
    EXPECT_EQ(window->headerText->GetText(), LangManager::Translate(StoryStateEduTrigger::TITLE_LABEL));
}

TEST_F(MainEngineerMessageWindowTest, EachButtonRunsItsActionThenTheCloseActionOnce) {
    // Pairs a button mode with the handler to press and the number of yes and no actions expected
    // afterwards.
    struct Case {
        MainEngineerButtonMode mode;
        std::function<void(MainEngineerMessageWindowController&)> press;
        int yes;
        int no;
    };
    const std::vector<Case> cases = {
        {MainEngineerButtonMode::Continue, [](auto& pressed) { pressed.ContinueButtonOnClick(); }, 0, 0},
        {MainEngineerButtonMode::NoYes, [](auto& pressed) { pressed.YesButtonAction(); }, 1, 0},
        {MainEngineerButtonMode::NoYes, [](auto& pressed) { pressed.NoButtonAction(); }, 0, 1},
    };
    for (const Case& c : cases) {
        // The trace number differs for each case: 0 for Continue, 2 for Yes and 1 for No.
        SCOPED_TRACE(static_cast<int>(c.yes * 2 + c.no));
        // A fresh script sets the counters back to zero. Without it the close count of the second
        // case would be 2 and the check for exactly one would fail.
        Script& script = Scripts()["LessonA"] = Script{};
        script.activateTxt = "asks";
        script.buttonMode = c.mode;
        window->ShowMessage(Shared(State<LessonA>()), MessageType::Activate, false);
        EXPECT_EQ(window->continueButtonGO->ActiveSelf(), c.mode == MainEngineerButtonMode::Continue);
        EXPECT_EQ(window->noYesButtonGO->ActiveSelf(), c.mode == MainEngineerButtonMode::NoYes);
        c.press(*window);
        EXPECT_EQ(Scripts()["LessonA"].yes, c.yes);
        EXPECT_EQ(Scripts()["LessonA"].no, c.no);
        // The close action follows either answer as well as Continue, and the window has let go of
        // the state by then.
        EXPECT_EQ(Scripts()["LessonA"].closed, 1);
        EXPECT_EQ(window->currentStoryState, nullptr);
        Settle();
    }
}

TEST_F(MainEngineerMessageWindowTest, TheBackActionLeavesTheMessageOpen) {
    window->ShowOnlyTextMessage("news", "header", nullptr);
    // False refuses the close, so the button and the engineer's view must both stay active; the
    // view goes only with Continue.
    EXPECT_FALSE(window->AllowCloseTopWindow());
    EXPECT_TRUE(window->continueButtonGO->ActiveSelf());
    EXPECT_TRUE(window->engineerView->GetGameObject().ActiveSelf());
    window->ContinueButtonOnClick();
    EXPECT_FALSE(window->engineerView->GetGameObject().ActiveSelf());
}

TEST_F(MainEngineerMessageWindowTest, BuiltWorkshopsAreToldInOneMessageOnlyWhenNothingElseWaits) {
    // No call posts the workshop message: it comes from the passing of time, so the test adds a
    // Timer and steps it.
    engine::GameObject::Create("Timer").AddComponent<Timer>();
    Step(1.5f);
    EXPECT_FALSE(window->IsActive());  // nothing to tell

    window->WorkshopConstructedTxt() = {"North", "South"};
    // The lesson is queued without opening the window. The closed window alone is therefore not
    // enough for the workshop message; the waiting entry holds it back, and the names are kept
    // until the queue is empty.
    window->ShowMessage(Shared(State<LessonA>()), MessageType::Activate, true);
    Step(1.5f);
    EXPECT_FALSE(window->IsActive());
    gameData->storyStateMessageQueue.Clear();
    Step(1.5f);
    ASSERT_TRUE(window->IsActive());
    EXPECT_EQ(window->headerText->GetText(), LangManager::Translate("LBLX0036"));
    const std::string line = LangManager::Translate("LBLW0327");
    // Each name fills its own copy of the same line, joined by a line break: North first, then
    // South. The search allows for other text around them.
    EXPECT_NE(Shown().find(TextFormat::Format(line, "North") + "\n" + TextFormat::Format(line, "South")),
              std::string::npos);
    // The names are used up by the message, so a later tick has nothing to tell twice.
    EXPECT_THAT(window->WorkshopConstructedTxt(), IsEmpty());
}

TEST_F(MainEngineerMessageWindowTest, TheTickClearsThePriceInfoFlagOnceTheWindowIsClosed) {
    window->showWorkshopPriceInfo = true;
    window->ShowOnlyTextMessage("open", "", nullptr);
    // ProcessQueue is called directly, without a Timer. While the text is open the flag must
    // survive this step; the same call after the close clears it.
    window->ProcessQueue();
    EXPECT_TRUE(window->showWorkshopPriceInfo);
    window->ContinueButtonOnClick();
    Settle();
    window->ProcessQueue();
    EXPECT_FALSE(window->showWorkshopPriceInfo);
}

}  // namespace
}  // namespace story::testing
