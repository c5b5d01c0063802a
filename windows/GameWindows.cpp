/*
 * Describes window layouts, builds tile prefabs and ties their parts to the controllers and tile
 * classes that fill them. Register files the window descriptions and one building function per
 * prefab name; Build then makes the windows on the canvas and gives the prefab templates to the
 * hub, so Register has to run first. A tile function works in one order: place the root, build a
 * body of parts with ids, add the tile component, then fill its fields by looking those ids up.
 * The ids are the sole link between layout and binding, and both sides must spell them alike.
 */
#include "windows/GameWindows.h"
#include "windows/EmplSearchButtonAdvertController.h"
#include "windows/EduViewArt.h"

#include <fmt/format.h>

#include <string>
#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "engine/form/FormBuilder.h"
#include "engine/form/ThemedUi.h"
#include "engine/form/WindowDescriptions.h"
#include "engine/look/SpriteName.h"
#include "engine/object/Prefabs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/LayoutElement.h"
#include "engine/view/Animator.h"
#include "economy/OrderDescription.h"
#include "engine/widgets/UiImage.h"
#include "personnel/HeadEmplDescriptionRoles.h"
#include "ui/UIIconRepository.h"
#include "ui/UiWindows.h"
#include "ui/WindowController.h"
#include "ui/widgets/AnimatorBoolPulse.h"
#include "ui/widgets/ColorBlink.h"
#include "windows/HeadEmplInfoWindowController.h"
#include "windows/ImproveProductLvlUIController.h"
#include "windows/MachineResearchWindowController.h"
#include "windows/ProductUnlockWindowController.h"
#include "windows/StaffWindows.h"
#include "windows/WindowContentProductStore.h"
#include "windows/UIManager.h"
#include "windows/WindowOrdersInfoController.h"
#include "windows/WorkshopWindows.h"
#include "windows/status/FactoryPanelWindowController.h"
#include "windows/status/PlayerStatusWindowController.h"
#include "windows/stats/StatsWindows.h"
#include "windows/tiles/TileViews.h"
#include "windows/tiles/WindowTileIniterBuyItem.h"
#include "windows/tiles/WindowTileIniterMachineList.h"
#include "windows/tiles/WindowTileIniterMachineStoreList.h"
#include "windows/tiles/WindowTileIniterOrderInfoItem.h"
#include "windows/tiles/WindowTileIniterProductList.h"
#include "windows/tiles/WindowTileIniterRecruitMan.h"

namespace GameWindows {
namespace {

namespace form = engine::form;
using UiWindows::CentredRow;
using UiWindows::RubGoldButtons;
using UiWindows::TitleRow;

constexpr float WindowWidth = 1180.0f;
constexpr float UnlockWidth = 900.0f;
constexpr float IconSize = 120.0f;
constexpr float SmallIcon = 32.0f;
constexpr float ButtonWidth = 220.0f;
// The width of a quality level's two buy buttons. The level's column is 20 wider, 170, which
// leaves 10 on either side of a centred button.
constexpr float SmallButtonWidth = 150.0f;
// The recruit tile's advert search and the searching button beside it.
constexpr float AdvertSearchWidth = 140.0f;
constexpr float SearchingShortWidth = 170.0f;
constexpr float ItemWidth = 150.0f;
constexpr float ShopTileWidth = 300.0f;
constexpr float ShopTileHeight = 420.0f;
constexpr float CellSize = 150.0f;
constexpr float BarHeight = 14.0f;
// Room for a name of two lines and a line of small text.
constexpr float TwoLines = 56.0f;
constexpr float SmallLine = 24.0f;
constexpr float StoreRowHeight = 330.0f;
constexpr float GaugeSize = 240.0f;
constexpr float MachineRowHeight = 110.0f;
// The machine list's columns stand under its headers (WindowTab::TabContentMachineList): the levels, the wear and
// the workshop centred so far from the tile's left edge, the state so far from its right.
constexpr float MachineLevelsCentre = 532.0f;
constexpr float MachineWearCentre = 736.0f;
constexpr float MachineWorkshopCentre = 1050.0f;
// Measured from the right edge, unlike the three centres above, so the state column follows the
// edge when the tile is wider or narrower.
constexpr float MachineStatusCentreFromRight = 295.0f;
constexpr float MachineLevelsWidth = 100.0f;
constexpr float MachineWorkshopWidth = 200.0f;
constexpr float MachineStatusWidth = 300.0f;
constexpr std::string_view GoldPriceColor = "E19F00FF";

// The id of the n-th of a numbered part, as "name_n".
std::string IdOf(std::string_view name, std::int32_t n) {
    // Layout and binding both make their numbered ids here, for example IdOf("qualityAg", 2) gives
    // "qualityAg_2". The numbers start at 1, as Numbered counts them.
    return fmt::format("{0}_{1}", name, n);
}

// The label starts empty and fills its row's width; the window's controller finds it by the id and
// writes the text.
form::Part Line(std::string id) {
    return form::Label("").Id(std::move(id)).FillWidth();
}

// The text is translated at the moment the part is made. The part gets no id, so it cannot be
// looked up later to change it.
form::Part Caption(std::string_view label) {
    return form::Label(LangManager::Translate(label)).Text({"title", "text", true}).FillWidth();
}


// A place of its own height in a tile: what it holds may hide without the parts below moving up, so the same part
// of every tile side by side stands in line.
form::Part Slot(std::vector<form::Part> parts, float height, float gap = 0.0f) {
    return form::Row(std::move(parts)).Gap(gap).Align(engine::TextAnchor::MiddleCenter).FillWidth().Height(height);
}

// Quality level n: its profit, reached and lock marks, the two buy buttons and the research bar with its time.
form::Part QualityControl(std::int32_t n, const engine::Theme& theme) {
    const float buttonHeight = theme.SpacingOf("buttonHeight");
    // What may be hidden has its own id, while the column around it carries the fixed height and
    // stays. With a button height of 50 and a gap of 10, the buttons' column is 50 * 2 + 10 = 110
    // high whether it shows two buttons or none, and the research column is 14 + 24 + 10 = 48.
    // BindImproveControl finds the buttons' column as the parent of the silver button, so that
    // button must stay a direct child of it.
    return form::Column(
               {form::Label("").Id(IdOf("qualityProfit", n)).Align(engine::TextAnchor::MiddleCenter).FillWidth(),
                form::Row({form::Icon(engine::IconKind::Check).Id(IdOf("qualityOk", n)).Size(SmallIcon, SmallIcon),
                           form::Icon(engine::IconKind::Close).Id(IdOf("qualityLock", n)).Size(SmallIcon, SmallIcon)})
                    .Align(engine::TextAnchor::MiddleCenter)
                    // Keeps its height with both marks hidden, so the levels' buttons stay in line.
                    .FillWidth()
                    .Height(SmallIcon),
                // The buttons and the research keep their room when hidden: every level is as tall as the next.
                form::Column(
                    {form::Button("", "buttonBlue").Id(IdOf("qualityAg", n)).Size(SmallButtonWidth, buttonHeight),
                     form::Button("", "buttonGreen").Id(IdOf("qualityAu", n)).Size(SmallButtonWidth, buttonHeight)})
                    .Gap(theme.SpacingOf("gap"))
                    .Align(engine::TextAnchor::UpperCenter)
                    .FillWidth()
                    .Height(buttonHeight * 2.0f + theme.SpacingOf("gap")),
                form::Column(
                    {form::Column(
                         {form::Progress(0.0f).Id(IdOf("qualityProgress", n)).FillWidth().Height(BarHeight),
                          form::Label("").Id(IdOf("qualityTime", n)).Text({"small", "textMuted"}).FillWidth()})
                         .Id(IdOf("qualityResearch", n))
                         .FillWidth()})
                    .FillWidth()
                    .Height(BarHeight + SmallLine + theme.SpacingOf("gap"))})
        .Gap(theme.SpacingOf("gap"))
        .Width(SmallButtonWidth + 20.0f);
}

// Requirement n: the need's picture and count, the empty slot's lock, the research or search mark, the info tap.
form::Part OrderInfoItem(std::int32_t n) {
    // Fixed slots: an empty slot or a hidden info button leaves the need as tall as its neighbours.
    return form::Column(
               {Slot({form::Picture({}, 1.0f).Id(IdOf("itemIcon", n)).Size(ItemWidth, IconSize * 0.7f)},
                     IconSize * 0.7f),
                Slot({form::Label("").Id(IdOf("itemCount", n)).Align(engine::TextAnchor::MiddleCenter).FillWidth(),
                      form::Icon(engine::IconKind::Close).Id(IdOf("itemLock", n)).Size(SmallIcon, SmallIcon),
                      form::Icon(engine::IconKind::Pointer).Id(IdOf("itemResearch", n)).Size(SmallIcon, SmallIcon),
                      form::IconButton(engine::IconKind::Pointer, "buttonBlue")
                          .Id(IdOf("itemButton", n))
                          .Size(SmallIcon + 8.0f, SmallIcon + 8.0f)},
                     SmallIcon + 8.0f)})
        .Width(ItemWidth);
}

// Makes a run of like parts. The function gets the number and nothing else, so a part that also
// needs the theme is wrapped in a lambda that captures it.
template <class F>
std::vector<form::Part> Numbered(std::int32_t count, F make) {
    std::vector<form::Part> parts;
    // The count is included: 3 calls make with 1, 2 and 3, in that order, and a count of 0 gives
    // an empty list.
    for (std::int32_t n = 1; n <= count; ++n) parts.push_back(make(n));
    return parts;
}

// A tile's root is placed by its list; the body fills it.
engine::RectTransform& TileRoot(engine::GameObject& root, engine::Vector2 size) {
    // Works on the root that the prefab function is handed, and returns its rectangle so that a
    // caller can anchor it differently afterwards.
    auto& rect = engine::RectTransform::Require(root);
    // Both anchors and the pivot are the upper left corner. With the anchors at one point the size
    // delta is the size itself, so {300, 420} gives a tile of 300 by 420, and a list can place it
    // by its upper left corner.
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta(size);
    // A white backdrop at one fifth opacity lies behind the body, which is built as a child of
    // this root.
    root.AddComponent<engine::UiImage>().SetColor({1, 1, 1, 0.2f});
    return rect;
}

// Builds the parts as a child object named "Body" and returns its form, through which the caller
// looks up the ids. The tile component itself goes on the root, not on this body.
form::Form& TileBody(const engine::Theme& theme, engine::GameObject& root, form::Part body) {
    // The padding is added here for every tile, so callers pass a body without it. Code that
    // reckons distances from the tile's edge, as the machine list does, has to subtract this
    // padding itself.
    form::Form& built = form::FormBuilder(theme).Build(std::move(body).Pad(theme.SpacingOf("padding")), root, "Body");
    auto& rect = engine::RectTransform::Require(built.GetGameObject());
    // The anchors are opposite corners of the root, and a size delta of zero adds nothing to that
    // span, so the body takes the root's size and follows it when it changes.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    return built;
}

void RegisterBuyItemTile(const engine::Theme& theme) {
    // The function holds the theme by reference, here and in the other prefab registrations below,
    // so the theme has to stay alive for as long as a root may still be filled.
    engine::Prefabs::Register(std::string(BuyItemTile), [&theme](engine::GameObject& root) {
        TileRoot(root, {ShopTileWidth, ShopTileHeight});
        const float buttonHeight = theme.SpacingOf("buttonHeight");
        // The two halves are 220 * 0.5 = 110 wide each, so the pair takes the width of the single
        // gold button plus one gap. The price buttons and the research button start with empty
        // labels, as their texts depend on the entry shown.
        const form::Form& body = TileBody(
            theme, root,
            form::Column(
                {Slot({form::Label("").Id("description").Align(engine::TextAnchor::MiddleCenter).Fill()}, TwoLines),
                 form::Picture({}, 1.0f).Id("icon").FillWidth().Height(IconSize * 1.5f),
                 Slot({form::Icon(engine::IconKind::Close).Id("lock").Size(SmallIcon, SmallIcon),
                       form::Progress(0.0f).Id("researchProgress").FillWidth().Height(BarHeight)},
                      SmallIcon, theme.SpacingOf("gap")),
                 // The pair of prices or the one gold price: never both.
                 Slot({form::Button("", "buttonBlue").Id("buyRub").Size(ButtonWidth * 0.5f, buttonHeight),
                       form::Button("", "buttonGreen").Id("buyGold").Size(ButtonWidth * 0.5f, buttonHeight),
                       form::Button("", "buttonGreen").Id("buyGoldBig").Size(ButtonWidth, buttonHeight)},
                      buttonHeight, theme.SpacingOf("gap")),
                 form::Button("", "buttonBlue").Id("research").Size(ButtonWidth, buttonHeight)})
                .Gap(theme.SpacingOf("gap"))
                .Align(engine::TextAnchor::UpperCenter)
                .Fill());
        // The component is added after the body is built because its fields are filled from the
        // body's parts.
        auto& tile = root.AddComponent<WindowTileIniterBuyItem>();
        tile.productDescriptionText = body.Get<engine::Text>("description");
        tile.productIcon = body.Get<engine::UiImage>("icon");
        // The lock and the research bar are taken as whole objects, not as images, which is what
        // is needed to show or hide them.
        tile.lockIcon = body.GetObject("lock");
        tile.researchProgressBG = body.GetObject("researchProgress");
        tile.buyRUBButton = body.Get<engine::UIButton>("buyRub");
        tile.buyGoldButton = body.Get<engine::UIButton>("buyGold");
        tile.buyGoldButtonBig = body.Get<engine::UIButton>("buyGoldBig");
        tile.researchButton = body.Get<engine::UIButton>("research");
        // A tap on the picture shows the entry's card.
        engine::UiImage& picture = body.Get<engine::UiImage>("icon");
        // The picture part is an image, not a button. It has to receive the pointer before the
        // button component added to the same object can be pressed.
        picture.SetRaycastTarget(true);
        // No listener is attached here; the tile gets the button through this handle.
        tile.productButton = engine::Handle(&picture.GetGameObject().AddComponent<engine::UIButton>());
    });
}

void RegisterRecruitManTile(const engine::Theme& theme) {
    engine::Prefabs::Register(std::string(RecruitManTile), [&theme](engine::GameObject& root) {
        TileRoot(root, {ShopTileWidth, ShopTileHeight});
        const float buttonHeight = theme.SpacingOf("buttonHeight");
        // The ids recruitGroup and searchingGroup are on the slots themselves, so a group is shown
        // or hidden together with its room. In the slots above them the ids are on the contents,
        // and the room stays when those are hidden. The two search buttons get their texts here,
        // while the recruit button starts empty because its label is the price.
        const form::Form& body = TileBody(
            theme, root,
            form::Column(
                {Slot({form::Label("").Id("description").Align(engine::TextAnchor::MiddleCenter).Fill()}, TwoLines),
                 form::Picture({}, 1.0f).Id("icon").FillWidth().Height(IconSize * 1.2f),
                 Slot({form::Icon(engine::IconKind::Close).Id("lock").Size(SmallIcon, SmallIcon),
                       form::Label("").Id("availableQty").Align(engine::TextAnchor::MiddleCenter).FillWidth()},
                      SmallIcon, theme.SpacingOf("gap")),
                 Slot({form::Label("")
                           .Id("searchingTime")
                           .Text({"small", "textMuted"})
                           .Align(engine::TextAnchor::MiddleCenter)
                           .FillWidth()},
                      SmallLine),
                 Slot({form::Icon(engine::IconKind::RUB).Id("currency").Size(SmallIcon, SmallIcon),
                       form::Button("", "buttonGreen").Id("recruit").Size(ButtonWidth * 0.7f, buttonHeight)},
                      buttonHeight, theme.SpacingOf("gap"))
                     .Id("recruitGroup"),
                 Slot({form::Button(LangManager::Translate("LBLJ0408"), "buttonBlue")
                           .Id("searching")
                           .Size(ButtonWidth, buttonHeight),
                       form::Button(LangManager::Translate(EmplSearchButtonAdvertController::LABEL), "buttonGreen")
                           .Id("searchingAdvert")
                           .Size(AdvertSearchWidth, buttonHeight)},
                      buttonHeight, theme.SpacingOf("gap"))
                     .Id("searchingGroup")})
                .Gap(theme.SpacingOf("gap"))
                .Align(engine::TextAnchor::UpperCenter)
                .Fill());
        auto& tile = root.AddComponent<WindowTileIniterRecruitMan>();
        tile.productDescriptionText = body.Get<engine::Text>("description");
        tile.productIcon = body.Get<engine::UiImage>("icon");
        tile.lockIcon = body.GetObject("lock");
        tile.availableQtyText = body.Get<engine::Text>("availableQty");
        tile.searchingTimeText = body.Get<engine::Text>("searchingTime");
        tile.currencyIconImage = body.Get<engine::UiImage>("currency");
        tile.recruitButton = body.Get<engine::UIButton>("recruit");
        // Reads the recruitButton field set on the line before, so the two lines must keep this
        // order. The price is written into the button's own label.
        tile.priceText = tile.recruitButton->GetGameObject().GetComponentInChildren<engine::Text>(true);
        tile.searchingButton = body.Get<engine::UIButton>("searching");
        tile.recruitGroup = body.GetObject("recruitGroup");
        tile.searchingGroup = body.GetObject("searchingGroup");
        // The tile gets both widths of the searching button, 220 and 170, and can switch between
        // them. The layout above builds it at the default, 220, so a tile that changes nothing
        // starts out consistent.
        tile.emplSearchButtonWidthDefault = ButtonWidth;
        tile.emplSearchButtonWidthShort = SearchingShortWidth;
        tile.emplSearchButtonAdvertController =
            &EmplSearchButtonAdvertController::Attach(body.Get<engine::UIButton>("searchingAdvert"), theme);
        // The currency picture is built with the RUB icon. The gold sprite and the gold price
        // colour are handed over beside it, so the tile can change the look without knowing the
        // theme.
        tile.goldCurrencyIconSprite = engine::SpriteName::Icon(engine::IconKind::Gold, 64);
        tile.goldPriceColor = Singleton::ParseHexStringColor(GoldPriceColor);
        // The colour words in these two field names are not literal: the first takes the theme's
        // text colour, whatever that is, and the second the colour of the red button.
        tile.availableQtyTextBlue = theme.ColorOf("text");
        tile.availableQtyTextRed = theme.ColorOf("buttonRed");
    });
}

// A product card: the picture with its locks, the from-level text, the quality bar with its level and research,
// and the running orders.
form::Part ProductCell(std::int32_t n, const engine::Theme& theme) {
    // Both buttons of the bottom slot are squares of 32 + 16 = 48, and the slot has the same
    // height.
    const float button = SmallIcon + 16.0f;
    // The slots keep their heights when marks, texts or bars in them are hidden, so cards side by
    // side stay in line. The id on the outer column names the object that receives the cell
    // component, while the ids inside are read by BindCell with the same number.
    return form::Column(
               {form::Picture({}, 1.0f).Id(IdOf("cellIcon", n)).Size(CellSize, CellSize * 0.6f),
                Slot({form::Icon(engine::IconKind::Close).Id(IdOf("cellLockLvl", n)).Size(SmallIcon, SmallIcon),
                      form::Icon(engine::IconKind::Gold).Id(IdOf("cellLockBuy", n)).Size(SmallIcon, SmallIcon),
                      form::Icon(engine::IconKind::Xp).Id(IdOf("cellOrders", n)).Size(SmallIcon, SmallIcon),
                      form::Label("").Id(IdOf("cellOrderQty", n)).FillWidth()},
                     SmallIcon),
                Slot({form::Label("").Id(IdOf("cellAvailable", n)).Text({"small", "textMuted"}).FillWidth(),
                      form::Label("").Id(IdOf("cellSpecOffer", n)).Text({"small", "textMuted"}).FillWidth()},
                     SmallLine),
                Slot({form::Progress(0.0f).Id(IdOf("cellQuality", n)).FillWidth().Height(BarHeight),
                      form::Icon(engine::IconKind::Check).Id(IdOf("cellQualityIcon", n)).Size(SmallIcon, SmallIcon),
                      form::Label("").Id(IdOf("cellQualityText", n)).Size(SmallIcon, SmallIcon)},
                     SmallIcon),
                Slot({form::Progress(0.0f).Id(IdOf("cellImprove", n)).FillWidth().Height(BarHeight),
                      form::Icon(engine::IconKind::Pointer).Id(IdOf("cellImproveMark", n)).Size(SmallIcon, SmallIcon)},
                     SmallIcon),
                Slot({form::IconButton(engine::IconKind::Pointer, "buttonBlue")
                          .Id(IdOf("cellInfo", n))
                          .Size(button, button),
                      form::IconButton(engine::IconKind::Gold, "buttonGreen").Id(IdOf("cellUnlock", n)).Size(button, button)},
                     button, theme.SpacingOf("gap"))})
        .Id(IdOf("cell", n))
        .Align(engine::TextAnchor::UpperCenter)
        .Width(CellSize);
}

// Fills one card's fields from the parts that ProductCell made for the same number. The cell
// component must already be on its object, because an animator is added beside it further down.
void BindCell(const form::Form& body, std::int32_t n, WindowTileIniterProductListCell& cell) {
    cell.productIconImage = body.Get<engine::UiImage>(IdOf("cellIcon", n));
    cell.lockLvlImage = body.GetObject(IdOf("cellLockLvl", n));
    cell.lockBuyImage = body.GetObject(IdOf("cellLockBuy", n));
    cell.orderQtyImage = body.GetObject(IdOf("cellOrders", n));
    cell.orderQtyText = body.Get<engine::Text>(IdOf("cellOrderQty", n));
    cell.availableText = body.Get<engine::Text>(IdOf("cellAvailable", n));
    cell.availableSpecOfferText = body.Get<engine::Text>(IdOf("cellSpecOffer", n));
    cell.qualityProgressBar = body.GetObject(IdOf("cellQuality", n));
    cell.qualityIconImage = body.GetObject(IdOf("cellQualityIcon", n));
    cell.qualityText = body.Get<engine::Text>(IdOf("cellQualityText", n));
    // The research bar is a single Progress part, so the background field and the fill field both
    // get the same object. Hiding one hides the other.
    cell.improveQualityProgressBG = body.GetObject(IdOf("cellImprove", n));
    cell.improveQualityProgressFill = body.GetObject(IdOf("cellImprove", n));
    cell.qualityProgressBarImproveIndicator = body.GetObject(IdOf("cellImproveMark", n));
    // Placed by the card over the research bar, one fifth of it wide: on the level being researched.
    engine::GameObject& mark = body.GetObject(IdOf("cellImproveMark", n));
    // Without this the slot's row would set the mark's position and size itself and undo the
    // values given below. It also leaves the bar alone in the row, so that it fills the card's
    // whole width of 150.
    if (auto* element = mark.GetComponent<engine::LayoutElement>()) element->SetIgnoreLayout(true);
    auto& markRect = engine::RectTransform::Require(mark);
    // Anchors and pivot are the middle of the slot's left edge, so a horizontal position of 0 puts
    // the mark's left side at the start of the bar, and moving it right by one mark width steps
    // one level on.
    markRect.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    markRect.SetPivot({0.0f, 0.5f});
    // CellSize is a float, so the division keeps its fraction. With five levels the mark is 150 /
    // 5 = 30 wide, and the third level's stretch of the bar begins at 60.
    markRect.SetSizeDelta({CellSize / OrderDescription::QUALITY_MAX, SmallIcon});
    markRect.SetAnchoredPosition({0.0f, 0.0f});
    // The animator sits on the card's own object, not on the mark or the bar.
    cell.improveAnimator = cell.GetGameObject().AddComponent<engine::Animator>();
    cell.productButton = body.Get<engine::UIButton>(IdOf("cellInfo", n));
    // One button serves both fields, so a change made through either is seen through the other.
    cell.productInfoButton = cell.productButton;
    cell.unlockButton = body.Get<engine::UIButton>(IdOf("cellUnlock", n));
}

void RegisterProductListTile(const engine::Theme& theme) {
    engine::Prefabs::Register(std::string(ProductListTile), [&theme](engine::GameObject& root) {
        constexpr std::int32_t cells = ProductListLineItemDescription::PRODUCTS_IN_LINE;
        // The parts of a card add up to 90 + 32 + 24 + 32 + 32 + 48 = 258 in height, and the tile
        // is 150 * 2.2 = 330 high. The 72 left over must hold the body's padding above and below,
        // so adding a slot to the card means raising this factor.
        auto& rect = TileRoot(root, {0, CellSize * 2.2f});
        // TileRoot anchored the tile at a corner, where a width of 0 would be no width at all.
        // Stretched along the parent's upper edge, the same 0 means exactly as wide as the parent,
        // while the height stays fixed. The other full-width rows below do the same.
        rect.SetAnchors({0, 1}, {1, 1});
        const form::Form& body =
            TileBody(theme, root,
                     form::Row(Numbered(cells, [&theme](std::int32_t n) { return ProductCell(n, theme); }))
                         .Gap(theme.SpacingOf("gap"))
                         .Fill());
        auto& tile = root.AddComponent<WindowTileIniterProductList>();
        // Ids count from 1 and the tile's array from 0, so the card "cell_1" goes to index 0. The
        // loop must use the same count as Numbered above, or an id would be asked for that was
        // never made.
        for (std::int32_t n = 1; n <= cells; ++n) {
            engine::GameObject& object = body.GetObject(IdOf("cell", n));
            auto& cell = object.AddComponent<WindowTileIniterProductListCell>();
            BindCell(body, n, cell);
            tile.cell[static_cast<std::size_t>(n - 1)] = engine::Handle(&cell);
        }
    });
}

// A warehouse cell: the buy-cells button, or a stored machine with its two buttons (an empty cell shows its frame).
form::Part StoreCell(std::int32_t n, const engine::Theme& theme) {
    const float buttonHeight = theme.SpacingOf("buttonHeight");
    const float gap = theme.SpacingOf("gap");
    // The cell holds two complete views in one column, one for buying cells and one for a stored
    // machine. Both ask to fill it, so when one is hidden the other can take the whole height.
    // Each view has its own id, which lets the cell component switch it as a whole. With a gap of
    // 10 the cell is 220 + 20 = 240 wide.
    return form::Column(
               {form::Column({form::Picture({}, 1.0f).Id(IdOf("storePlus", n)).Size(IconSize * 0.6f, IconSize * 0.6f),
                              form::Label(LangManager::Translate("LBLY0401"))
                                  .Align(engine::TextAnchor::MiddleCenter)
                                  .FillWidth(),
                              form::Button(LangManager::Translate("LBLX0019"), "buttonGreen")
                                  .Id(IdOf("storeBuyCell", n))
                                  .Size(ButtonWidth, buttonHeight)})
                    .Id(IdOf("storeEnlarger", n))
                    .Gap(gap)
                    .Align(engine::TextAnchor::MiddleCenter)
                    .Fill(),
                form::Column({form::Picture({}, 1.0f).Id(IdOf("storeMachine", n)).FillWidth().Height(IconSize),
                              form::Button(LangManager::Translate("LBLJ0404"), "buttonBlue")
                                  .Id(IdOf("storeToWorkshop", n))
                                  .Size(ButtonWidth, buttonHeight),
                              form::Button(LangManager::Translate("LBLH0005"), "buttonRed")
                                  .Id(IdOf("storeSell", n))
                                  .Size(ButtonWidth, buttonHeight)})
                    .Id(IdOf("storeView", n))
                    .Gap(gap)
                    .Align(engine::TextAnchor::UpperCenter)
                    .Fill()})
        .Id(IdOf("storeCell", n))
        // One width for all four, whatever each holds.
        .Width(ButtonWidth + 2 * gap)
        .Fill();
}

void RegisterMachineStoreLineTile(const engine::Theme& theme) {
    engine::Prefabs::Register(std::string(MachineStoreLineTile), [&theme](engine::GameObject& root) {
        // The tile class decides how many cells a row has, so the layout and the class's array of
        // handles follow the same constant.
        constexpr std::int32_t cells = WindowTileIniterMachineStoreList::CELL_PER_TILE;
        auto& rect = TileRoot(root, {0, StoreRowHeight});
        rect.SetAnchors({0, 1}, {1, 1});
        const form::Form& body =
            TileBody(theme, root,
                     form::Row(Numbered(cells, [&theme](std::int32_t n) { return StoreCell(n, theme); }))
                         .Gap(theme.SpacingOf("gap"))
                         .Fill());
        auto& tile = root.AddComponent<WindowTileIniterMachineStoreList>();
        for (std::int32_t n = 1; n <= cells; ++n) {
            auto& cell = body.GetObject(IdOf("storeCell", n)).AddComponent<WindowTileIniterMachineStoreListCell>();
            // The picture is laid out without a sprite; the plus emblem is set here because it is
            // the same for every cell. The machine's picture is left to the cell component.
            body.Get<engine::UiImage>(IdOf("storePlus", n))
                .SetSprite(engine::SpriteName::Emblem(engine::EmblemSymbol::Plus, theme.ColorOf("buttonGreen")));
            cell.enlargerViewPanel = body.GetObject(IdOf("storeEnlarger", n));
            cell.storeViewPanel = body.GetObject(IdOf("storeView", n));
            // An empty cell shows its place.
            form::ThemedUi(theme).Rounded(body.GetObject(IdOf("storeView", n)), "tab", "controlRadius")
                .SetColor({1, 1, 1, 0.6f});
            cell.machineIconImage = body.Get<engine::UiImage>(IdOf("storeMachine", n));
            cell.toWorkshopButton = body.Get<engine::UIButton>(IdOf("storeToWorkshop", n));
            cell.sellMachineButton = body.Get<engine::UIButton>(IdOf("storeSell", n));
            // The listeners below keep this handle instead of a reference, so a press can first
            // ask whether the cell still exists.
            const engine::Handle<WindowTileIniterMachineStoreListCell> handle(&cell);
            // Ties a button id to a method of the cell. The body is captured by reference, but it
            // is used just while bind runs; the listener itself copies the handle and the method
            // pointer, so it does not depend on the body variable after this function returns.
            const auto bind = [&body, handle](const std::string& id, void (WindowTileIniterMachineStoreListCell::*act)()) {
                body.Get<engine::UIButton>(id).OnClick().AddListener([handle, act] {
                    if (WindowTileIniterMachineStoreListCell* live = handle.Get()) (live->*act)();
                });
            };
            // The buy button is found here by its id alone, as the cell has no field filled for
            // it. The other two buttons are in fields as well, and they get their listeners in the
            // same way.
            bind(IdOf("storeBuyCell", n), &WindowTileIniterMachineStoreListCell::BuyCell);
            bind(IdOf("storeToWorkshop", n), &WindowTileIniterMachineStoreListCell::ToWorkshopMachine);
            bind(IdOf("storeSell", n), &WindowTileIniterMachineStoreListCell::SellMachine);
            tile.cell[static_cast<std::size_t>(n - 1)] = handle;
        }
    });
}

// A machine of the machine list: picture and model, the three improvement bars, wear, workshop, state, and the
// button to the machine, each column under its header.
void RegisterMachineListTile(const engine::Theme& theme) {
    engine::Prefabs::Register(std::string(MachineListTile), [&theme](engine::GameObject& root) {
        // The row's width is not known here: it is 0 plus the parent's. The left columns are
        // therefore reckoned from the left edge, the state and the button from the right, and a
        // spacer between them takes up the difference.
        auto& rect = TileRoot(root, {0, MachineRowHeight});
        rect.SetAnchors({0, 1}, {1, 1});
        const float gap = theme.SpacingOf("gap");
        const float padding = theme.SpacingOf("padding");
        const float icon = MachineRowHeight * 0.8f;
        // Turns the column's centre into its left edge: 532 - 100 / 2 = 482. The type label's
        // width is what remains before that edge once the padding, the picture and two gaps are
        // taken off, so the bars start there whatever the theme's spacings are.
        const float levelsLeft = MachineLevelsCentre - MachineLevelsWidth / 2;
        const float wearLeft = levelsLeft + MachineLevelsWidth + gap;
        // The wear column begins right after the levels, so it is centred by its width: twice the
        // way from its left edge to the wanted centre. With a gap of 10 it starts at 482 + 100 +
        // 10 = 592 and is 2 * (736 - 592) = 288 wide, which puts its middle at 592 + 144 = 736.
        const float wearWidth = 2 * (MachineWearCentre - wearLeft);
        // The workshop column must start at 1050 - 100 = 950. The empty row before it fills the
        // way there: with a gap of 10 it is 950 - 592 - 288 - 20 = 50 wide. In general that is 60
        // less the gap, so a theme gap of 60 or more would leave no room for it.
        const float workshopLeft = MachineWorkshopCentre - MachineWorkshopWidth / 2;
        // Worked from the right edge: after the padding come the button's slot, a gap and half the
        // state column. With a gap of 10 and a padding of 20 the slot is 295 - 150 - 10 - 20 = 115
        // wide, and the state's centre then lies 20 + 115 + 10 + 150 = 295 from the edge.
        const float manageSlot = MachineStatusCentreFromRight - MachineStatusWidth / 2 - gap - padding;
        // The four bars differ in their id and in nothing else; they start at 0 until the tile
        // sets them.
        const auto bar = [](std::string id) { return form::Progress(0.0f).Id(std::move(id)).FillWidth().Height(BarHeight); };
        const form::Form& body = TileBody(
            theme, root,
            form::Row({form::Picture({}, 1.0f).Id("icon").Size(icon, icon),
                       form::Label("").Id("type").Width(levelsLeft - padding - icon - 2 * gap),
                       form::Column({bar("performance"), bar("reliability"), bar("durability")})
                           .Gap(gap)
                           .Width(MachineLevelsWidth),
                       form::Column({bar("wear")}).Width(wearWidth),
                       form::Row({}).Width(workshopLeft - wearLeft - wearWidth - 2 * gap),
                       form::Label("")
                           .Id("workshop")
                           .Align(engine::TextAnchor::MiddleCenter)
                           .Width(MachineWorkshopWidth),
                       form::Spacer().FillWidth(),
                       form::Label("").Id("status").Align(engine::TextAnchor::MiddleCenter).Width(MachineStatusWidth),
                       form::Row({form::IconButton(engine::IconKind::Pointer, "buttonBlue")
                                      .Id("manage")
                                      .Size(SmallIcon + 24.0f, SmallIcon + 24.0f)})
                           .Align(engine::TextAnchor::MiddleCenter)
                           .Width(manageSlot)})
                .Gap(gap)
                .Align(engine::TextAnchor::MiddleLeft)
                .Fill());
        auto& tile = root.AddComponent<WindowTileIniterMachineList>();
        tile.machineIcon = body.Get<engine::UiImage>("icon");
        tile.typeOfMachineText = body.Get<engine::Text>("type");
        tile.workshopNumText = body.Get<engine::Text>("workshop");
        tile.statusText = body.Get<engine::Text>("status");
        tile.performanceProgressFullImage = body.GetObject("performance");
        tile.reliabilityProgressFullImage = body.GetObject("reliability");
        tile.durabilityProgressFullImage = body.GetObject("durability");
        tile.degradationProgressFullImage = body.GetObject("wear");
        // The bar of the improvement the hint suggests pulses.
        const auto hint = [&body](std::string_view id) {
            // Puts the pulse and an animator on the same bar and returns the animator, which the
            // tile keeps. The pulse takes its parameter name from the tile class's own constant,
            // so that the two cannot drift apart. It is called once for each of the three
            // improvement bars; the wear bar gets no pulse.
            engine::GameObject& bar = body.GetObject(id);
            bar.AddComponent<AnimatorBoolPulse>().parameter =
                std::string(WindowTileIniterMachineList::IMPROVE_ICON_ANIMATION_PARM);
            return engine::Handle<engine::Animator>(&bar.AddComponent<engine::Animator>());
        };
        tile.performanceImproveAnimator = hint("performance");
        tile.reliabilityImproveAnimator = hint("reliability");
        tile.durabilityImproveAnimator = hint("durability");
        // The theme's spacing is a float and the field takes a whole number, so a fraction is cut
        // off: 7.5 becomes 7.
        tile.barRadius = static_cast<int>(theme.SpacingOf("trackRadius"));
        tile.redColor = theme.ColorOf("buttonRed");
        tile.greenColor = theme.ColorOf("buttonGreen");
        // The clear-box button is left out: boxes never fill.
        body.Get<engine::UIButton>("manage").OnClick().AddListener([handle = engine::Handle(&tile)] {
            // The handle gives null once the tile is gone, and the press then does nothing.
            if (WindowTileIniterMachineList* live = handle.Get()) live->ManageButtonOnClick();
        });
    });
}

// The product store page: the gauge (a dial, its arrow turning from the left, empty, to the right, full, and the
// percentage), the cells' texts with the buy button, and the head of warehouse.
void RegisterProductStorePage(const engine::Theme& theme) {
    engine::Prefabs::Register(std::string(ProductStorePage), [&theme](engine::GameObject& root) {
        // This root is a page, not a list row, so TileRoot is not used: the page stretches over
        // its whole parent and gets no backdrop of its own. TileBody still adds the padded body
        // inside it.
        auto& rect = engine::RectTransform::Require(root);
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        const float gap = theme.SpacingOf("gap");
        const float buttonHeight = theme.SpacingOf("buttonHeight");
        // Three columns stand side by side: the gauge at a fixed width of 240, the texts and
        // buttons taking the free width, and the picture of the head. The second button starts
        // without a label, while the first has its translated text from here.
        const form::Form& body = TileBody(
            theme, root,
            form::Row({form::Column({form::Picture({}, 1.0f).Id("dial").Size(GaugeSize / 2, GaugeSize / 2),
                                     form::Label("").Id("loadPercent").Text({"title", "text", true})
                                         .Align(engine::TextAnchor::MiddleCenter).FillWidth()})
                           .Gap(gap)
                           .Align(engine::TextAnchor::MiddleCenter)
                           .Width(GaugeSize),
                       form::Column({form::Label("").Id("cellQty").FillWidth(), form::Label("").Id("cellSize").FillWidth(),
                                     form::Button(LangManager::Translate("LBLX0019"), "buttonGreen")
                                         .Id("buyCells")
                                         .Size(ButtonWidth, buttonHeight),
                                     form::Button("", "buttonBlue").Id("collectAll").Size(ButtonWidth, buttonHeight)})
                           .Gap(gap)
                           .FillWidth(),
                       form::Picture({}, 1.0f).Id("headOfWarehouse").Size(IconSize, IconSize * 1.5f)})
                .Gap(gap * 3)
                .Align(engine::TextAnchor::MiddleCenter)
                .Fill());
        auto& page = root.AddComponent<WindowContentProductStore>();
        engine::UiImage& dial = body.Get<engine::UiImage>("dial");
        // The corner radius is 240 / 4 = 60, half of the dial's side of 240 / 2 = 120, so the
        // rounded square comes out as a circle. A change to the dial's size in the layout has to
        // be matched here.
        dial.SetSprite(engine::SpriteName::Rounded(theme.ColorOf("tab"), static_cast<int>(GaugeSize / 4)));
        // The arrow measures 240 * 0.22 = 52.8 by 32; its length stays under the dial's radius of
        // 60. The page keeps the returned rectangle so that it can turn the arrow.
        page.panelArrowRectTransform = TileViews::AddGaugeArrow(dial, {GaugeSize * 0.22f, SmallIcon});
        page.loadPercentText = body.Get<engine::Text>("loadPercent");
        page.cellQtyText = body.Get<engine::Text>("cellQty");
        page.cellSizeText = body.Get<engine::Text>("cellSize");
        page.addStoreCellButton = body.Get<engine::UIButton>("buyCells");
        // The part is called collectAll in the layout but clearStoreButton in the page, and its
        // press runs ClearStore, as bound below.
        page.clearStoreButton = body.Get<engine::UIButton>("collectAll");
        page.headOfWarehouseIcon = body.Get<engine::UiImage>("headOfWarehouse");
        // The head of warehouse's picture opens his info window.
        page.headOfWarehouseIcon->SetRaycastTarget(true);
        // The head is looked up at each press, not when the page is built, so the press uses
        // whoever is found at that time. When there is none, nothing opens.
        page.headOfWarehouseIcon->GetGameObject().AddComponent<engine::UIButton>().OnClick().AddListener([] {
            if (HeadEmplDescription* head = HeadEmplDescription::HeadOfWarehouse())
                HeadEmplInfoWindowController::Show(*head, false);
        });
        // The page gets its colours from the theme here, since it keeps no reference to the theme:
        // two for its green and gray states, and two for the percentage in its normal and alarm
        // states.
        page.greenColor = theme.ColorOf("buttonGreen");
        page.grayColor = theme.ColorOf("textMuted");
        page.loadPercentColorDefault = theme.ColorOf("text");
        page.loadPercentColorAlarm = theme.ColorOf("buttonRed");
        // The button's field was filled above and is used here to attach the listener. The page is
        // held by handle, so a press after its end is ignored; the same holds for the clearing
        // button.
        page.addStoreCellButton->OnClick().AddListener([handle = engine::Handle(&page)] {
            if (WindowContentProductStore* live = handle.Get()) live->BuyStoreCell();
        });
        page.clearStoreButton->OnClick().AddListener([handle = engine::Handle(&page)] {
            if (WindowContentProductStore* live = handle.Get()) live->ClearStore();
        });
    });
}

}  // namespace

// Returns the layout as plain data: no object exists until a form is built from it. Texts that
// depend on the order are left empty with an id, while headings and fixed button labels are
// translated as the description is made.
form::WindowDescription DescribeOrdersInfoWindow(const engine::Theme& theme) {
    const float gap = theme.SpacingOf("gap");
    const float buttonHeight = theme.SpacingOf("buttonHeight");
    form::WindowDescription window;
    window.category = std::string(WindowController::WINDOW_VIEW_CATEGORY_NAME);
    // The row of four action buttons needs 4 * 220 = 880 plus three gaps, which has to fit into
    // the width of 1180 less the padding on both sides. The quality levels go through a lambda
    // because they need the theme's spacings; OrderInfoItem takes just its number and is passed
    // directly.
    window.root =
        form::Panel(
            {TitleRow(theme),
             form::Row({form::Picture({}, 1.0f).Id("productIcon").Size(IconSize, IconSize),
                        form::Column(
                            {form::Row({form::Icon(engine::IconKind::RUB).Size(SmallIcon, SmallIcon), Line("profitAg"),
                                        form::Icon(engine::IconKind::Gold).Size(SmallIcon, SmallIcon), Line("profitAu"),
                                        form::Icon(engine::IconKind::Xp).Size(SmallIcon, SmallIcon), Line("expUp")})
                                 .Gap(gap)
                                 .FillWidth(),
                             form::Row({Line("productionTime"), Line("orderQty")}).Gap(gap).FillWidth(),
                             Line("availableOrderQtyAlarm")})
                            .Gap(gap)
                            .FillWidth()})
                 .Gap(gap)
                 .FillWidth(),
             Caption("LBLJ0406"),
             // Levels offering buttons are taller than the others: all hang from the top.
             form::Row(Numbered(WindowOrdersInfoController::QUALITY_LEVELS,
                                [&theme](std::int32_t n) { return QualityControl(n, theme); }))
                 .Gap(gap)
                 .Align(engine::TextAnchor::UpperCenter)
                 .FillWidth(),
             Caption("LBLJ0405"), CentredRow(Numbered(WindowOrdersInfoController::ORDER_INFO_ITEMS, OrderInfoItem), gap),
             CentredRow({form::Button(LangManager::Translate("LBLJ0401"), "buttonGreen")
                          .Id("accept")
                          .Size(ButtonWidth, buttonHeight),
                      form::Button(LangManager::Translate("LBLJ0402"), "buttonBlue")
                          .Id("buyAll")
                          .Size(ButtonWidth, buttonHeight),
                      form::Button(LangManager::Translate("LBLJ0403"), "buttonRed")
                          .Id("cancel")
                          .Size(ButtonWidth, buttonHeight),
                      form::Button(LangManager::Translate("LBLJ0404"), "buttonBlue")
                          .Id("goToWorkshop")
                          .Size(ButtonWidth, buttonHeight)},
                     gap)})
            .Width(WindowWidth)
            .Pad(theme.SpacingOf("padding"))
            .Gap(gap);
    return window;
}

// A smaller layout on the same plan: title, picture with the main figures, two rows of profits by
// level, and the pair of buy buttons, which come from a shared helper that sets their ids.
form::WindowDescription DescribeProductUnlockWindow(const engine::Theme& theme) {
    const float gap = theme.SpacingOf("gap");
    const float buttonHeight = theme.SpacingOf("buttonHeight");
    // Makes one row of profit labels for a currency. Both rows have the same number of labels, and
    // these share the width, so a level's two profits stand one under the other.
    const auto profits = [](std::string_view name) {
        std::vector<form::Part> parts;
        // These ids count from 0 and have no underscore, unlike those from IdOf: the first label
        // of the first row is "profitAg0", not "profitAg_1". Code that fills them has to follow
        // this form.
        for (std::size_t level = 0; level < ProductUnlockWindowController::PROFIT_LEVELS; ++level)
            parts.push_back(form::Label("")
                                .Id(fmt::format("{0}{1}", name, level))
                                .Align(engine::TextAnchor::MiddleCenter)
                                .FillWidth());
        return form::Row(std::move(parts)).FillWidth();
    };
    form::WindowDescription window;
    window.category = std::string(WindowController::WINDOW_VIEW_CATEGORY_NAME);
    window.root =
        form::Panel({TitleRow(theme),
                     form::Row({form::Picture({}, 1.0f).Id("productIcon").Size(IconSize, IconSize),
                                form::Column({form::Row({form::Icon(engine::IconKind::Xp).Size(SmallIcon, SmallIcon),
                                                         Line("expUp"), Line("productionTime")})
                                                  .Gap(gap)
                                                  .FillWidth()})
                                    .FillWidth()})
                         .Gap(gap)
                         .FillWidth(),
                     Caption("LBLJ0407"), profits("profitAg"), profits("profitAu"),
                     RubGoldButtons(ButtonWidth, SmallIcon, buttonHeight, gap)})
            .Width(UnlockWidth)
            .Pad(theme.SpacingOf("padding"))
            .Gap(gap);
    return window;
}

// Gives quality level n its control and returns a handle for the window to keep. It expects a form
// built from DescribeOrdersInfoWindow, with n from 1 up to the number of levels laid out there.
engine::Handle<ImproveProductLvlUIController> BindImproveControl(const form::Form& form, std::int32_t n) {
    // The control goes on the column around the two buy buttons, reached as the button's parent
    // because that column has no id. The profit label, the marks and the research group lie
    // outside this column and are reached by id.
    auto& control = form.GetObject(IdOf("qualityAg", n)).Parent()->AddComponent<ImproveProductLvlUIController>();
    control.okIconImage = form.GetObject(IdOf("qualityOk", n));
    control.lockIconImage = form.GetObject(IdOf("qualityLock", n));
    control.buyAgButton = form.Get<engine::UIButton>(IdOf("qualityAg", n));
    control.buyAuButton = form.Get<engine::UIButton>(IdOf("qualityAu", n));
    // The prices are the buttons' own labels, so the two button fields must be filled before these
    // lines read them.
    control.agPriceText = control.buyAgButton->GetGameObject().GetComponentInChildren<engine::Text>(true);
    control.auPriceText = control.buyAuButton->GetGameObject().GetComponentInChildren<engine::Text>(true);
    // The background field takes the whole research group, the bar with its time label, so
    // switching it off removes both. The bar alone is the next field.
    control.researchProgressBackground = form.GetObject(IdOf("qualityResearch", n));
    control.researchProgressBar = form.GetObject(IdOf("qualityProgress", n));
    control.researchTimeLeftText = form.Get<engine::Text>(IdOf("qualityTime", n));
    // The listeners call the same method and differ in the currency. They hold the control by
    // reference, which relies on it living as long as the buttons inside its own column.
    control.buyAgButton->OnClick().AddListener([&control] { control.BuyQualityLvl(Currency::RUB); });
    control.buyAuButton->OnClick().AddListener([&control] { control.BuyQualityLvl(Currency::Gold); });
    return engine::Handle(&control);
}

// Gives requirement n its item component and returns a handle to it, in the same way as
// BindImproveControl does for a quality level.
engine::Handle<WindowTileIniterOrderInfoItem> BindOrderInfoItem(const form::Form& form, std::int32_t n) {
    // The parent of the picture is the slot around it, not the whole requirement. The component
    // therefore sits on the upper slot, while the count, the marks and the button are in the lower
    // one and are reached through its fields.
    auto& item = form.GetObject(IdOf("itemIcon", n)).Parent()->AddComponent<WindowTileIniterOrderInfoItem>();
    item.productIcon = form.Get<engine::UiImage>(IdOf("itemIcon", n));
    item.itemCountText = form.Get<engine::Text>(IdOf("itemCount", n));
    item.lockIcon = form.GetObject(IdOf("itemLock", n));
    item.researchIcon = form.Get<engine::UiImage>(IdOf("itemResearch", n));
    item.productButton = form.Get<engine::UIButton>(IdOf("itemButton", n));
    // The mark is one image whose sprite is exchanged, so its looks are prepared here. The red one
    // is the closing cross; the blue one and the search one are the same pointer icon, so by
    // sprite alone these two states look alike.
    item.researchIconRed = engine::SpriteName::Icon(engine::IconKind::Close, 64);
    item.researchIconBlue = engine::SpriteName::Icon(engine::IconKind::Pointer, 64);
    item.searchIcon = engine::SpriteName::Icon(engine::IconKind::Pointer, 64);
    item.productButton->OnClick().AddListener([&item] { item.ShowMainEngineerMessage(true); });
    return engine::Handle(&item);
}

// Has to run before Build, which asks for the prefabs by the names filed here. The window
// descriptions and the two status windows come before the check below, so they are registered
// again on every call.
void Register(const engine::Theme& theme) {
    form::WindowDescriptions::Register(std::string(WindowOrdersInfoController::Name), &DescribeOrdersInfoWindow);
    form::WindowDescriptions::Register(std::string(ProductUnlockWindowController::Name), &DescribeProductUnlockWindow);
    FactoryPanelWindowController::Register(theme);
    PlayerStatusWindowController::Register(theme);
    // One name stands for the whole group: the first tile registered below tells that this part
    // has already run, and a repeated call stops here. A new prefab belongs after this line, and
    // the buy item tile has to stay among those registered below it.
    if (engine::Prefabs::Contains(BuyItemTile)) return;
    RegisterBuyItemTile(theme);
    RegisterRecruitManTile(theme);
    RegisterProductListTile(theme);
    RegisterMachineStoreLineTile(theme);
    RegisterProductStorePage(theme);
    StatsWindows::Register(theme);
    WorkshopWindows::Register(theme);
    RegisterMachineListTile(theme);
    StaffWindows::Register(theme);
    EduViewArt::Register(theme);
}

// Makes the windows on the canvas and fills the hub's prefab fields. The hub is changed in place,
// and the helpers called with it add their own share.
void Build(const engine::Theme& theme, engine::GameObject& canvas, UIManager& hub) {
    // Before the catalogues start: they take their icons from it.
    if (!hub.GetComponent<UIIconRepository>()) hub.GetGameObject().AddComponent<UIIconRepository>();
    WindowOrdersInfoController::Build(theme, canvas);
    ProductUnlockWindowController::Build(theme, canvas);
    MachineResearchWindowController::Build(theme, canvas);
    FactoryPanelWindowController::Build(theme, canvas);
    PlayerStatusWindowController::Build(theme, canvas);
    // Each field gets the template filed under the matching name in Register. The lists copy their
    // rows from these, so a field left unset would leave its list with nothing to show.
    hub.prefabWindowTileBuyItem = engine::Prefabs::Template(BuyItemTile);
    hub.prefabWindowTileRecruitMan = engine::Prefabs::Template(RecruitManTile);
    hub.prefabWindowTileProductListCell = engine::Prefabs::Template(ProductListTile);
    hub.prefabWindowTileMachineStoreLine = engine::Prefabs::Template(MachineStoreLineTile);
    hub.prefabProductStoreWindowTab = engine::Prefabs::Template(ProductStorePage);
    StatsWindows::Build(hub);
    WorkshopWindows::Build(theme, canvas, hub);
    hub.prefabWindowTileMachineList = engine::Prefabs::Template(MachineListTile);
    StaffWindows::Build(theme, canvas, hub);
    EduViewArt::Build(theme, canvas, hub);
    // The blink is optional: a hub without the store button is left without it, and its
    // colorBlinkProductStore handle is then not set here.
    if (engine::UIButton* store = hub.productStoryButton.Get()) {
        auto& blink = store->GetGameObject().AddComponent<ColorBlink>();
        blink.InitAsAlarm();
        // The blink is set up as an alarm but starts switched off. The handle stored in the hub on
        // the next line lets other code turn it on.
        blink.Activate(false);
        hub.colorBlinkProductStore = engine::Handle(&blink);
    }
}

}  // namespace GameWindows
