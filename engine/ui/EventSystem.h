#pragma once
// Turns pointer and keyboard input into UI events. Input is handled in the order it arrives: each pointer input is
// raycast against the UI as it stands, the topmost raycast target under the pointer (by canvas order, then
// hierarchy order) takes it, and the event goes to the nearest handler at or above that target (EventHandlers.h).
// Inactive objects are never hit; disabled handlers are skipped. Whether a control that is not interactable reacts
// is the control's own decision.
//
// Keyboard focus: the selected object gets key and text events; selecting one with an ITextInputHandler asks the
// platform for text input (TextInputWanted). A press on anything that does not lead to the selected object's
// select handler drops the selection. Escape, and a phone's back key, is the back action as well (BackPressed).
//
// One instance serves the game (Current); the frame loop feeds it, tests may feed it directly.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/object/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerInput.h"

namespace engine {

class EventSystem {
public:
    static constexpr float DefaultDragThreshold = 10.0f;

    static EventSystem& Current();
    // Forgets the pointer, the selection and the settings (tests, world resets).
    static void Reset();

    // Pixels the pointer must move from the press before a drag begins.
    float DragThreshold() const { return state_.dragThreshold; }
    void SetDragThreshold(float pixels) { state_.dragThreshold = pixels; }

    void ProcessPointer(const PointerInput& input);
    void ProcessKey(const KeyInput& input);
    void ProcessText(std::string_view text);
    // Once a frame, after the UI changed: the pointer enters and leaves what moved under it.
    void Update();

    // Whether the pointer is over a raycast target of the UI now.
    bool IsPointerOverGameObject() const;
    // The topmost raycast target under a screen point.
    static RaycastResult Raycast(Vector2 screenPoint);

    GameObject* CurrentSelectedGameObject() const { return state_.selected.Get(); }
    // Deselects the previous object (IDeselectHandler), then selects this one (ISelectHandler); nullptr clears.
    void SetSelectedGameObject(GameObject* object);
    // Raised with true when the selection starts taking text, false when it stops.
    Event<bool>& TextInputWanted() { return textInputWanted_; }
    bool WantsTextInput() const { return state_.textInput; }
    // Raised when the back key goes down (not by key repeat), after the selected object has had the key; the game
    // binds what going back means. Its subscribers stay across Reset, as TextInputWanted's do.
    Event<>& BackPressed() { return backPressed_; }

    // The state of the pointer as the last event left it.
    const PointerEventData& Pointer() const { return state_.pointer; }
    bool IsPressed() const { return state_.pressed; }

private:
    // What Reset forgets; the subscribers of TextInputWanted and BackPressed stay.
    struct State {
        float dragThreshold = DefaultDragThreshold;
        PointerEventData pointer;
        bool pressed = false;
        bool hasPosition = false;
        bool shiftDown[2] = {false, false};    // left, right
        bool controlDown[4] = {false, false, false, false};  // left and right Ctrl, left and right Cmd
        bool textInput = false;
        bool selecting = false;
        Handle<GameObject> selected;
        std::vector<Handle<GameObject>> hovered;  // the target under the pointer and its parents
    };

    void MoveTo(Vector2 position);
    void Press();
    void Release();
    void ContinueDrag();
    void UpdateHover(GameObject* target);
    void UpdateTextInput();
    void TrackModifier(const KeyInput& input);

    State state_;
    Event<bool> textInputWanted_;
    Event<> backPressed_;
};

}  // namespace engine
