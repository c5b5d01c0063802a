/*
 * Gives UI tests a fixture that resets the shared UI state around each test, builds canvases and
 * boxes, and feeds pointer input straight to the current event system. Tests attach a Listener or
 * DragListener to an object and hand it the fixture's journal. Input sent through Send or Tap then
 * reaches those handlers, and the test compares the journal's lines in order. No frames run here,
 * so whatever needs time to pass has to be stepped by the test or by a derived fixture.
 */
#pragma once
// Each test starts with an empty world, a fresh event system and a 1920 x 1080 screen. A Box is the plainest
// graphic: it fills its rectangle. Listener logs every pointer event it takes as "name.Event".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/CapturingSink.h"
#include "engine/object/ObjectWorld.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/UiSystem.h"

namespace engine::testing {

using Journal = std::vector<std::string>;

class Box final : public Graphic {
public:
    void Draw(Renderer& renderer, const UiDrawArea& area) override { renderer.FillRect(area.screenRect, DrawColor()); }
};

// Ignores the event data and records only the object and the kind of event, such as
// "Button.Click". The order of the lines is what tests check.
class Listener final : public Component,
                       public IPointerEnterHandler,
                       public IPointerExitHandler,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler {
public:
    explicit Listener(Journal& journal) : journal_(journal) {}

    void OnPointerEnter(PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(PointerEventData&) override { Note("Exit"); }
    void OnPointerDown(PointerEventData&) override { Note("Down"); }
    void OnPointerUp(PointerEventData&) override { Note("Up"); }
    void OnPointerClick(PointerEventData&) override { Note("Click"); }

protected:
    void Note(const std::string& event) { journal_.push_back(GetGameObject().Name() + "." + event); }

private:
    // Held by reference, so the journal has to outlive the component. The fixture's own journal
    // does, because the world is emptied before it is destroyed.
    Journal& journal_;
};

// Logs drags and scrolls with an amount, and keeps them apart from Listener so that a test can
// choose which handlers an object has.
class DragListener final : public Component,
                           public IInitializePotentialDragHandler,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler,
                           public IScrollHandler {
public:
    explicit DragListener(Journal& journal) : journal_(journal) {}

    // Runs before a drag begins, which is the moment to drop the threshold. With `useThreshold`
    // left true the event data stays as it came.
    void OnInitializePotentialDrag(PointerEventData& data) override {
        if (!useThreshold) data.useDragThreshold = false;
    }
    void OnBeginDrag(PointerEventData&) override { Note("BeginDrag"); }
    // Only the horizontal part is logged, cut towards zero: a delta of (12.7, 5) reads "Drag 12",
    // and a purely vertical drag reads "Drag 0".
    void OnDrag(PointerEventData& data) override { Note("Drag " + std::to_string(static_cast<int>(data.delta.x))); }
    void OnEndDrag(PointerEventData&) override { Note("EndDrag"); }
    // Here the vertical part is the one logged, cut to a whole number in the same way.
    void OnScroll(PointerEventData& data) override {
        Note("Scroll " + std::to_string(static_cast<int>(data.scrollDelta.y)));
    }

    bool useThreshold = true;

private:
    void Note(const std::string& event) { journal_.push_back(GetGameObject().Name() + "." + event); }

    Journal& journal_;
};

class UiTest : public ::testing::Test {
protected:
    // Runs before the members of derived fixtures are initialised, so those may create objects in
    // their initialiser lists without losing them to the reset.
    UiTest() {
        ObjectWorld::Reset();
        EventSystem::Reset();
        UiScreen::SetSize({1920, 1080});
    }
    // The body runs before `journal` and `log` are destroyed, so components that refer to the
    // journal are cleared while it still exists.
    ~UiTest() override {
        ObjectWorld::Reset();
        EventSystem::Reset();
    }

    // A root canvas; screen pixels equal canvas units unless a scaler says otherwise.
    static Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0) {
        Canvas& canvas = GameObject::Create(name).AddComponent<Canvas>();
        canvas.SetSortingOrder(sortingOrder);
        // Layout is rebuilt once the canvas has its sorting order. MakeBox does not do this for
        // the boxes added later.
        UiSystem::RebuildLayout();
        return canvas;
    }

    // A box of `size` whose top-left corner is `topLeft` pixels from the parent's top-left corner.
    static Box& MakeBox(const std::string& name, GameObject& parent, Vector2 topLeft, Vector2 size) {
        GameObject& object = GameObject::Create(name, &parent);
        RectTransform& rect = RectTransform::Require(object);
        // Both anchors are the parent's top-left corner, so the size delta is the box's full size
        // and the position is measured from that corner.
        rect.SetAnchors({0, 1}, {0, 1});
        rect.SetPivot({0, 1});
        rect.SetSizeDelta(size);
        // Anchored positions grow upwards while `topLeft` grows downwards, hence the sign: {100,
        // 100} becomes (100, -100).
        rect.SetAnchoredPosition({topLeft.x, -topLeft.y});
        return object.AddComponent<Box>();
    }

    static void Send(const PointerInput& input) { EventSystem::Current().ProcessPointer(input); }
    // Sends all three inputs with no frame between them, unlike a tap through UiProbe.
    static void Tap(Vector2 at) {
        Send(PointerInput::Move(at));
        Send(PointerInput::Down(at));
        Send(PointerInput::Up(at));
    }

    CapturingSink log;
    Journal journal;
};

}  // namespace engine::testing
