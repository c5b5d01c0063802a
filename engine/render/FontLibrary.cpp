#include "engine/render/FontLibrary.h"

namespace engine {

FontLibrary::FontLibrary() {
    const std::filesystem::path folder = DejaVuFolder;
    Register(Font::DefaultFamily, FontStyle::Regular, folder / "DejaVuSans.ttf");
    Register(Font::DefaultFamily, FontStyle::Bold, folder / "DejaVuSans-Bold.ttf");
    for (FontStyle style : {FontStyle::Regular, FontStyle::Bold}) {
        Register(Font::BoldFamily, style, folder / "DejaVuSans-Bold.ttf");
        Register(Font::DisplayFamily, style, folder / "DejaVuSansCondensed-Bold.ttf");
    }
}

void FontLibrary::Register(std::string family, FontStyle style, std::filesystem::path file) {
    files_[{std::move(family), style}] = std::move(file);
}

std::optional<std::filesystem::path> FontLibrary::Find(std::string_view family, FontStyle style) const {
    const auto found = files_.find(std::pair<std::string, FontStyle>(family, style));
    if (found == files_.end()) return std::nullopt;
    return found->second;
}

}  // namespace engine
