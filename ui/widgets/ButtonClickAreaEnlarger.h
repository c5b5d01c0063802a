#pragma once
// A click area larger than the button it belongs to: pressing it tints the parent's image, releasing it puts the
// image's own colour back.
#include "engine/math/Color.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/ui/EventHandlers.h"
#include "engine/widgets/UiImage.h"

class ButtonClickAreaEnlarger : public engine::Behaviour,
                                public engine::IPointerDownHandler,
                                public engine::IPointerUpHandler {
public:
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    engine::Color pressedColor = engine::Color::White();
    engine::Handle<engine::UiImage> image;
    engine::Color imageDefaultColor = engine::Color::White();

protected:
    void Start() override;
};
