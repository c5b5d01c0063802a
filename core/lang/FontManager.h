#pragma once
// The fonts the label texts swap between by language: the display face, which every language keeps, and the body
// face in its bold form for alphabetic languages and, for the languages written in hieroglyphs, a regular face
// that has their letters. Our one text component draws rich text too, so these serve both kinds of text.
#include <string>

#include "core/lang/SystemLanguage.h"

#include "engine/object/Component.h"
#include "engine/render/Font.h"

class FontManager final : public engine::Component {
public:
    // The scene's one, by the scene-service look-up (SceneService.h); nullptr, logged, when there is none.
    static FontManager* Instance();

    std::string passionOneFont = engine::Font::DisplayFamily;
    std::string arialNormalFont = engine::Font::DefaultFamily;
    std::string arialBoldFont = engine::Font::BoldFamily;

    // The regular face with the letters of Japanese, Korean or Chinese in the language's own written form;
    // arialNormalFont for any other language.
    std::string HieroglyphsFont(SystemLanguage language) const;
    // Puts the language's face first among those that stand in for letters a text's face lacks (a display-face
    // title, a player's name), so ideographs take the language's form.
    void PreferFallbackOf(SystemLanguage language) const;

protected:
    // It serves every scene.
    void Awake() override;
};
