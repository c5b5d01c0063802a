#pragma once
// A UI element that stands over a scene object: the tag object of the trading slot on the same element, else the
// scene object named as the element with TAG_SUFIX. The trading manager places every one once, when it starts.
#include <string_view>

#include "engine/routine/Behaviour.h"

class TradingUIPosition : public engine::Behaviour {
public:
    static constexpr std::string_view TAG_SUFIX = "Tag";

    // Over the target as the main camera shows it; nothing without a rectangle, a target or a camera.
    void SetPosition();
};
