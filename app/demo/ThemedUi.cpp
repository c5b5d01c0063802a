/*
 * Turns theme names into finished interface parts: a colour, radius or font size is looked up in
 * the theme and goes into a procedural sprite or a text, and shapes with corners are drawn sliced.
 * Place and Stretch make child rectangles; the other builders add components to those or to the
 * caller's object. Button and IconButton share ButtonFace, which makes the pressable face and the
 * area their caption or icon goes on. The theme is held by reference and must outlive the builder.
 */
#include "app/demo/ThemedUi.h"

#include <algorithm>
#include <cmath>

#include "engine/look/PanelArt.h"
#include "engine/object/GameObject.h"
#include "engine/widgets/Outline.h"

namespace joinery::demo {
namespace {


// Rounds to the nearest whole number, where a plain cast would cut 11.6 down to 11. Sprites and
// their borders both use it, so they agree on the corner.
int Whole(float value) { return static_cast<int>(std::lround(value)); }

constexpr engine::Color CaptionShadow{0.0f, 0.0f, 0.0f, 0.22f};
// Between an icon button's face and its icon.
constexpr float IconInset = 10.0f;

}  // namespace

engine::RectTransform& ThemedUi::Place(std::string name, engine::GameObject& parent, engine::Vector2 topLeft,
                                       engine::Vector2 size) {
    engine::RectTransform& rect = engine::RectTransform::Create(std::move(name), &parent);
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta(size);
    // Anchored positions grow upwards, so the distance down from the parent's top is negated: {20,
    // 30} becomes {20, -30}.
    rect.SetAnchoredPosition({topLeft.x, -topLeft.y});
    return rect;
}

engine::Vector2 ThemedUi::Fit(engine::PixelSize picture, float side) {
    // The longer side becomes `side`: 200 x 100 in a 50-unit square gives a scale of 0.25 and a
    // result of 50 x 25. The 1 keeps an empty picture from dividing by zero; it comes out as 0 x
    // 0.
    const float scale = side / static_cast<float>(std::max({picture.width, picture.height, 1}));
    return {static_cast<float>(picture.width) * scale, static_cast<float>(picture.height) * scale};
}

engine::RectTransform& ThemedUi::Stretch(std::string name, engine::GameObject& parent, engine::RectOffset inset) {
    engine::RectTransform& rect = engine::RectTransform::Create(std::move(name), &parent);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({inset.left, inset.bottom});
    // This corner is measured from the parent's top right, so insets are negated to move it
    // inwards. A negative inset, as Panel passes, reaches outside the parent.
    rect.SetOffsetMax({-inset.right, -inset.top});
    return rect;
}

engine::UiImage& ThemedUi::Panel(engine::GameObject& object, std::string_view color, std::string_view radius) const {
    // The sprite holds its shadow inside its edges, so it is drawn on a child that reaches past the panel's.
    constexpr auto margin = static_cast<float>(engine::PanelArt::ShadowMargin);
    engine::RectTransform& frame = Stretch("Backdrop", object, {-margin, -margin, -margin, -margin});
    const int corner = Whole(theme_.SpacingOf(radius));
    auto& image = frame.GetGameObject().AddComponent<engine::UiImage>();
    image.SetSprite(engine::SpriteName::Panel(theme_.ColorOf(color), corner));
    image.SetType(engine::UiImage::Type::Sliced);
    // The border must come from the same corner as the sprite, or the slices would cut through the
    // curve.
    image.SetBorder(engine::PanelArt::PanelInset(corner));
    // This image sits on the Backdrop child, not on `object` itself.
    return image;
}

engine::UiImage& ThemedUi::Rounded(engine::GameObject& object, std::string_view color, std::string_view radius) const {
    auto& image = object.AddComponent<engine::UiImage>();
    image.SetSprite(RoundedSprite(color, radius));
    image.SetType(engine::UiImage::Type::Sliced);
    image.SetBorder(engine::PanelArt::RoundedInset(Whole(theme_.SpacingOf(radius))));
    return image;
}

std::string ThemedUi::RoundedSprite(std::string_view color, std::string_view radius) const {
    return engine::SpriteName::Rounded(theme_.ColorOf(color), Whole(theme_.SpacingOf(radius)));
}

engine::UiImage& ThemedUi::Icon(engine::GameObject& object, engine::IconKind icon, int pixels) const {
    auto& image = object.AddComponent<engine::UiImage>();
    image.SetSprite(engine::SpriteName::Icon(icon, pixels));
    image.SetRaycastTarget(false);
    return image;
}

engine::Text& ThemedUi::Label(engine::GameObject& object, std::string text, std::string_view size,
                              std::string_view color, engine::TextAnchor alignment, bool bold) const {
    auto& label = object.AddComponent<engine::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(Whole(theme_.FontSizeOf(size)));
    label.SetColor(theme_.ColorOf(color));
    label.SetAlignment(alignment);
    if (bold) label.SetFont(engine::Font::BoldFamily);
    label.SetRaycastTarget(false);
    return label;
}

engine::UIButton& ThemedUi::Button(engine::GameObject& object, std::string caption, std::string_view color) const {
    const ButtonParts parts = ButtonFace(object, color);
    Label(parts.captionArea, std::move(caption), "button", "textOnColor", engine::TextAnchor::MiddleCenter, true);
    parts.captionArea.AddComponent<engine::Outline>().SetEffectColor(CaptionShadow);
    return parts.button;
}

engine::UIButton& ThemedUi::IconButton(engine::GameObject& object, engine::IconKind icon,
                                       std::string_view color) const {
    const ButtonParts parts = ButtonFace(object, color);
    engine::RectTransform& mark = Stretch("Icon", parts.captionArea, {IconInset, IconInset, IconInset, IconInset});
    Icon(mark.GetGameObject(), icon, 64);
    return parts.button;
}

void ThemedUi::SetButtonColor(engine::UIButton& button, engine::Color color) {
    // Only the sprite changes: the slicing and border set by ButtonFace do not depend on the
    // colour. A button without an image on its own object is left alone.
    if (auto* face = button.GetGameObject().GetComponent<engine::UiImage>())
        face->SetSprite(engine::SpriteName::Button(color));
}

void ThemedUi::SetButtonCaption(engine::UIButton& button, std::string caption) {
    // Finds the text that Button put on the child area. A button from IconButton has none, so
    // nothing changes there.
    if (auto* label = button.GetGameObject().GetComponentInChildren<engine::Text>()) label->SetText(std::move(caption));
}

ThemedUi::ButtonParts ThemedUi::ButtonFace(engine::GameObject& object, std::string_view color) const {
    auto& face = object.AddComponent<engine::UiImage>();
    face.SetSprite(engine::SpriteName::Button(theme_.ColorOf(color)));
    face.SetType(engine::UiImage::Type::Sliced);
    face.SetBorder(engine::PanelArt::ButtonInset());
    auto& button = object.AddComponent<engine::UIButton>();
    engine::ColorBlock colors = button.Colors();
    constexpr float pressed = engine::PanelArt::PressedFactor;
    // Equal red, green and blue factors darken the sprite without shifting its hue. The block was
    // read from the button first, so its other states keep their values.
    colors.pressedColor = {pressed, pressed, pressed, 1.0f};
    button.SetColors(colors);
    // The caption sits on the face, above the lip along the bottom.
    constexpr auto margin = static_cast<float>(engine::PanelArt::ButtonMargin);
    constexpr auto lip = static_cast<float>(engine::PanelArt::ButtonLip);
    return {button, Stretch("Caption", object, {margin, margin, margin, margin + lip}).GetGameObject()};
}

}  // namespace joinery::demo
