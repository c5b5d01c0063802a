#pragma once
// A ring showing a machine's lifetime in hours: as the ring fills towards its target the number counts up to the
// full hours. Without a machine it shows no text.
#include <memory>
#include <string>
#include <string_view>

#include "ui/progress/UIProgressbarDynamicCircle.h"

class MachineState;

class UIProgressbarDynamicCircleHour : public UIProgressbarDynamicCircle {
public:
    static constexpr std::string_view HOUR_UNIT_LABEL = "LBLY0447";

    std::string BuildPercentString(float percent) override;

    // The machine whose lifetime is shown; the window that shows it owns it.
    std::weak_ptr<::MachineState> machineState;
};
