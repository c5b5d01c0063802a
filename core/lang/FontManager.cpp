#include "core/lang/FontManager.h"

#include "core/utils/SceneService.h"
#include "engine/object/GameObject.h"
#include "engine/render/FontFallback.h"

FontManager* FontManager::Instance() { return SceneService<FontManager>::Find(); }

void FontManager::Awake() { engine::DontDestroyOnLoad(GetGameObject().Root()); }

std::string FontManager::HieroglyphsFont(SystemLanguage language) const {
    switch (language) {
        case SystemLanguage::Japanese:
            return engine::Font::JapaneseFamily;
        case SystemLanguage::Korean:
            return engine::Font::KoreanFamily;
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified:
            return engine::Font::ChineseSimplifiedFamily;
        case SystemLanguage::ChineseTraditional:
            return engine::Font::ChineseTraditionalFamily;
        default:
            return arialNormalFont;
    }
}

void FontManager::PreferFallbackOf(SystemLanguage language) const {
    const std::string family = HieroglyphsFont(language);
    // Getting arialNormalFont back means the language has no face of its own here. The fallback
    // order then stays as it was, including a preference set for an earlier language.
    if (family != arialNormalFont) engine::FontFallback::Prefer(family);
}
