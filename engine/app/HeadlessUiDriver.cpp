/*
 * Turns a probe's pointer input into queued backend events and runs one application frame per
 * probe frame to deliver them.
 */
#include "engine/app/HeadlessUiDriver.h"

#include "engine/app/Application.h"
#include "engine/app/HeadlessBackend.h"
#include "engine/app/UiInput.h"

namespace engine {

UiProbe::Driver HeadlessUiDriver(Application& application, HeadlessBackend& backend) {
    return {[&backend](const PointerInput& input) { backend.Queue(ToInputEvent(input)); },
            [&application] { application.Step(1); }};
}

}  // namespace engine
