#pragma once
// The insets of the HUD on phones with a notch; the desktop has none, so it only keeps the constants.
#include "engine/object/Component.h"

class IPhoneXController final : public engine::Component {
public:
    enum class Offset { None, Right, Left };

    static constexpr int LEFT_OFFSET = 50;
    static constexpr int RIGHT_OFFSET = 53;
    static constexpr int HOME_SIDE_OFFSET = 30;
};
