// Views through show and hide: their states, the look along the way, turning round, instant cuts, the pointer
// while hiding, and the list of views.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/object/Destruction.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/view/UIView.h"
#include "tests/engine/view/ViewTest.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using State = UIView::VisibilityState;

// Takes views through showing and hiding, and reads their state, alpha and scale at known points
// in time. MakeView gives a view linear animations and logs its two finished events in the
// journal, so a test can tell a completed animation from one that was cut short or turned round.
// Show and Hide set the state at once, while the look changes as frames are stepped. With a length
// of 0.2 s, a step of 0.1 s is exactly half way.
class UIViewTest : public ViewTest {
protected:
    // A view that starts hidden, with linear animations of 0.2 s in and out so the look can be read off the time.
    UIView& MakeView(const std::string& name) {
        GameObject& object = Panel(name).GetGameObject();
        UIView& view = object.AddComponent<UIView>();
        // The last value is the scale at the hidden end, as a share of the rest scale, so a view
        // at rest scale 1 grows from 0.5.
        view.SetShowAnimation({0.2f, Ease::Linear, true, 0.5f});
        view.SetHideAnimation({0.2f, Ease::Linear, true, 0.5f});
        view.OnShowFinished().Subscribe([this, name] { journal.push_back(name + " shown"); });
        view.OnHideFinished().Subscribe([this, name] { journal.push_back(name + " hidden"); });
        // Switched off directly and not through Hide, so the journal starts empty although the
        // subscriptions are in place.
        object.SetActive(false);
        return view;
    }

    static float Alpha(const UIView& view) { return view.GetCanvasGroup().Alpha(); }
    static float ScaleX(const UIView& view) { return view.GetTransform().LocalScale().x; }
};

TEST_F(UIViewTest, AnimatedShowAndHidePassThroughEveryState) {
    UIView& view = MakeView("Window");
    EXPECT_EQ(view.Visibility(), State::NotVisible);

    view.Show();
    EXPECT_EQ(view.Visibility(), State::Showing);
    EXPECT_TRUE(view.GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Alpha(view), 0.0f);  // drawn this frame already, so it starts out hidden
    EXPECT_FLOAT_EQ(ScaleX(view), 0.5f);
    Step(0.1f);
    // Half of 0.2 s has passed: alpha is half way from 0 to 1 and scale half way from 0.5 to 1,
    // which is 0.75.
    EXPECT_FLOAT_EQ(Alpha(view), 0.5f);
    EXPECT_FLOAT_EQ(ScaleX(view), 0.75f);
    EXPECT_TRUE(journal.empty());
    Step(0.1f);
    EXPECT_EQ(view.Visibility(), State::Visible);
    EXPECT_FLOAT_EQ(Alpha(view), 1.0f);
    EXPECT_FLOAT_EQ(ScaleX(view), 1.0f);

    view.Hide();
    EXPECT_EQ(view.Visibility(), State::Hiding);
    Step(0.1f);
    EXPECT_FLOAT_EQ(Alpha(view), 0.5f);
    // The object stays active until the hide has finished, or there would be nothing to see of the
    // animation.
    EXPECT_TRUE(view.GetGameObject().ActiveSelf());
    Step(0.1f);
    EXPECT_EQ(view.Visibility(), State::NotVisible);
    EXPECT_FALSE(view.GetGameObject().ActiveSelf());
    // Back at rest, so a plain activation shows it whole.
    EXPECT_FLOAT_EQ(Alpha(view), 1.0f);
    EXPECT_FLOAT_EQ(ScaleX(view), 1.0f);
    EXPECT_THAT(journal, ElementsAre("Window shown", "Window hidden"));
}

TEST_F(UIViewTest, InstantShowAndHideFinishAtOnceAndCutARunningAnimationShort) {
    UIView& view = MakeView("Window");
    view.Show(true);
    EXPECT_EQ(view.Visibility(), State::Visible);
    EXPECT_THAT(journal, ElementsAre("Window shown"));

    view.Hide();
    Step(0.1f);
    // Finishes the hide that is half way through and reports it now, once.
    view.Hide(true);
    EXPECT_EQ(view.Visibility(), State::NotVisible);
    EXPECT_FALSE(view.GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Alpha(view), 1.0f);
    // Half a second, far beyond the 0.1 s the cut animation had left.
    Steps(10);  // the cut animation does not finish a second time
    EXPECT_THAT(journal, ElementsAre("Window shown", "Window hidden"));
}

TEST_F(UIViewTest, AskingForWhatIsAlreadyHappeningChangesNothing) {
    UIView& view = MakeView("Window");
    // Hiding a hidden view neither changes the state nor reports a finished hide.
    view.Hide();
    EXPECT_EQ(view.Visibility(), State::NotVisible);

    view.Show();
    Step(0.1f);
    // Half of the show is done here. Had it started over, the next 0.1 s would leave the view at
    // half way and still Showing.
    view.Show();  // does not start over
    Step(0.1f);
    EXPECT_EQ(view.Visibility(), State::Visible);
    view.Show();
    Steps(5);
    EXPECT_THAT(journal, ElementsAre("Window shown"));
}

TEST_F(UIViewTest, HidingHalfwayThroughAShowTurnsRoundFromWhereTheViewStands) {
    UIView& view = MakeView("Window");
    view.Show();
    Step(0.1f);  // alpha 0.5, scale 0.75
    view.Hide();
    Step(0.1f);
    // The hide takes its full 0.2 s from where the view stood. Half way, alpha 0.5 has become
    // 0.25, and scale has gone from 0.75 to (0.75 + 0.5) / 2 = 0.625.
    EXPECT_FLOAT_EQ(Alpha(view), 0.25f);
    EXPECT_FLOAT_EQ(ScaleX(view), 0.625f);
    Step(0.1f);
    EXPECT_EQ(view.Visibility(), State::NotVisible);
    // The show that was turned round never reports that it finished.
    EXPECT_THAT(journal, ElementsAre("Window hidden"));

    view.Show();
    Step(0.1f);
    // An instant hide leaves no halfway look behind for the next show to continue from.
    view.Hide(true);
    view.Show();  // from hidden again: starts from the hidden end
    EXPECT_FLOAT_EQ(Alpha(view), 0.0f);
}

TEST_F(UIViewTest, KeepsTheRestScaleItWasGiven) {
    UIView& view = MakeView("Window");
    view.GetTransform().SetLocalScale({2, 2, 1});
    view.Show();
    // The hidden end follows the rest scale: 2 x 0.5 = 1.
    EXPECT_FLOAT_EQ(ScaleX(view), 1.0f);
    Steps(4);
    EXPECT_FLOAT_EQ(ScaleX(view), 2.0f);
    view.Hide();
    Step(0.1f);
    // Half way from 2 down to 1.
    EXPECT_FLOAT_EQ(ScaleX(view), 1.5f);
    Steps(4);
    // Once hidden, the scale is back at the given 2 and not at the 1 where the animation ended, so
    // the next show grows to the right size.
    EXPECT_FLOAT_EQ(ScaleX(view), 2.0f);
}

TEST_F(UIViewTest, AHidingViewLetsThePointerThroughToWhatLiesBelow) {
    // Has the same rectangle as the view but is made first, so the view lies on top of it.
    Box& below = Panel("Below");
    UIView& view = MakeView("Window");
    const Vector2 centre{300, 250};
    view.Show();
    // A view takes the pointer from the start of its show, before a frame has run.
    EXPECT_EQ(EventSystem::Raycast(centre).gameObject.Get(), &view.GetGameObject());
    Steps(4);
    view.Hide();
    // The pointer passes through as soon as Hide is called, although the view is still drawn and
    // active.
    EXPECT_EQ(EventSystem::Raycast(centre).gameObject.Get(), &below.GetGameObject());
    Steps(4);
    view.Show();
    // A new show takes the pointer back, so the effect of hiding does not stick.
    EXPECT_EQ(EventSystem::Raycast(centre).gameObject.Get(), &view.GetGameObject());
}

TEST_F(UIViewTest, AHandlerMayShowTheViewAgainWhenItHasHidden) {
    UIView& view = MakeView("Window");
    view.Show(true);
    // This calls Show from inside the event. It works only if the hide is fully settled before the
    // event is raised, or the end of the hide would undo the new show.
    view.OnHideFinished().Subscribe([&view] { view.Show(); });
    view.Hide();
    // Four frames of 0.05 s end the hide, and the handler starts the show on that last frame.
    Steps(4);
    EXPECT_EQ(view.Visibility(), State::Showing);
    Steps(4);
    EXPECT_EQ(view.Visibility(), State::Visible);
    EXPECT_THAT(journal, ElementsAre("Window shown", "Window hidden", "Window shown"));
}

TEST_F(UIViewTest, AViewDestroyedWhileItAnimatesFinishesNothing) {
    UIView& view = MakeView("Window");
    view.Show();
    Step(0.1f);
    Destroy(&view.GetGameObject());
    // Runs past the 0.1 s the show had left, so a finished event would have had time to appear.
    Steps(6);
    EXPECT_TRUE(journal.empty());
}

TEST_F(UIViewTest, ListsEveryLiveViewInALoadedSceneWithItsCategoryAndCanvas) {
    UIView& first = MakeView("First");
    UIView& second = MakeView("Second");
    UIView& third = MakeView("Third");
    second.SetCategory("Windows");
    // Second is active and First is not, yet both are listed below, so the list does not depend on
    // being shown.
    second.GetGameObject().SetActive(true);
    Destroy(&third.GetGameObject());
    // A frame runs after Destroy before the list is read.
    Step();

    EXPECT_THAT(UIView::AllViews(), ElementsAre(&first, &second));
    EXPECT_EQ(second.Category(), "Windows");
    EXPECT_EQ(first.Category(), "");
    // The view's object was given no canvas or group by the test, yet both are found on it: adding
    // the view brings them.
    EXPECT_EQ(&second.GetCanvas(), second.GetComponent<Canvas>());
    EXPECT_EQ(&second.GetCanvasGroup(), second.GetComponent<CanvasGroup>());

    // A view added where a canvas already is draws on that canvas.
    GameObject& object = GameObject::Create("Dialog", &canvas->GetGameObject());
    Canvas& own = object.AddComponent<Canvas>();
    EXPECT_EQ(&object.AddComponent<UIView>().GetCanvas(), &own);
    // The view uses the canvas that is there and does not add a second one.
    EXPECT_EQ(object.GetComponents<Canvas>().size(), 1u);
}

}  // namespace
}  // namespace engine::testing
