#pragma once
// Open TrueType faces by file and pixel size. An unknown family falls back to the default family and a file that
// will not open is remembered, each logged once, so a bad font costs one message, not one per frame.
#include <map>
#include <set>
#include <string>
#include <utility>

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

    // Whole pixels, at least one: faces are opened per integer size.
    static int PixelSize(const Font& font);

private:
    std::string FileFor(const Font& font);

    FontLibrary library_;
    bool ready_ = false;
    std::map<std::pair<std::string, int>, TtfFontPtr> faces_;
    std::set<std::string> brokenFiles_;
    std::set<std::string> reportedFamilies_;
};

}  // namespace engine
