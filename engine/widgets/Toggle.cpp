/*
 * Holds an on/off state and keeps its graphic, its group and its listeners in line with it. Taps
 * and setters meet in Set, which asks the group whether the change is allowed, stores it, lets the
 * group switch the others off, and then updates the graphic and notifies.
 */
#include "engine/widgets/Toggle.h"

#include "engine/widgets/ToggleGroup.h"

namespace engine {

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = graphic;
    ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* previous = group_.Get()) previous->Unregister(*this);
    group_ = group;
    if (!group) return;
    group->Register(*this);
    if (isOn_ && IsActiveAndEnabled()) group->NotifyToggleOn(*this, true);
}

void Toggle::OnPointerClick(PointerEventData&) {
    // ConsumePress comes first so that the press is used up even when the toggle may no longer
    // react.
    if (ConsumePress() && MayReact()) SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* group = group_.Get()) group->Unregister(*this);
}

void Toggle::Set(bool on, bool notify) {
    ToggleGroup* group = group_.Get();
    const bool grouped = group && group->IsActiveAndEnabled() && IsActiveAndEnabled();
    // In a group that must keep one toggle on, the last one on stays on.
    if (grouped && !on && isOn_ && !group->AllowSwitchOff() && group->ActiveToggles().size() <= 1) return;
    if (isOn_ == on) return;
    // Stored before the group is told: the toggle being switched off then counts two on, not one,
    // and so passes the check above.
    isOn_ = on;
    if (grouped && on) group->NotifyToggleOn(*this, notify);
    ShowGraphic();
    if (notify) onValueChanged_.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* graphic = graphic_.Get()) graphic->SetEnabled(isOn_);
}

}  // namespace engine
