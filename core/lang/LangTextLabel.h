#pragma once
// Marks a scene text as a label: its text is the translation of langLabel, and its font follows the language.
#include <string>

#include "core/lang/SystemLanguage.h"
#include "engine/object/Component.h"

class LangManager;

class LangTextLabel final : public engine::Component {
public:
    // Translate the object's text; without it only the font follows the language.
    bool isLabel = false;
    std::string langLabel;
    // Keep the font whatever the language.
    bool skipChangeFont = false;

    void Translate(const LangManager& manager);
    // Texts in the display face keep it; the others take the bold body face, or in the languages written in
    // hieroglyphs the regular face with their letters, in the normal style.
    void ChangeFont(SystemLanguage language);
    static bool IsHieroglyphs(SystemLanguage language);
};
