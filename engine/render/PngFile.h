#pragma once
// Writes images as PNG files (screenshots).
#include <filesystem>

#include "engine/render/Image.h"

namespace engine {

class PngFile {
public:
    // False (and logged) when the image is empty or the file cannot be written.
    static bool Save(const Image& image, const std::filesystem::path& file);
};

}  // namespace engine
