#pragma once
// Which font file holds each family and style. Knows the game's families (DejaVu Sans, its bold face and the
// display face) where Debian's DejaVu packages install them; Register adds families or points a known one elsewhere.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/render/Font.h"

namespace engine {

class FontLibrary {
public:
    static constexpr const char* DejaVuFolder = "/usr/share/fonts/truetype/dejavu";

    FontLibrary();

    void Register(std::string family, FontStyle style, std::filesystem::path file);
    // The file of that family and style, or nothing when it is not registered.
    std::optional<std::filesystem::path> Find(std::string_view family, FontStyle style) const;

private:
    std::map<std::pair<std::string, FontStyle>, std::filesystem::path> files_;
};

}  // namespace engine
