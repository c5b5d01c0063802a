#pragma once
// A click area that tints a list of images while pressed; each gets its own colour back on release.
#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/ui/EventHandlers.h"
#include "engine/widgets/UiImage.h"

class ButtonClickAreaEnlargerArray : public engine::Behaviour,
                                     public engine::IPointerDownHandler,
                                     public engine::IPointerUpHandler {
public:
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    engine::Color pressedColor = engine::Color::White();
    std::vector<engine::Handle<engine::UiImage>> imageList;
    std::vector<engine::Color> imageDefaultColorList;

protected:
    void Start() override;
};
