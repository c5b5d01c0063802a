// The per-frame pacing of waiting messages and of the hint bubble: the second free frame shows, the main queue goes
// before the W0 queue, W0 waits for every window to close, and a pending or open bubble holds the queues back.
#include "story/StoryStateMainEngineerMessageHelper.h"

#include <gtest/gtest.h>

#include <string>

#include "core/Singleton.h"
#include "engine/object/GameObject.h"
#include "tests/story/StoryTest.h"

namespace story::testing {
namespace {

using MessageType = StoryState::MessageType;

// Runs the helper component frame by frame and checks what the main engineer's window shows.
// Messages enter a queue through the window, the helper takes them out when a frame is free, and
// Shown() reads the text on screen. The two scripted lessons stand for the two queues, LessonA for
// the main one and LessonB for W0.
class StoryStateMainEngineerMessageHelperTest : public StoryTest {
protected:
    StoryStateMainEngineerMessageHelperTest() {
        WithWindow();
        for (const char* name : {"LessonA", "LessonB"}) Scripts()[name].activateTxt = std::string(name) + " starts";
        // This answer sends LessonB's messages to the W0 queue; LessonA keeps the default and uses
        // the main one.
        Scripts()["LessonB"].onlyIfClosedWindows = true;
        helper = &engine::GameObject::Create("Helper").AddComponent<StoryStateMainEngineerMessageHelper>();
        Settle();
    }

    // With true the message is only queued, not shown. shared_from_this needs a state already held
    // by a shared_ptr, as those from State<>() are.
    void Queue(StoryState& state) { window->ShowMessage(state.shared_from_this(), MessageType::Activate, true); }
    // A hidden window gives an empty string, so text left over from an earlier message is not
    // mistaken for a shown one.
    std::string Shown() const { return window->IsActive() ? window->onlyTxtContentText->GetText() : ""; }
    // Frames too short for a window's animation to end.
    void Frame() { Step(0.01f); }
    // Settling runs enough frames for the next waiting message to appear, so after Close() the
    // window may be open again.
    void Close() {
        window->ContinueButtonOnClick();
        Settle();
    }

    StoryStateMainEngineerMessageHelper* helper = nullptr;
};

TEST_F(StoryStateMainEngineerMessageHelperTest, AWaitingMessageShowsOnTheSecondFreeFrameAndTheMainQueueGoesFirst) {
    // LessonB is queued first on purpose: LessonA still comes up before it, so the queue counts
    // and not the order of arrival.
    Queue(State<LessonB>());
    Queue(State<LessonA>());
    Frame();
    EXPECT_EQ(Shown(), "");
    Frame();
    EXPECT_EQ(Shown(), "LessonA starts");
    Close();
    EXPECT_EQ(Shown(), "LessonB starts");
    EXPECT_EQ(gameData->storyStateMessageQueueW0.Count(), 0u);
}

TEST_F(StoryStateMainEngineerMessageHelperTest, W0MessagesWaitWhileAnyWindowIsOpenButMainQueueMessagesDoNot) {
    // The ninth argument is true, which opens the bubble at once. The test of the pending bubble
    // passes false there and gets NeedToShow instead.
    bubble->ShowDialog("hint", "text", {}, 30, {}, 0.5f, false, 1.0f, true, false);
    Queue(State<LessonB>());
    Settle();
    EXPECT_EQ(Shown(), "");  // an open bubble blocks both queues
    bubble->CloseDialog();
    Settle();
    EXPECT_EQ(Shown(), "LessonB starts");

    Close();
    window->ShowOnlyTextMessage("news", "header", nullptr);
    Queue(State<LessonA>());
    Settle();
    EXPECT_EQ(Shown(), "news");
    Close();
    EXPECT_EQ(Shown(), "LessonA starts");
}

TEST_F(StoryStateMainEngineerMessageHelperTest, APendingBubbleIsShownOnTheSecondFrameAndHoldsTheQueuesMeanwhile) {
    bubble->ShowDialog("hint", "text", {}, 30, {}, 0.5f, false, 1.0f, false, false);
    ASSERT_TRUE(InfoCloudDialog::NeedToShow);
    Queue(State<LessonA>());
    Frame();
    EXPECT_FALSE(bubble->IsActive());
    Frame();
    EXPECT_TRUE(bubble->IsActive());
    EXPECT_EQ(Shown(), "");
    bubble->CloseDialog();
    Settle();
    EXPECT_EQ(Shown(), "LessonA starts");
}

TEST_F(StoryStateMainEngineerMessageHelperTest, NoQueuedMessageShowsWhileAWindowMovesOrWithoutASavedGame) {
    Queue(State<LessonA>());
    window->ShowOnlyTextMessage("moving", "", nullptr);
    // There is no settling after the click, so the hide animation is still running during the two
    // short frames below.
    window->ContinueButtonOnClick();  // hiding now
    ASSERT_TRUE(WindowController::HasWindowAnimationShowHide());
    EXPECT_FALSE(StoryStateMainEngineerMessageHelper::CanShowMessage());
    Frame();
    Frame();
    EXPECT_EQ(Shown(), "");

    // The copied pointer keeps the saved game and its queue alive while the singleton holds none,
    // so LessonA's message is still waiting when it is put back.
    const auto saved = Singleton::Instance().gameDataManager;
    Singleton::Instance().gameDataManager.reset();
    Settle();
    EXPECT_EQ(Shown(), "");
    Singleton::Instance().gameDataManager = saved;
    Settle();
    EXPECT_EQ(Shown(), "LessonA starts");
}

}  // namespace
}  // namespace story::testing
