#pragma once
// Lets a UiProbe play the mouse of a headless game: its input is queued on the backend, as the platform would
// report it, and each of its frames is a full frame of the application.
#include "engine/ui/UiProbe.h"

namespace engine {

class Application;
class HeadlessBackend;

// Neither is owned; both must outlive the probe.
UiProbe::Driver HeadlessUiDriver(Application& application, HeadlessBackend& backend);

}  // namespace engine
