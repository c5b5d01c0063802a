#pragma once
// Paints parts in the theme's look: panels, labels, icons, buttons and tabs made of the procedural sprites. Each
// piece fills the rectangle of the object it is painted on; the builder gives that rectangle its size.
#include <string>
#include <string_view>

#include "engine/look/SpriteName.h"
#include "engine/look/Theme.h"
#include "engine/math/RectOffset.h"
#include "engine/text/Text.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"
#include "engine/view/UIButton.h"
#include "engine/widgets/UiImage.h"

namespace engine::form {

struct TextLook;

class ThemedUi {
public:
    explicit ThemedUi(const Theme& theme) : theme_(theme) {}

    const Theme& Look() const { return theme_; }

    // Stretched over its parent, in from its edges by `inset`.
    static RectTransform& Stretch(std::string name, GameObject& parent, RectOffset inset = {});

    // A panel with rounded corners over the object's rectangle, its soft shadow spilling past the edges.
    UiImage& Panel(GameObject& object, std::string_view color, std::string_view radius) const;
    // A flat rounded shape filling the object's rectangle.
    UiImage& Rounded(GameObject& object, std::string_view color, std::string_view radius) const;
    // The sprite of such a shape, to recolour one.
    std::string RoundedSprite(std::string_view color, std::string_view radius) const;
    UiImage& Icon(GameObject& object, IconKind icon, int pixels) const;
    engine::Text& Label(GameObject& object, std::string text, const TextLook& look, TextAnchor alignment) const;
    // A raised button in a theme colour with a white caption; pressed, it darkens to 0.7 of its colour. It offers
    // its caption's width to layout.
    UIButton& Button(GameObject& object, std::string caption, std::string_view color) const;
    // The same with a white icon in place of the caption.
    UIButton& IconButton(GameObject& object, IconKind icon, std::string_view color) const;
    // A flat tab with a caption, drawn chosen or not by SelectTab.
    UIButton& Tab(GameObject& object, std::string caption) const;
    void SelectTab(UIButton& tab, bool chosen) const;
    // Recolours a button made by Button or IconButton.
    static void SetButtonColor(UIButton& button, Color color);
    // Changes the caption of a button made by Button.
    static void SetButtonCaption(UIButton& button, std::string caption);

private:
    struct ButtonParts {
        UIButton& button;
        GameObject& captionArea;  // the face above its lip
    };
    ButtonParts ButtonFace(GameObject& object, std::string_view color) const;

    const Theme& theme_;
};

}  // namespace engine::form
