#pragma once
// The enabled and disabled looks of a button's texts and icon: its coloured outlines (white ones stay white) and
// the icon's sprite follow the button's interactable state.
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/widgets/Outline.h"
#include "engine/widgets/UiImage.h"

class ButtonInteractionIniter : public engine::Behaviour {
public:
    void UpdateState(bool interactable);
    engine::Color GetTextColor(bool interactable) const;
    // The outlines under the object, gathered once.
    void InitOutlineList();

    engine::Color enabledTextColor = engine::Color::White();
    engine::Color disabledTextColor = engine::Color::White();
    engine::Handle<engine::UiImage> iconImage;
    std::string disabledIconSprite;
    std::string enabledIconSprite;
    bool outlineListInited = false;
    std::vector<engine::Handle<engine::Outline>> outlineList;

protected:
    void Start() override { InitOutlineList(); }
};
