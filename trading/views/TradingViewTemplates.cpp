/*
 * Registers the builders of the trading views' templates: tool icon, product, subproduct, order
 * with its lines, and reward. Each builder sizes a root object, adds its components and child
 * pictures, and stores those pictures in the view or helper that will drive them. Templates refer
 * to each other by name, so the tool icon is registered before the product and the order line that
 * fetch it, and the line before the order.
 */
#include "trading/views/TradingViewTemplates.h"

#include <iterator>
#include <string>

#include "engine/look/GoodsArt.h"
#include "engine/look/SpriteName.h"
#include "engine/math/Color.h"
#include "engine/object/Prefabs.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/UiImage.h"
#include "trading/views/TradingItemView.h"
#include "trading/views/TradingItemViewHelper.h"
#include "trading/views/TradingItemViewOrder.h"
#include "trading/views/TradingOrderProductInfoController.h"
#include "trading/views/TradingRewardView.h"

namespace TradingViewTemplates {
namespace {

constexpr engine::Color Card{0.96f, 0.93f, 0.87f, 1.0f};
constexpr engine::Color Ring{0.85f, 0.2f, 0.15f, 1.0f};
// The low alpha lets the card show through where the ring is not yet filled; the timer's back does
// the same.
constexpr engine::Color RingBack{0.3f, 0.3f, 0.3f, 0.35f};
constexpr engine::Color TimerBack{0.3f, 0.25f, 0.2f, 0.35f};
constexpr engine::Color TimerFill{0.35f, 0.7f, 0.3f, 1.0f};
constexpr engine::Color SubproductWood{0.62f, 0.45f, 0.28f, 1.0f};
// A chip per tool, in the order of TradingToolType.
constexpr engine::Color ToolColors[] = {{0.55f, 0.4f, 0.25f, 1.0f},
                                        {0.8f, 0.25f, 0.2f, 1.0f},
                                        {0.9f, 0.55f, 0.15f, 1.0f},
                                        {0.85f, 0.75f, 0.3f, 1.0f},
                                        {0.5f, 0.55f, 0.6f, 1.0f}};
constexpr std::string_view LineTemplate = "TradingOrderLine";
constexpr std::string_view ToolIconTemplate = "TradingToolIcon";
// The product's tool row has this height, the order line's row 0.8 of it.
constexpr float ToolIconSize = 24.0f;

// A child image placed by anchors inside its parent, outside any layout.
engine::UiImage& Image(engine::GameObject& parent, const char* name, engine::Vector2 min, engine::Vector2 max,
                       std::string sprite) {
    engine::RectTransform& rect = engine::RectTransform::Create(name, &parent);
    rect.SetAnchors(min, max);
    // A zero delta makes the picture exactly as large as its anchored area: anchors 0.1 to 0.9 in
    // a parent 80 wide give 64.
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.GetGameObject().AddComponent<engine::LayoutElement>().SetIgnoreLayout(true);
    auto& image = rect.GetGameObject().AddComponent<engine::UiImage>();
    image.SetSprite(std::move(sprite));
    // Pointer hits pass through the picture, so it does not take presses or drags meant for the
    // view under it.
    image.SetRaycastTarget(false);
    return image;
}

engine::UiImage& Filled(engine::UiImage& image, engine::FillMethod method) {
    image.SetType(engine::UiImage::Type::Filled);
    image.SetFillMethod(method);
    // The fill starts empty; a picture that must begin whole needs its amount set to 1 afterwards,
    // as the ring's back and the subproduct's icon do.
    image.SetFillAmount(0.0f);
    return image;
}

void PreferSize(engine::GameObject& object, float width, float height) {
    auto& element = object.AddComponent<engine::LayoutElement>();
    element.SetPreferredWidth(width);
    element.SetPreferredHeight(height);
}

// Children keep their preferred size and stand side by side, centred.
void CentredRow(engine::GameObject& object, float spacing) {
    auto& group = object.AddComponent<engine::HorizontalLayoutGroup>();
    group.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    // Spare width is not shared out among the children: three tool icons of 24 with a spacing of 2
    // take 76 and stand in the middle of the row.
    group.SetChildForceExpandWidth(false);
    group.SetChildForceExpandHeight(false);
    group.SetSpacing(spacing);
}

// A row of small icons along the bottom edge, made from the tool icon template.
engine::GameObject& ToolRow(engine::GameObject& parent, float height) {
    engine::RectTransform& row = engine::RectTransform::Create("Tools", &parent);
    // The anchors span the parent's width but meet in height, so the row is as wide as the parent
    // and its height comes from the size delta. The pivot on the bottom edge makes it grow
    // upwards.
    row.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    row.SetPivot({0.5f, 0.0f});
    row.SetSizeDelta({0.0f, height});
    row.GetGameObject().AddComponent<engine::LayoutElement>().SetIgnoreLayout(true);
    CentredRow(row.GetGameObject(), 2.0f);
    return row.GetGameObject();
}

void RegisterToolIcon() {
    engine::Prefabs::Register(std::string(ToolIconTemplate), [](engine::GameObject& root) {
        engine::RectTransform::Require(root).SetSizeDelta({ToolIconSize, ToolIconSize});
        // The rectangle's size serves the icon on its own, the preferred size tells a row's layout
        // how much room to give it.
        PreferSize(root, ToolIconSize, ToolIconSize);
        root.AddComponent<engine::UiImage>().SetRaycastTarget(false);
    });
}

void RegisterProduct(float size) {
    // The size is captured by value, so the builder does not depend on this call's parameter still
    // being alive.
    engine::Prefabs::Register(std::string(ProductView), [size](engine::GameObject& root) {
        engine::RectTransform::Require(root).SetSizeDelta({size, size});
        root.AddComponent<engine::UiImage>().SetSprite(engine::SpriteName::Rounded(Card, 10));
        auto& helper = root.AddComponent<TradingItemViewProductHelper>();
        auto& view = root.AddComponent<TradingItemViewSimple>();
        view.iconImage = Image(root, "Icon", {0.1f, 0.15f}, {0.9f, 0.95f}, "");
        // The defect countdown: a ring filling over the second half of the time before the piece spoils.
        engine::UiImage& ringBack = Image(root, "Defect", {0.0f, 0.0f}, {1.0f, 1.0f}, "");
        // The back is made before the fill so that it lies under it. Both sit in the top right
        // corner and take 0.3 of each side, 24 in a product 80 wide.
        Filled(Image(ringBack.GetGameObject(), "Back", {0.68f, 0.68f}, {0.98f, 0.98f},
                     engine::SpriteName::Rounded(RingBack, 12)),
               engine::FillMethod::Radial360)
            .SetFillAmount(1.0f);
        helper.recyclingProgressFill = Filled(Image(ringBack.GetGameObject(), "Fill", {0.68f, 0.68f}, {0.98f, 0.98f},
                                                    engine::SpriteName::Rounded(Ring, 12)),
                                              engine::FillMethod::Radial360);
        // The helper gets the common parent, so switching that one object shows or hides the back
        // and the fill together.
        helper.recyclingProgress = ringBack.GetGameObject();
        ringBack.GetGameObject().SetActive(false);
        view.toolsViewList = ToolRow(root, ToolIconSize);
        view.toolIconPrefab = engine::Prefabs::Template(ToolIconTemplate);
    });
}

void RegisterSubproduct(float size) {
    engine::Prefabs::Register(std::string(SubproductView), [size](engine::GameObject& root) {
        engine::RectTransform::Require(root).SetSizeDelta({size, size});
        root.AddComponent<engine::UiImage>().SetSprite(engine::SpriteName::Rounded(Card, 10));
        auto& helper = root.AddComponent<TradingItemViewSubproductHelper>();
        auto& view = root.AddComponent<TradingItemViewSimple>();
        // The grey picture under, the coloured one filling up over it while the piece is made.
        // Its own picture, set here so that no product's icon stands in for it.
        const std::string picture = engine::SpriteName::Goods(engine::GoodsShape::Log, SubproductWood);
        // Both pictures share one sprite and the same anchors, so the coloured one covers the grey
        // exactly. At a fill of 0.25 the other three quarters would show grey.
        view.iconImageGrayscale = Image(root, "Grey", {0.1f, 0.1f}, {0.9f, 0.9f}, picture);
        view.iconImage =
            Filled(Image(root, "Icon", {0.1f, 0.1f}, {0.9f, 0.9f}, picture), engine::FillMethod::Vertical);
        // Undoes the empty start from Filled, so a subproduct looks finished until something
        // lowers the amount.
        view.iconImage->SetFillAmount(1.0f);
        // The helper and the view hold the same two pictures, so a change made through one is seen
        // by the other.
        helper.productIconGrayScaleImage = view.iconImageGrayscale;
        helper.iconImage = view.iconImage;
    });
}

void RegisterOrder(float width, float height) {
    engine::Prefabs::Register(std::string(LineTemplate), [](engine::GameObject& root) {
        engine::RectTransform::Require(root).SetSizeDelta({56.0f, 72.0f});
        PreferSize(root, 56.0f, 72.0f);
        auto& line = root.AddComponent<TradingOrderProductInfoController>();
        // The icon starts at 0.3 of the height, 21.6 of 72, and the tool row below is 19.2 high,
        // so the two do not overlap.
        line.productIconImage = Image(root, "Icon", {0.0f, 0.3f}, {1.0f, 1.0f}, "");
        line.toolsListView = ToolRow(root, ToolIconSize * 0.8f);
        line.toolIconPrefab = engine::Prefabs::Template(ToolIconTemplate);
    });
    engine::Prefabs::Register(std::string(OrderView), [width, height](engine::GameObject& root) {
        engine::RectTransform::Require(root).SetSizeDelta({width, height});
        root.AddComponent<engine::UiImage>().SetSprite(engine::SpriteName::Rounded(Card, 12));
        auto& view = root.AddComponent<TradingItemViewOrder>();
        Image(root, "TimerBack", {0.06f, 0.06f}, {0.94f, 0.14f}, engine::SpriteName::Rounded(TimerBack, 4));
        // Same anchors as the back, so the bar fills exactly over it. It ends at 0.14 of the
        // height and the product lines begin at 0.2, which keeps them apart.
        view.timerBarImage = Filled(Image(root, "Timer", {0.06f, 0.06f}, {0.94f, 0.14f},
                                          engine::SpriteName::Rounded(TimerFill, 4)),
                                    engine::FillMethod::Horizontal);
        engine::RectTransform& lines = engine::RectTransform::Create("Products", &root);
        lines.SetAnchors({0.04f, 0.2f}, {0.96f, 0.96f});
        lines.SetSizeDelta({0.0f, 0.0f});
        lines.GetGameObject().AddComponent<engine::LayoutElement>().SetIgnoreLayout(true);
        CentredRow(lines.GetGameObject(), 6.0f);
        view.productListObject = lines.GetGameObject();
        view.productInfoPrefab = engine::Prefabs::Template(LineTemplate);
    });
}

}  // namespace

// A type without a colour gives an empty name instead of a read past the table; a negative one is
// caught too, being huge after the cast. A new tool kind needs its colour at the matching
// position.
std::string ToolIcon(TradingToolType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(ToolColors) ? engine::SpriteName::Rounded(ToolColors[index], 8) : std::string();
}

// Views are made smaller than their places, which leaves a margin around them: a place of 100
// holds a product of 80, and an order place of 200 by 150 an order of 180 by 135. The coin size is
// used as given.
void Register(float placeSize, float orderWidth, float orderHeight, float coinSize) {
    RegisterToolIcon();
    RegisterProduct(placeSize * 0.8f);
    RegisterSubproduct(placeSize * 0.8f);
    RegisterOrder(orderWidth * 0.9f, orderHeight * 0.9f);
    engine::Prefabs::Register(std::string(Reward), [coinSize](engine::GameObject& root) {
        engine::RectTransform::Require(root).SetSizeDelta({coinSize, coinSize});
        // The raycast target is not switched off here, unlike on the child pictures, because the
        // button on the same object needs the presses.
        root.AddComponent<engine::UiImage>();
        root.AddComponent<engine::Button>();
        root.AddComponent<TradingRewardView>();
    });
}

}  // namespace TradingViewTemplates
