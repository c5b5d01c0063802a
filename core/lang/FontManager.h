#pragma once
// The fonts the label texts swap between by language: the display face, which every language keeps, and the body
// face in its bold form for alphabetic languages and its regular form for the languages written in hieroglyphs.
// Our one text component draws rich text too, so these serve both kinds of text.
#include <string>

#include "engine/object/Component.h"
#include "engine/render/Font.h"

class FontManager final : public engine::Component {
public:
    // The scene's one, by the scene-service look-up (SceneService.h); nullptr, logged, when there is none.
    static FontManager* Instance();

    std::string passionOneFont = engine::Font::DisplayFamily;
    std::string arialNormalFont = engine::Font::DefaultFamily;
    std::string arialBoldFont = engine::Font::BoldFamily;

protected:
    // It serves every scene.
    void Awake() override;
};
