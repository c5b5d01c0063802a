/*
 * Keeps flags for pointer, press and selection, derives one state from them and fades the target
 * graphic's tint to that state's colour. Each event sets its flag and calls Refresh, which passes
 * the current state to DoStateTransition; StartFade then sets the tint at once or leaves it to
 * Update to blend over the following frames. Flags still change while the component is inactive,
 * but the tint follows only once OnEnable refreshes it.
 */
#include "engine/widgets/Selectable.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace engine {
namespace {

// Does not limit t; Update keeps it at 1 or below. Alpha is blended like the other channels.
Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void Selectable::SetInteractable(bool interactable) {
    if (interactable_ == interactable) return;
    interactable_ = interactable;
    if (!interactable) {
        // Forgets a press in progress, so becoming interactable again does not bring it back.
        pointerDown_ = false;
        pressLive_ = false;
    }
    Refresh(false);
}

void Selectable::SetTransition(Transition transition) {
    transition_ = transition;
    // Without a transition Refresh no longer touches the tint, so the last state's colour has to
    // be removed here.
    if (transition_ == Transition::None) StartFade(Color::White(), true);
    Refresh(true);
}

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    Refresh(false);
}

// Until a target is set, the graphic on the same object is used. Setting null afterwards means no
// graphic, not a return to that default.
Graphic* Selectable::TargetGraphic() const { return targetSet_ ? targetGraphic_.Get() : GetComponent<Graphic>(); }

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // The old graphic would otherwise keep the tint of the last state, as nothing updates it any
    // more.
    if (Graphic* previous = TargetGraphic(); previous && previous != graphic) previous->SetTint(Color::White());
    targetGraphic_ = graphic;
    targetSet_ = true;
    Refresh(true);
}

// The order is the priority: a selected control under the pointer shows Selected, and a disabled
// one shows Disabled whatever else holds.
Selectable::SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (IsPressed()) return SelectionState::Pressed;
    if (selected_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    Refresh(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    Refresh(false);
}

void Selectable::OnPointerDown(PointerEventData&) {
    pointerDown_ = true;
    // Remembers whether the control could react when the press began.
    pressLive_ = MayReact();
    Refresh(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    Refresh(false);
}

void Selectable::OnSelect() {
    selected_ = true;
    Refresh(false);
}

void Selectable::OnDeselect() {
    selected_ = false;
    Refresh(false);
}

void Selectable::OnEnable() { Refresh(true); }

void Selectable::OnDisable() {
    // Clears all flags so that enabling again does not start from an old hover, press or
    // selection.
    pointerInside_ = pointerDown_ = pressLive_ = selected_ = false;
    StartFade(Color::White(), true);
}

void Selectable::Update() {
    if (!fading_) return;
    fadeElapsed_ += Time::UnscaledDeltaTime();
    // At 0.05 s of a 0.1 s fade, t is 0.5. A duration of zero ends the fade in this frame instead
    // of dividing by it.
    const float t = colors_.fadeDuration > 0.0f ? std::min(1.0f, fadeElapsed_ / colors_.fadeDuration) : 1.0f;
    if (Graphic* graphic = TargetGraphic()) graphic->SetTint(Lerp(fadeFrom_, fadeTo_, t));
    fading_ = t < 1.0f;
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (transition_ == Transition::ColorTint) StartFade(TintFor(state), instant);
}

void Selectable::Refresh(bool instant) {
    if (IsActiveAndEnabled()) DoStateTransition(CurrentSelectionState(), instant);
}

Color Selectable::TintFor(SelectionState state) const {
    switch (state) {
        case SelectionState::Highlighted:
            return colors_.highlightedColor * colors_.colorMultiplier;
        case SelectionState::Pressed:
            return colors_.pressedColor * colors_.colorMultiplier;
        case SelectionState::Selected:
            return colors_.selectedColor * colors_.colorMultiplier;
        case SelectionState::Disabled:
            return colors_.disabledColor * colors_.colorMultiplier;
        case SelectionState::Normal:
            break;
    }
    return colors_.normalColor * colors_.colorMultiplier;
}

void Selectable::StartFade(Color target, bool instant) {
    Graphic* graphic = TargetGraphic();
    if (!graphic) return;
    if (instant || colors_.fadeDuration <= 0.0f) {
        graphic->SetTint(target);
        // Stops a fade already running, which would overwrite this tint in the next Update.
        fading_ = false;
        return;
    }
    // Starts from the tint now shown, so a change of state in the middle of a fade continues
    // without a jump.
    fadeFrom_ = graphic->Tint();
    fadeTo_ = target;
    fadeElapsed_ = 0.0f;
    fading_ = true;
}

}  // namespace engine
