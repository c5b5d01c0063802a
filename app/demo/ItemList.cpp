#include "app/demo/ItemList.h"

#include <string>

#include "app/demo/ThemedControls.h"
#include "engine/object/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/widgets/ScrollRect.h"

namespace joinery::demo {
namespace {

using engine::Vector2;

constexpr float ScrollbarWidth = 8.0f;
constexpr float ScrollbarGap = 12.0f;
constexpr float IconWell = 72.0f;
constexpr float IconFit = 62.0f;
constexpr float ActionWidth = 132.0f;
constexpr float ActionHeight = 56.0f;
constexpr float PriceWidth = 150.0f;
constexpr float PriceIcon = 30.0f;
constexpr float Inner = 14.0f;  // from a tile's edges to its contents

// A rectangle pinned to the right edge of its parent, vertically centred, `right` in from that edge.
engine::RectTransform& PinRight(std::string name, engine::GameObject& parent, float right, Vector2 size) {
    engine::RectTransform& rect = engine::RectTransform::Create(std::move(name), &parent);
    rect.SetAnchors({1, 0.5f}, {1, 0.5f});
    rect.SetPivot({1, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({-right, 0});
    return rect;
}

}  // namespace

void ItemList::Build(const ThemedUi& ui, Action onAction) {
    theme_ = &ui.Look();
    onAction_ = std::move(onAction);
    engine::GameObject& list = GetGameObject();
    const float tileHeight = theme_->SpacingOf("tileHeight");

    engine::RectTransform& viewport = ThemedUi::Stretch("Viewport", list, {0, ScrollbarWidth + ScrollbarGap, 0, 0});
    viewport.GetGameObject().AddComponent<engine::RectMask2D>();
    engine::RectTransform& content = engine::RectTransform::Create("Content", &viewport.GetGameObject());
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 0});
    auto& column = content.GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    column.SetSpacing(theme_->SpacingOf("gap"));
    column.SetChildForceExpandHeight(false);
    content.GetGameObject().AddComponent<engine::ContentSizeFitter>().SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);

    engine::RectTransform& bar = engine::RectTransform::Create("Scrollbar", &list);
    bar.SetAnchors({1, 0}, {1, 1});
    bar.SetPivot({1, 0.5f});
    bar.SetSizeDelta({ScrollbarWidth, 0});
    engine::Scrollbar& scrollbar = ThemedControls::VerticalScrollbar(ui, bar.GetGameObject());

    auto& scroll = list.AddComponent<engine::ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetViewport(&viewport);
    scroll.SetContent(&content);
    scroll.SetMovementType(engine::ScrollRect::MovementType::Clamped);
    scroll.SetInertia(true);
    scroll.SetScrollSensitivity(tileHeight);
    scroll.SetVerticalScrollbar(&scrollbar);

    tiles_.reserve(DemoCatalogue::EntryCount);
    for (int i = 0; i < DemoCatalogue::EntryCount; ++i) tiles_.push_back(MakeTile(ui, content.GetGameObject(), i));
    Show(tab_);
}

ItemList::Tile ItemList::MakeTile(const ThemedUi& ui, engine::GameObject& content, int index) {
    engine::RectTransform& rect = engine::RectTransform::Create("Tile " + std::to_string(index + 1), &content);
    engine::GameObject& tile = rect.GetGameObject();
    tile.AddComponent<engine::LayoutElement>().SetPreferredHeight(theme_->SpacingOf("tileHeight"));
    ui.Rounded(tile, "tile", "tileRadius");

    engine::RectTransform& well = engine::RectTransform::Create("Well", &tile);
    well.SetAnchors({0, 0.5f}, {0, 0.5f});
    well.SetPivot({0, 0.5f});
    well.SetSizeDelta({IconWell, IconWell});
    well.SetAnchoredPosition({Inner, 0});
    ui.Rounded(well.GetGameObject(), "tileIcon", "controlRadius").SetRaycastTarget(false);
    engine::RectTransform& picture = engine::RectTransform::Create("Picture", &well.GetGameObject());
    auto& image = picture.GetGameObject().AddComponent<engine::UiImage>();
    image.SetRaycastTarget(false);

    // Title and detail share the room between the well and the price.
    const float textLeft = Inner + IconWell + Inner;
    const float textRight = Inner + ActionWidth + Inner + PriceWidth + Inner;
    const auto line = [&](std::string name, float top, float height) -> engine::GameObject& {
        engine::RectTransform& area = engine::RectTransform::Create(std::move(name), &tile);
        area.SetAnchors({0, 1}, {1, 1});
        area.SetPivot({0, 1});
        area.SetOffsetMin({textLeft, -top - height});
        area.SetOffsetMax({-textRight, -top});
        return area.GetGameObject();
    };
    const float half = theme_->SpacingOf("tileHeight") * 0.5f;
    engine::Text& title = ui.Label(line("Title", half - 36, 34), "", "body", "text", engine::TextAnchor::LowerLeft,
                                   true);
    title.SetResizeTextForBestFit(true);
    title.SetResizeTextMinSize(14);
    title.SetResizeTextMaxSize(static_cast<int>(theme_->FontSizeOf("body")));
    engine::Text& detail =
        ui.Label(line("Detail", half + 2, 30), "", "small", "textMuted", engine::TextAnchor::UpperLeft);

    engine::GameObject& price = PinRight("Price", tile, Inner + ActionWidth + Inner, {PriceWidth, ActionHeight})
                                    .GetGameObject();
    engine::RectTransform& coin = ThemedUi::Place("Icon", price, {0, (ActionHeight - PriceIcon) * 0.5f},
                                                  {PriceIcon, PriceIcon});
    engine::UiImage& priceIcon = ui.Icon(coin.GetGameObject(), engine::IconKind::RUB, 64);
    engine::RectTransform& amountArea =
        ThemedUi::Place("Amount", price, {PriceIcon + 8, 0}, {PriceWidth - PriceIcon - 8, ActionHeight});
    engine::Text& amount =
        ui.Label(amountArea.GetGameObject(), "", "body", "text", engine::TextAnchor::MiddleLeft, true);
    amount.SetResizeTextForBestFit(true);
    amount.SetResizeTextMinSize(12);
    amount.SetResizeTextMaxSize(static_cast<int>(theme_->FontSizeOf("body")));

    engine::GameObject& actionObject = PinRight("Action", tile, Inner, {ActionWidth, ActionHeight}).GetGameObject();
    engine::UIButton& action = ui.Button(actionObject, "", "buttonGreen");
    action.OnClick().AddListener([this, index] { onAction_(DemoCatalogue::Entry(tab_, index)); });
    return {&image, &title, &detail, &priceIcon, &amount, &action};
}

void ItemList::Show(DemoTab tab) {
    tab_ = tab;
    for (std::size_t i = 0; i < tiles_.size(); ++i)
        Fill(tiles_[i], DemoCatalogue::Entry(tab, static_cast<int>(i)));
}

void ItemList::Fill(Tile& tile, const DemoEntry& entry) const {
    tile.picture->SetSprite(entry.sprite);
    tile.picture->GetRectTransform().SetSizeDelta(ThemedUi::Fit(entry.spritePixels, IconFit));
    tile.title->SetText(entry.title);
    tile.detail->SetText(entry.detail);
    tile.priceIcon->SetSprite(engine::SpriteName::Icon(entry.priceIcon, 64));
    tile.price->SetText(entry.price);
    ThemedUi::SetButtonColor(*tile.action, theme_->ColorOf(entry.actionColor));
    ThemedUi::SetButtonCaption(*tile.action, entry.action);
}

}  // namespace joinery::demo
