#pragma once
// Builds the demo's interface pieces in the theme's look: panels, labels, icons and buttons made of the procedural
// sprites. Sizes are canvas units of the 1920 x 1080 reference screen.
#include <string>
#include <string_view>

#include "engine/look/SpriteName.h"
#include "engine/look/Theme.h"
#include "engine/math/Vector.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"
#include "engine/view/UIButton.h"
#include "engine/widgets/UiImage.h"

namespace joinery::demo {

class ThemedUi {
public:
    explicit ThemedUi(const engine::Theme& theme) : theme_(theme) {}

    const engine::Theme& Look() const { return theme_; }

    // A rectangle `size` large whose top-left corner is `topLeft` from its parent's top-left corner.
    static engine::RectTransform& Place(std::string name, engine::GameObject& parent, engine::Vector2 topLeft,
                                        engine::Vector2 size);
    // A picture's size scaled to fit a square `side` units wide, its proportions kept.
    static engine::Vector2 Fit(engine::PixelSize picture, float side);
    // Stretched over its parent, in from its edges by `inset`.
    static engine::RectTransform& Stretch(std::string name, engine::GameObject& parent,
                                          engine::RectOffset inset = {});

    // A panel with rounded corners over the object's rectangle, its soft shadow spilling past the edges.
    engine::UiImage& Panel(engine::GameObject& object, std::string_view color, std::string_view radius) const;
    // A flat rounded shape filling the object's rectangle.
    engine::UiImage& Rounded(engine::GameObject& object, std::string_view color, std::string_view radius) const;
    // The sprite of such a shape, to recolour one.
    std::string RoundedSprite(std::string_view color, std::string_view radius) const;
    engine::UiImage& Icon(engine::GameObject& object, engine::IconKind icon, int pixels) const;
    engine::Text& Label(engine::GameObject& object, std::string text, std::string_view size, std::string_view color,
                        engine::TextAnchor alignment, bool bold = false) const;
    // A raised button in a dialog colour with a white caption; pressed, it darkens to 0.7 of its colour.
    engine::UIButton& Button(engine::GameObject& object, std::string caption, std::string_view color) const;
    // The same with a white icon in place of the caption.
    engine::UIButton& IconButton(engine::GameObject& object, engine::IconKind icon, std::string_view color) const;
    // Recolours a button made by Button or IconButton.
    static void SetButtonColor(engine::UIButton& button, engine::Color color);
    // Changes the caption of a button made by Button.
    static void SetButtonCaption(engine::UIButton& button, std::string caption);

private:
    struct ButtonParts {
        engine::UIButton& button;
        engine::GameObject& captionArea;  // the face above its lip
    };
    ButtonParts ButtonFace(engine::GameObject& object, std::string_view color) const;

    const engine::Theme& theme_;
};

}  // namespace joinery::demo
