#pragma once
// The base of the controls: an interactable switch and a colour transition of a target graphic between the
// normal, highlighted (pointer over), pressed (pressed and still over), selected (keyboard focus) and disabled
// states. The state colour times the colour multiplier tints the graphic, fading there over fadeDuration seconds
// of unscaled time; the graphic's own colour is left alone.
#include <utility>

#include "engine/math/Color.h"
#include "engine/object/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IInteractable.h"

namespace engine {

struct ColorBlock {
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;

    friend bool operator==(const ColorBlock&, const ColorBlock&) = default;
};

class Selectable : public Component,
                   public IInteractable,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    bool Interactable() const { return interactable_; }
    // Switching off mid-press cancels the press: the control does not click when it is released.
    void SetInteractable(bool interactable);
    bool IsInteractable() const override { return interactable_; }

    Transition GetTransition() const { return transition_; }
    void SetTransition(Transition transition);
    const ColorBlock& Colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);
    // The graphic on the control's own object unless another one (or nullptr, for none) is set.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);

    SelectionState CurrentSelectionState() const;

    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Shows a state; controls that change more than the tint extend it.
    virtual void DoStateTransition(SelectionState state, bool instant);
    // Pressed by the player and still under the pointer.
    bool IsPressed() const { return pointerDown_ && pointerInside_; }
    // Whether the press now ending began while the control could react and was not cancelled since; true once.
    bool ConsumePress() { return std::exchange(pressLive_, false); }
    // Active, enabled and interactable.
    bool MayReact() const { return IsActiveAndEnabled() && IsInteractable(); }

private:
    void Refresh(bool instant);
    Color TintFor(SelectionState state) const;
    void StartFade(Color target, bool instant);

    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    Handle<Graphic> targetGraphic_;
    bool targetSet_ = false;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool pressLive_ = false;
    bool selected_ = false;
    // The tint fade in progress.
    Color fadeFrom_ = Color::White();
    Color fadeTo_ = Color::White();
    float fadeElapsed_ = 0.0f;
    bool fading_ = false;
};

}  // namespace engine
