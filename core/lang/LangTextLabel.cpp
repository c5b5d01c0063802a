/*
 * Keeps one text component in step with the language: its wording when it is marked as a label,
 * and its font in either case. LangManager passes itself in, and FontManager supplies the faces.
 */
#include "core/lang/LangTextLabel.h"

#include <fmt/format.h>

#include <exception>

#include "core/lang/FontManager.h"
#include "core/lang/LangManager.h"
#include "core/utils/DebugQuor.h"
#include "engine/text/Text.h"

void LangTextLabel::Translate(const LangManager& manager) {
    if (isLabel)
        if (engine::Text* text = GetComponent<engine::Text>()) text->SetText(manager.DoTranslate(langLabel));
    ChangeFont(manager.CurrentLanguage());
}

void LangTextLabel::ChangeFont(SystemLanguage language) {
    try {
        const FontManager* fonts = FontManager::Instance();
        engine::Text* text = GetComponent<engine::Text>();
        if (!fonts || skipChangeFont) return;
        fonts->PreferFallbackOf(language);
        if (!text || text->Font() == fonts->passionOneFont) return;
        text->SetFont(IsHieroglyphs(language) ? fonts->HieroglyphsFont(language) : fonts->arialBoldFont);
        // Weight comes from the chosen family, arialBoldFont for alphabetic languages, so no style
        // is added on top.
        text->SetFontStyle(engine::FontStyle::Regular);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("LangTextLabel.ChangeFont() | {0}", error.what()));
    }
}

bool LangTextLabel::IsHieroglyphs(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Chinese:
        case SystemLanguage::Japanese:
        case SystemLanguage::Korean:
        case SystemLanguage::ChineseSimplified:
        case SystemLanguage::ChineseTraditional:
            return true;
        default:
            return false;
    }
}
