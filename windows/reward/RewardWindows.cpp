/*
 * Describes and builds three pieces of interface on a canvas: the daily reward window, the
 * welcome-back window and the warning button with its manager. Register stores the layouts and the
 * flight's template. Build then looks the two windows up by name, adds their controllers and wires
 * buttons to them, so Register has to run first. The layout functions and the wiring functions
 * share nothing but string ids, so an id changed on one side must change on the other. Both
 * windows end hidden and the warning button inactive, to be shown later by their controllers.
 */
#include "windows/reward/RewardWindows.h"

#include <fmt/format.h>

#include <string>
#include <utility>
#include <vector>

#include "core/lang/LangManager.h"
#include "economy/advert/AdvertManager.h"
#include "economy/reward/EveryDayRewardState.h"
#include "engine/form/FormBuilder.h"
#include "engine/form/ThemedUi.h"
#include "engine/form/WindowDescriptions.h"
#include "engine/ui/RectTransform.h"
#include "ui/UiWindows.h"
#include "ui/widgets/GrayscaleImage.h"
#include "windows/reward/EveryDayRewardManager.h"
#include "windows/reward/MEMessageEveryDayRewardController.h"
#include "windows/reward/RewardFlight.h"
#include "windows/reward/WelcomeBackRoulette.h"
#include "windows/reward/WelcomeBackWindowController.h"

namespace RewardWindows {
namespace {

// Shared by the take button here and by both buttons of the welcome-back window.
constexpr float ButtonWidth = 240.0f;

namespace form = engine::form;

// Days per row: with 10, rows start at days 1, 11, 21 and so on, as far as DAY_COUNT reaches.
constexpr int Columns = 10;
// Inside the padding 100 - 2 * 6 = 88 is left. The mark takes all of it; in the first line the
// number takes 30 and the gap 4, leaving 54 for the day label.
constexpr float TileWidth = 100.0f;
// Must hold the stacked content: lines of 28 and 28, the icon's 32 and the mark's 4 make 92, three
// gaps of 2 make 98, and the padding of 6 above and below makes 110, which fits in 112.
constexpr float TileHeight = 112.0f;
constexpr float TileIcon = 32.0f;
constexpr float TileLine = 28.0f;
constexpr float TilePad = 6.0f;
constexpr float MarkHeight = 4.0f;
constexpr float DoubleButtonWidth = 120.0f;
constexpr float WelcomeWidth = 640.0f;
constexpr float WelcomeIcon = 64.0f;
constexpr float WelcomeAmountWidth = 240.0f;
constexpr float WelcomeAmountHeight = 80.0f;
constexpr float RouletteWidth = 120.0f;
constexpr float WarningSize = 72.0f;
constexpr float WarningEdge = 16.0f;
// Under the top bar, across from the go-to-improvement button.
constexpr float WarningDrop = 120.0f;

std::string Translated(std::string_view label) { return LangManager::Translate(label); }
// Joins the day and the part, so day 7 with "amount" gives "day7amount", and an empty part gives
// "day7", the tile's root. Tile writes these ids and BindTiles reads them back, so both must go
// through this function.
std::string TileId(std::int32_t day, std::string_view part) { return fmt::format("day{0}{1}", day, part); }

// RUB leaves the switch and takes the final return, which also serves a value outside the enum.
engine::IconKind IconOf(Currency currency) {
    switch (currency) {
        case Currency::Gold: return engine::IconKind::Gold;
        case Currency::Rb: return engine::IconKind::Rb;
        case Currency::RUB: break;
    }
    return engine::IconKind::RUB;
}

// Lays out one day from top to bottom: label and number, currency icon, amount on its own
// backdrop, and the mark of the current day. The number and the amount start empty because
// WindowTileIniterEveryDayReward::UpdateView fills them in. The icon is chosen here from the day's
// currency and UpdateView leaves it alone.
form::Part Tile(std::int32_t day) {
    return form::Column(
               {form::Row({form::Label(Translated(MEMessageEveryDayRewardController::DAY_LABEL))
                               .Id(TileId(day, "label"))
                               .Text({"small", "text", false, 12})
                               .Align(engine::TextAnchor::MiddleRight)
                               .FillWidth()
                               .Height(TileLine),
                           form::Label("").Id(TileId(day, "num")).Text({"small", "text", true}).Size(30.0f, TileLine)})
                    .Gap(4.0f)
                    .FillWidth(),
                form::Icon(IconOf(EveryDayRewardState::GetRewardCurrency(day))).Id(TileId(day, "icon")).Size(TileIcon,
                                                                                                            TileIcon),
                form::Row({form::Label("")
                               .Id(TileId(day, "amount"))
                               .Text({"small", "text", true, 12})
                               .Align(engine::TextAnchor::MiddleCenter)
                               .FillWidth()
                               .Height(TileLine)})
                    .Id(TileId(day, "reward"))
                    .On({form::Backdrop::Style::Flat, "panel", "controlRadius"})
                    .FillWidth(),
                form::Row({})
                    .Id(TileId(day, "mark"))
                    .On({form::Backdrop::Style::Flat, "buttonGreen", "dividerRadius"})
                    .Size(TileWidth - 2 * TilePad, MarkHeight)})
        .Id(TileId(day, ""))
        .On({form::Backdrop::Style::Flat, "tile", "tileRadius"})
        .Align(engine::TextAnchor::UpperCenter)
        .Pad(TilePad)
        .Gap(2.0f)
        .Size(TileWidth, TileHeight);
}

// Collects the panel's rows in order: title, tiles, the doubling offer and the take button.
// BuildWindow also asks for the ids "title" and "close", which no part below declares, so they
// have to come from TitleRow.
form::WindowDescription Describe(const engine::Theme& theme) {
    const float gap = theme.SpacingOf("gap");
    const float button = theme.SpacingOf("buttonHeight");
    std::vector<form::Part> parts{UiWindows::TitleRow(theme)};
    // Days count from 1, not 0, here and in BindTiles, since the day is part of the id and is
    // passed on to EveryDayRewardState.
    for (std::int32_t first = 1; first <= EveryDayRewardState::DAY_COUNT; first += Columns) {
        std::vector<form::Part> row;
        for (std::int32_t day = first; day < first + Columns; ++day) row.push_back(Tile(day));
        parts.push_back(form::Row(std::move(row)).Gap(gap).Align(engine::TextAnchor::MiddleCenter).FillWidth());
    }
    // The row has an id of its own besides the button's, because the window receives the whole row
    // as rewardAdvertGO, text included, and the button separately.
    parts.push_back(form::Row({form::Label(Translated(MEMessageEveryDayRewardController::DOUBLE_LABEL))
                                   .Text({"body", "text", false, 14})
                                   .Align(engine::TextAnchor::MiddleRight)
                                   .FillWidth()
                                   .Height(button),
                               form::Button(Translated(MEMessageEveryDayRewardController::DOUBLE_BUTTON_LABEL),
                                            "buttonBlue")
                                   .Id("double")
                                   .Size(DoubleButtonWidth, button)})
                        .Id("doubleArea")
                        .Gap(gap)
                        .Align(engine::TextAnchor::MiddleCenter)
                        .FillWidth());
    parts.push_back(form::Row({form::Button(Translated(MEMessageEveryDayRewardController::TAKE_LABEL), "buttonGreen")
                                   .Id("take")
                                   .Size(ButtonWidth, button)})
                        .Align(engine::TextAnchor::MiddleCenter)
                        .FillWidth());
    form::WindowDescription window;
    window.category = std::string(WindowController::WINDOW_VIEW_CATEGORY_NAME);
    window.root = form::Panel(std::move(parts)).Pad(theme.SpacingOf("padding")).Gap(gap);
    return window;
}

// Gives the built tiles their component, with handles to the parts that UpdateView changes and the
// colours it picks from. It needs a form built from Describe with ids for days 1 to DAY_COUNT. The
// tiles enter the window's array in day order.
void BindTiles(const engine::Theme& theme, const form::Form& built, MEMessageEveryDayRewardController& window) {
    for (std::int32_t day = 1; day <= EveryDayRewardState::DAY_COUNT; ++day) {
        engine::GameObject& root = built.GetObject(TileId(day, ""));
        auto& tile = root.AddComponent<WindowTileIniterEveryDayReward>();
        tile.dayNum = day;
        tile.dayNumText = built.Get<engine::Text>(TileId(day, "num"));
        tile.dayLabelText = built.Get<engine::Text>(TileId(day, "label"));
        tile.rewardAmountText = built.Get<engine::Text>(TileId(day, "amount"));
        tile.currentDayMarkImage = built.GetObject(TileId(day, "mark"));
        // The tile's own backdrop lies on its root object, while the amount's backdrop lies on the
        // inner "reward" row, hence the two different lookups.
        tile.backgroundMainImage = root.GetComponent<engine::UiImage>();
        tile.backgroundRewardImage = built.GetObject(TileId(day, "reward")).GetComponent<engine::UiImage>();
        tile.currncyIcon = built.GetObject(TileId(day, "icon"));
        tile.backgroundMainActiveColor = engine::Color::White();
        // Days not active are dimmed to 0.75 on the tile and to a slightly lighter 0.8 behind the
        // amount, while active ones get full white.
        tile.backgroundMainInactiveColor = {0.75f, 0.75f, 0.75f, 1.0f};
        tile.backgroundRewardActiveColor = engine::Color::White();
        tile.backgroundRewardInactiveColor = {0.8f, 0.8f, 0.8f, 1.0f};
        tile.dayNumActiveColor = theme.ColorOf("text");
        tile.dayNumInactiveColor = theme.ColorOf("textMuted");
        tile.dayLabelActiveColor = theme.ColorOf("text");
        tile.dayLabelInactiveColor = theme.ColorOf("textMuted");
        // The amount is coloured by currency, active or not. BuildWelcomeBack uses the same three
        // theme colours for the same currencies, so change them together.
        tile.agTextColor = theme.ColorOf("text");
        tile.auTextColor = theme.ColorOf("progress");
        tile.rbTextColor = theme.ColorOf("buttonBlue");
        window.windowTileIniterEveryDayRewardArray.emplace_back(&tile);
    }
}

// Builds the form from the registered description and connects it to its controller. If the
// builder returns null the window is left out and the rest of Build still runs.
void BuildWindow(const engine::Theme& theme, engine::GameObject& canvas) {
    form::Form* built = form::FormBuilder(theme).Build(MEMessageEveryDayRewardController::Name, canvas);
    if (!built) return;
    auto& window = built->GetGameObject().AddComponent<MEMessageEveryDayRewardController>();
    built->Get<engine::Text>("title").SetText(Translated(MEMessageEveryDayRewardController::TITLE_LABEL));
    BindTiles(theme, *built, window);
    window.rewardAdvertGO = built->GetObject("doubleArea");
    // The doubling button gets two helpers on its own object: EveryDayRewardAddButton, which is
    // given the text and its two colours, and the GrayscaleImage it refers to. The button's text
    // has no id, so it is found as a child of the button.
    auto& face = built->Get<engine::UIButton>("double");
    auto& doubling = face.GetGameObject().AddComponent<EveryDayRewardAddButton>();
    doubling.addButton = &face;
    doubling.grayscaleImageButton = &face.GetGameObject().AddComponent<GrayscaleImage>();
    doubling.x2Text = face.GetGameObject().GetComponentInChildren<engine::Text>(true);
    doubling.colorTextActive = theme.ColorOf("textOnColor");
    doubling.colorTextLoad = theme.ColorOf("textMuted");
    window.everyDayRewardAddButton = &doubling;
    // These listeners capture the window by reference. That holds because the window sits on the
    // form's own object and the buttons are parts of the same form; a button outliving the form
    // would need a handle, as in BuildManager.
    face.OnClick().AddListener([&window] { window.ShowAdvert(); });
    // Take and close run the same call, so the window can't tell from it which of them was
    // pressed.
    built->Get<engine::UIButton>("take").OnClick().AddListener([&window] { window.CloseWindow(); });
    built->Get<engine::UIButton>("close").OnClick().AddListener([&window] { window.CloseWindow(); });
    // Hidden last, once every lookup and listener is in place.
    built->Hide(true);
}

// Lays out the welcome-back window. It has no title row with a close button, so the continue
// button is the one way out that the layout offers. All three currency icons stand side by side
// before the amount, and WelcomeBackWindowController::Open leaves active the one that matches. The
// factor starts as "x1", in step with the controller's initial currentFactor of 1.
form::WindowDescription DescribeWelcomeBack(const engine::Theme& theme) {
    const float gap = theme.SpacingOf("gap");
    const float button = theme.SpacingOf("buttonHeight");
    form::WindowDescription window;
    window.category = std::string(WindowController::WINDOW_VIEW_CATEGORY_NAME);
    window.modal = true;
    window.root =
        form::Panel({form::Label(Translated(WelcomeBackWindowController::TITLE_LABEL))
                         .Text({"title", "text", true})
                         .Align(engine::TextAnchor::MiddleCenter)
                         .Height(theme.SpacingOf("headerHeight"))
                         .FillWidth(),
                     form::Row({form::Icon(engine::IconKind::RUB).Id("iconAg").Size(WelcomeIcon, WelcomeIcon),
                                form::Icon(engine::IconKind::Gold).Id("iconAu").Size(WelcomeIcon, WelcomeIcon),
                                form::Icon(engine::IconKind::Rb).Id("iconRb").Size(WelcomeIcon, WelcomeIcon),
                                form::Label("")
                                    .Id("amount")
                                    .Text({"title", "text", true, 16})
                                    .Align(engine::TextAnchor::MiddleLeft)
                                    .Size(WelcomeAmountWidth, WelcomeAmountHeight)})
                         .Gap(gap)
                         .Align(engine::TextAnchor::MiddleCenter)
                         .FillWidth(),
                     form::Row({form::Label("x1")
                                    .Id("factor")
                                    .Text({"title", "text", true})
                                    .Align(engine::TextAnchor::MiddleCenter)
                                    .Size(RouletteWidth, button),
                                form::Button(Translated(WelcomeBackWindowController::DOUBLE_BUTTON_LABEL), "buttonBlue")
                                    .Id("double")
                                    .Size(ButtonWidth, button)})
                         .Gap(gap)
                         .Align(engine::TextAnchor::MiddleCenter)
                         .FillWidth(),
                     form::Label(Translated(AdvertManager::LOADING_LABEL))
                         .Id("preloader")
                         .Text({"small", "textMuted", false, 12})
                         .Align(engine::TextAnchor::MiddleCenter)
                         .Height(button * 0.6f)
                         .FillWidth(),
                     form::Row({form::Button(Translated(WelcomeBackWindowController::CONTINUE_LABEL), "buttonGreen")
                                    .Id("continue")
                                    .Size(ButtonWidth, button)})
                         .Align(engine::TextAnchor::MiddleCenter)
                         .FillWidth()})
            .Width(WelcomeWidth)
            .Pad(theme.SpacingOf("padding"))
            .Gap(gap);
    return window;
}

// Connects the welcome-back form to its controller: parts to fill, icons and colours by currency,
// the roulette and two buttons. As in BuildWindow, a null form means no window.
void BuildWelcomeBack(const engine::Theme& theme, engine::GameObject& canvas) {
    form::Form* built = form::FormBuilder(theme).Build(WelcomeBackWindowController::Name, canvas);
    if (!built) return;
    auto& window = built->GetGameObject().AddComponent<WelcomeBackWindowController>();
    window.textReward = built->Get<engine::Text>("amount");
    window.textDouble = built->Get<engine::Text>("factor");
    // The roulette is a component on the factor label's object, but it doesn't write the label
    // itself: it calls the window, which sets both the number and the text.
    auto& roulette = built->GetObject("factor").AddComponent<WelcomeBackRoulette>();
    roulette.window = &window;
    // Kept still until Open starts it, so the factor doesn't change before a bonus is shown.
    roulette.SetEnabled(false);
    window.rouletteAnimator = &roulette;
    // Open uses the Currency value as the index into both arrays, so their order must follow the
    // enum: RUB at 0, Gold at 1, Rb at 2. Swapping two entries would show one currency's icon or
    // colour for another.
    window.currencyIcons = {built->GetObject("iconAg"), built->GetObject("iconAu"), built->GetObject("iconRb")};
    window.currencyColors = {theme.ColorOf("text"), theme.ColorOf("progress"), theme.ColorOf("buttonBlue")};
    window.advertPreloader = built->GetObject("preloader");
    auto& doubling = built->Get<engine::UIButton>("double");
    auto& going = built->Get<engine::UIButton>("continue");
    window.buttonDouble = &doubling;
    window.buttonContinue = &going;
    // Kept because the caption changes: Open sets the plain one and a finished advert the doubled
    // one.
    window.textContinue = going.GetGameObject().GetComponentInChildren<engine::Text>(true);
    doubling.OnClick().AddListener([&window] { window.ButtonDoubleClick(); });
    going.OnClick().AddListener([&window] { window.ButtonContinueClick(); });
    built->Hide(true);
}

// Offline on a new day, in the reward's place.
void BuildManager(const engine::Theme& theme, engine::GameObject& canvas) {
    engine::RectTransform& rect = engine::RectTransform::Create("EveryDayRewardWarning", &canvas);
    // Anchor and pivot are both the canvas's top right corner, so the offsets are measured from
    // there to the button's own top right corner. The square of 72 spans 16 to 88 from the right
    // edge and 120 to 192 from the top.
    rect.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({1.0f, 1.0f});
    rect.SetSizeDelta({WarningSize, WarningSize});
    rect.SetAnchoredPosition({-WarningEdge, -WarningDrop});
    engine::UIButton& button =
        form::ThemedUi(theme).IconButton(rect.GetGameObject(), engine::IconKind::Gold, "buttonRed");
    // The manager lives on an object of its own, created without the canvas as parent, so
    // switching the button off below doesn't switch off the manager too.
    auto& manager = engine::GameObject::Create("EveryDayRewardManager").AddComponent<EveryDayRewardManager>();
    manager.rewardSceneButton = &button;
    // Button and manager are separate objects and either may go first, so the listener holds a
    // handle and a click after the manager's end does nothing.
    button.OnClick().AddListener([handle = engine::Handle(&manager)] {
        if (EveryDayRewardManager* live = handle.Get()) live->ShowWarning();
    });
    rect.GetGameObject().SetActive(false);
}

}  // namespace

// Must come before Build, which passes the builder only a name and relies on the description
// stored under it here. The descriptions are stored as functions, while the flight's template
// takes the theme at once.
void Register(const engine::Theme& theme) {
    form::WindowDescriptions::Register(std::string(MEMessageEveryDayRewardController::Name), &Describe);
    form::WindowDescriptions::Register(std::string(WelcomeBackWindowController::Name), &DescribeWelcomeBack);
    RewardFlight::RegisterTemplate(theme);
}

// Call it once per canvas: a second call would add another warning button and another manager.
void Build(const engine::Theme& theme, engine::GameObject& canvas) {
    BuildWindow(theme, canvas);
    BuildWelcomeBack(theme, canvas);
    BuildManager(theme, canvas);
}

}  // namespace RewardWindows
