/*
 * Turns pointer, key and text input into calls on the UI handler interfaces, with the whole
 * interaction kept in one shared State. Pointer input first updates position, raycast and hover,
 * then presses, releases or scrolls on the object found there. Press records the pressed and
 * dragged objects, ContinueDrag advances the drag on each move, and Release ends both and clears
 * them. Keys and text skip the raycast and go to the selected object.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/KeyCode.h"
#include "engine/ui/UiTreeWalk.h"

namespace engine {
namespace {

// Finds the topmost graphic under a point. A graphic that fails a test is passed over, so one
// beneath it can still be hit.
class RaycastVisitor final : public UiVisitor {
public:
    explicit RaycastVisitor(Vector2 point) : point_(point) {}

    // Later visits draw on top, so the last hit wins.
    void Visit(const UiNode& node) override {
        const Graphic* graphic = node.graphic;
        if (!graphic || !graphic->RaycastTarget() || !CanvasGroup::BlocksRaycastsAt(node.object)) return;
        if (UiTreeWalk::Contains(node, point_) && graphic->IsRaycastLocationValid(point_)) hit_ = &node.object;
    }

    GameObject* Hit() const { return hit_; }

private:
    Vector2 point_;
    GameObject* hit_ = nullptr;
};

std::vector<Handle<GameObject>> ChainFrom(GameObject* target) {
    std::vector<Handle<GameObject>> chain;
    for (GameObject* object = target; object; object = object->Parent()) chain.emplace_back(object);
    return chain;
}

bool Holds(const std::vector<Handle<GameObject>>& chain, const GameObject* object) {
    return std::any_of(chain.begin(), chain.end(), [object](const Handle<GameObject>& h) { return h.Get() == object; });
}

}  // namespace

EventSystem& EventSystem::Current() {
    static EventSystem system;
    return system;
}

void EventSystem::Reset() {
    EventSystem& system = Current();
    const bool hadTextInput = system.state_.textInput;
    // Clears hover, press and selection without calling their handlers. The text input flag is
    // saved beforehand, because listeners must still hear that it went off.
    system.state_ = State{};
    if (hadTextInput) system.textInputWanted_.Raise(false);
}

RaycastResult EventSystem::Raycast(Vector2 screenPoint) {
    RaycastVisitor visitor(screenPoint);
    UiTreeWalk::Walk(visitor);
    return {Handle<GameObject>(visitor.Hit()), screenPoint};
}

bool EventSystem::IsPointerOverGameObject() const {
    return state_.hasPosition && Raycast(state_.pointer.position).gameObject;
}

void EventSystem::ProcessPointer(const PointerInput& input) {
    const bool moved = !state_.hasPosition || input.position != state_.pointer.position;
    // Moving comes first, so a press or scroll at a new position acts on the object there, not on
    // the previous one. At an unchanged position the stored raycast is reused.
    if (moved || input.kind == PointerInput::Kind::Move) MoveTo(input.position);
    // Only the left button stands for the finger; the others press nothing.
    if (input.button != PointerButton::Left &&
        (input.kind == PointerInput::Kind::Down || input.kind == PointerInput::Kind::Up))
        return;
    PointerEventData& pointer = state_.pointer;
    switch (input.kind) {
        case PointerInput::Kind::Move: break;
        case PointerInput::Kind::Down:
            // A Down during a press and an Up without one are ignored, so Release runs only after
            // a Press.
            if (!state_.pressed) Press();
            break;
        case PointerInput::Kind::Up:
            if (state_.pressed) Release();
            break;
        case PointerInput::Kind::Scroll:
            pointer.scrollDelta = input.scrollDelta;
            ExecuteEvents::ExecuteHierarchy<IScrollHandler>(pointer.pointerCurrentRaycast.gameObject.Get(),
                                                            [&](IScrollHandler& h) { h.OnScroll(pointer); });
            pointer.scrollDelta = {};
            break;
    }
}

void EventSystem::MoveTo(Vector2 position) {
    PointerEventData& pointer = state_.pointer;
    // Taken before the position is overwritten; a first position gives zero, not a jump from the
    // origin.
    pointer.delta = state_.hasPosition ? position - pointer.position : Vector2{};
    pointer.position = position;
    state_.hasPosition = true;
    pointer.pointerCurrentRaycast = Raycast(position);
    UpdateHover(pointer.pointerCurrentRaycast.gameObject.Get());
    if (state_.pressed) ContinueDrag();
}

void EventSystem::Press() {
    PointerEventData& pointer = state_.pointer;
    GameObject* target = pointer.pointerCurrentRaycast.gameObject.Get();
    state_.pressed = true;
    pointer.button = PointerButton::Left;
    pointer.delta = {};
    pointer.dragging = false;
    pointer.eligibleForClick = true;
    pointer.useDragThreshold = true;
    pointer.pressPosition = pointer.position;
    pointer.pointerPressRaycast = pointer.pointerCurrentRaycast;
    pointer.clickCount = 1;

    // Pressing outside the selected object drops the selection. This precedes the down handlers,
    // so one that selects its own object is not undone.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(target) != state_.selected.Get()) SetSelectedGameObject(nullptr);

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        target, [&](IPointerDownHandler& h) { h.OnPointerDown(pointer); });
    // Without a down handler, the object that would take the click counts as pressed, so Release
    // can match it.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);
    pointer.pointerPress = pressed;
    pointer.rawPointerPress = target;
    pointer.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(target);
    // Sent after the defaults above are set, so a handler that clears useDragThreshold is not
    // overruled.
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        pointer.pointerDrag.Get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(pointer); });
}

void EventSystem::ContinueDrag() {
    PointerEventData& pointer = state_.pointer;
    GameObject* dragged = pointer.pointerDrag.Get();
    if (!dragged) return;
    if (!pointer.dragging) {
        const float threshold = state_.dragThreshold;
        // Squares are compared: with a threshold of 10, a move of (6, 8) gives 100 and starts the
        // drag, while (6, 7) gives 85 and does not.
        const bool farEnough = (pointer.position - pointer.pressPosition).SqrMagnitude() >= threshold * threshold;
        if (pointer.useDragThreshold && !farEnough) return;
        ExecuteEvents::Execute<IBeginDragHandler>(dragged, [&](IBeginDragHandler& h) { h.OnBeginDrag(pointer); });
        // Set after the begin handlers, which therefore still see false. From here on the
        // threshold is no longer tested, even if the pointer comes back.
        pointer.dragging = true;
    }
    // A drag taken by another object than the pressed one ends the press: no click will follow.
    if (pointer.pointerPress.Get() != dragged) {
        ExecuteEvents::Execute<IPointerUpHandler>(pointer.pointerPress.Get(),
                                                  [&](IPointerUpHandler& h) { h.OnPointerUp(pointer); });
        pointer.eligibleForClick = false;
        // With this cleared, Release finds no pressed object to send a second up to.
        pointer.pointerPress.Reset();
        pointer.rawPointerPress.Reset();
    }
    ExecuteEvents::Execute<IDragHandler>(dragged, [&](IDragHandler& h) { h.OnDrag(pointer); });
}

void EventSystem::Release() {
    PointerEventData& pointer = state_.pointer;
    GameObject* target = pointer.pointerCurrentRaycast.gameObject.Get();
    // End-drag handlers still see dragging as true; the up and click handlers below see false.
    if (pointer.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(pointer.pointerDrag.Get(),
                                                [&](IEndDragHandler& h) { h.OnEndDrag(pointer); });
    pointer.dragging = false;
    GameObject* pressed = pointer.pointerPress.Get();
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer); });
    // The click handler under the pointer at release must be the pressed object itself, so sliding
    // off loses the click and sliding back regains it. A pressed object that has only a down
    // handler gets no click.
    if (pressed && pointer.eligibleForClick && ExecuteEvents::GetEventHandler<IPointerClickHandler>(target) == pressed)
        ExecuteEvents::Execute<IPointerClickHandler>(pressed,
                                                     [&](IPointerClickHandler& h) { h.OnPointerClick(pointer); });

    state_.pressed = false;
    pointer.eligibleForClick = false;
    pointer.pointerPress.Reset();
    pointer.rawPointerPress.Reset();
    pointer.pointerDrag.Reset();
}

void EventSystem::UpdateHover(GameObject* target) {
    PointerEventData& pointer = state_.pointer;
    std::vector<Handle<GameObject>> chain = ChainFrom(target);
    // The new chain is stored before any handler runs, so a nested hover update starts from it.
    // Ancestors in both chains get no event: moving from a child to its sibling exits the one and
    // enters the other, while their parent hears nothing.
    const std::vector<Handle<GameObject>> before = std::move(state_.hovered);
    state_.hovered = chain;
    pointer.pointerEnter = target;
    for (const Handle<GameObject>& left : before) {
        GameObject* object = left.Get();
        if (object && !Holds(chain, object))
            ExecuteEvents::Execute<IPointerExitHandler>(object,
                                                        [&](IPointerExitHandler& h) { h.OnPointerExit(pointer); });
    }
    for (const Handle<GameObject>& entered : chain) {
        GameObject* object = entered.Get();
        if (object && !Holds(before, object))
            ExecuteEvents::Execute<IPointerEnterHandler>(object,
                                                         [&](IPointerEnterHandler& h) { h.OnPointerEnter(pointer); });
    }
}

void EventSystem::Update() {
    if (!state_.hasPosition) return;
    // Casts again at the resting pointer, so hover follows UI that moves or appears beneath it.
    state_.pointer.pointerCurrentRaycast = Raycast(state_.pointer.position);
    UpdateHover(state_.pointer.pointerCurrentRaycast.gameObject.Get());
    // Catches a text handler enabled or disabled since the object was selected.
    UpdateTextInput();
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    // A handler that changes the selection from OnSelect or OnDeselect is refused, so the outer
    // change finishes undisturbed.
    if (state_.selecting) {
        Log::Warning("SetSelectedGameObject called while the selection is changing; ignored");
        return;
    }
    if (object == state_.selected.Get()) return;
    state_.selecting = true;
    ExecuteEvents::Execute<IDeselectHandler>(state_.selected.Get(), [](IDeselectHandler& h) { h.OnDeselect(); });
    state_.selected = object;
    ExecuteEvents::Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
    state_.selecting = false;
    UpdateTextInput();
}

void EventSystem::UpdateTextInput() {
    const GameObject* selected = state_.selected.Get();
    const bool wanted = selected && HasEnabled<ITextInputHandler>(*selected);
    // Raised only on a change: selecting one text field directly after another leaves text input
    // on without a signal.
    if (wanted == state_.textInput) return;
    state_.textInput = wanted;
    textInputWanted_.Raise(wanted);
}

// Each physical key has its own flag, so releasing one Shift while the other is down keeps shift
// held. The Gui keys count as control.
void EventSystem::TrackModifier(const KeyInput& input) {
    switch (input.key) {
        case KeyCode::LeftShift: state_.shiftDown[0] = input.down; break;
        case KeyCode::RightShift: state_.shiftDown[1] = input.down; break;
        case KeyCode::LeftControl: state_.controlDown[0] = input.down; break;
        case KeyCode::RightControl: state_.controlDown[1] = input.down; break;
        case KeyCode::LeftGui: state_.controlDown[2] = input.down; break;
        case KeyCode::RightGui: state_.controlDown[3] = input.down; break;
        default: break;
    }
}

void EventSystem::ProcessKey(const KeyInput& input) {
    // Must precede the early return, or a released modifier would stay held.
    TrackModifier(input);
    if (!input.down) return;
    const auto held = [](const auto& keys) {
        return std::any_of(std::begin(keys), std::end(keys), [](bool k) { return k; });
    };
    const KeyEventData data{input.key, input.repeat, held(state_.shiftDown), held(state_.controlDown)};
    ExecuteEvents::Execute<IKeyDownHandler>(state_.selected.Get(), [&](IKeyDownHandler& h) { h.OnKeyDown(data); });
    // Raised after the selected object got the key, whatever it did with it; repeats are skipped,
    // so holding the key raises it once.
    if (!input.repeat && (input.key == KeyCode::Escape || input.key == KeyCode::Back)) backPressed_.Raise();
}

void EventSystem::ProcessText(std::string_view text) {
    // The view is passed on without a copy, so a handler that keeps the text must copy it.
    ExecuteEvents::Execute<ITextInputHandler>(state_.selected.Get(),
                                              [&](ITextInputHandler& h) { h.OnTextInput(text); });
}

}  // namespace engine
