/*
 * Writes a machine's lifetime in hours as the ring's text, scaled by how far the shown fill has
 * come towards its target.
 */
#include "ui/progress/UIProgressbarDynamicCircleHour.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "factory/MachineState.h"

std::string UIProgressbarDynamicCircleHour::BuildPercentString(float percent) {
    const std::shared_ptr<::MachineState> machine = machineState.lock();
    if (!machine) return {};
    const double hours = machine->LifeTime() / Singleton::SEC_IN_HOUR;
    // Of 10 hours, a target of 0.5 with 25 percent shown is half the way and gives 5. A target of
    // zero cannot be divided by, so it shows the hours unscaled.
    const double shown = fillAmount == 0.0f ? hours : std::nearbyint(percent / 100.0 * hours / fillAmount);
    return fmt::format("{0}{1}", static_cast<long long>(std::clamp(shown, -1.0e15, 1.0e15)),
                       LangManager::Translate(HOUR_UNIT_LABEL));
}
