// Hook order and timing: Awake, OnEnable, Start on the first frame, Update and LateUpdate, and how activity and the
// enabled flag gate them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/object/Destruction.h"
#include "engine/object/GameObject.h"
#include "tests/engine/object/ObjectWorldTest.h"
#include "tests/engine/object/Recorder.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LifecycleTest : public ObjectWorldTest {
protected:
    Journal journal;
};

TEST_F(LifecycleTest, ActiveObjectWakesAtAddAndStartsOnTheNextFrameBeforeUpdate) {
    GameObject& object = GameObject::Create("object");
    Recorder& recorder = object.AddComponent<Recorder>(journal, "a");
    EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable"));
    EXPECT_TRUE(recorder.IsActiveAndEnabled());

    journal.clear();
    Step();
    EXPECT_THAT(journal, ElementsAre("a.Start", "a.Update", "a.LateUpdate"));

    journal.clear();
    Step();
    EXPECT_THAT(journal, ElementsAre("a.Update", "a.LateUpdate"));
}

TEST_F(LifecycleTest, UpdatesFollowCreationOrderThenComponentOrder) {
    GameObject& first = GameObject::Create("first");
    GameObject& second = GameObject::Create("second");
    second.AddComponent<Recorder>(journal, "s");
    first.AddComponent<Recorder>(journal, "f1");
    first.AddComponent<Recorder>(journal, "f2");
    Step();
    journal.clear();
    Step();
    EXPECT_THAT(journal, ElementsAre("f1.Update", "f2.Update", "s.Update", "f1.LateUpdate", "f2.LateUpdate",
                                     "s.LateUpdate"));
}

TEST_F(LifecycleTest, InactiveObjectWaitsForItsFirstActivationToWake) {
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", &parent);
    parent.SetActive(false);
    child.AddComponent<Recorder>(journal, "c");
    Step();
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_FALSE(child.ActiveInHierarchy());

    parent.SetActive(true);
    EXPECT_THAT(journal, ElementsAre("c.Awake", "c.OnEnable"));
    journal.clear();
    Step();
    EXPECT_THAT(journal, ElementsAre("c.Start", "c.Update", "c.LateUpdate"));
}

TEST_F(LifecycleTest, DeactivationDisablesWithoutDestroyingAndReactivationDoesNotWakeOrStartAgain) {
    GameObject& object = GameObject::Create("object");
    object.AddComponent<Recorder>(journal, "a");
    Step();
    journal.clear();

    object.SetActive(false);
    Step();
    object.SetActive(true);
    Step();
    EXPECT_THAT(journal, ElementsAre("a.OnDisable", "a.OnEnable", "a.Update", "a.LateUpdate"));
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdatesAndStartsOnlyOnceEnabled) {
    GameObject& object = GameObject::Create("object");
    Recorder& recorder = object.AddComponent<Recorder>(journal, "a");
    recorder.SetEnabled(false);
    Step();
    EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable"));
    EXPECT_FALSE(recorder.IsActiveAndEnabled());

    journal.clear();
    recorder.SetEnabled(true);
    Step();
    Step();
    EXPECT_THAT(journal, ElementsAre("a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate"));
}

TEST_F(LifecycleTest, ComponentMadeDuringUpdateStartsOnTheNextFrame) {
    GameObject& spawner = GameObject::Create("spawner");
    Recorder& recorder = spawner.AddComponent<Recorder>(journal, "spawner");
    Step();
    recorder.On("Update", [this] { GameObject::Create("spawned").AddComponent<Recorder>(journal, "new"); });
    journal.clear();

    Step();
    EXPECT_THAT(journal, ElementsAre("spawner.Update", "new.Awake", "new.OnEnable", "spawner.LateUpdate"));
    journal.clear();
    recorder.On("Update", nullptr);
    Step();
    EXPECT_THAT(journal, ElementsAre("new.Start", "spawner.Update", "new.Update", "spawner.LateUpdate",
                                     "new.LateUpdate"));
}

TEST_F(LifecycleTest, ThrowingHookIsLoggedAndTheOthersStillRun) {
    GameObject& object = GameObject::Create("faulty");
    Recorder& faulty = object.AddComponent<Recorder>(journal, "a");
    object.AddComponent<Recorder>(journal, "b");
    faulty.On("Update", [] { throw std::runtime_error("broken gear"); });
    journal.clear();
    Step();
    EXPECT_THAT(journal, ElementsAre("a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"));
    EXPECT_TRUE(log.Contains("Update of 'faulty' threw: broken gear"));
}

TEST_F(LifecycleTest, HookThatDeactivatesItsObjectDuringOnEnableLeavesItDisabled) {
    GameObject& object = GameObject::Create("object");
    object.SetActive(false);
    Recorder& recorder = object.AddComponent<Recorder>(journal, "a");
    recorder.On("OnEnable", [&object] { object.SetActive(false); });
    object.SetActive(true);
    EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable"));
    EXPECT_FALSE(recorder.IsActiveAndEnabled());
}

TEST_F(LifecycleTest, ComponentsOfTheSameObjectAfterAnImmediateDestroyAreNotUpdated) {
    GameObject& object = GameObject::Create("object");
    Recorder& first = object.AddComponent<Recorder>(journal, "a");
    object.AddComponent<Recorder>(journal, "b");
    Step();
    first.On("Update", [&object] { DestroyImmediate(&object); });
    journal.clear();
    Step();
    EXPECT_THAT(journal, ElementsAre("a.Update", "a.OnDisable", "b.OnDisable", "a.OnDestroy", "b.OnDestroy"));
}

}  // namespace
}  // namespace engine::testing
