#pragma once
// Reports a frame whose unscaled length runs over the remote `anrTime`.
#include <string_view>

#include "engine/routine/Behaviour.h"

class TarvDiagnosticController final : public engine::Behaviour {
public:
    static constexpr std::string_view DIAGNOSTIC_LABEL_ANR = "ANR_CONTROLLER";

    void Update() override;
};
