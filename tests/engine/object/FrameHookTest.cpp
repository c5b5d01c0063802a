// The world calls Update and LateUpdate only on component types that have them, whatever their access, and keeps
// the order of those it calls.
#include <gtest/gtest.h>

#include "tests/engine/object/ObjectWorldTest.h"
#include "tests/engine/object/Recorder.h"

namespace engine::testing {
namespace {

class InheritsHooks : public Recorder {
public:
    using Recorder::Recorder;
};

class PrivateUpdate final : public Component {
public:
    int updates = 0;

private:
    void Update() override { ++updates; }
};

class PublicLateUpdate final : public Component {
public:
    void LateUpdate() override { ++lateUpdates; }
    int lateUpdates = 0;
};

static_assert(!Component::HasOwnUpdate<Marker>() && !Component::HasOwnLateUpdate<Marker>());
static_assert(Component::HasOwnUpdate<Recorder>() && Component::HasOwnLateUpdate<Recorder>());
static_assert(Component::HasOwnUpdate<InheritsHooks>() && Component::HasOwnLateUpdate<InheritsHooks>());
static_assert(Component::HasOwnUpdate<PrivateUpdate>() && !Component::HasOwnLateUpdate<PrivateUpdate>());
static_assert(!Component::HasOwnUpdate<PublicLateUpdate>() && Component::HasOwnLateUpdate<PublicLateUpdate>());

class FrameHookTest : public ObjectWorldTest {
protected:
    Journal journal;
};

TEST_F(FrameHookTest, HooksRunWhateverTheirAccessAndInTheirOrder) {
    GameObject& object = GameObject::Create("Object");
    object.AddComponent<Recorder>(journal, "a");
    object.AddComponent<Marker>();
    PrivateUpdate& hidden = object.AddComponent<PrivateUpdate>();
    PublicLateUpdate& late = object.AddComponent<PublicLateUpdate>();
    GameObject::Create("Other").AddComponent<InheritsHooks>(journal, "b");
    Step();
    journal.clear();
    Step();

    EXPECT_EQ(journal, (Journal{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
    EXPECT_EQ(hidden.updates, 2);
    EXPECT_EQ(late.lateUpdates, 2);
}

}  // namespace
}  // namespace engine::testing
