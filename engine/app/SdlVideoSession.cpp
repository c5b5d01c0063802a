#include "engine/app/SdlVideoSession.h"

#include <SDL.h>

#include <string>

#include "engine/log/Log.h"

namespace engine {

SdlVideoSession::SdlVideoSession() : started_(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    if (!started_) Log::Error(std::string("SDL: cannot start video: ") + SDL_GetError());
}

SdlVideoSession::~SdlVideoSession() {
    if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace engine
