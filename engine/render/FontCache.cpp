/*
 * Resolves a Font to an open TTF_Font in two steps: FileFor() picks the file, and Open() returns
 * the cached face or opens it. Runs() builds on both, asking FallbackFor() for each letter the
 * text's own face lacks. The cache owns the faces it hands out and closes none before its
 * destructor, so callers may keep the pointers as long as the cache lives but must not close them.
 */
#include "engine/render/FontCache.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/platform/Utf.h"
#include "engine/render/FontFallback.h"

namespace engine {

FontCache::FontCache(FontLibrary library) : library_(std::move(library)) {
    ready_ = TTF_Init() == 0;
    if (!ready_) Log::Error(std::string("Fonts: TTF_Init failed: ") + TTF_GetError());
}

FontCache::~FontCache() {
    // The faces must be closed while SDL_ttf is still running. Left to the member's own
    // destructor, they would be closed after TTF_Quit().
    faces_.clear();
    if (ready_) TTF_Quit();
}

// Rounds to the nearest pixel, halves upward: 16.5 gives 17, and 0.3 rounds to 0 and is raised to
// 1.
int FontCache::PixelSize(const Font& font) { return std::max(1, static_cast<int>(std::lround(font.size))); }

FontFile FontCache::FileFor(const Font& font) {
    if (auto file = library_.Find(font.family, font.style)) return *file;
    // insert() reports true only the first time a family is seen, which limits the warning to one
    // for each name.
    if (reportedFamilies_.insert(font.family).second)
        Log::Warning("Fonts: unknown family \"" + font.family + "\", using " + Font::DefaultFamily);
    auto fallback = library_.Find(Font::DefaultFamily, font.style);
    return fallback ? *fallback : FontFile{};
}

TTF_Font* FontCache::Get(const Font& font) {
    if (!ready_) return nullptr;
    return Open(FileFor(font), PixelSize(font));
}

TTF_Font* FontCache::Open(const FontFile& file, int pixelSize) {
    const std::string path = file.path.string();
    // Failure is remembered by path alone, so one failed open rules out the file's other sizes and
    // face indexes too.
    if (brokenFiles_.contains(path)) return nullptr;
    auto key = std::make_tuple(path, file.faceIndex, pixelSize);
    auto found = faces_.find(key);
    if (found == faces_.end()) {
        TtfFontPtr face(TTF_OpenFontIndex(path.c_str(), pixelSize, file.faceIndex));
        if (!face) {
            Log::Error("Fonts: cannot open \"" + path + "\": " + TTF_GetError());
            brokenFiles_.insert(path);
            return nullptr;
        }
        found = faces_.emplace(std::move(key), std::move(face)).first;
    }
    return found->second.get();
}

// Tries the families in their preferred order at the text's own style and size, and passes over
// any that is not registered or will not open. Null when none has the letter.
TTF_Font* FontCache::FallbackFor(char32_t letter, const Font& font) {
    for (const std::string& family : FontFallback::Families()) {
        const auto file = library_.Find(family, font.style);
        if (!file) continue;
        TTF_Font* face = Open(*file, PixelSize(font));
        if (face && TTF_GlyphIsProvided32(face, letter)) return face;
    }
    return nullptr;
}

// The runs are views into `text`, which must outlive them.
std::vector<FontCache::FaceRun> FontCache::Runs(std::string_view text, const Font& font) {
    TTF_Font* own = Get(font);
    if (!own) return {};
    // Every face the game uses has ASCII: most texts need no look-up at all.
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return {{text, own}};
    std::vector<FaceRun> runs;
    std::size_t runStart = 0, offset = 0;
    while (offset < text.size()) {
        const std::size_t start = offset;
        const char32_t letter = Utf::DecodeNext(text, offset);
        TTF_Font* face = own;
        // ASCII is left to the own face without a look-up, so a space between two ideographs taken
        // from a fallback face splits them into three runs.
        if (letter >= 0x80 && !TTF_GlyphIsProvided32(own, letter))
            if (TTF_Font* stand = FallbackFor(letter, font)) face = stand;
        if (runs.empty() || runs.back().face != face) {
            runStart = start;
            runs.push_back({{}, face});
        }
        // The last run is widened to the end of the letter just read. For "Hi 日本" with an own face
        // lacking both ideographs, the first run covers bytes 0 to 3; the second starts at 3 and
        // grows to 6, then to 9.
        runs.back().text = text.substr(runStart, offset - runStart);
    }
    return runs;
}

}  // namespace engine
