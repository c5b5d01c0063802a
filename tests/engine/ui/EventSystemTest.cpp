// Pointer events: their order, the drag threshold, which object takes them (topmost by canvas and sibling order,
// nearest handler above the target), and keyboard focus.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/ui/KeyCode.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UiTest.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Gives each test a canvas to put boxes on. The tests send pointer input and compare the journal,
// where the listeners write the object's name and the event in the order of arrival.
class EventSystemTest : public UiTest {
protected:
    EventSystemTest() : canvas(MakeCanvas("Canvas")) {}

    // A box whose events show up in the journal. One made with MakeBox alone can still be hit by
    // the pointer but writes nothing, which the tests use for targets that pass their events on to
    // a parent.
    Box& ListenedBox(const std::string& name, GameObject& parent, Vector2 topLeft, Vector2 size) {
        Box& box = MakeBox(name, parent, topLeft, size);
        box.GetGameObject().AddComponent<Listener>(journal);
        return box;
    }

    Canvas& canvas;
};

TEST_F(EventSystemTest, ATapEntersPressesReleasesAndClicksThenMovingAwayExits) {
    ListenedBox("Button", canvas.GetGameObject(), {100, 100}, {200, 80});
    // Press and release at one point inside the box. The pointer's arrival is handled before the
    // press, so Enter comes ahead of Down.
    Tap({150, 120});
    Send(PointerInput::Move({1000, 1000}));
    EXPECT_THAT(journal, ElementsAre("Button.Enter", "Button.Down", "Button.Up", "Button.Click", "Button.Exit"));
}

TEST_F(EventSystemTest, ReleasingAwayFromThePressedObjectDoesNotClick) {
    ListenedBox("Button", canvas.GetGameObject(), {100, 100}, {200, 80});
    Send(PointerInput::Down({150, 120}));
    // Hover is brought up to date first, hence Exit before Up. The release still goes to the
    // object that was pressed, though the pointer has left it; the click is dropped because the
    // pointer is elsewhere.
    Send(PointerInput::Up({600, 600}));
    EXPECT_THAT(journal, ElementsAre("Button.Enter", "Button.Down", "Button.Exit", "Button.Up"));
}

TEST_F(EventSystemTest, OnlyTheLeftButtonPresses) {
    ListenedBox("Button", canvas.GetGameObject(), {100, 100}, {200, 80});
    // Any button's input still moves the pointer, so Enter arrives, but a right press leads to no
    // Down, Up or Click.
    Send(PointerInput::Down({150, 120}, PointerButton::Right));
    Send(PointerInput::Up({150, 120}, PointerButton::Right));
    EXPECT_THAT(journal, ElementsAre("Button.Enter"));
}

TEST_F(EventSystemTest, EnterAndExitGoToEveryObjectFromTheTargetUpToTheSharedParent) {
    Box& panel = ListenedBox("Panel", canvas.GetGameObject(), {0, 0}, {400, 400});
    ListenedBox("Left", panel.GetGameObject(), {0, 0}, {100, 100});
    ListenedBox("Right", panel.GetGameObject(), {200, 0}, {100, 100});
    Send(PointerInput::Move({50, 50}));
    // Panel is a parent of both Left and Right, so crossing from one to the other neither exits
    // nor enters it. Enters and exits run from the deepest object upwards.
    Send(PointerInput::Move({250, 50}));
    Send(PointerInput::Move({1500, 50}));
    EXPECT_THAT(journal,
                ElementsAre("Left.Enter", "Panel.Enter", "Left.Exit", "Right.Enter", "Right.Exit", "Panel.Exit"));
}

TEST_F(EventSystemTest, WhatMovesUnderAStillPointerIsEnteredAtTheNextUpdate) {
    Box& box = ListenedBox("Popup", canvas.GetGameObject(), {100, 100}, {200, 80});
    box.GetGameObject().SetActive(false);
    Send(PointerInput::Move({150, 120}));
    EXPECT_FALSE(EventSystem::Current().IsPointerOverGameObject());
    box.GetGameObject().SetActive(true);
    // The query answers for the scene as it is now, before any Enter was sent; the event itself
    // comes with Update, without new pointer input.
    EXPECT_TRUE(EventSystem::Current().IsPointerOverGameObject());
    EventSystem::Current().Update();
    EXPECT_THAT(journal, ElementsAre("Popup.Enter"));
}

// A press on a draggable object moved `distance` pixels to the right.
struct ThresholdCase {
    float threshold;
    float distance;
    // Whether the move is expected to start a drag. Reaching the threshold exactly is enough.
    bool drags;
};

// Takes the canvas and journal from the fixture and adds the threshold cases as parameters.
class DragThreshold : public EventSystemTest, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(DragThreshold, DragBeginsOnceThePointerMovedThresholdPixels) {
    const ThresholdCase& c = GetParam();
    // Set before the press, so that the whole gesture runs under the threshold of the case.
    EventSystem::Current().SetDragThreshold(c.threshold);
    Box& handle = MakeBox("Handle", canvas.GetGameObject(), {100, 100}, {200, 80});
    handle.GetGameObject().AddComponent<DragListener>(journal);
    handle.GetGameObject().AddComponent<Listener>(journal);
    Send(PointerInput::Down({150, 120}));
    Send(PointerInput::Move({150 + c.distance, 120}));
    Send(PointerInput::Up({150 + c.distance, 120}));
    if (c.drags) {
        // The listener writes the horizontal distance as a whole number, so a move of 40 gives
        // "Handle.Drag 40". One move both begins the drag and delivers its first Drag.
        const std::string drag = "Handle.Drag " + std::to_string(static_cast<int>(c.distance));
        // The pressed object took the drag itself, so the click still counts.
        EXPECT_THAT(journal, ElementsAre("Handle.Enter", "Handle.Down", "Handle.BeginDrag", drag, "Handle.EndDrag",
                                         "Handle.Up", "Handle.Click"));
    } else {
        // A move that stays under the threshold leaves no trace, and the gesture is a plain click.
        EXPECT_THAT(journal, ElementsAre("Handle.Enter", "Handle.Down", "Handle.Up", "Handle.Click"));
    }
}

// With a threshold of 10, 9 pixels stay a click and 10 are a drag. The same 40 pixels drag at 10
// and not at 50, and at 0 a single pixel is enough.
INSTANTIATE_TEST_SUITE_P(Distances, DragThreshold,
                         ::testing::Values(ThresholdCase{10, 9, false}, ThresholdCase{10, 10, true},
                                           ThresholdCase{10, 40, true}, ThresholdCase{50, 40, false},
                                           ThresholdCase{0, 1, true}));

TEST_F(EventSystemTest, ADragTakenByAParentEndsThePressOfTheChildWithoutAClick) {
    Box& list = MakeBox("List", canvas.GetGameObject(), {0, 0}, {400, 800});
    list.GetGameObject().AddComponent<DragListener>(journal);
    ListenedBox("Tile", list.GetGameObject(), {0, 0}, {400, 100});
    Send(PointerInput::Down({50, 50}));
    // Tile has no drag handler, so the 20 pixels upwards start a drag on List above it. Tile gets
    // its Up at that moment, long before the real release.
    Send(PointerInput::Move({50, 30}));
    Send(PointerInput::Move({50, 70}));
    // The pointer is over Tile again, but its press has already ended, so there is neither a
    // second Up nor a Click. Both drags read 0 because the pointer moved only vertically.
    Send(PointerInput::Up({50, 70}));
    EXPECT_THAT(journal, ElementsAre("Tile.Enter", "Tile.Down", "List.BeginDrag", "Tile.Up", "List.Drag 0",
                                     "List.Drag 0", "List.EndDrag"));
}

TEST_F(EventSystemTest, ADragHandlerCanStartDraggingWithoutTheThreshold) {
    Box& slider = MakeBox("Slider", canvas.GetGameObject(), {0, 0}, {400, 50});
    // The handler itself turns the threshold off, so a move of one pixel both begins the drag and
    // delivers it.
    slider.GetGameObject().AddComponent<DragListener>(journal).useThreshold = false;
    Send(PointerInput::Down({50, 20}));
    Send(PointerInput::Move({51, 20}));
    EXPECT_THAT(journal, ElementsAre("Slider.BeginDrag", "Slider.Drag 1"));
}

TEST_F(EventSystemTest, TheTopmostCanvasTakesThePointerWhateverTheOrderOfCreation) {
    // Made before Hud but with the higher order, so neither the first nor the last canvas created
    // would give the right answer by chance.
    Canvas& popup = MakeCanvas("Popup", 5);
    Canvas& hud = MakeCanvas("Hud", 1);
    ListenedBox("PopupBox", popup.GetGameObject(), {0, 0}, {300, 300});
    ListenedBox("HudBox", hud.GetGameObject(), {0, 0}, {300, 300});
    ListenedBox("Ground", canvas.GetGameObject(), {0, 0}, {300, 300});
    Tap({10, 10});
    EXPECT_THAT(journal, ElementsAre("PopupBox.Enter", "PopupBox.Down", "PopupBox.Up", "PopupBox.Click"));

    journal.clear();
    // Popup falls below Hud, which has order 1. The pointer stays at (10, 10), and the update
    // alone exits the old box and enters the new one.
    popup.SetSortingOrder(0);
    EventSystem::Current().Update();
    EXPECT_THAT(journal, ElementsAre("PopupBox.Exit", "HudBox.Enter"));
}

TEST_F(EventSystemTest, WithinACanvasLaterSiblingsAreOnTopAndOverridingCanvasesSortOnTheirOwn) {
    Box& window = ListenedBox("Window", canvas.GetGameObject(), {0, 0}, {500, 500});
    ListenedBox("Back", window.GetGameObject(), {0, 0}, {300, 300});
    ListenedBox("Front", window.GetGameObject(), {0, 0}, {300, 300});
    EXPECT_EQ(EventSystem::Raycast({10, 10}).gameObject->Name(), "Front");

    GameObject& back = *window.GetGameObject().FindChild("Back");
    Canvas& raised = back.AddComponent<Canvas>();
    // From here Back is sorted by its own order and no longer by its place among the siblings, so
    // order 1 lifts it over Front.
    raised.SetOverrideSorting(true);
    raised.SetSortingOrder(1);
    EXPECT_EQ(EventSystem::Raycast({10, 10}).gameObject->Name(), "Back");
    // As the last sibling Back would be on top if the sibling order still decided. Order -1 puts
    // it under the canvas, so Front is hit.
    back.SetAsLastSibling();
    raised.SetSortingOrder(-1);
    EXPECT_EQ(EventSystem::Raycast({10, 10}).gameObject->Name(), "Front");
}

TEST_F(EventSystemTest, OnlyActiveEnabledRaycastTargetsInsideTheirMasksAreHit) {
    ListenedBox("Below", canvas.GetGameObject(), {0, 0}, {600, 600});
    Box& clip = MakeBox("Viewport", canvas.GetGameObject(), {0, 0}, {200, 200});
    // The viewport is there to clip. If it were a target itself, it would take the points inside
    // it that the tile doesn't cover.
    clip.SetRaycastTarget(false);
    clip.GetGameObject().AddComponent<RectMask2D>();
    Box& tile = ListenedBox("Tile", clip.GetGameObject(), {0, 0}, {400, 100});

    EXPECT_EQ(EventSystem::Raycast({150, 50}).gameObject->Name(), "Tile");
    // Outside the viewport the tile is cut away, and the viewport itself lets the pointer through.
    EXPECT_EQ(EventSystem::Raycast({300, 50}).gameObject->Name(), "Below");
    // Inside the 200 x 200 viewport but under the tile, which is 100 high.
    EXPECT_EQ(EventSystem::Raycast({150, 150}).gameObject->Name(), "Below");

    tile.SetRaycastTarget(false);
    EXPECT_EQ(EventSystem::Raycast({150, 50}).gameObject->Name(), "Below");
    // Each switch is put back before the next one is tried, so that every miss has a single cause.
    tile.SetRaycastTarget(true);
    tile.SetEnabled(false);
    EXPECT_EQ(EventSystem::Raycast({150, 50}).gameObject->Name(), "Below");
    tile.SetEnabled(true);
    // The tile is active and enabled itself; its inactive parent is what takes it out.
    clip.GetGameObject().SetActive(false);
    EXPECT_EQ(EventSystem::Raycast({150, 50}).gameObject->Name(), "Below");
    // Takes away Below too, the last box left under the point, so the result holds no object and
    // is tested without reading a name.
    canvas.SetEnabled(false);
    EXPECT_FALSE(EventSystem::Raycast({150, 50}).gameObject);
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestEnabledHandler) {
    Box& button = ListenedBox("Button", canvas.GetGameObject(), {0, 0}, {300, 100});
    Box& icon = ListenedBox("Icon", button.GetGameObject(), {0, 0}, {50, 50});
    // The icon is still what the pointer hits, but with its listener off the press goes up to
    // Button.
    icon.GetGameObject().GetComponent<Listener>()->SetEnabled(false);
    MakeBox("Label", button.GetGameObject(), {100, 0}, {100, 50});
    Send(PointerInput::Down({10, 10}));
    Send(PointerInput::Up({10, 10}));
    // Label has no listener at all, which ends at Button in the same way. Button isn't entered a
    // second time, as the pointer went from one of its children to another.
    Send(PointerInput::Down({150, 10}));
    Send(PointerInput::Up({150, 10}));
    EXPECT_THAT(journal, ElementsAre("Button.Enter", "Button.Down", "Button.Up", "Button.Click", "Button.Down",
                                     "Button.Up", "Button.Click"));
}

TEST_F(EventSystemTest, ScrollGoesToTheNearestScrollHandler) {
    Box& list = MakeBox("List", canvas.GetGameObject(), {0, 0}, {400, 800});
    list.GetGameObject().AddComponent<DragListener>(journal);
    MakeBox("Tile", list.GetGameObject(), {0, 0}, {400, 100});
    // The pointer is over Tile, which has no scroll handler, so List takes it; the number written
    // is the vertical amount. The second scroll is outside the 400-wide list and goes nowhere.
    Send(PointerInput::Scroll({50, 50}, {0, -3}));
    Send(PointerInput::Scroll({900, 50}, {0, 2}));
    EXPECT_THAT(journal, ElementsAre("List.Scroll -3"));
}

TEST_F(EventSystemTest, AFailingHandlerIsLoggedAndTheOthersStillRun) {
    class Throwing final : public Component, public IPointerDownHandler {
    public:
        void OnPointerDown(PointerEventData&) override { throw std::runtime_error("broken"); }
    };
    Box& button = MakeBox("Button", canvas.GetGameObject(), {0, 0}, {300, 100});
    // Sits on the same object as the listener and ahead of it, so an exception that got out would
    // cost the listener its Down and the rest of the tap.
    button.GetGameObject().AddComponent<Throwing>();
    button.GetGameObject().AddComponent<Listener>(journal);
    Tap({10, 10});
    EXPECT_THAT(journal, ElementsAre("Button.Enter", "Button.Down", "Button.Up", "Button.Click"));
    // The exception's own text ends up in the log.
    EXPECT_TRUE(log.Contains("broken"));
}

// Stands in for an input field: it selects its own object when pressed and writes the focus, key
// and text events it gets to the journal. Losing the selection isn't its doing; that comes from
// the event system when something else is pressed.
class Field final : public Component,
                    public ISelectHandler,
                    public IDeselectHandler,
                    public IPointerDownHandler,
                    public IKeyDownHandler,
                    public ITextInputHandler {
public:
    explicit Field(Journal& journal) : journal_(journal) {}

    void OnSelect() override { Note("Select"); }
    void OnDeselect() override { Note("Deselect"); }
    // Runs on every press, also when the object is already selected; setting the same selection
    // again sends no second Select.
    void OnPointerDown(PointerEventData&) override { EventSystem::Current().SetSelectedGameObject(&GetGameObject()); }
    // Writes the key's number followed by the modifiers held, such as " shift", so a test can
    // check both in one string.
    void OnKeyDown(const KeyEventData& key) override {
        Note("Key " + std::to_string(key.key) + (key.shift ? " shift" : "") + (key.control ? " control" : ""));
    }
    void OnTextInput(std::string_view text) override { Note("Text " + std::string(text)); }

private:
    void Note(const std::string& event) { journal_.push_back(GetGameObject().Name() + "." + event); }

    // Held by reference, so the journal has to outlive the component.
    Journal& journal_;
};

TEST_F(EventSystemTest, KeysAndTextGoToTheSelectedObjectUntilAPressElsewhere) {
    Box& name = MakeBox("Name", canvas.GetGameObject(), {0, 0}, {300, 50});
    name.GetGameObject().AddComponent<Field>(journal);
    MakeBox("Background", canvas.GetGameObject(), {0, 100}, {300, 50});
    std::vector<bool> textInput;
    // The callback holds a reference to the local vector, so the subscription has to end before
    // the test returns.
    const EventToken token =
        EventSystem::Current().TextInputWanted().Subscribe([&](bool on) { textInput.push_back(on); });
    EventSystem& events = EventSystem::Current();

    // Nothing is selected yet, so the text is dropped.
    events.ProcessText("ignored");
    Tap({10, 10});
    // The press of a modifier already counts itself as held, hence "shift" on the shift key's own
    // event. Releases send no event to the field but clear the modifier, so the keys after them
    // come without shift.
    events.ProcessKey({true, KeyCode::LeftShift});
    events.ProcessKey({true, KeyCode::Left});
    events.ProcessKey({false, KeyCode::LeftShift});
    events.ProcessKey({true, KeyCode::RightControl});
    events.ProcessKey({true, KeyCode::V});
    events.ProcessKey({false, KeyCode::RightControl});
    events.ProcessText("ё");
    // Pressing the same field keeps it selected; pressing anything else drops the selection.
    Tap({20, 10});
    // Background handles no events, yet pressing it is enough to drop the selection, and the text
    // after it reaches nobody.
    Tap({10, 110});
    events.ProcessText("lost");

    EXPECT_THAT(journal,
                ElementsAre("Name.Select", "Name.Key " + std::to_string(KeyCode::LeftShift) + " shift",
                            "Name.Key " + std::to_string(KeyCode::Left) + " shift",
                            "Name.Key " + std::to_string(KeyCode::RightControl) + " control",
                            "Name.Key " + std::to_string(KeyCode::V) + " control", "Name.Text ё", "Name.Deselect"));
    // One notice when the field is selected and one when it is deselected; the second press on the
    // same field adds none.
    EXPECT_THAT(textInput, ElementsAre(true, false));
    EXPECT_EQ(events.CurrentSelectedGameObject(), nullptr);
    events.TextInputWanted().Unsubscribe(token);
}

TEST_F(EventSystemTest, ASelectedObjectThatIsDestroyedTakesNoMoreKeys) {
    Box& name = MakeBox("Name", canvas.GetGameObject(), {0, 0}, {300, 50});
    name.GetGameObject().AddComponent<Field>(journal);
    EventSystem::Current().SetSelectedGameObject(&name.GetGameObject());
    // Destroys every object, the canvas and the field included, so neither reference may be used
    // after this. The field is gone without a Deselect, and the event system reports no selection
    // instead of a dead object.
    ObjectWorld::Reset();
    EventSystem::Current().ProcessText("x");
    EXPECT_THAT(journal, ElementsAre("Name.Select"));
    EXPECT_EQ(EventSystem::Current().CurrentSelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, NothingUnderThePointerTakesNothing) {
    // The canvas fills the screen but has no box on it, and a canvas alone doesn't count as
    // something under the pointer.
    Tap({10, 10});
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_FALSE(EventSystem::Current().IsPointerOverGameObject());
}

}  // namespace
}  // namespace engine::testing
