#pragma once
// Open TrueType faces by file and pixel size. An unknown family falls back to the default family and a file that
// will not open is remembered, each logged once, so a bad font costs one message, not one per frame. Splits a
// text into runs by the face that has its letters (the text's own, else a fallback face, FontFallback.h).
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/SdlHandles.h"

namespace engine {

class FontCache {
public:
    explicit FontCache(FontLibrary library);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The face for `font`, or nullptr when no file of it can be opened.
    TTF_Font* Get(const Font& font);

    struct FaceRun {
        std::string_view text;
        TTF_Font* face;
    };
    // The text in runs of one face each: a character the text's own face lacks takes the first fallback face that
    // has it (or stays with the own face, which draws its box). Empty when the own face cannot be opened.
    std::vector<FaceRun> Runs(std::string_view text, const Font& font);

    // Whole pixels, at least one: faces are opened per integer size.
    static int PixelSize(const Font& font);

private:
    FontFile FileFor(const Font& font);
    TTF_Font* Open(const FontFile& file, int pixelSize);
    TTF_Font* FallbackFor(char32_t letter, const Font& font);

    FontLibrary library_;
    bool ready_ = false;
    std::map<std::tuple<std::string, int, int>, TtfFontPtr> faces_;
    std::set<std::string> brokenFiles_;
    std::set<std::string> reportedFamilies_;
};

}  // namespace engine
