// The tutorial's marks on screen objects: the window-stack rule and the stop while a message waits, the locks and
// hides that ignore the stack and undo what else enables a button, the kinds that act before their lesson,
// the arrow made once and gone with its lesson, marks dropped from a reused tile, and one view per object, state and
// kind.
#include <gtest/gtest.h>

#include <string>

#include "engine/form/FormBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/object/Prefabs.h"
#include "engine/ui/RectTransform.h"
#include "engine/view/UIButton.h"
#include "engine/widgets/ScrollRect.h"
#include "story/StoryStateViewLock.h"
#include "story/StoryStateViewMarks.h"
#include "story/UIArrowController.h"
#include "tests/story/StoryTest.h"
#include "ui/WindowController.h"
#include "windows/EduViewArt.h"

namespace story::testing {
namespace {

using WFStatus = StoryState::WFStatus;

// Puts tutorial marks on a button and follows them as their lesson, the window stack and the
// message queue change. ActivateView adds a view component to an object, Step lets frames pass in
// which the views act, and StackChanged raises the stack event by hand, so no real window is
// needed. The constructor loads the story states before it builds the canvas and the target. A
// change of lesson status is checked after a Step, a change of the stack directly after the event.
class StoryStateViewTest : public StoryTest {
protected:
    StoryStateViewTest() {
        StoryState::LoadStoryStates();
        canvas = &engine::form::FormBuilder::MakeCanvas("Canvas");
        target = &Child("target");
        target->AddComponent<engine::UIButton>();
    }
    // Parents the object to the canvas, so the constructor has to make the canvas before its first
    // call.
    engine::GameObject& Child(const std::string& name) {
        engine::GameObject& object = engine::GameObject::Create(name);
        engine::RectTransform::Require(object);
        object.SetParent(canvas, false);
        return object;
    }
    // Sends the type Show in both directions; what differs between calls is the sort number. The
    // tests pass 0 for no window above and CalcWindowSorting(n) for one that covers the mark.
    static void StackChanged(int sortNum) {
        WindowController::OnWindowStackChanged().Raise(
            nullptr, WindowStackChangedEventArgs::Construct(sortNum, StackChangeEventType::Show));
    }
    // Relies on the button the constructor adds to the target; without it this would dereference
    // null.
    engine::UIButton& Button() const { return *target->GetComponent<engine::UIButton>(); }
    StoryState& Lesson() { return State<LessonA>(); }

    engine::GameObject* canvas = nullptr;
    engine::GameObject* target = nullptr;
};

TEST_F(StoryStateViewTest, AViewIsMadeOnlyForAnActiveLessonAndOncePerObjectLessonAndKind) {
    // LessonA is still NotActive, and a click bite points at something to do now, so none is made.
    EXPECT_EQ(StoryState::ActivateView<StoryStateViewClickBite>(*target, Type<LessonA>()), nullptr);
    // The kinds that act before their lesson need no active lesson.
    EXPECT_NE(StoryState::ActivateView<StoryStateViewLockNotActive>(*target, Type<LessonA>()), nullptr);
    Lesson().Activate();
    auto* first = StoryState::ActivateView<StoryStateViewClickBite>(*target, Type<LessonA>());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(StoryState::ActivateView<StoryStateViewClickBite>(*target, Type<LessonA>()), first);
    // Another kind, or another lesson, is a view of its own.
    State<LessonB>().Activate();
    EXPECT_NE(StoryState::ActivateView<StoryStateViewClickBite>(*target, Type<LessonB>()), first);
    // The two views are of different classes, so both are cast to their common base to be
    // compared.
    EXPECT_NE(static_cast<StoryStateView*>(StoryState::ActivateView<StoryStateViewLock>(*target, Type<LessonA>())),
              static_cast<StoryStateView*>(first));
    // One for LessonA and one for LessonB; the repeated request for LessonA added none.
    EXPECT_EQ(target->GetComponents<StoryStateViewClickBite>().size(), 2u);
}

TEST_F(StoryStateViewTest, AWindowAboveStopsAPointingViewAndAWaitingMessageHoldsItUntilTheNextChange) {
    Lesson().Activate();
    auto* view = StoryState::ActivateView<StoryStateViewClickBite>(*target, Type<LessonA>());
    Step();
    ASSERT_FALSE(view->IsViewStopped());
    const auto* animator = target->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->GetBool(StoryStateViewClickBite::CLICK_BITE_PARM));

    // A window above stops the view and clears the animator flag within the event itself, with no
    // Step between. Going back to 0 restores both.
    StackChanged(WindowController::CalcWindowSorting(1));
    EXPECT_TRUE(view->IsViewStopped());
    EXPECT_FALSE(animator->GetBool(StoryStateViewClickBite::CLICK_BITE_PARM));
    StackChanged(0);
    EXPECT_FALSE(view->IsViewStopped());
    EXPECT_TRUE(animator->GetBool(StoryStateViewClickBite::CLICK_BITE_PARM));

    // The queue is keyed by shared pointer. shared_from_this gives one that shares ownership with
    // the registered state instead of starting a second owner.
    gameData->storyStateMessageQueue.Add(Lesson().shared_from_this(), StoryState::MessageType::Activate);
    StackChanged(WindowController::CalcWindowSorting(1));
    StackChanged(0);
    EXPECT_TRUE(view->IsViewStopped()) << "a message waits";
    gameData->storyStateMessageQueue.Clear();
    // The number is already 0 from the event before, and clearing the queue tells the view
    // nothing. It resumes only after the number has gone up and come back to 0.
    StackChanged(0);
    EXPECT_TRUE(view->IsViewStopped()) << "the same value is no change";
    StackChanged(WindowController::CalcWindowSorting(1));
    StackChanged(0);
    EXPECT_FALSE(view->IsViewStopped());

    Lesson().SetDone(false);
    Step();
    EXPECT_TRUE(target->GetComponents<StoryStateViewClickBite>().empty());
    // The animator stays on the target after the view is gone, so the flag must be cleared before
    // the view goes.
    EXPECT_FALSE(animator->GetBool(StoryStateViewClickBite::CLICK_BITE_PARM));
}

TEST_F(StoryStateViewTest, LocksAndHidesIgnoreTheStackAndUndoAnotherEnablingNextFrame) {
    engine::GameObject& hidden = Child("hidden");
    hidden.AddComponent<engine::UIButton>();
    Lesson().Activate();
    StoryState::ActivateView<StoryStateViewLock>(*target, Type<LessonA>());
    StoryState::ActivateView<StoryStateViewHide>(hidden, Type<LessonA>());
    Step();
    EXPECT_FALSE(Button().Interactable());
    EXPECT_FALSE(hidden.ActiveSelf());

    // This would stop a click bite or an arrow. A lock has to hold all the same, or the player
    // could use the button from under another window.
    StackChanged(WindowController::CalcWindowSorting(2));
    // Stands for other code that enables the button. The lock puts it back in the next frame, so a
    // check made before Step would still see it enabled.
    Button().SetInteractable(true);
    Step();
    EXPECT_FALSE(Button().Interactable()) << "locked under another window too";

    Lesson().SetDone(false);
    Step();
    EXPECT_TRUE(Button().Interactable());
    // The hidden object is inactive when its lesson ends, so the hide has to be undone although
    // the object it sits on is switched off.
    EXPECT_TRUE(hidden.ActiveSelf());
    EXPECT_TRUE(target->GetComponents<StoryStateViewLock>().empty());
}

// The NotActive kinds act until their lesson becomes active, then free the button and go.
TEST_F(StoryStateViewTest, TheNotActiveKindsActUntilTheirLessonStarts) {
    engine::GameObject& hidden = Child("hidden");
    hidden.AddComponent<engine::UIButton>();
    // The lesson has not started, which is when these kinds act: the button is locked and the
    // other object hidden after one frame.
    StoryState::ActivateView<StoryStateViewLockNotActive>(*target, Type<LessonA>());
    StoryState::ActivateView<StoryStateViewHideNotActive>(hidden, Type<LessonA>());
    Step();
    EXPECT_FALSE(Button().Interactable());
    EXPECT_FALSE(hidden.ActiveSelf());
    Button().SetInteractable(true);
    Step();
    EXPECT_FALSE(Button().Interactable());

    // Activation is the end for these kinds. The next frame gives back the button and the object
    // and removes both views.
    Lesson().Activate();
    Step();
    EXPECT_TRUE(Button().Interactable());
    EXPECT_TRUE(hidden.ActiveSelf());
    EXPECT_TRUE(target->GetComponents<StoryStateViewLockNotActive>().empty());
    EXPECT_TRUE(hidden.GetComponents<StoryStateViewHideNotActive>().empty());
}

TEST_F(StoryStateViewTest, AnArrowIsMadeOnceFromItsTemplateHiddenWhenStoppedAndGoneWithItsLesson) {
    // The art is registered first, as the arrow's template is looked up by name further down.
    EduViewArt::Register(theme);
    Lesson().Activate();
    auto* view = StoryState::ActivateView<StoryStateViewArrow>(*target, Type<LessonA>());
    // Set after the view exists but before the first Step, so the prefab is in place by the time
    // the arrow is made.
    view->ArrowPrefab = engine::Prefabs::Template("EduArrowRight");
    Step();
    auto arrows = target->GetComponentsInChildren<UIArrowController>(true);
    ASSERT_EQ(arrows.size(), 1u);
    EXPECT_TRUE(arrows.front()->GetGameObject().ActiveSelf());

    StackChanged(WindowController::CalcWindowSorting(1));
    EXPECT_FALSE(arrows.front()->GetGameObject().ActiveSelf());
    StackChanged(0);
    EXPECT_TRUE(arrows.front()->GetGameObject().ActiveSelf());
    // Stopping and resuming hides and shows the same arrow; a second one here would mean that each
    // resume makes a new arrow.
    EXPECT_EQ(target->GetComponentsInChildren<UIArrowController>(true).size(), 1u);

    // Hides the arrow at once, with no Step. The switch is static and not tied to this view, so it
    // is turned back on before the test goes on.
    UIArrowController::ActivateAll(false);
    EXPECT_FALSE(arrows.front()->GetGameObject().ActiveSelf());
    UIArrowController::ActivateAll(true);

    Lesson().SetDone(false);
    Step();
    EXPECT_TRUE(target->GetComponentsInChildren<UIArrowController>(true).empty());
}

// A reused tile drops the marks of its previous entry: what they changed comes back at once.
TEST_F(StoryStateViewTest, DroppedMarksUndoWhatTheyChanged) {
    engine::GameObject& hidden = Child("hidden");
    hidden.AddComponent<engine::UIButton>();
    Lesson().Activate();
    StoryState::ActivateView<StoryStateViewLock>(*target, Type<LessonA>());
    StoryState::ActivateView<StoryStateViewClickBite>(*target, Type<LessonA>());
    StoryState::ActivateView<StoryStateViewHide>(hidden, Type<LessonA>());
    Step();
    ASSERT_FALSE(Button().Interactable());
    ASSERT_FALSE(hidden.ActiveSelf());

    // The lesson is still Active, so what comes back here is due to the drop and not to the
    // lesson's end. The button, the object and the animator flag are restored before the next
    // Step, so a reused tile does not show old marks for a frame.
    StoryStateView::DropAll(*target);
    StoryStateView::DropAll(hidden);
    EXPECT_TRUE(Button().Interactable());
    EXPECT_TRUE(hidden.ActiveSelf());
    EXPECT_FALSE(target->GetComponent<engine::Animator>()->GetBool(StoryStateViewClickBite::CLICK_BITE_PARM));
    // The components are counted after a frame. The same frame would lock the button again if a
    // dropped lock were still at work.
    Step();
    EXPECT_TRUE(target->GetComponents<StoryStateView>().empty());
    EXPECT_TRUE(Button().Interactable()) << "a dropped lock no longer holds the button";
    // A new mark for the lesson can be made on the same object.
    EXPECT_NE(StoryState::ActivateView<StoryStateViewLock>(*target, Type<LessonA>()), nullptr);
}

TEST_F(StoryStateViewTest, TheBlinkRunsExactlyWhileItsLessonIsActive) {
    Lesson().Activate();
    StoryState::ActivateView<StoryStateViewObjectStateColorBlink>(*target, Type<LessonA>());
    Step();
    // The test adds no ColorBlink itself; it appears with the view. It also outlives the view,
    // which is why its flag can still be read after the lesson ends.
    const auto* blink = target->GetComponent<ColorBlink>();
    ASSERT_NE(blink, nullptr);
    EXPECT_TRUE(blink->Enable());
    Lesson().SetDone(false);
    Step();
    EXPECT_FALSE(blink->Enable());
    EXPECT_TRUE(target->GetComponents<StoryStateViewObjectStateColorBlink>().empty());
}

}  // namespace
}  // namespace story::testing
