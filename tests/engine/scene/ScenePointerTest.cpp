// Presses on the scene: which object gets down, up and click, when a press is no click, and the fingers as each
// frame sees them.
#include "engine/scene/ScenePointer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/BoxCollider2D.h"
#include "engine/scene/Physics2D.h"
#include "engine/scene/SceneInputHandlers.h"
#include "engine/scene/SpriteRenderer.h"
#include "tests/engine/scene/SceneTest.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Journal = std::vector<std::string>;

// Feeds touches to SceneInput and checks which objects are told of a press, and how the touches
// look to code that polls them each frame. A touch is resolved through the main camera to the
// topmost collider, and each event climbs from there to the nearest running handler, where a
// PressRecorder writes it to the journal. Events arrive inside the calls that feed the touches, so
// the tests need no Step; BeginFrame matters here just to the polled phases and movement.
class PressRecorder final : public Component,
                            public IScenePointerDownHandler,
                            public IScenePointerUpHandler,
                            public IScenePointerClickHandler {
public:
    explicit PressRecorder(Journal& journal) : journal_(journal) {}

    void OnScenePointerDown(const ScenePointerEventData& data) override { Note("down", data); }
    void OnScenePointerUp(const ScenePointerEventData& data) override { Note("up", data); }
    void OnScenePointerClick(const ScenePointerEventData& data) override { Note("click", data); }

private:
    // The receiver's name comes first and the pressed object's in brackets, so machine.up(part) is
    // a press on part that its parent handled.
    void Note(const char* what, const ScenePointerEventData& data) {
        journal_.push_back(GetGameObject().Name() + "." + what + "(" + data.pressed->Name() + ")");
    }

    // Belongs to the fixture; TearDown empties the world, and this component with it, before the
    // fixture's members are destroyed.
    Journal& journal_;
};

class Thrower final : public Component, public IScenePointerDownHandler {
public:
    void OnScenePointerDown(const ScenePointerEventData&) override { throw std::runtime_error("jammed"); }
};

class ScenePointerTest : public SceneTest {
protected:
    // Runs after the base constructor has reset the world, so the camera stays. Without a main
    // camera a screen raycast hits nothing.
    ScenePointerTest() { MakeCamera(); }

    // A 1 x 1 tap area centred on a world point, drawn at the given order; world (0, 0) is screen (400, 300).
    GameObject& Machine(const std::string& name, Vector2 at, int sortOrder, bool listens = true) {
        GameObject& object = GameObject::Create(name);
        object.GetTransform().SetPosition({at.x, at.y, 0});
        object.AddComponent<SpriteRenderer>().SetSortOrder(sortOrder);
        object.AddComponent<BoxCollider2D>();
        if (listens) object.AddComponent<PressRecorder>(journal);
        return object;
    }

    static void Tap(Vector2 at, TouchId finger = 1) {
        SceneInput::TouchDown(finger, at);
        SceneInput::TouchUp(finger, at);
    }

    Journal journal;
};

TEST_F(ScenePointerTest, ATapGoesToTheTopmostObjectUnderIt) {
    Machine("back", {0, 0}, 1);
    Machine("front", {0.5f, 0}, 2);
    // On screen, back covers x from 350 to 450 and front from 400 to 500, so 430 lies in both and
    // 370 in back alone.
    Tap({430, 300});  // where both overlap
    EXPECT_THAT(journal, ElementsAre("front.down(front)", "front.up(front)", "front.click(front)"));

    journal.clear();
    Tap({370, 300});  // the back one alone
    EXPECT_THAT(journal, ElementsAre("back.down(back)", "back.up(back)", "back.click(back)"));

    journal.clear();
    Tap({100, 100});  // empty floor
    Physics2D::SetAllCollidersEnabled(false);
    Tap({430, 300});
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(ScenePointerTest, EventsClimbToTheNearestRunningHandler) {
    GameObject& machine = Machine("machine", {0, 0}, 1);
    GameObject& part = GameObject::Create("part", &machine);  // a tap area of its own, listening through its parent
    part.GetTransform().SetLocalPosition({2, 0, 0});
    part.AddComponent<BoxCollider2D>();
    PressRecorder& muted = part.AddComponent<PressRecorder>(journal);
    muted.SetEnabled(false);
    // The down event passes over the disabled recorder and stops at this handler. Thrower takes no
    // up or click, so those climb to machine; the exception is logged and does not end the press.
    part.AddComponent<Thrower>();

    Tap({600, 300});
    EXPECT_THAT(journal, ElementsAre("machine.up(part)", "machine.click(part)"));  // the down hit the thrower
    EXPECT_TRUE(log.Contains("jammed"));
}

TEST_F(ScenePointerTest, APressThatDragsOrLiftsElsewhereIsNoClick) {
    Machine("a", {0, 0}, 1);
    Machine("b", {2, 0}, 1);

    SceneInput::TouchDown(1, {400, 300});
    SceneInput::TouchMove(1, {409, 300});  // within the threshold
    SceneInput::TouchUp(1, {400, 300});
    EXPECT_THAT(journal, ElementsAre("a.down(a)", "a.up(a)", "a.click(a)"));

    journal.clear();
    SceneInput::TouchDown(1, {400, 300});
    SceneInput::TouchMove(1, {411, 300});  // a drag, even if it comes back
    SceneInput::TouchUp(1, {400, 300});
    EXPECT_THAT(journal, ElementsAre("a.down(a)", "a.up(a)"));

    journal.clear();
    // Raises the limit above the 200 pixels between the two machines, so the missing click comes
    // from the lift over b and not from a drag.
    ScenePointer::SetDragThreshold(500.0f);
    SceneInput::TouchDown(1, {400, 300});
    SceneInput::TouchUp(1, {600, 300});  // lifted over the other machine: up to the pressed one, no click
    EXPECT_THAT(journal, ElementsAre("a.down(a)", "a.up(a)"));

    journal.clear();
    SceneInput::TouchDown(2, {600, 300});
    SceneInput::CancelTouches();
    EXPECT_THAT(journal, ElementsAre("b.down(b)", "b.up(b)"));
}

TEST_F(ScenePointerTest, EachFrameSeesTheFingersPhaseAndMovement) {
    const auto phases = [] {
        std::vector<TouchPhase> seen;
        for (const Touch& touch : SceneInput::Touches()) seen.push_back(touch.phase);
        return seen;
    };
    SceneInput::TouchDown(1, {10, 10});
    // Began outlasts a move in the same frame, while the move still counts in deltaPosition: 15 -
    // 10 = 5.
    SceneInput::TouchMove(1, {15, 10});
    EXPECT_THAT(phases(), ElementsAre(TouchPhase::Began));
    EXPECT_EQ(SceneInput::Touches()[0].deltaPosition, (Vector2{5, 0}));

    SceneInput::BeginFrame();
    SceneInput::TouchDown(1, {99, 99});  // already down: ignored
    SceneInput::TouchDown(2, {50, 50});
    EXPECT_THAT(phases(), ElementsAre(TouchPhase::Stationary, TouchPhase::Began));
    EXPECT_EQ(SceneInput::Touches()[0].position, (Vector2{15, 10}));

    SceneInput::BeginFrame();
    SceneInput::TouchMove(1, {20, 12});
    // Both moves add up within the frame, from (15, 10) to (25, 14), which gives (10, 4).
    SceneInput::TouchMove(1, {25, 14});
    SceneInput::TouchUp(2, {50, 50});
    EXPECT_THAT(phases(), ElementsAre(TouchPhase::Moved, TouchPhase::Ended));
    EXPECT_EQ(SceneInput::Touches()[0].deltaPosition, (Vector2{10, 4}));

    // A finger that has ended stays listed until the next BeginFrame removes it; the canceled one
    // below goes the same way.
    SceneInput::BeginFrame();
    EXPECT_EQ(SceneInput::TouchCount(), 1);
    SceneInput::CancelTouches();
    EXPECT_THAT(phases(), ElementsAre(TouchPhase::Canceled));
    SceneInput::BeginFrame();
    EXPECT_EQ(SceneInput::TouchCount(), 0);

    Tap({1, 1}, 3);  // down and up within one frame
    EXPECT_THAT(phases(), ElementsAre(TouchPhase::Ended));
}

}  // namespace
}  // namespace engine::testing
