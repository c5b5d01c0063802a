#pragma once
// An on/off control: a tap flips it, its graphic (a check mark) shows while it is on, and onValueChanged tells
// the new value. In a group, turning one on turns the others off.
#include "engine/object/Handle.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/UiEvent.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    // For views that show a value they did not cause: no listener runs.
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    // Shown while the toggle is on; may be null.
    Graphic* GetGraphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* graphic);

    ToggleGroup* Group() const { return group_.Get(); }
    // Leaves the previous group; nullptr for none.
    void SetGroup(ToggleGroup* group);

    UiEvent<bool>& OnValueChanged() { return onValueChanged_; }

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;

    void Set(bool on, bool notify);
    void ShowGraphic();

    bool isOn_ = false;
    Handle<Graphic> graphic_;
    Handle<ToggleGroup> group_;
    UiEvent<bool> onValueChanged_;
};

}  // namespace engine
