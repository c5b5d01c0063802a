#pragma once
// SDL events as the engine's platform events. Most SDL events mean nothing to the game and give nothing.
#include <optional>

#include "engine/app/PlatformEvent.h"

union SDL_Event;

namespace engine {

std::optional<PlatformEvent> TranslateSdlEvent(const SDL_Event& event);

}  // namespace engine
