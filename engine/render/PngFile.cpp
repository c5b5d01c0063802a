#include "engine/render/PngFile.h"

#include <SDL_image.h>

#include <string>

#include "engine/log/Log.h"
#include "engine/render/SdlHandles.h"

namespace engine {

bool PngFile::Save(const Image& image, const std::filesystem::path& file) {
    if (!image.IsValid()) {
        Log::Error("PNG: nothing to write to " + file.string());
        return false;
    }
    // SDL only reads the pixels through the surface; the cast does not let it write them.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()),
                                                          image.size.width, image.size.height, 32,
                                                          image.size.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
        Log::Error("PNG: cannot write " + file.string() + ": " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
