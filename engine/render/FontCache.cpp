#include "engine/render/FontCache.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"

namespace engine {

FontCache::FontCache(FontLibrary library) : library_(std::move(library)) {
    ready_ = TTF_Init() == 0;
    if (!ready_) Log::Error(std::string("Fonts: TTF_Init failed: ") + TTF_GetError());
}

FontCache::~FontCache() {
    faces_.clear();
    if (ready_) TTF_Quit();
}

int FontCache::PixelSize(const Font& font) { return std::max(1, static_cast<int>(std::lround(font.size))); }

std::string FontCache::FileFor(const Font& font) {
    if (auto file = library_.Find(font.family, font.style)) return file->string();
    if (reportedFamilies_.insert(font.family).second)
        Log::Warning("Fonts: unknown family \"" + font.family + "\", using " + Font::DefaultFamily);
    auto fallback = library_.Find(Font::DefaultFamily, font.style);
    return fallback ? fallback->string() : std::string();
}

TTF_Font* FontCache::Get(const Font& font) {
    if (!ready_) return nullptr;
    auto key = std::make_pair(FileFor(font), PixelSize(font));
    if (brokenFiles_.contains(key.first)) return nullptr;
    auto found = faces_.find(key);
    if (found == faces_.end()) {
        TtfFontPtr face(TTF_OpenFont(key.first.c_str(), key.second));
        if (!face) {
            Log::Error("Fonts: cannot open \"" + key.first + "\": " + TTF_GetError());
            brokenFiles_.insert(key.first);
            return nullptr;
        }
        found = faces_.emplace(std::move(key), std::move(face)).first;
    }
    return found->second.get();
}

}  // namespace engine
