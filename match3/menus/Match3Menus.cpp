/*
 * Describes the nine match-3 menus as trees of form parts, builds them hidden under one holder and
 * wires their parts to the controllers. Build registers the descriptions first, because each form
 * is then built by name, and wires only after all forms exist, since some menus refer to others.
 * The ids given in the Describe functions are what the Wire functions, Bind and BindTargets look
 * up, so an id has to change in both places together. Click listeners hold handles and check them,
 * so a click after its target is gone does nothing.
 */
#include "match3/menus/Match3Menus.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <exception>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/lang/LangManager.h"
#include "core/settings/RemoteConfigManager.h"
#include "core/utils/DebugQuor.h"
#include "engine/form/FormBuilder.h"
#include "engine/form/PictureFit.h"
#include "engine/form/ThemedUi.h"
#include "engine/form/WindowDescriptions.h"
#include "engine/look/Match3Art.h"
#include "engine/look/SpriteName.h"
#include "engine/ui/RectTransform.h"
#include "engine/view/UIButton.h"
#include "engine/widgets/UiImage.h"
#include "match3/menus/AnimationManager.h"
#include "match3/menus/BoostShop.h"
#include "match3/menus/Match3AdvertOffer.h"
#include "match3/menus/Match3MenuCompleteController.h"
#include "match3/menus/Match3TutorialPages.h"
#include "match3/menus/MenuFailedController.h"
#include "match3/menus/PrePlay.h"
#include "match3/meta/Match3Manager.h"
#include "match3/meta/Match3Purchase.h"
#include "match3/play/Counter_.h"
#include "match3/play/Match3Screen.h"
#include "ui/UiWindows.h"
#include "ui/WindowController.h"
#include "ui/WindowTileIniter.h"
#include "ui/widgets/GrayscaleImage.h"
#include "windows/AdvertButtonLook.h"

namespace Match3Menus {
namespace {

namespace form = engine::form;

// Rows are laid out inside this width less the padding on both sides, so the column and button
// widths below have to be weighed against it.
constexpr float MenuWidth = 900.0f;
constexpr float ButtonWidth = 260.0f;
constexpr float CloseSize = 48.0f;
constexpr float StarSize = 64.0f;
constexpr float CurrencySize = 32.0f;
constexpr float RewardWidth = 220.0f;
// The pre-failed offer stands this long before the level is lost.
constexpr float PreFailedSeconds = 10.0f;

// These are label keys, not texts. The Describe functions translate them, so a caption gets the
// language in force when its menu is described.
constexpr std::string_view PLAY_LABEL = "M3_MENU_PLAY";
constexpr std::string_view COMPLETE_TITLE_LABEL = "M3_MENU_COMPLETE_TITLE";
constexpr std::string_view CONTINUE_LABEL = "M3_MENU_CONTINUE";
constexpr std::string_view FAILED_TITLE_LABEL = "M3_MENU_FAILED_TITLE";
constexpr std::string_view RETRY_LABEL = "M3_MENU_RETRY";
constexpr std::string_view PRE_FAILED_TITLE_LABEL = "M3_MENU_PRE_FAILED_TITLE";
constexpr std::string_view PRE_FAILED_TEXT_LABEL = "M3_MENU_PRE_FAILED_TEXT";
constexpr std::string_view GIVE_UP_LABEL = "M3_MENU_GIVE_UP";
constexpr std::string_view PAUSE_TITLE_LABEL = "M3_MENU_PAUSE_TITLE";
constexpr std::string_view RESUME_LABEL = "M3_MENU_RESUME";
constexpr std::string_view BOOST_SHOP_TITLE_LABEL = "M3_BOOST_SHOP_TITLE";
constexpr std::string_view ADVERT_FREE_LABEL = "M3_ADVERT_FREE";
constexpr std::string_view HOW_TO_PLAY_LABEL = "M3_MENU_HOW_TO_PLAY";
constexpr std::string_view BOOSTERS_INFO_LABEL = "M3_MENU_BOOSTERS_INFO";
constexpr std::string_view BOOST_INFO_TITLE_LABEL = "M3_BOOST_INFO_TITLE";
constexpr std::string_view TUTORIAL_TITLE_LABEL = "M3_TUTORIAL_TITLE";
constexpr std::string_view TUTORIAL_NEXT_LABEL = "M3_TUTORIAL_NEXT";
constexpr std::string_view TUTORIAL_PREVIOUS_LABEL = "M3_TUTORIAL_PREVIOUS";
constexpr std::string_view PRE_GAME_OVER_TITLE_LABEL = "M3_MENU_PRE_GAME_OVER_TITLE";
constexpr std::string_view PRE_GAME_OVER_TEXT_LABEL = "M3_MENU_PRE_GAME_OVER_TEXT";
constexpr float TargetWidth = 150.0f;
constexpr float TargetPicture = 64.0f;
constexpr float MarkSize = 36.0f;
constexpr float InfoIconSize = 56.0f;
constexpr float TutorialPictureWidth = 480.0f;
constexpr float BoostRowHeight = 170.0f;
// The shop's three packs and its advert booster side by side.
constexpr float ShopColumnWidth = 190.0f;

// The play menu's boosters before the level, as the runner places them.
constexpr std::array<std::pair<const char*, BoostType>, 3> PreLevelBoosts{
    {{"Boost1", BoostType::Packages}, {"Boost2", BoostType::Stripes}, {"Boost3", BoostType::Colorful_bomb}}};
// The booster descriptions' order: the three before a level, then those in play.
constexpr std::array<BoostType, 8> InfoBoosts{BoostType::Packages,   BoostType::Stripes, BoostType::Colorful_bomb,
                                              BoostType::ExtraMoves, BoostType::ExtraTime, BoostType::Bomb,
                                              BoostType::Hand,       BoostType::Random_color};
// Each id is also a stem: TargetView adds Icon, Count, True and Failed to it, and BindTargets puts
// the same names together again. A new target needs an entry here and its handles there.
constexpr std::array<const char*, 5> TargetViews{"Ingr1", "Ingr2", "Blocks", "ScoreTarget", "StarTarget"};

// The title takes all the free width, which pushes the close button to the right end of the row.
form::Part Title(form::Part title, bool closable) {
    std::vector<form::Part> row{std::move(title).FillWidth()};
    // BuildMenu binds the id "close" to CloseMenu, so a closable menu needs no wiring of its own
    // for it.
    if (closable) row.push_back(form::IconButton(engine::IconKind::Close, "buttonRed").Id("close").Size(CloseSize, CloseSize));
    return form::Row(std::move(row)).Align(engine::TextAnchor::MiddleLeft).FillWidth();
}

// Text that is written later needs an id to be found by; fixed text passes none, and the part is
// then left without one.
form::Part Heading(std::string text, std::string id = {}) {
    form::Part label = form::Label(std::move(text)).Text({"title", "text", true}).Align(engine::TextAnchor::MiddleCenter);
    return id.empty() ? label : std::move(label).Id(std::move(id));
}

form::Part Text(std::string text, std::string id = {}) {
    form::Part label = form::Label(std::move(text)).Align(engine::TextAnchor::MiddleCenter).FillWidth();
    return id.empty() ? label : std::move(label).Id(std::move(id));
}

// Takes a label key, not a ready text. Buttons whose caption is a price or a factor are made with
// form::Button and an empty caption instead, and their text is written later.
form::Part MenuButton(std::string_view label, std::string id, std::string color, const engine::Theme& theme) {
    return form::Button(LangManager::Translate(label), std::move(color)).Id(std::move(id)).Size(ButtonWidth, theme.SpacingOf("buttonHeight"));
}

// The stars are numbered from 1, giving Star1 to Star3, and the given id goes on the row that
// holds them.
form::Part Stars(std::string id) {
    std::vector<form::Part> stars;
    for (int n = 1; n <= 3; ++n)
        stars.push_back(form::Icon(engine::IconKind::Xp).Id(fmt::format("Star{0}", n)).Size(StarSize, StarSize));
    return form::Row(std::move(stars)).Id(std::move(id)).Align(engine::TextAnchor::MiddleCenter).FillWidth().Height(StarSize);
}

// The id goes on the amount, not on the row. The win menu hides a currency by switching off the
// amount's parent, so the label has to stay a direct child of the row that also holds the icon.
form::Part Reward(engine::IconKind currency, std::string id) {
    return form::Row({form::Icon(currency).Size(CurrencySize, CurrencySize),
                      form::Label("0").Id(std::move(id)).Text({"body", "text", true}).FillWidth()})
        .Gap(8)
        .Align(engine::TextAnchor::MiddleCenter)
        .Width(RewardWidth);
}

// A target's picture and count; on the failed menus its true and failed marks beside the count.
form::Part TargetView(const char* id, bool checks) {
    // For the id "Ingr1" the parts are Ingr1Icon and Ingr1Count, and with checks also Ingr1True
    // and Ingr1Failed. The bare id names the whole column, which is what PrePlay gets.
    std::vector<form::Part> count{form::Label("").Id(fmt::format("{0}Count", id)).Text({"title", "text", true})};
    if (checks) {
        count.push_back(form::Icon(engine::IconKind::Check).Id(fmt::format("{0}True", id)).Size(MarkSize, MarkSize));
        count.push_back(form::Icon(engine::IconKind::Close).Id(fmt::format("{0}Failed", id)).Size(MarkSize, MarkSize));
    }
    return form::Column({form::Picture({}, 1.0f).Id(fmt::format("{0}Icon", id)).Size(TargetPicture, TargetPicture),
                         form::Row(std::move(count)).Gap(4).Align(engine::TextAnchor::MiddleCenter)})
        .Id(id)
        .Gap(4)
        .Align(engine::TextAnchor::MiddleCenter)
        .Width(TargetWidth);
}

// All five views are described in each menu that shows targets, whatever the level asks for.
// Together they take 5 * 150 = 750 of the menu's 900, which leaves 150 for the four gaps and both
// paddings.
form::Part Targets(const engine::Theme& theme, bool checks) {
    std::vector<form::Part> views;
    for (const char* id : TargetViews) views.push_back(TargetView(id, checks));
    return form::Row(std::move(views)).Id("Targets").Gap(theme.SpacingOf("gap")).Align(engine::TextAnchor::MiddleCenter).FillWidth();
}

// The shared frame of all the menus: the given parts from top to bottom, then the buttons in one
// centred row. The booster descriptions and the shop pass no buttons, as theirs are the close
// button and the pack buttons among the parts.
form::WindowDescription Menu(const engine::Theme& theme, std::vector<form::Part> parts, std::vector<form::Part> buttons) {
    const float gap = theme.SpacingOf("gap");
    parts.push_back(UiWindows::CentredRow(std::move(buttons), gap));
    form::WindowDescription window;
    window.category = std::string(WindowController::WINDOW_VIEW_CATEGORY_NAME);
    window.root = form::Panel(std::move(parts)).Width(MenuWidth).Pad(theme.SpacingOf("padding")).Gap(gap);
    return window;
}

form::WindowDescription DescribeMenuPlay(const engine::Theme& theme) {
    const float gap = theme.SpacingOf("gap");
    // Each star over what it pays now.
    std::vector<form::Part> stars;
    // The position follows the stars: star 1 stands over RUB, star 2 over Gold and star 3 over Rb.
    // The win menu shows its rows by the same steps, so the two have to change together.
    const std::array<std::pair<engine::IconKind, const char*>, 3> rewards{
        {{engine::IconKind::RUB, "agReward"}, {engine::IconKind::Gold, "auReward"}, {engine::IconKind::Rb, "rbReward"}}};
    for (int n = 1; n <= 3; ++n)
        stars.push_back(form::Column({form::Icon(engine::IconKind::Xp).Id(fmt::format("Star{0}", n)).Size(StarSize, StarSize),
                                      Reward(rewards[static_cast<std::size_t>(n - 1)].first,
                                             rewards[static_cast<std::size_t>(n - 1)].second)})
                            .Gap(4)
                            .Align(engine::TextAnchor::MiddleCenter)
                            .Width(RewardWidth));
    // "Level" and "TargetDescription1" are described empty, because BuildMenu puts a Counter_ on
    // the texts with these ids. The "Boosts" row is empty until WirePlay fills it.
    return Menu(theme,
                {Title(Heading("", "Level"), true), Text("", "TargetDescription1"), Targets(theme, false),
                 form::Row(std::move(stars)).Id("RewardBackground").Gap(gap).Align(engine::TextAnchor::MiddleCenter).FillWidth(),
                 // The pre-level boosters are the board's own buttons, built into the row with the menu.
                 form::Row({}).Id("Boosts").Gap(gap).Align(engine::TextAnchor::MiddleCenter).FillWidth().Height(BoostRowHeight)},
                {MenuButton(BOOSTERS_INFO_LABEL, "boostInfo", "buttonBlue", theme),
                 MenuButton(PLAY_LABEL, "play", "buttonGreen", theme)});
}

// The advert button has no caption here: InitView writes the factor into it. "continue" and
// "close" both end in CloseMenu.
form::WindowDescription DescribeMenuComplete(const engine::Theme& theme) {
    const float gap = theme.SpacingOf("gap");
    return Menu(theme,
                {Title(Heading(LangManager::Translate(COMPLETE_TITLE_LABEL)), true), Stars("Stars"),
                 form::Row({Reward(engine::IconKind::RUB, "rewardAg"), Reward(engine::IconKind::Gold, "rewardAu"),
                            Reward(engine::IconKind::Rb, "rewardRb")})
                     .Gap(gap)
                     .Align(engine::TextAnchor::MiddleCenter)
                     .FillWidth()},
                {form::Button("", "buttonBlue").Id("advertX2").Size(ButtonWidth, theme.SpacingOf("buttonHeight")),
                 MenuButton(CONTINUE_LABEL, "continue", "buttonGreen", theme)});
}

// The retry button carries the id "play", so BuildMenu binds it to Play and the menu needs no
// click wiring of its own.
form::WindowDescription DescribeMenuFailed(const engine::Theme& theme) {
    return Menu(theme,
                {Title(Heading(LangManager::Translate(FAILED_TITLE_LABEL)), true), Text("", "Level"), Targets(theme, true)},
                {MenuButton(RETRY_LABEL, "play", "buttonGreen", theme)});
}

// There is no close button, so the player leaves by buying, by the advert or by giving up. The
// buttons take 32 + 8 + 260 for the purchase and 260 for each of the other two, 820 of the 900,
// which leaves 80 for the two gaps and both paddings.
form::WindowDescription DescribePreFailed(const engine::Theme& theme) {
    return Menu(theme,
                {Title(Heading(LangManager::Translate(PRE_FAILED_TITLE_LABEL)), false), Targets(theme, true),
                 form::Row({form::Picture({}, 1.0f).Id("boostIconBuy").Size(CurrencySize * 1.5f, CurrencySize * 1.5f),
                            Text("", "offer")})
                     .Gap(8)
                     .Align(engine::TextAnchor::MiddleCenter)
                     .FillWidth()},
                {form::Row({form::Icon(engine::IconKind::Gold).Size(CurrencySize, CurrencySize),
                            form::Button("", "buttonGreen").Id("buyContinue").Size(ButtonWidth, theme.SpacingOf("buttonHeight"))})
                     .Gap(8)
                     .Align(engine::TextAnchor::MiddleCenter),
                 MenuButton(ADVERT_FREE_LABEL, "advertContinue", "buttonBlue", theme),
                 MenuButton(GIVE_UP_LABEL, "giveUp", "buttonRed", theme)});
}

// "giveUp" is also an id in the pre-failed menu, but the two are wired to different actions:
// BackToMap here, GiveUp there. Three buttons take 780 of the 900.
form::WindowDescription DescribeMenuPause(const engine::Theme& theme) {
    return Menu(theme, {Title(Heading(LangManager::Translate(PAUSE_TITLE_LABEL)), true), Text("", "Level")},
                {MenuButton(HOW_TO_PLAY_LABEL, "info", "buttonBlue", theme),
                 MenuButton(RESUME_LABEL, "play", "buttonGreen", theme),
                 MenuButton(GIVE_UP_LABEL, "giveUp", "buttonRed", theme)});
}

// The Gold button is called "play", so BuildMenu binds it to Play. Its caption is empty here, and
// WirePreFailed hands the button to this menu's AnimationManager as moveBuyButton.
form::WindowDescription DescribeMenuPreGameOver(const engine::Theme& theme) {
    return Menu(theme,
                {Title(Heading(LangManager::Translate(PRE_GAME_OVER_TITLE_LABEL)), true),
                 Text(LangManager::Translate(PRE_GAME_OVER_TEXT_LABEL))},
                {form::Row({form::Icon(engine::IconKind::Gold).Size(CurrencySize, CurrencySize),
                            form::Button("", "buttonGreen").Id("play").Size(ButtonWidth, theme.SpacingOf("buttonHeight"))})
                     .Gap(8)
                     .Align(engine::TextAnchor::MiddleCenter)});
}

// Each booster's picture beside what it does, in two columns.
form::WindowDescription DescribeBoostInfo(const engine::Theme& theme) {
    const float gap = theme.SpacingOf("gap");
    std::array<std::vector<form::Part>, 2> columns;
    for (std::size_t n = 0; n < InfoBoosts.size(); ++n) {
        // The ids carry the booster's number, not its place in the list, because FillBoostInfo
        // finds the parts by that number. The order of InfoBoosts can therefore change without
        // touching the lookup.
        const auto type = static_cast<std::int32_t>(InfoBoosts[n]);
        // Even places go left and odd ones right, so the list reads row by row: Packages beside
        // Stripes, then Colorful_bomb beside ExtraMoves. Eight boosters give four rows.
        columns[n % 2].push_back(form::Row({form::Picture({}, 1.0f).Id(fmt::format("InfoIcon{0}", type)).Size(InfoIconSize, InfoIconSize),
                                            form::Label("").Id(fmt::format("InfoText{0}", type)).Text({"small", "text", false}).FillWidth()})
                                     .Gap(8)
                                     .Align(engine::TextAnchor::MiddleLeft)
                                     .FillWidth());
    }
    return Menu(theme,
                {Title(Heading(LangManager::Translate(BOOST_INFO_TITLE_LABEL)), true),
                 form::Row({form::Column(std::move(columns[0])).Gap(gap).FillWidth(),
                            form::Column(std::move(columns[1])).Gap(gap).FillWidth()})
                     .Gap(gap)
                     .FillWidth()},
                {});
}

form::WindowDescription DescribeTutorial(const engine::Theme& theme) {
    // Keeps the picture at 5 to 3: 480 wide gives 288 high.
    const float pictureHeight = TutorialPictureWidth * 3.0f / 5.0f;
    // The last button is "playTutorial" and not "play", since BuildMenu would bind "play" to Play
    // and the click would then run that as well as PlayTutorial.
    return Menu(theme,
                {Title(Heading(LangManager::Translate(TUTORIAL_TITLE_LABEL)), true),
                 form::Row({form::Picture({}, 1.0f).Id("Icon").Size(TutorialPictureWidth, pictureHeight)})
                     .Id("Page")
                     .Align(engine::TextAnchor::MiddleCenter)
                     .FillWidth(),
                 Text("", "PageText").Height(theme.SpacingOf("buttonHeight") * 2.0f), Text("", "PageNumber")},
                {MenuButton(TUTORIAL_PREVIOUS_LABEL, "previous", "buttonBlue", theme),
                 MenuButton(TUTORIAL_NEXT_LABEL, "next", "buttonBlue", theme),
                 MenuButton(PLAY_LABEL, "playTutorial", "buttonGreen", theme)});
}

form::WindowDescription DescribeBoostShop(const engine::Theme& theme) {
    const float gap = theme.SpacingOf("gap");
    // Four columns of 190 take 760 of the menu's 900, leaving 140 for the three gaps and both
    // paddings. In each pack the button is 190 - 32 - 8 = 150 wide, so the Gold icon, the gap and
    // the button fill the column exactly.
    std::vector<form::Part> packs;
    // The ids count from 1 while pack numbers count from 0, so "BuyBoost1" sells pack 0. WireShop
    // adds the 1 when it looks them up.
    for (int n = 1; n <= Match3Purchase::PACK_COUNT; ++n)
        packs.push_back(form::Column({form::Label("").Id(fmt::format("Count{0}", n)).Text({"title", "text", true})
                                          .Align(engine::TextAnchor::MiddleCenter)
                                          .FillWidth(),
                                      form::Row({form::Icon(engine::IconKind::Gold).Size(CurrencySize, CurrencySize),
                                                 form::Button("", "buttonGreen")
                                                     .Id(fmt::format("BuyBoost{0}", n))
                                                     .Size(ShopColumnWidth - CurrencySize - 8.0f, theme.SpacingOf("buttonHeight"))})
                                          .Gap(8)
                                          .Align(engine::TextAnchor::MiddleCenter)})
                            .Id(fmt::format("BoostBackground{0}", n))
                            .Gap(4)
                            .Align(engine::TextAnchor::MiddleCenter)
                            .Width(ShopColumnWidth));
    // The booster for an advert beside the packs.
    packs.push_back(form::Column({form::Label("").Id("advertDescription").Text({"title", "text", true})
                                      .Align(engine::TextAnchor::MiddleCenter)
                                      .FillWidth(),
                                  MenuButton(ADVERT_FREE_LABEL, "advertBuy", "buttonBlue", theme).Width(ShopColumnWidth - CurrencySize - 8.0f)})
                        .Id("BoostBackgroundAdvert")
                        .Gap(4)
                        .Align(engine::TextAnchor::MiddleCenter)
                        .Width(ShopColumnWidth));
    // The picture, the description, the counts and the prices are only placeholders here: SetBoost
    // writes them each time the shop is opened for a booster.
    return Menu(theme,
                {Title(Heading(LangManager::Translate(BOOST_SHOP_TITLE_LABEL)), true),
                 form::Row({form::Icon(engine::IconKind::Xp).Id("boostIcon").Size(StarSize * 1.5f, StarSize * 1.5f),
                            form::Label("").Id("boostDescription").FillWidth()})
                     .Gap(gap)
                     .Align(engine::TextAnchor::MiddleLeft)
                     .FillWidth(),
                 form::Row(std::move(packs)).Id("BoostsBackground").Gap(gap).Align(engine::TextAnchor::MiddleCenter).FillWidth()},
                {});
}

// What each booster does, by booster number.
constexpr std::array<const char*, BoostShop::BOOST_TYPES> BoostDescriptions{
    "M3_BOOST_EXTRA_MOVES", "M3_BOOST_PACKAGES",   "M3_BOOST_STRIPES", "M3_BOOST_EXTRA_TIME",
    "M3_BOOST_BOMB",        "M3_BOOST_COLOR_BOMB", "M3_BOOST_HAND",    "M3_BOOST_RANDOM_COLOR"};

// The shop's picture and description of each booster.
void FillBoostProducts(BoostShop& shop) {
    // The place in the table is the booster's number, by which SetBoost picks the product, so the
    // picture and the description have to come from the same number. The description stays a key
    // here and is translated when the shop opens.
    for (std::size_t n = 0; n < shop.boostProducts.size(); ++n)
        shop.boostProducts[n] = {Match3Screen::BoostPicture(static_cast<BoostType>(n)), BoostDescriptions[n]};
}

void FillBoostInfo(const form::Form& info) {
    // Unlike the shop, this menu is filled once, while it is built, so its texts keep the language
    // of that moment. A picture or text that is not found is passed over and the other boosters
    // are still filled.
    for (const BoostType type : InfoBoosts) {
        const auto n = static_cast<std::int32_t>(type);
        if (auto* fit = info.GetObject(fmt::format("InfoIcon{0}", n)).GetComponentInChildren<form::PictureFit>(true))
            fit->Show(Match3Screen::BoostPicture(type), {});
        if (engine::Text* text = info.Find<engine::Text>(fmt::format("InfoText{0}", n)))
            text->SetText(LangManager::Translate(BoostDescriptions[static_cast<std::size_t>(n)]));
    }
}

// An advert offer's parts on the menu: the button greyed with a waiting mark over it while no advert is ready.
Match3AdvertOffer& AddOffer(form::Form& menu, std::string_view id, const engine::Theme& theme) {
    // The component goes on the menu and not on the button. Refresh switches the button off, and
    // the polling that brings it back has to sit on an object that stays on.
    auto& offer = menu.GetGameObject().AddComponent<Match3AdvertOffer>();
    engine::UIButton& button = menu.Get<engine::UIButton>(id);
    offer.button = engine::Handle(&button);
    offer.gray = engine::Handle(&button.GetGameObject().AddComponent<GrayscaleImage>());
    // The caption has to be taken before the waiting mark is added below: the mark is a text on
    // the same button, and the search could find it instead.
    if (engine::Text* caption = button.GetGameObject().GetComponentInChildren<engine::Text>(true))
        offer.advertTextFree = engine::Handle(&caption->GetGameObject());
    offer.advertLoading = engine::Handle(&AdvertButtonLook::AddWaitingMarker(button.GetGameObject(), theme));
    // By default the button is the whole offer. A caller with more to hide replaces this handle
    // afterwards, as the shop does with its column.
    offer.offer = engine::Handle(&button.GetGameObject());
    // The button stays hidden until a Refresh finds the offer wanted and an advert service
    // present. The caller still has to set wanted and reward, which its controller's SetAdvert
    // does.
    button.GetGameObject().SetActive(false);
    return offer;
}

// The target views' handles; the failed menus' also get their marks and counts.
PrePlay& BindTargets(form::Form& menu, bool failed, const engine::Theme& theme) {
    auto& targets = menu.GetGameObject().AddComponent<PrePlay>();
    // The two flags are opposites: the play menu is the one caller that passes false, while the
    // failed and pre-failed menus both count as failed here.
    targets.isMenuPlay = !failed;
    targets.isMenuFailed = failed;
    targets.ingr1 = &menu.GetObject("Ingr1");
    targets.ingr2 = &menu.GetObject("Ingr2");
    targets.blocksObject = &menu.GetObject("Blocks");
    targets.scoreTargetObject = &menu.GetObject("ScoreTarget");
    targets.starObject = &menu.GetObject("StarTarget");
    constexpr int StarPixels = static_cast<int>(TargetPicture);
    // The fit is looked for below the target's column, so the bare target id is enough. An id
    // without one keeps its empty picture.
    const auto picture = [&menu](const char* id, std::string sprite) {
        if (auto* fit = menu.GetObject(id).GetComponentInChildren<form::PictureFit>(true)) fit->Show(std::move(sprite), {});
    };
    // Blocks, score and stars have the same picture in every level, so it is set once here. Ingr1
    // and Ingr2 get none at this point.
    picture("Blocks", engine::Match3Art::LayerName(engine::Match3Layer::Block));
    for (const char* star : {"ScoreTarget", "StarTarget"}) picture(star, engine::SpriteName::Icon(engine::IconKind::Xp, StarPixels));
    // The play menu is described without marks, so this return has to come before the marks are
    // looked up.
    if (!failed) return targets;
    auto& checks = menu.GetGameObject().AddComponent<MenuFailedController>();
    // The marks are white shapes: a met target's green, a failed one's red.
    const auto mark = [&menu, &theme](const char* id, const char* suffix) {
        engine::GameObject& object = menu.GetObject(fmt::format("{0}{1}", id, suffix));
        // The suffix is wrapped in a string_view so that its characters are compared; two plain
        // character pointers would compare by address.
        if (auto* image = object.GetComponent<engine::UiImage>())
            image->SetColor(theme.ColorOf(std::string_view(suffix) == "True" ? "buttonGreen" : "buttonRed"));
        return engine::Handle(&object);
    };
    // The count ids exist on the play menu too, but they are handed over only for the failed
    // menus, whose controller holds them.
    const auto count = [&menu](const char* id) { return engine::Handle(menu.Find<engine::Text>(fmt::format("{0}Count", id))); };
    checks.ingr1CheckTrue = mark("Ingr1", "True");
    checks.ingr1CheckFailed = mark("Ingr1", "Failed");
    checks.ingr2CheckTrue = mark("Ingr2", "True");
    checks.ingr2CheckFailed = mark("Ingr2", "Failed");
    // The Blocks view fills the controller's single-target fields, both its marks and, below, its
    // count.
    checks.singleTargetCheckTrue = mark("Blocks", "True");
    checks.singleTargetCheckFailed = mark("Blocks", "Failed");
    checks.scoreCheckTrue = mark("ScoreTarget", "True");
    checks.scoreCheckFailed = mark("ScoreTarget", "Failed");
    checks.starCheckTrue = mark("StarTarget", "True");
    checks.starCheckFailed = mark("StarTarget", "Failed");
    checks.ingr1Text = count("Ingr1");
    checks.ingr2Text = count("Ingr2");
    checks.singleTrgetText = count("Blocks");
    checks.scoreText = count("ScoreTarget");
    checks.starText = count("StarTarget");
    // WirePreFailed follows this handle as soon as the function returns, so it has to be set
    // whenever failed is true.
    targets.menuFailedController = engine::Handle(&checks);
    return targets;
}

// One menu: the name it is registered, built and looked up under, and the function that describes
// it. A plain function pointer lets the table below be constexpr.
struct MenuKind {
    std::string_view name;
    form::WindowDescription (*describe)(const engine::Theme&);
};

// Register and Build both walk this table, so an entry is enough to get a menu registered and
// built. The Wire functions ask for their menus by the same names with at(), which throws if one
// is absent, and Build then returns nullptr.
constexpr std::array<MenuKind, 9> Menus{{{AnimationManager::MENU_PLAY, &DescribeMenuPlay},
                                         {AnimationManager::BOOST_INFO, &DescribeBoostInfo},
                                         {AnimationManager::TUTORIAL, &DescribeTutorial},
                                         {AnimationManager::MENU_PRE_GAME_OVER, &DescribeMenuPreGameOver},
                                         {AnimationManager::BOOST_SHOP, &DescribeBoostShop},
                                         {AnimationManager::MENU_COMPLETE, &DescribeMenuComplete},
                                         {AnimationManager::PRE_FAILED, &DescribePreFailed},
                                         {AnimationManager::MENU_FAILED, &DescribeMenuFailed},
                                         {AnimationManager::MENU_PAUSE, &DescribeMenuPause}}};

// An id the form does not have is passed over. BuildMenu relies on this to try the same ids on all
// menus, though the booster descriptions, for example, have "close" but neither "continue" nor
// "play". Listeners add up, so binding an id a second time would make one click run both actions.
void Bind(form::Form& form, std::string_view id, void (AnimationManager::*act)(), AnimationManager& menu) {
    if (engine::UIButton* button = form.Find<engine::UIButton>(id))
        button->OnClick().AddListener([handle = engine::Handle(&menu), act] {
            if (AnimationManager* live = handle.Get()) (live->*act)();
        });
}

form::Form& BuildMenu(const engine::Theme& theme, engine::GameObject& holder, std::string_view name) {
    form::Form* built = form::FormBuilder(theme).Build(name, holder);
    // A missing form stops the whole build: the exception reaches Build, which logs it and returns
    // nullptr.
    if (!built) throw std::runtime_error(fmt::format("menu \"{0}\" was not built", name));
    form::Form& form = *built;
    form.GetGameObject().AddComponent<WindowController>();
    // Every menu gets an AnimationManager of its own, and MenuOf depends on that.
    auto& menu = form.GetGameObject().AddComponent<AnimationManager>();
    Bind(form, "close", &AnimationManager::CloseMenu, menu);
    Bind(form, "continue", &AnimationManager::CloseMenu, menu);
    Bind(form, "play", &AnimationManager::Play, menu);
    // Only menus that have these texts get the counters: the play menu has both, the failed and
    // pause menus only "Level". The check for an existing Counter_ keeps a text from getting two.
    for (const char* counter : {"Level", "TargetDescription1"})
        if (engine::Text* text = form.Find<engine::Text>(counter))
            if (!text->GetGameObject().GetComponent<Counter_>())
                text->GetGameObject().AddComponent<Counter_>().normalColorText = theme.ColorOf("text");
    // Each menu is hidden by itself as well as through the switched-off holder, so switching the
    // holder on does not bring up all nine at once.
    form.Hide(true);
    return form;
}

using Forms = std::map<std::string_view, form::Form*>;

// Follows the pointer without a check, so it is only for forms made by BuildMenu, which gives each
// one the component. The booster buttons built in WirePlay are forms too, but do not go through
// there.
AnimationManager& MenuOf(const form::Form& form) { return *form.GetGameObject().GetComponent<AnimationManager>(); }

void WirePlay(const Forms& forms, const engine::Theme& theme) {
    form::Form& play = *forms.at(AnimationManager::MENU_PLAY);
    AnimationManager& playMenu = MenuOf(play);
    playMenu.agRewardText = play.Find<engine::Text>("agReward");
    playMenu.auRewardText = play.Find<engine::Text>("auReward");
    playMenu.rbRewardText = play.Find<engine::Text>("rbReward");
    BindTargets(play, false, theme);
    // Each booster button is a small form of its own, built straight into the "Boosts" row under
    // its id and then tied to its type. Their order in the row is the order of PreLevelBoosts.
    for (const auto& [id, type] : PreLevelBoosts)
        Match3Screen::BindBoost(form::FormBuilder(theme).Build(Match3Screen::BoostButton(id, type), play.GetObject("Boosts"), id)
                                    .GetGameObject(),
                                type);
    form::Form& info = *forms.at(AnimationManager::BOOST_INFO);
    FillBoostInfo(info);
    // The play menu refers to another menu here, which is why wiring starts only after all forms
    // are built.
    playMenu.boostInfoWindowController = engine::Handle(info.GetGameObject().GetComponent<WindowController>());
    Bind(play, "boostInfo", &AnimationManager::ShowInfo, playMenu);
}

void WireComplete(const Forms& forms, const engine::Theme& theme) {
    form::Form& complete = *forms.at(AnimationManager::MENU_COMPLETE);
    auto& rewards = complete.GetGameObject().AddComponent<Match3MenuCompleteController>();
    rewards.rewardTextAg = complete.Find<engine::Text>("rewardAg");
    rewards.rewardTextAu = complete.Find<engine::Text>("rewardAu");
    rewards.rewardTextRb = complete.Find<engine::Text>("rewardRb");
    engine::UIButton& x2 = complete.Get<engine::UIButton>("advertX2");
    // The factor text is taken from the button before AddOffer puts the waiting mark there.
    // AddOffer then finds the same text as its free caption, so the "x2" is what gives way to the
    // mark while no advert is ready.
    rewards.adverrtFactorText = x2.GetGameObject().GetComponentInChildren<engine::Text>(true);
    rewards.SetAdvert(AddOffer(complete, "advertX2", theme));
    // The click goes to the controller and on to the offer, which ignores it unless an advert is
    // ready and this showing has not been paid yet.
    x2.OnClick().AddListener([handle = engine::Handle(&rewards)] {
        if (Match3MenuCompleteController* live = handle.Get()) live->ShowAdvert();
    });
}

void WirePreFailed(const Forms& forms, const engine::Theme& theme) {
    form::Form& preFailed = *forms.at(AnimationManager::PRE_FAILED);
    AnimationManager& preFailedMenu = MenuOf(preFailed);
    preFailedMenu.appearSeconds = PreFailedSeconds;
    engine::UIButton& buy = preFailed.Get<engine::UIButton>("buyContinue");
    preFailedMenu.moveBuyButton = engine::Handle(&buy);
    // BuyFailed takes the pressed button, so Bind, which handles only actions without arguments,
    // cannot be used here. Both handles are resolved at the click, not now.
    buy.OnClick().AddListener([handle = engine::Handle(&preFailedMenu), button = engine::Handle(&buy)] {
        if (AnimationManager* live = handle.Get()) live->BuyFailed(button.Get());
    });
    Bind(preFailed, "giveUp", &AnimationManager::GiveUp, preFailedMenu);
    if (engine::Text* offer = preFailed.Find<engine::Text>("offer"))
        offer->SetText(LangManager::Translate(PRE_FAILED_TEXT_LABEL));

    // Following the handle is valid because BindTargets was called with failed set to true; for
    // the play menu it would be left unset.
    MenuFailedController& checks = *BindTargets(preFailed, true, theme).menuFailedController;
    checks.continueGamePriceText = buy.GetGameObject().GetComponentInChildren<engine::Text>(true);
    checks.boostIconBuy = &preFailed.GetObject("boostIconBuy");
    // Both pictures are handed over because the offer can be extra moves or extra time, and the
    // menu is built before any level is chosen.
    checks.spriteBoostMoves = Match3Screen::BoostPicture(BoostType::ExtraMoves);
    checks.spriteBoostTime = Match3Screen::BoostPicture(BoostType::ExtraTime);
    // The advert sits on a button of its own, so the price text taken from the purchase button
    // above is not touched by the waiting mark.
    checks.SetAdvert(AddOffer(preFailed, "advertContinue", theme), preFailedMenu);
    preFailed.Get<engine::UIButton>("advertContinue").OnClick().AddListener([handle = engine::Handle(&checks)] {
        if (MenuFailedController* live = handle.Get()) live->ShowAdvertPrefail();
    });

    form::Form& preGameOver = *forms.at(AnimationManager::MENU_PRE_GAME_OVER);
    // The click is already bound by BuildMenu through the id "play"; only the handle to the button
    // is still needed.
    MenuOf(preGameOver).moveBuyButton = engine::Handle(&preGameOver.Get<engine::UIButton>("play"));
}

void WirePauseAndTutorial(const Forms& forms) {
    form::Form& pause = *forms.at(AnimationManager::MENU_PAUSE);
    // Leaving from the pause goes to the map, unlike the button of the same id on the pre-failed
    // menu.
    Bind(pause, "giveUp", &AnimationManager::BackToMap, MenuOf(pause));
    Bind(pause, "info", &AnimationManager::Info, MenuOf(pause));

    form::Form& tutorial = *forms.at(AnimationManager::TUTORIAL);
    auto& pages = tutorial.GetGameObject().AddComponent<Match3TutorialPages>();
    // This is the row around the picture, not the picture itself, whose id is "Icon".
    pages.picture = &tutorial.GetObject("Page");
    pages.text = tutorial.Find<engine::Text>("PageText");
    pages.pageText = tutorial.Find<engine::Text>("PageNumber");
    Bind(tutorial, "playTutorial", &AnimationManager::PlayTutorial, MenuOf(tutorial));
    // The two buttons differ only in the page method they call, so the loop pairs each id with a
    // member pointer. Bind does not fit, since it calls methods of AnimationManager and these
    // belong to the pages.
    for (const auto& [id, turn] :
         {std::pair{"previous", &Match3TutorialPages::Previous}, std::pair{"next", &Match3TutorialPages::Next}})
        tutorial.Get<engine::UIButton>(id).OnClick().AddListener(
            [handle = engine::Handle(&pages), menu = engine::Handle(&MenuOf(tutorial)), turn] {
                // The sound and the page turn have separate handles, so either still happens if
                // the other's object is gone.
                if (AnimationManager* live = menu.Get()) live->SwishSound();
                if (Match3TutorialPages* live = handle.Get()) (live->*turn)();
            });
}

void WireShop(const Forms& forms, const engine::Theme& theme) {
    form::Form& shopForm = *forms.at(AnimationManager::BOOST_SHOP);
    auto& shop = shopForm.GetGameObject().AddComponent<BoostShop>();
    FillBoostProducts(shop);
    shop.animationManager = engine::Handle(&MenuOf(shopForm));
    shop.icon = shopForm.Find<engine::UiImage>("boostIcon");
    shop.description = shopForm.Find<engine::Text>("boostDescription");
    // num is the pack number from 0, the ids count from 1. For num 0 the parts are Count1 and
    // BuyBoost1, and the click calls BuyBoost(0), which sells Pack(0). The listener copies num, so
    // each button keeps its own pack.
    for (std::int32_t num = 0; num < Match3Purchase::PACK_COUNT; ++num) {
        const auto slot = static_cast<std::size_t>(num);
        shop.countTexts[slot] = shopForm.Find<engine::Text>(fmt::format("Count{0}", num + 1));
        engine::UIButton& buy = shopForm.Get<engine::UIButton>(fmt::format("BuyBoost{0}", num + 1));
        // The button's caption is the price, which SetBoost writes as a bare number beside the
        // Gold icon.
        shop.priceTexts[slot] = buy.GetGameObject().GetComponentInChildren<engine::Text>(true);
        buy.OnClick().AddListener([handle = engine::Handle(&shop), num] {
            if (BoostShop* live = handle.Get()) live->BuyBoost(num);
        });
    }
    shop.advertDescriptionText = shopForm.Find<engine::Text>("advertDescription");
    Match3AdvertOffer& advert = AddOffer(shopForm, "advertBuy", theme);
    // The whole column goes with the offer, its count too.
    advert.offer = engine::Handle(&shopForm.GetObject("BoostBackgroundAdvert"));
    // This also sets useAdvertButton; without it SetBoost would never reset the offer and
    // ShowAdvert would do nothing.
    shop.SetAdvert(advert);
    shopForm.Get<engine::UIButton>("advertBuy").OnClick().AddListener([handle = engine::Handle(&shop)] {
        if (BoostShop* live = handle.Get()) live->ShowAdvert();
    });
}

}  // namespace


void Register(const engine::Theme& theme) {
    (void)theme;
    // Only the description functions are stored here; no menu is built yet.
    for (const MenuKind& kind : Menus) form::WindowDescriptions::Register(std::string(kind.name), kind.describe);
}

// Returns the manager that holds the menus, or nullptr after logging if any step throws. Callers
// have to check the result.
Match3Manager* Build(const engine::Theme& theme, engine::GameObject& canvas) {
    try {
        Register(theme);
        engine::RectTransform& holder = form::ThemedUi::Stretch(std::string(CanvasName), canvas);
        // Built hidden, so that no menu acts as shown before a level is chosen.
        holder.GetGameObject().SetActive(false);
        // The keys are views of the constant menu names in the table, so they own no text, and the
        // forms belong to the scene. The map is needed only while wiring.
        Forms forms;
        // All forms have to be in the map before the first Wire call, as the play wiring also
        // needs the booster descriptions, and the pre-failed wiring the pre-game-over menu.
        for (const MenuKind& kind : Menus) forms[kind.name] = &BuildMenu(theme, holder.GetGameObject(), kind.name);
        WirePlay(forms, theme);
        WireComplete(forms, theme);
        WirePreFailed(forms, theme);
        // The failed menu needs nothing beyond its targets and marks: BuildMenu has already bound
        // its retry and close buttons and its level text.
        BindTargets(*forms.at(AnimationManager::MENU_FAILED), true, theme);
        WirePauseAndTutorial(forms);
        WireShop(forms, theme);

        // The manager is created last, so a failure in building or wiring leaves none behind. It
        // gets the holder, which is still switched off at this point.
        auto& manager = engine::GameObject::Create("Match3Manager").AddComponent<Match3Manager>();
        manager.match3CanvasesGO = engine::Handle(&holder.GetGameObject());
        return &manager;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("Match3Menus.Build() | {0}", error.what()));
        return nullptr;
    }
}

}  // namespace Match3Menus
