/*
 * Maps a family and style to a font file and the index of the face inside it. The constructor
 * registers the built-in families; Find() then needs an exact match of both parts and leaves any
 * fallback to its caller. No file is opened or checked here, so a missing one shows only when
 * FontCache tries to open it.
 */
#include "engine/render/FontLibrary.h"

namespace engine {

FontLibrary::FontLibrary() {
    const std::filesystem::path folder = DejaVuFolder;
    Register(Font::DefaultFamily, FontStyle::Regular, folder / "DejaVuSans.ttf");
    Register(Font::DefaultFamily, FontStyle::Bold, folder / "DejaVuSans-Bold.ttf");
    // Both styles lead to the same bold file, so asking for either one finds a face.
    for (FontStyle style : {FontStyle::Regular, FontStyle::Bold}) {
        Register(Font::BoldFamily, style, folder / "DejaVuSans-Bold.ttf");
        Register(Font::DisplayFamily, style, folder / "DejaVuSansCondensed-Bold.ttf");
    }
    // The collections hold the Japanese, Korean, Simplified and Traditional Chinese faces in this order.
    const std::filesystem::path noto = NotoCjkFolder;
    const char* cjk[] = {Font::JapaneseFamily, Font::KoreanFamily, Font::ChineseSimplifiedFamily,
                         Font::ChineseTraditionalFamily};
    // The index serves both as the position in `cjk` and as the face number in the collection, so
    // reordering the array would give languages each other's letter forms.
    for (int index = 0; index < 4; ++index) {
        Register(cjk[index], FontStyle::Regular, noto / "NotoSansCJK-Regular.ttc", index);
        Register(cjk[index], FontStyle::Bold, noto / "NotoSansCJK-Bold.ttc", index);
    }
}

void FontLibrary::Register(std::string family, FontStyle style, std::filesystem::path file, int faceIndex) {
    // Registering the same family and style again replaces the earlier file.
    files_[{std::move(family), style}] = {std::move(file), faceIndex};
}

std::optional<FontFile> FontLibrary::Find(std::string_view family, FontStyle style) const {
    const auto found = files_.find(std::pair<std::string, FontStyle>(family, style));
    if (found == files_.end()) return std::nullopt;
    return found->second;
}

}  // namespace engine
