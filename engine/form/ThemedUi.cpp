/*
 * Paints widgets by adding images, texts and buttons to objects the caller supplies, turning theme
 * names into colours, radii and font sizes on the way. Captioned and icon buttons share one face,
 * which returns an empty area for the text or the icon. The functions that change a finished tab
 * or button find its image or text by component type and skip what is absent. The theme is held by
 * reference, so it must outlive this object.
 */
#include "engine/form/ThemedUi.h"

#include <cmath>

#include "engine/form/Part.h"
#include "engine/look/PanelArt.h"
#include "engine/object/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/widgets/Outline.h"

namespace engine::form {
namespace {

// Rounds to the nearest whole number, halves away from zero: 12.5 gives 13, where a plain cast
// would give 12.
int Whole(float value) { return static_cast<int>(std::lround(value)); }

constexpr Color CaptionShadow{0.0f, 0.0f, 0.0f, 0.22f};
// The smallest a button caption shrinks to, in reference pixels.
constexpr int MinCaptionSize = 12;
// Between an icon button's face and its icon.
constexpr float IconInset = 10.0f;
const TextLook TabCaption{"button", "text", true};

}  // namespace

// The far offsets are negated because they are measured from the top right corner: an inset of 10
// gives (10, 10) and (-10, -10). A negative inset makes the rectangle larger than its parent.
RectTransform& ThemedUi::Stretch(std::string name, GameObject& parent, RectOffset inset) {
    RectTransform& rect = RectTransform::Create(std::move(name), &parent);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({inset.left, inset.bottom});
    rect.SetOffsetMax({-inset.right, -inset.top});
    return rect;
}

UiImage& ThemedUi::Panel(GameObject& object, std::string_view color, std::string_view radius) const {
    // The sprite holds its shadow inside its edges, so it is drawn on a child that reaches past the panel's; a
    // layout group on the panel must leave that child be.
    constexpr auto margin = static_cast<float>(PanelArt::ShadowMargin);
    RectTransform& frame = Stretch("Backdrop", object, {-margin, -margin, -margin, -margin});
    frame.GetGameObject().AddComponent<LayoutElement>().SetIgnoreLayout(true);
    // The same whole radius goes into the sprite and its border, so the slices that keep their
    // size match the corners drawn.
    const int corner = Whole(theme_.SpacingOf(radius));
    auto& image = frame.GetGameObject().AddComponent<UiImage>();
    image.SetSprite(SpriteName::Panel(theme_.ColorOf(color), corner));
    image.SetType(UiImage::Type::Sliced);
    image.SetBorder(PanelArt::PanelInset(corner));
    return image;
}

UiImage& ThemedUi::Rounded(GameObject& object, std::string_view color, std::string_view radius) const {
    auto& image = object.AddComponent<UiImage>();
    image.SetSprite(RoundedSprite(color, radius));
    image.SetType(UiImage::Type::Sliced);
    // The radius is looked up and rounded just as in RoundedSprite; if the two differed, the
    // border would no longer fit the sprite's corners.
    image.SetBorder(PanelArt::RoundedInset(Whole(theme_.SpacingOf(radius))));
    return image;
}

// Gives only the sprite, not the border, so a shape recoloured with it should keep the radius it
// was made with.
std::string ThemedUi::RoundedSprite(std::string_view color, std::string_view radius) const {
    return SpriteName::Rounded(theme_.ColorOf(color), Whole(theme_.SpacingOf(radius)));
}

UiImage& ThemedUi::Icon(GameObject& object, IconKind icon, int pixels) const {
    auto& image = object.AddComponent<UiImage>();
    // The pixel count selects the sprite; the size on screen comes from the object's rectangle.
    image.SetSprite(SpriteName::Icon(icon, pixels));
    image.SetRaycastTarget(false);
    return image;
}

engine::Text& ThemedUi::Label(GameObject& object, std::string text, const TextLook& look,
                              TextAnchor alignment) const {
    auto& label = object.AddComponent<engine::Text>();
    label.SetText(std::move(text));
    const int size = Whole(theme_.FontSizeOf(look.size));
    label.SetFontSize(size);
    label.SetColor(theme_.ColorOf(look.color));
    label.SetAlignment(alignment);
    label.SetLineSpacing(look.lineSpacing);
    if (look.bold) label.SetFont(Font::BoldFamily);
    // The theme's size is the upper limit, so text shrinks but does not grow: a size of 24 with
    // shrinkTo 12 stays within 12 to 24.
    if (look.shrinkTo > 0) {
        label.SetResizeTextForBestFit(true);
        label.SetResizeTextMinSize(look.shrinkTo);
        label.SetResizeTextMaxSize(size);
    }
    // Text takes no pointer hits, so a tap on a caption reaches the control beneath it.
    label.SetRaycastTarget(false);
    return label;
}

UIButton& ThemedUi::Button(GameObject& object, std::string caption, std::string_view color) const {
    const ButtonParts parts = ButtonFace(object, color);
    // A long price shrinks to fit its button rather than being cut off.
    Label(parts.captionArea, std::move(caption), {"button", "textOnColor", true, MinCaptionSize},
          TextAnchor::MiddleCenter);
    // The outline works on the graphic of its own object, so it belongs on the caption area and
    // not on the button.
    parts.captionArea.AddComponent<Outline>().SetEffectColor(CaptionShadow);
    return parts.button;
}

UIButton& ThemedUi::IconButton(GameObject& object, IconKind icon, std::string_view color) const {
    const ButtonParts parts = ButtonFace(object, color);
    // The layout group sets the caption area's rectangle, so the inset needs a child of its own.
    RectTransform& mark = Stretch("Icon", parts.captionArea, {IconInset, IconInset, IconInset, IconInset});
    Icon(mark.GetGameObject(), icon, 64);
    return parts.button;
}

UIButton& ThemedUi::Tab(GameObject& object, std::string caption) const {
    Rounded(object, "tab", "controlRadius");
    Label(Stretch("Caption", object).GetGameObject(), std::move(caption), TabCaption, TextAnchor::MiddleCenter);
    auto& tab = object.AddComponent<UIButton>();
    // Needs the face and the caption in place, since it looks both up on the object.
    SelectTab(tab, false);
    return tab;
}

void ThemedUi::SelectTab(UIButton& tab, bool chosen) const {
    GameObject& object = tab.GetGameObject();
    if (auto* face = object.GetComponent<UiImage>()) face->SetSprite(RoundedSprite(chosen ? "tabSelected" : "tab",
                                                                                   "controlRadius"));
    // Passing true includes inactive objects, so a tab in a hidden window is updated too.
    if (auto* caption = object.GetComponentInChildren<engine::Text>(true))
        caption->SetColor(theme_.ColorOf(chosen ? "textOnColor" : "text"));
}

// Takes a finished colour rather than a theme name, so it needs no theme. The border can stay, as
// ButtonInset does not depend on the colour.
void ThemedUi::SetButtonColor(UIButton& button, Color color) {
    if (auto* face = button.GetGameObject().GetComponent<UiImage>()) face->SetSprite(SpriteName::Button(color));
}

// A button made by IconButton has no text, so the call leaves it unchanged.
void ThemedUi::SetButtonCaption(UIButton& button, std::string caption) {
    if (auto* label = button.GetGameObject().GetComponentInChildren<engine::Text>(true))
        label->SetText(std::move(caption));
}

ThemedUi::ButtonParts ThemedUi::ButtonFace(GameObject& object, std::string_view color) const {
    auto& face = object.AddComponent<UiImage>();
    face.SetSprite(SpriteName::Button(theme_.ColorOf(color)));
    face.SetType(UiImage::Type::Sliced);
    face.SetBorder(PanelArt::ButtonInset());
    auto& button = object.AddComponent<UIButton>();
    // Edits a copy and sets it back, which keeps the colours of the other states.
    ColorBlock colors = button.Colors();
    constexpr float pressed = PanelArt::PressedFactor;
    // The tint multiplies the sprite's colours; equal red, green and blue darken it without
    // shifting the hue, and alpha 1 keeps it opaque.
    colors.pressedColor = {pressed, pressed, pressed, 1.0f};
    button.SetColors(colors);
    // The caption sits on the face, above the lip along the bottom; the group around it lets the button offer the
    // caption's width to a row.
    constexpr auto margin = static_cast<float>(PanelArt::ButtonMargin);
    constexpr auto lip = static_cast<float>(PanelArt::ButtonLip);
    auto& group = object.AddComponent<HorizontalLayoutGroup>();
    // The extra lip at the bottom centres the caption on the face instead of on the whole sprite.
    group.SetPadding({margin, margin, margin, margin + lip});
    // A child of the button, so the group gives it its rectangle; it has no graphic until the
    // caller adds one.
    RectTransform& caption = RectTransform::Create("Caption", &object);
    return {button, caption.GetGameObject()};
}

}  // namespace engine::form
