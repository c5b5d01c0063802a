// Handles: empty once their target is destroyed, never revived by a later object, throwing when dereferenced empty.
#include "engine/object/Handle.h"

#include <gtest/gtest.h>

#include "engine/object/Destruction.h"
#include "engine/object/GameObject.h"
#include "tests/engine/object/ObjectWorldTest.h"
#include "tests/engine/object/Recorder.h"

namespace engine::testing {
namespace {

using HandleTest = ObjectWorldTest;

TEST_F(HandleTest, ReadsEmptyAfterDestructionEvenWhenTheSlotIsReused) {
    GameObject& first = GameObject::Create("first");
    Marker& marker = first.AddComponent<Marker>();
    const Handle<GameObject> objectHandle(first);
    const Handle<Component> componentHandle(&marker);
    EXPECT_EQ(objectHandle.Get(), &first);
    EXPECT_EQ(componentHandle.Get(), &marker);

    DestroyImmediate(&first);
    Step();
    GameObject& second = GameObject::Create("second");
    second.AddComponent<Marker>();

    EXPECT_FALSE(objectHandle);
    EXPECT_EQ(objectHandle.Get(), nullptr);
    EXPECT_FALSE(componentHandle);
    EXPECT_TRUE(objectHandle == nullptr);
    EXPECT_TRUE(objectHandle == Handle<GameObject>());
}

TEST_F(HandleTest, DereferencingAnEmptyHandleThrows) {
    const Handle<GameObject> never;
    EXPECT_THROW(never->Name(), MissingReferenceError);

    GameObject& object = GameObject::Create("object");
    const Handle<GameObject> handle(object);
    EXPECT_EQ(handle->Name(), "object");
    DestroyImmediate(&object);
    EXPECT_THROW((void)*handle, MissingReferenceError);
}

TEST_F(HandleTest, DerivedHandleConvertsToABaseHandleOfTheSameTarget) {
    GameObject& object = GameObject::Create("object");
    Marker& marker = object.AddComponent<Marker>();
    const Handle<Marker> derived(marker);
    const Handle<Component> base = derived;
    EXPECT_EQ(base.Get(), &marker);
    DestroyImmediate(&marker);
    EXPECT_FALSE(base);
}

TEST_F(HandleTest, ComponentsCannotBeMadeOutsideAddComponent) {
    EXPECT_THROW(Marker(), std::logic_error);
}

}  // namespace
}  // namespace engine::testing
