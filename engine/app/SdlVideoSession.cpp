#include "engine/app/SdlVideoSession.h"

#include <SDL.h>

namespace engine {
namespace {

bool Start(const std::string& drivers, std::string& error) {
    // Normal priority: the hint never overrides the environment variable.
    if (!drivers.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!started) error = SDL_GetError();
    // The list chooses for this start only.
    if (!drivers.empty()) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    return started;
}

}  // namespace

SdlVideoSession::SdlVideoSession(const std::string& drivers) : started_(Start(drivers, error_)) {}

SdlVideoSession::~SdlVideoSession() {
    if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace engine
