/*
 * Builds a drop-down as two separate trees: the box goes under `place`, the list panel under
 * `listPlace`, and the dropdown component on the box is handed both. The box's caption and the
 * list's rows are put together by the same two helpers, so picture and text sit alike in both.
 * Rows are not made in Build: the dropdown receives a function that dresses one row object for one
 * option, together with the row height.
 */
#include "ui/widgets/ThemedDropdown.h"

#include "engine/form/Part.h"
#include "engine/form/ThemedControls.h"
#include "engine/form/ThemedUi.h"
#include "engine/text/Text.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Scrollbar.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/UiImage.h"

namespace ThemedDropdown {

namespace {

namespace form = engine::form;
// Serves as the margin left of the picture, the gap between picture and text, and the margin right
// of the text.
constexpr float Inset = 10.0f;
constexpr float ScrollbarWidth = 12.0f;

// A picture at the row's left, its text after it.
engine::UiImage& PictureAt(engine::GameObject& row) {
    // Anchor and pivot are both the middle of the left edge, so the picture stays vertically
    // centred whatever the row's height.
    engine::RectTransform& rect = engine::RectTransform::Create("Picture", &row);
    rect.SetAnchors({0, 0.5f}, {0, 0.5f});
    rect.SetPivot({0, 0.5f});
    rect.SetSizeDelta({PictureWidth, PictureHeight});
    rect.SetAnchoredPosition({Inset, 0});
    return rect.GetGameObject().AddComponent<engine::UiImage>();
}

engine::Text& TextAt(const form::ThemedUi& themed, engine::GameObject& row, float right) {
    // The left inset is 10 + 36 + 10 = 56. It doesn't depend on the picture being shown, so texts
    // line up even in rows without one.
    const engine::RectOffset inset{Inset * 2 + PictureWidth, right, 2, 2};
    return themed.Label(form::ThemedUi::Stretch("Text", row, inset).GetGameObject(), "", form::TextLook{},
                        engine::TextAnchor::MiddleLeft);
}

engine::ScrollRect& List(const form::ThemedUi& themed, engine::GameObject& list) {
    themed.Panel(list, "panel", "panelRadius");
    // The right inset is 12 + 8 = 20: the bar stands 4 from the edge and is 12 wide, which leaves
    // a gap of 4 before it.
    engine::RectTransform& viewport = form::ThemedUi::Stretch("Viewport", list, {4, ScrollbarWidth + 8, 4, 4});
    viewport.GetGameObject().AddComponent<engine::RectMask2D>();
    viewport.GetGameObject().AddComponent<engine::UiImage>().SetColor({0, 0, 0, 0});
    engine::RectTransform& content = engine::RectTransform::Create("Content", &viewport.GetGameObject());
    // Pinned to the viewport's top edge and as wide as it; with the pivot on top, added height
    // extends downwards. The height starts at 0.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 0});
    engine::RectTransform& bar = engine::RectTransform::Create("Scrollbar", &list);
    bar.SetAnchors({1, 0}, {1, 1});
    bar.SetPivot({1, 0.5f});
    // The anchors stretch the bar over the list's height, so -8 makes it 8 shorter, 4 at each end.
    bar.SetSizeDelta({ScrollbarWidth, -8});
    bar.SetAnchoredPosition({-4, 0});
    engine::Scrollbar& scrollbar = form::ThemedControls::VerticalScrollbar(themed, bar.GetGameObject());
    auto& scroll = list.AddComponent<engine::ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetViewport(&viewport);
    scroll.SetContent(&content);
    scroll.SetMovementType(engine::ScrollRect::MovementType::Clamped);
    scroll.SetScrollSensitivity(ItemHeight);
    scroll.SetVerticalScrollbar(&scrollbar);
    return scroll;
}

}  // namespace

engine::Dropdown& Build(const engine::Theme& theme, engine::GameObject& place, engine::GameObject& listPlace) {
    const form::ThemedUi themed(theme);
    engine::GameObject& box = form::ThemedUi::Stretch("Dropdown", place).GetGameObject();
    themed.Rounded(box, "tab", "controlRadius");
    auto& dropdown = box.AddComponent<engine::Dropdown>();
    dropdown.SetCaption(&TextAt(themed, box, Inset), &PictureAt(box));

    engine::GameObject& list = form::ThemedUi::Stretch("DropdownList", listPlace).GetGameObject();
    engine::ScrollRect& scroll = List(themed, list);
    // `themed` is captured by copy because a row may be dressed after Build has returned, when the
    // local is gone.
    dropdown.SetList(&list, &scroll,
                     [themed](engine::GameObject& row, const engine::Dropdown::OptionData& option) -> engine::Toggle& {
                         themed.Rounded(row, "tile", "controlRadius");
                         auto& toggle = row.AddComponent<engine::Toggle>();
                         TextAt(themed, row, Inset).SetText(option.text);
                         engine::UiImage& picture = PictureAt(row);
                         picture.SetSprite(option.image);
                         // An option without an image hides the picture object instead of leaving
                         // an empty image in the row.
                         picture.GetGameObject().SetActive(!option.image.empty());
                         return toggle;
                     },
                     ItemHeight);
    return dropdown;
}

}  // namespace ThemedDropdown
