#pragma once
// A button choosing a view of the statistics window, drawn pressed or not on its background.
#include <string>

#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/widgets/UiImage.h"

class GraphTabButtonController : public engine::Behaviour {
public:
    engine::Handle<engine::UiImage> buttonBackground;
    std::string activeButtonSprite;
    std::string defaultButtonSprite;

    bool IsPressed() const { return isPressed; }
    void SetIsPressed(bool pressed);
    // Bound to the button.
    void SetPressedTrue();
    void InitView();

private:
    bool isPressed = false;
};
