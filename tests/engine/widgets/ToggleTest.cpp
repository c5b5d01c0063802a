// Toggles alone and in groups: taps flip them, the check mark follows, listeners hear real changes only.
#include "engine/widgets/Toggle.h"

#include <gmock/gmock.h>

#include <vector>

#include "engine/object/Destruction.h"
#include "engine/widgets/ToggleGroup.h"
#include "engine/widgets/UiImage.h"
#include "tests/engine/widgets/WidgetTest.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Builds toggles on the canvas, flips them by taps or by calls, and checks their state, their
// check mark and the order of the changes heard. The listeners write into one shared list, so a
// test can see in which order two toggles of a group changed; tests clear it to leave out the
// changes made while setting up. Group tests put the ToggleGroup on the canvas object and join the
// toggles to it explicitly.
class ToggleTest : public WidgetTest {
protected:
    // A 100 x 40 toggle at (0, 60 * index) with a check mark inside it.
    Toggle& MakeToggle(const std::string& name, int index) {
        // Rows 60 apart and 40 high leave a gap of 20, so a tap in the middle of one toggle cannot
        // hit another.
        GameObject& object = Place(name, Root(), {0, 60.0f * index}, {100, 40}).GetGameObject();
        object.AddComponent<UiImage>();
        Toggle& toggle = object.AddComponent<Toggle>();
        toggle.SetGraphic(&Place("Check", object, {10, 10}, {20, 20}).GetGameObject().AddComponent<UiImage>());
        // The name is captured by value, because the listener outlives this call and its
        // parameter.
        toggle.OnValueChanged().AddListener([this, name](bool on) { heard.push_back(name + (on ? " on" : " off")); });
        return toggle;
    }

    std::vector<std::string> heard;
};

TEST_F(ToggleTest, ATapFlipsItAndTheCheckMarkShowsOnlyWhileOn) {
    Toggle& sound = MakeToggle("Sound", 0);
    Frame();
    EXPECT_FALSE(sound.GetGraphic()->IsActiveAndEnabled());

    probe.Tap("Canvas/Sound");
    EXPECT_TRUE(sound.IsOn());
    EXPECT_TRUE(sound.GetGraphic()->IsActiveAndEnabled());
    probe.Tap("Canvas/Sound");
    EXPECT_FALSE(sound.IsOn());
    EXPECT_FALSE(sound.GetGraphic()->IsActiveAndEnabled());
    EXPECT_THAT(heard, ElementsAre("Sound on", "Sound off"));

    sound.SetInteractable(false);
    probe.Tap("Canvas/Sound");
    EXPECT_FALSE(sound.IsOn());
}

TEST_F(ToggleTest, ListenersHearChangesButNotRepeatsOrQuietSets) {
    Toggle& sound = MakeToggle("Sound", 0);
    sound.SetIsOn(true);
    sound.SetIsOn(true);
    // The quiet set does change the state, yet adds nothing to the list.
    sound.SetIsOnWithoutNotify(false);
    EXPECT_FALSE(sound.IsOn());
    EXPECT_THAT(heard, ElementsAre("Sound on"));
}

TEST_F(ToggleTest, InAGroupOneIsOnAndTappingItAgainKeepsItOn) {
    ToggleGroup& tabs = Root().AddComponent<ToggleGroup>();
    Toggle& first = MakeToggle("First", 0);
    Toggle& second = MakeToggle("Second", 1);
    Toggle& third = MakeToggle("Third", 2);
    for (Toggle* toggle : {&first, &second, &third}) toggle->SetGroup(&tabs);
    Frame();  // the group starts: with none on, the first is turned on
    EXPECT_TRUE(first.IsOn());

    heard.clear();
    probe.Tap("Canvas/Third");
    // The toggle that was on is turned off before the tapped one reports, so a listener to the
    // second change finds the first already off.
    EXPECT_THAT(heard, ElementsAre("First off", "Third on"));
    EXPECT_THAT(tabs.ActiveToggles(), ElementsAre(&third));

    heard.clear();
    probe.Tap("Canvas/Third");
    EXPECT_TRUE(third.IsOn());
    EXPECT_THAT(heard, IsEmpty());
    // The group does not allow switching off, so this call too leaves the third one on.
    tabs.SetAllTogglesOff();
    EXPECT_TRUE(third.IsOn());
}

TEST_F(ToggleTest, AGroupThatAllowsSwitchingOffCanEndWithNoneOn) {
    ToggleGroup& filters = Root().AddComponent<ToggleGroup>();
    // Set before the first frame; otherwise the group would turn its first toggle on when it
    // starts.
    filters.SetAllowSwitchOff(true);
    Toggle& first = MakeToggle("First", 0);
    Toggle& second = MakeToggle("Second", 1);
    first.SetGroup(&filters);
    second.SetGroup(&filters);
    Frame();
    EXPECT_FALSE(filters.AnyTogglesOn());

    probe.Tap("Canvas/Second");
    probe.Tap("Canvas/Second");
    EXPECT_FALSE(filters.AnyTogglesOn());
    second.SetIsOn(true);
    filters.SetAllTogglesOff();
    EXPECT_FALSE(second.IsOn());
}

TEST_F(ToggleTest, JoiningAGroupWhileOnTurnsTheOthersOffAndDestroyedMembersLeaveIt) {
    ToggleGroup& group = Root().AddComponent<ToggleGroup>();
    Toggle& first = MakeToggle("First", 0);
    first.SetGroup(&group);
    first.SetIsOn(true);
    Toggle& second = MakeToggle("Second", 1);
    // Both are on for a moment, since the second is not a member yet; on joining, the newcomer
    // stays on and the first gives way.
    second.SetIsOn(true);
    second.SetGroup(&group);
    EXPECT_FALSE(first.IsOn());

    // Destroyed at once, not at the end of the frame, so the group can be asked right away;
    // `second` must not be used after this.
    DestroyImmediate(&second.GetGameObject());
    EXPECT_TRUE(group.ActiveToggles().empty());
    first.SetIsOn(true);
    EXPECT_THAT(group.ActiveToggles(), ElementsAre(&first));
}

}  // namespace
}  // namespace engine::testing
