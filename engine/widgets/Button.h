#pragma once
// A control that runs its click listeners when the player taps it: pressed and released over it, while it is
// active and interactable from the press to the release.
#include "engine/widgets/Selectable.h"
#include "engine/widgets/UiEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<>& OnClick() { return onClick_; }

    void OnPointerClick(PointerEventData& eventData) override;

private:
    UiEvent<> onClick_;
};

}  // namespace engine
