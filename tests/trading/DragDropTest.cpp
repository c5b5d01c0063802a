// The drag-and-drop gesture through the event system, as the mouse plays it: a tap, a placing drop, a handled one, a
// rejected one, the first listed of two slots, a deactivation while held, a slot that moves, and a slot that takes a
// drop without placing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/utils/Random.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/UiSystem.h"
#include "engine/widgets/UiImage.h"
#include "tests/trading/TradingTest.h"
#include "trading/views/TradingSoundManager.h"
#include "trading/views/dragdrop/DragDropItemSlot.h"
#include "trading/views/dragdrop/DragDropObject.h"

namespace trading::testing {
namespace {

using QuorGames::DragAndDrop::DragDropItemSlot;
using QuorGames::DragAndDrop::DragDropObject;
using engine::Vector2;

// Plain fields answer both questions, so a test can change the answer halfway through. The
// defaults describe an element that may be picked up and may leave its slot.
class Element final : public DragDropObject {
public:
    bool IsDraggable() override { return draggable; }
    bool AllowChangeSlot(DragDropItemSlot* /*target*/) override { return mayMove; }

    bool draggable = true;
    bool mayMove = true;
};

// A slot whose rules are switches. By default it is open, takes no second element and keeps what
// is dropped, so a test sets just the switch it is about.
class TestSlot final : public DragDropItemSlot {
public:
    bool IsBlocked() const override { return blocked; }
    bool AllowDropToBusySlot() const override { return allowBusy; }
    // This hook runs for placed drops as well as for handled ones, forced placings included. A
    // slot filled by the set-up of a test therefore starts with a count of 1, not 0.
    void OnDropObject(DragDropObject& /*element*/) override { ++handled; }
    // A basket: takes the drop without holding anything.
    void DoDropObject(DragDropObject& element) override {
        // Skipping the base leaves the slot free although the drop has been accepted. The slot
        // then reports a placing, yet the element still belongs to its old slot.
        if (!keepsNothing) DragDropItemSlot::DoDropObject(element);
    }

    bool blocked = false;
    bool allowBusy = false;
    bool keepsNothing = false;
    int handled = 0;
};

class DragDropTest : public TradingTest {
protected:
    // Leaves the element resting in slot A with an empty journal. The forced drop comes before the
    // subscriptions, so the first placing is not journalled.
    DragDropTest() {
        engine::UiScreen::SetSize({1920, 1080});
        canvas = &engine::GameObject::Create("Canvas").AddComponent<engine::Canvas>();
        engine::UiSystem::RebuildLayout();
        a = &MakePlace("A", {150, 150});
        b = &MakePlace("B", {500, 150});
        element = &MakeElement("Element");
        a->DropObject(element, true);
        // One handler serves all three events. The name is worked out inside the loop and captured
        // by value, because the local is gone by the time an event fires.
        for (auto* events : {&element->OnStartDragEvent, &element->OnEndDragEvent, &element->OnDroppedToSlot}) {
            const std::string name = events == &element->OnStartDragEvent ? "start"
                                     : events == &element->OnEndDragEvent ? "end"
                                                                           : "dropped";
            events->Subscribe([this, name](engine::Object*, const EventArgsCommon&) { journal.push_back(name); });
        }
        Step();
    }

    // Anchors the rect to the top left corner of the canvas with its pivot in the middle. Anchored
    // y grows upwards and screen y downwards, hence the minus sign: a centre of {150, 150} is
    // stored as (150, -150) and covers 100 to 200 on both axes.
    static engine::RectTransform& MakeRect(const std::string& name, engine::GameObject& parent, Vector2 centre) {
        engine::RectTransform& rect = engine::RectTransform::Create(name, &parent);
        rect.SetAnchors({0, 1}, {0, 1});
        rect.SetPivot({0.5f, 0.5f});
        rect.SetSizeDelta({100, 100});
        rect.SetAnchoredPosition({centre.x, -centre.y});
        return rect;
    }
    // Slots enter the manager's list in the order they are made: A at index 0, B at 1 and a test's
    // own slot at 2. That order decides who takes a drop where slots overlap.
    TestSlot& MakePlace(const std::string& name, Vector2 centre) {
        TestSlot& place = MakeRect(name, canvas->GetGameObject(), centre).GetGameObject().AddComponent<TestSlot>();
        manager.slotArray.emplace_back(&place);
        return place;
    }
    // A new element belongs to no slot and is centred on the canvas corner. The caller has to drop
    // it somewhere before it takes part in a test.
    Element& MakeElement(const std::string& name) {
        engine::GameObject& object = MakeRect(name, canvas->GetGameObject(), {0, 0}).GetGameObject();
        object.AddComponent<engine::UiImage>();
        return object.AddComponent<Element>();
    }

    // Where the element's centre shows on screen.
    Vector2 OnScreen(const DragDropObject& dragged) const {
        // The local zero point is the pivot, which MakeRect puts in the middle, so this gives the
        // centre and not a corner.
        return dragged.Rect().LocalToScreenPoint({0.0f, 0.0f});
    }
    static void Send(const engine::PointerInput& input) { engine::EventSystem::Current().ProcessPointer(input); }
    // Moves the pointer to the spot before the button goes down, as a real mouse would arrive
    // there first.
    void Press(Vector2 at) {
        Send(engine::PointerInput::Move(at));
        Send(engine::PointerInput::Down(at));
    }
    // Holds the element picked up at `from` until `to` is reached; the element shows DRAG_OFFSET_Y above the pointer.
    void MoveHeld(Vector2 from, Vector2 to) {
        // Five equal moves, the last of which lands on the target itself. From x 150 to x 500 the
        // pointer passes 220, 290, 360 and 430 and ends on 500.
        for (int step = 1; step <= 5; ++step)
            Send(engine::PointerInput::Move({from.x + (to.x - from.x) * step / 5, from.y + (to.y - from.y) * step / 5}));
    }
    // Drags the element from its place so that it shows over `target`.
    void DragOnto(Vector2 target) {
        // The start is read from the element's present place, so a test can drag several times in
        // a row, whether the element moved or flew back. The pointer ends DRAG_OFFSET_Y below the
        // target, which cancels the lift of the held element.
        const Vector2 from = OnScreen(*element);
        Press(from);
        MoveHeld(from, {target.x, target.y + DragDropObject::DRAG_OFFSET_Y});
        Send(engine::PointerInput::Up({target.x, target.y + DragDropObject::DRAG_OFFSET_Y}));
    }
    int Sounds(std::string_view name) const { return device.StartCount(std::string(name)); }

    // The device is declared before the binding that refers to it, so the binding is destroyed
    // first. Both are ready before the sound manager and the constructor body; keep this order.
    engine::SilentAudio device;
    engine::Audio::Binding audio = engine::Audio::Use(device);
    TradingSoundManager& sound = holder.AddComponent<TradingSoundManager>();
    engine::Canvas* canvas = nullptr;
    TestSlot* a = nullptr;
    TestSlot* b = nullptr;
    Element* element = nullptr;
    std::vector<std::string> journal;
};

// Press and release at one point, with no move between. The element is lifted on the press itself,
// and the release ends the drag without the "dropped" entry. The way back has its own sound.
TEST_F(DragDropTest, ATapLiftsTheElementAndPutsItBackWithoutADrop) {
    EXPECT_EQ(OnScreen(*element), (Vector2{150, 150}));
    Press({150, 150});
    EXPECT_EQ(OnScreen(*element), (Vector2{150, 150 - DragDropObject::DRAG_OFFSET_Y}));
    EXPECT_TRUE(element->IsDragging());
    Send(engine::PointerInput::Up({150, 150}));
    EXPECT_EQ(OnScreen(*element), (Vector2{150, 150}));
    EXPECT_FALSE(element->IsDragging());
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "end"}));
    EXPECT_EQ(Sounds("StartDrag"), 1);
    EXPECT_EQ(Sounds("MoveBackDrag"), 1);
}

// A placing drop changes both ends: B holds the element and the element names B, while A is free
// again. The silent MoveBackDrag shows that the element did not fly home on the way.
TEST_F(DragDropTest, ADropOnAFreeSlotPlacesTheElementThereAndFreesItsOldOne) {
    DragOnto({500, 150});
    EXPECT_EQ(OnScreen(*element), (Vector2{500, 150}));
    EXPECT_EQ(b->CurrentDragDropObject(), element);
    EXPECT_FALSE(a->IsBusy());
    EXPECT_EQ(element->Slot(), b);
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "end", "dropped"}));
    EXPECT_EQ(Sounds("MoveBackDrag"), 0);
}

TEST_F(DragDropTest, ADropOnABusySlotThatTakesOneIsHandledThereAndTheElementFliesBack) {
    Element& other = MakeElement("Other");
    // The forced placing makes B busy, so the drag that follows meets an occupied slot.
    b->DropObject(&other, true);
    b->allowBusy = true;
    DragOnto({500, 150});
    EXPECT_EQ(b->handled, 2);  // once for the forced placing, once for the drop
    EXPECT_EQ(OnScreen(*element), (Vector2{150, 150}));
    EXPECT_EQ(element->Slot(), a);
    EXPECT_EQ(b->CurrentDragDropObject(), &other);
    // A handled drop raises "dropped" just as a placing does, although the element still belongs
    // to A. A listener can't conclude from the event alone that the slot changed.
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "end", "dropped"}));
    EXPECT_EQ(Sounds("MoveBackDrag"), 1);

    // An element that may not change slot is handled the same on a free one.
    TestSlot& c = MakePlace("C", {800, 150});
    // Now the slot is free and the element itself refuses to move. The journal is cleared first,
    // so the entries below come from this second drag.
    element->mayMove = false;
    journal.clear();
    DragOnto({800, 150});
    EXPECT_EQ(c.handled, 1);
    EXPECT_EQ(element->Slot(), a);
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "end", "dropped"}));
}

// Four ways to get no drop event: a blocked slot, no slot at all, a busy slot that refuses, and an
// element that can't be lifted. In the first three the drag still starts and ends; in the last it
// doesn't even start.
TEST_F(DragDropTest, ARejectedOrMissedDropSendsTheElementBackWithoutADropEvent) {
    b->blocked = true;
    DragOnto({500, 150});
    EXPECT_EQ(b->handled, 0);
    EXPECT_EQ(OnScreen(*element), (Vector2{150, 150}));
    // No slot lies under this point: A spans 100 to 200 and B 450 to 550 across the screen.
    DragOnto({1500, 900});
    EXPECT_EQ(OnScreen(*element), (Vector2{150, 150}));
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "end", "start", "end"}));
    EXPECT_EQ(Sounds("MoveBackDrag"), 2);

    // A busy slot that takes no drop onto what it holds.
    b->blocked = false;
    b->DropObject(&MakeElement("Other"), true);
    journal.clear();
    DragOnto({500, 150});
    // The one count comes from the forced placing of the other element. The refused drag adds
    // nothing.
    EXPECT_EQ(b->handled, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "end"}));

    // A fixed element ignores the press and stays.
    element->draggable = false;
    journal.clear();
    DragOnto({500, 150});
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(OnScreen(*element), (Vector2{150, 150}));
}

TEST_F(DragDropTest, OfTwoSlotsUnderTheElementTheFirstListedTakesIt) {
    // The element shows at 510 and spans 460 to 560. B spans 450 to 550 and this slot 470 to 570,
    // so each shares 90 units with it and each centre is 10 away. Neither overlap nor distance can
    // settle it, which leaves the list order.
    TestSlot& over = MakePlace("Over", {520, 150});
    // Puts the new slot ahead of B in the list, so the order of creation can't be what wins.
    std::swap(manager.slotArray[1], manager.slotArray[2]);
    DragOnto({510, 150});
    EXPECT_EQ(element->Slot(), &over);
    EXPECT_FALSE(b->IsBusy());
}

// Switching a held element off is put off until the pointer is released, so the gesture can end
// properly. Switching it on again before the release withdraws the request.
TEST_F(DragDropTest, ADeactivationAskedWhileHeldWaitsForTheReleaseAndCanBeCancelled) {
    Press({150, 150});
    element->DisableObject();
    EXPECT_TRUE(element->GetGameObject().ActiveSelf());
    Send(engine::PointerInput::Up({150, 150}));
    EXPECT_FALSE(element->GetGameObject().ActiveSelf());

    element->EnableObject();
    EXPECT_TRUE(element->GetGameObject().ActiveSelf());
    Step();
    Press({150, 150});
    element->DisableObject();
    // The element is still active here; the call matters because it takes back the pending
    // deactivation, which the release would otherwise carry out.
    element->EnableObject();
    Send(engine::PointerInput::Up({150, 150}));
    EXPECT_TRUE(element->GetGameObject().ActiveSelf());
}

// An element at rest takes its position from its slot each frame, a dragged one from the pointer.
// In the second half the slot goes to (700, 700), but the element stays lifted above the pointer
// at (300, 400).
TEST_F(DragDropTest, AHeldElementFollowsItsMovedSlotOnTheNextFrameUnlessDragged) {
    engine::RectTransform::Of(a->GetGameObject())->SetAnchoredPosition({300, -400});
    Step();
    EXPECT_EQ(OnScreen(*element), (Vector2{300, 400}));

    Press({300, 400});
    engine::RectTransform::Of(a->GetGameObject())->SetAnchoredPosition({700, -700});
    Step();
    EXPECT_EQ(OnScreen(*element), (Vector2{300, 400 - DragDropObject::DRAG_OFFSET_Y}));
}

TEST_F(DragDropTest, ASlotThatHoldsNothingAnswersPlacedAndTheElementGoesBackWithADropEvent) {
    // The drop is accepted and B stays empty, so A remains the owner and the element returns
    // there. The event still fires, unlike after a rejected drop.
    b->keepsNothing = true;
    DragOnto({500, 150});
    EXPECT_EQ(b->handled, 1);
    EXPECT_FALSE(b->IsBusy());
    EXPECT_EQ(element->Slot(), a);
    EXPECT_EQ(OnScreen(*element), (Vector2{150, 150}));
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "end", "dropped"}));
}

}  // namespace
}  // namespace trading::testing
