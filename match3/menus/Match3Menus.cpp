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
#include "engine/form/ThemedUi.h"
#include "engine/form/WindowDescriptions.h"
#include "engine/ui/RectTransform.h"
#include "engine/view/UIButton.h"
#include "engine/widgets/UiImage.h"
#include "match3/menus/AnimationManager.h"
#include "match3/menus/BoostShop.h"
#include "match3/menus/Match3MenuCompleteController.h"
#include "match3/meta/Match3Manager.h"
#include "match3/meta/Match3Purchase.h"
#include "match3/play/Counter_.h"
#include "match3/play/Match3Screen.h"
#include "ui/UiWindows.h"
#include "ui/WindowController.h"
#include "ui/WindowTileIniter.h"

namespace Match3Menus {
namespace {

namespace form = engine::form;

constexpr float MenuWidth = 900.0f;
constexpr float ButtonWidth = 260.0f;
constexpr float CloseSize = 48.0f;
constexpr float StarSize = 64.0f;
constexpr float CurrencySize = 32.0f;
constexpr float RewardWidth = 220.0f;
// The pre-failed offer stands this long before the level is lost.
constexpr float PreFailedSeconds = 10.0f;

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

form::Part Title(form::Part title, bool closable) {
    std::vector<form::Part> row{std::move(title).FillWidth()};
    if (closable) row.push_back(form::IconButton(engine::IconKind::Close, "buttonRed").Id("close").Size(CloseSize, CloseSize));
    return form::Row(std::move(row)).Align(engine::TextAnchor::MiddleLeft).FillWidth();
}

form::Part Heading(std::string text, std::string id = {}) {
    form::Part label = form::Label(std::move(text)).Text({"title", "text", true}).Align(engine::TextAnchor::MiddleCenter);
    return id.empty() ? label : std::move(label).Id(std::move(id));
}

form::Part Text(std::string text, std::string id = {}) {
    form::Part label = form::Label(std::move(text)).Align(engine::TextAnchor::MiddleCenter).FillWidth();
    return id.empty() ? label : std::move(label).Id(std::move(id));
}

form::Part MenuButton(std::string_view label, std::string id, std::string color, const engine::Theme& theme) {
    return form::Button(LangManager::Translate(label), std::move(color)).Id(std::move(id)).Size(ButtonWidth, theme.SpacingOf("buttonHeight"));
}

form::Part Stars(std::string id) {
    std::vector<form::Part> stars;
    for (int n = 1; n <= 3; ++n)
        stars.push_back(form::Icon(engine::IconKind::Xp).Id(fmt::format("Star{0}", n)).Size(StarSize, StarSize));
    return form::Row(std::move(stars)).Id(std::move(id)).Align(engine::TextAnchor::MiddleCenter).FillWidth().Height(StarSize);
}

form::Part Reward(engine::IconKind currency, std::string id) {
    return form::Row({form::Icon(currency).Size(CurrencySize, CurrencySize),
                      form::Label("0").Id(std::move(id)).Text({"body", "text", true}).FillWidth()})
        .Gap(8)
        .Align(engine::TextAnchor::MiddleCenter)
        .Width(RewardWidth);
}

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
    const std::array<std::pair<engine::IconKind, const char*>, 3> rewards{
        {{engine::IconKind::RUB, "agReward"}, {engine::IconKind::Gold, "auReward"}, {engine::IconKind::Rb, "rbReward"}}};
    for (int n = 1; n <= 3; ++n)
        stars.push_back(form::Column({form::Icon(engine::IconKind::Xp).Id(fmt::format("Star{0}", n)).Size(StarSize, StarSize),
                                      Reward(rewards[static_cast<std::size_t>(n - 1)].first,
                                             rewards[static_cast<std::size_t>(n - 1)].second)})
                            .Gap(4)
                            .Align(engine::TextAnchor::MiddleCenter)
                            .Width(RewardWidth));
    return Menu(theme,
                {Title(Heading("", "Level"), true), Text("", "TargetDescription1"),
                 form::Row(std::move(stars)).Id("RewardBackground").Gap(gap).Align(engine::TextAnchor::MiddleCenter).FillWidth()},
                {MenuButton(PLAY_LABEL, "play", "buttonGreen", theme)});
}

form::WindowDescription DescribeMenuComplete(const engine::Theme& theme) {
    const float gap = theme.SpacingOf("gap");
    return Menu(theme,
                {Title(Heading(LangManager::Translate(COMPLETE_TITLE_LABEL)), true), Stars("Stars"),
                 form::Row({Reward(engine::IconKind::RUB, "rewardAg"), Reward(engine::IconKind::Gold, "rewardAu"),
                            Reward(engine::IconKind::Rb, "rewardRb")})
                     .Gap(gap)
                     .Align(engine::TextAnchor::MiddleCenter)
                     .FillWidth()},
                {MenuButton(CONTINUE_LABEL, "continue", "buttonGreen", theme)});
}

form::WindowDescription DescribeMenuFailed(const engine::Theme& theme) {
    return Menu(theme, {Title(Heading(LangManager::Translate(FAILED_TITLE_LABEL)), true), Text("", "Level")},
                {MenuButton(RETRY_LABEL, "play", "buttonGreen", theme)});
}

form::WindowDescription DescribePreFailed(const engine::Theme& theme) {
    return Menu(theme,
                {Title(Heading(LangManager::Translate(PRE_FAILED_TITLE_LABEL)), false), Text("", "offer")},
                {form::Row({form::Icon(engine::IconKind::Gold).Size(CurrencySize, CurrencySize),
                            form::Button("", "buttonGreen").Id("buyContinue").Size(ButtonWidth, theme.SpacingOf("buttonHeight"))})
                     .Gap(8)
                     .Align(engine::TextAnchor::MiddleCenter),
                 MenuButton(GIVE_UP_LABEL, "giveUp", "buttonRed", theme)});
}

form::WindowDescription DescribeMenuPause(const engine::Theme& theme) {
    return Menu(theme, {Title(Heading(LangManager::Translate(PAUSE_TITLE_LABEL)), true), Text("", "Level")},
                {MenuButton(RESUME_LABEL, "play", "buttonGreen", theme),
                 MenuButton(GIVE_UP_LABEL, "giveUp", "buttonRed", theme)});
}

form::WindowDescription DescribeBoostShop(const engine::Theme& theme) {
    const float gap = theme.SpacingOf("gap");
    std::vector<form::Part> packs;
    for (int n = 1; n <= Match3Purchase::PACK_COUNT; ++n)
        packs.push_back(form::Column({form::Label("").Id(fmt::format("Count{0}", n)).Text({"title", "text", true})
                                          .Align(engine::TextAnchor::MiddleCenter)
                                          .FillWidth(),
                                      form::Row({form::Icon(engine::IconKind::Gold).Size(CurrencySize, CurrencySize),
                                                 form::Button("", "buttonGreen")
                                                     .Id(fmt::format("BuyBoost{0}", n))
                                                     .Size(RewardWidth - CurrencySize - 8.0f, theme.SpacingOf("buttonHeight"))})
                                          .Gap(8)
                                          .Align(engine::TextAnchor::MiddleCenter)})
                            .Id(fmt::format("BoostBackground{0}", n))
                            .Gap(4)
                            .Align(engine::TextAnchor::MiddleCenter)
                            .Width(RewardWidth));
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

// The shop's picture and description of each booster.
void FillBoostProducts(BoostShop& shop) {
    const std::array<const char*, BoostShop::BOOST_TYPES> descriptions{
        "M3_BOOST_EXTRA_MOVES", "M3_BOOST_PACKAGES", "M3_BOOST_STRIPES",   "M3_BOOST_EXTRA_TIME",
        "M3_BOOST_BOMB",        "M3_BOOST_COLOR_BOMB", "M3_BOOST_HAND", "M3_BOOST_RANDOM_COLOR"};
    for (std::size_t n = 0; n < shop.boostProducts.size(); ++n)
        shop.boostProducts[n] = {Match3Screen::BoostPicture(static_cast<BoostType>(n)), descriptions[n]};
}

struct MenuKind {
    std::string_view name;
    form::WindowDescription (*describe)(const engine::Theme&);
};

constexpr std::array<MenuKind, 6> Menus{{{AnimationManager::MENU_PLAY, &DescribeMenuPlay},
                                         {AnimationManager::BOOST_SHOP, &DescribeBoostShop},
                                         {AnimationManager::MENU_COMPLETE, &DescribeMenuComplete},
                                         {AnimationManager::PRE_FAILED, &DescribePreFailed},
                                         {AnimationManager::MENU_FAILED, &DescribeMenuFailed},
                                         {AnimationManager::MENU_PAUSE, &DescribeMenuPause}}};

void Bind(form::Form& form, std::string_view id, void (AnimationManager::*act)(), AnimationManager& menu) {
    if (engine::UIButton* button = form.Find<engine::UIButton>(id))
        button->OnClick().AddListener([handle = engine::Handle(&menu), act] {
            if (AnimationManager* live = handle.Get()) (live->*act)();
        });
}

form::Form& BuildMenu(const engine::Theme& theme, engine::GameObject& holder, std::string_view name) {
    form::Form* built = form::FormBuilder(theme).Build(name, holder);
    if (!built) throw std::runtime_error(fmt::format("menu \"{0}\" was not built", name));
    form::Form& form = *built;
    form.GetGameObject().AddComponent<WindowController>();
    auto& menu = form.GetGameObject().AddComponent<AnimationManager>();
    Bind(form, "close", &AnimationManager::CloseMenu, menu);
    Bind(form, "continue", &AnimationManager::CloseMenu, menu);
    Bind(form, "play", &AnimationManager::Play, menu);
    for (const char* counter : {"Level", "TargetDescription1"})
        if (engine::Text* text = form.Find<engine::Text>(counter))
            if (!text->GetGameObject().GetComponent<Counter_>())
                text->GetGameObject().AddComponent<Counter_>().normalColorText = theme.ColorOf("text");
    form.Hide(true);
    return form;
}

}  // namespace

void Register(const engine::Theme& theme) {
    (void)theme;
    for (const MenuKind& kind : Menus) form::WindowDescriptions::Register(std::string(kind.name), kind.describe);
}

Match3Manager* Build(const engine::Theme& theme, engine::GameObject& canvas) {
    try {
        Register(theme);
        engine::RectTransform& holder = form::ThemedUi::Stretch(std::string(CanvasName), canvas);
        // Built hidden, so that no menu acts as shown before a level is chosen.
        holder.GetGameObject().SetActive(false);
        std::map<std::string_view, form::Form*> forms;
        for (const MenuKind& kind : Menus) forms[kind.name] = &BuildMenu(theme, holder.GetGameObject(), kind.name);

        form::Form& play = *forms.at(AnimationManager::MENU_PLAY);
        AnimationManager& playMenu = *play.GetGameObject().GetComponent<AnimationManager>();
        playMenu.agRewardText = play.Find<engine::Text>("agReward");
        playMenu.auRewardText = play.Find<engine::Text>("auReward");
        playMenu.rbRewardText = play.Find<engine::Text>("rbReward");

        form::Form& complete = *forms.at(AnimationManager::MENU_COMPLETE);
        auto& rewards = complete.GetGameObject().AddComponent<Match3MenuCompleteController>();
        rewards.rewardTextAg = complete.Find<engine::Text>("rewardAg");
        rewards.rewardTextAu = complete.Find<engine::Text>("rewardAu");
        rewards.rewardTextRb = complete.Find<engine::Text>("rewardRb");

        form::Form& preFailed = *forms.at(AnimationManager::PRE_FAILED);
        AnimationManager& preFailedMenu = *preFailed.GetGameObject().GetComponent<AnimationManager>();
        preFailedMenu.appearSeconds = PreFailedSeconds;
        engine::UIButton& buy = preFailed.Get<engine::UIButton>("buyContinue");
        preFailedMenu.moveBuyButton = engine::Handle(&buy);
        const RemoteConfigManager* config = RemoteConfigManager::Instance();
        WindowTileIniter::SetTextButtonStc(buy, fmt::format("{0}", config ? std::max(1, config->Match3PriceContinueGame()) : 1));
        buy.OnClick().AddListener([handle = engine::Handle(&preFailedMenu), button = engine::Handle(&buy)] {
            if (AnimationManager* live = handle.Get()) live->BuyFailed(button.Get());
        });
        Bind(preFailed, "giveUp", &AnimationManager::GiveUp, preFailedMenu);
        if (engine::Text* offer = preFailed.Find<engine::Text>("offer"))
            offer->SetText(LangManager::Translate(PRE_FAILED_TEXT_LABEL));

        form::Form& pause = *forms.at(AnimationManager::MENU_PAUSE);
        Bind(pause, "giveUp", &AnimationManager::BackToMap, *pause.GetGameObject().GetComponent<AnimationManager>());

        form::Form& shopForm = *forms.at(AnimationManager::BOOST_SHOP);
        auto& shop = shopForm.GetGameObject().AddComponent<BoostShop>();
        FillBoostProducts(shop);
        shop.animationManager = engine::Handle(shopForm.GetGameObject().GetComponent<AnimationManager>());
        shop.icon = shopForm.Find<engine::UiImage>("boostIcon");
        shop.description = shopForm.Find<engine::Text>("boostDescription");
        for (std::int32_t num = 0; num < Match3Purchase::PACK_COUNT; ++num) {
            const auto slot = static_cast<std::size_t>(num);
            shop.countTexts[slot] = shopForm.Find<engine::Text>(fmt::format("Count{0}", num + 1));
            engine::UIButton& buy = shopForm.Get<engine::UIButton>(fmt::format("BuyBoost{0}", num + 1));
            shop.priceTexts[slot] = buy.GetGameObject().GetComponentInChildren<engine::Text>(true);
            buy.OnClick().AddListener([handle = engine::Handle(&shop), num] {
                if (BoostShop* live = handle.Get()) live->BuyBoost(num);
            });
        }

        auto& manager = engine::GameObject::Create("Match3Manager").AddComponent<Match3Manager>();
        manager.match3CanvasesGO = engine::Handle(&holder.GetGameObject());
        return &manager;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("Match3Menus.Build() | {0}", error.what()));
        return nullptr;
    }
}

}  // namespace Match3Menus
