#pragma once
// The interfaces a component implements to take UI events. An event goes to the nearest object, from the raycast
// target up through its parents, that has an active and enabled component implementing the interface; every such
// component on that object gets it, in component order.
//
// Order for one press: enter, down, [begin-drag once the pointer moved dragThreshold pixels, drag...,
// end-drag], up, click (only when released over the pressed object and no other object took the drag); exit
// when the pointer leaves.
#include <cstdint>
#include <string_view>

#include "engine/ui/PointerEventData.h"

namespace engine {

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

// Told at press time that a drag may follow; may clear useDragThreshold.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

// Also what makes an object the drag target of a press: the nearest IDragHandler above the pressed target.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

// Keyboard focus (EventSystem::SetSelectedGameObject).
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};

class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

struct KeyEventData {
    std::int32_t key = 0;  // KeyCode values
    bool repeat = false;
    bool shift = false;
    bool control = false;  // Ctrl, or Cmd on macOS
};

// Keys pressed while the object is selected.
class IKeyDownHandler {
public:
    virtual ~IKeyDownHandler() = default;
    virtual void OnKeyDown(const KeyEventData& eventData) = 0;
};

// Text typed while the object is selected. Selecting an object with one turns the platform's text input on.
class ITextInputHandler {
public:
    virtual ~ITextInputHandler() = default;
    virtual void OnTextInput(std::string_view text) = 0;
};

}  // namespace engine
