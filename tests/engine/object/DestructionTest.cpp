// Deferred and immediate destruction: when it happens, which hooks run, and what handles read afterwards.
#include "engine/object/Destruction.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "tests/engine/object/ObjectWorldTest.h"
#include "tests/engine/object/Recorder.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DestructionTest : public ObjectWorldTest {
protected:
    Journal journal;
};

TEST_F(DestructionTest, DestroyWaitsForTheEndOfTheFrameAndTakesTheChildren) {
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", &parent);
    Recorder& parentRecorder = parent.AddComponent<Recorder>(journal, "p");
    child.AddComponent<Recorder>(journal, "c");
    Step();
    const Handle<GameObject> parentHandle(parent);
    const Handle<GameObject> childHandle(child);
    const Handle<Recorder> recorderHandle(parentRecorder);

    parentRecorder.On("Update", [&parent, &child, &parentHandle] {
        Destroy(&parent);
        EXPECT_TRUE(parentHandle);
        EXPECT_TRUE(parent.IsDestroyPending());
        EXPECT_TRUE(child.IsDestroyPending());
    });
    journal.clear();
    Step();

    // The marked objects sit out the rest of the frame, then go parent first: OnDisable for all, then OnDestroy.
    EXPECT_THAT(journal, ElementsAre("p.Update", "p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"));
    EXPECT_FALSE(parentHandle);
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(recorderHandle);
}

TEST_F(DestructionTest, ObjectThatNeverWokeGetsNoHooks) {
    GameObject& object = GameObject::Create("sleeper");
    object.SetActive(false);
    object.AddComponent<Recorder>(journal, "a");
    Destroy(&object);
    Step();
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(DestructionTest, InactiveButAwokenObjectGetsOnlyOnDestroy) {
    GameObject& object = GameObject::Create("object");
    object.AddComponent<Recorder>(journal, "a");
    object.SetActive(false);
    journal.clear();
    DestroyImmediate(&object);
    EXPECT_THAT(journal, ElementsAre("a.OnDestroy"));
}

TEST_F(DestructionTest, DestroyingAComponentLeavesItsObjectAndSiblings) {
    GameObject& object = GameObject::Create("object");
    Recorder& doomed = object.AddComponent<Recorder>(journal, "a");
    object.AddComponent<Recorder>(journal, "b");
    const Handle<Recorder> doomedHandle(doomed);
    Step();
    journal.clear();

    Destroy(&doomed);
    EXPECT_TRUE(doomed.IsDestroyPending());
    Step();
    EXPECT_THAT(journal, ElementsAre("b.Update", "b.LateUpdate", "a.OnDisable", "a.OnDestroy"));
    EXPECT_FALSE(doomedHandle);
    EXPECT_EQ(object.GetComponents<Recorder>().size(), 1u);

    journal.clear();
    Step();
    EXPECT_THAT(journal, ElementsAre("b.Update", "b.LateUpdate"));
}

TEST_F(DestructionTest, DestroyHooksMayDestroyAndCreateWithoutBreakingTheFlush) {
    GameObject& first = GameObject::Create("first");
    GameObject& second = GameObject::Create("second");
    Recorder& firstRecorder = first.AddComponent<Recorder>(journal, "first");
    second.AddComponent<Recorder>(journal, "second");
    // OnDestroy marks another object (destroyed in the same flush) and gives the dying object a new child, which
    // never wakes and goes with it.
    Handle<GameObject> late;
    firstRecorder.On("OnDestroy", [this, &first, &second, &late] {
        Destroy(&second);
        GameObject& child = GameObject::Create("late", &first);
        child.AddComponent<Recorder>(journal, "late");
        late = child;
    });
    Destroy(&first);
    journal.clear();
    Step();
    EXPECT_THAT(journal, ElementsAre("second.Start", "second.Update", "second.LateUpdate", "first.OnDisable",
                                     "first.OnDestroy", "second.OnDisable", "second.OnDestroy"));
    EXPECT_FALSE(late);
    EXPECT_EQ(GameObject::Find("second"), nullptr);
}

TEST_F(DestructionTest, DestroyingTwiceOrDestroyingNothingIsHarmless) {
    GameObject& object = GameObject::Create("object");
    object.AddComponent<Recorder>(journal, "a");
    journal.clear();
    Destroy(&object);
    Destroy(&object);
    Destroy(static_cast<GameObject*>(nullptr));
    DestroyImmediate(static_cast<Component*>(nullptr));
    Step();
    Step();
    EXPECT_THAT(journal, ElementsAre("a.OnDisable", "a.OnDestroy"));
}

}  // namespace
}  // namespace engine::testing
