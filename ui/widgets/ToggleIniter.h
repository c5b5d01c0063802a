#pragma once
// A toggle's background that shows one sprite while on and another while off.
#include <string>

#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/UiImage.h"

class ToggleIniter : public engine::Behaviour {
public:
    void OnClickCustom(bool value);
    const std::string& GetSpriteByValue(bool value) const { return value ? onValueSprite : offValueSprite; }

    std::string onValueSprite;
    std::string offValueSprite;
    engine::Handle<engine::UiImage> backgroundImage;
    engine::Handle<engine::Toggle> toggle;

protected:
    void Start() override;
};
