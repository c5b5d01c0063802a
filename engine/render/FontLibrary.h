#pragma once
// Which font file holds each family and style. Knows the game's families (DejaVu Sans, its bold face and the
// display face) and the CJK faces where Debian's DejaVu and Noto CJK packages install them; Register adds families
// or points a known one elsewhere.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/render/Font.h"

namespace engine {

// A face in a file; a collection file holds several, by index.
struct FontFile {
    std::filesystem::path path;
    int faceIndex = 0;
};

class FontLibrary {
public:
    static constexpr const char* DejaVuFolder = "/usr/share/fonts/truetype/dejavu";
    static constexpr const char* NotoCjkFolder = "/usr/share/fonts/opentype/noto";

    FontLibrary();

    void Register(std::string family, FontStyle style, std::filesystem::path file, int faceIndex = 0);
    // The face of that family and style, or nothing when it is not registered.
    std::optional<FontFile> Find(std::string_view family, FontStyle style) const;

private:
    std::map<std::pair<std::string, FontStyle>, FontFile> files_;
};

}  // namespace engine
