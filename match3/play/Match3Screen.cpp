/*
 * Builds the match-3 level's objects: the runner with its backing, the on-canvas screen, the score
 * pop-up's template and three banners. Describe lays the screen out as a tree of named parts, and
 * Build then finds those parts by name to hand them to the runner and attach counters, boosters
 * and the pause button. The names are thus a contract between the layout, the binding code and
 * LevelManager, which also looks some of them up while a level runs. The screen, the template and
 * the banners start hidden and are activated or copied by the runner.
 */
#include "match3/play/Match3Screen.h"

#include <fmt/format.h>

#include <array>
#include <exception>
#include <string>
#include <utility>

#include "core/utils/DebugQuor.h"
#include "core/lang/LangManager.h"
#include "engine/form/Form.h"
#include "engine/form/FormBuilder.h"
#include "engine/form/PictureFit.h"
#include "engine/look/Match3Art.h"
#include "engine/look/SpriteName.h"
#include "engine/text/Text.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/view/UIButton.h"
#include "match3/board/LevelManager.h"
#include "match3/board/Match3Look.h"
#include "match3/menus/AnimationManager.h"
#include "match3/play/BoostIcon.h"
#include "match3/play/Counter_.h"
#include "windows/UIManager.h"

namespace Match3Screen {
namespace {

namespace form = engine::form;

constexpr float PanelHeight = 150.0f;
constexpr float TargetWidth = 150.0f;
constexpr float BoostWidth = 150.0f;
constexpr float BoostHeight = 170.0f;
constexpr float PictureSize = 80.0f;
constexpr float MarkSize = 44.0f;
constexpr float BannerWidth = 900.0f;
constexpr float BannerHeight = 180.0f;
constexpr int BannerOrder = 5;
constexpr float BannerSeconds = 1.5f;
constexpr std::string_view PAUSE_LABEL = "M3_MENU_PAUSE_TITLE";
// Behind the cells and wide enough for any screen's shape at the board's camera size.
constexpr int BackingOrder = -10;
constexpr engine::Vector2 BackingSize{90.0f, 40.0f};
constexpr engine::Color BackingColor{0.15f, 0.19f, 0.27f, 1.0f};

// The in-play boosters in the runner's order: extra moves and extra time first, as it expects.
struct Booster {
    const char* id;
    BoostType type;
};
// LevelManager::PrepareGame picks between the first two by index, showing slot 0 when moves are
// limited and slot 1 otherwise. Moving them would show or hide the wrong boosters.
constexpr std::array<Booster, 5> Boosters{{{"BoostExtraMoves", BoostType::ExtraMoves},
                                           {"BoostExtraTime", BoostType::ExtraTime},
                                           {"BoostBomb", BoostType::Bomb},
                                           {"BoostHand", BoostType::Hand},
                                           {"BoostColor", BoostType::Random_color}}};
// Ids of the labels that Build gives a Counter_. Each must also appear in Describe, since Build
// asks the finished screen for it.
constexpr std::array<const char*, 8> Counters{"Level",        "Limit",        "Score",       "TargetScore",
                                              "TargetBlocks", "TargetIngr1", "TargetIngr2", "TargetDescription1"};

// Starts with empty text; the code that later finds the label by its id fills it in.
form::Part Number(std::string id, std::string size = "title") {
    return form::Label("").Id(std::move(id)).Text({std::move(size), "text", true}).Align(engine::TextAnchor::MiddleCenter);
}

form::Part Frame(std::vector<form::Part> children, std::string id, float width) {
    return form::Column(std::move(children))
        .Id(std::move(id))
        .Size(width, PanelHeight)
        .Align(engine::TextAnchor::MiddleCenter)
        .On({form::Backdrop::Style::Flat, "panel", "panelRadius"});
}

form::WindowDescription Banner(form::Part content) {
    form::WindowDescription banner;
    banner.order = BannerOrder;
    banner.root = form::Column({std::move(content).FillWidth()})
                      .Size(BannerWidth, BannerHeight)
                      .Align(engine::TextAnchor::MiddleCenter)
                      .On({form::Backdrop::Style::Panel, "panel", "panelRadius"});
    return banner;
}

// LevelManager activates these by form name through ActivateUnder, so a renamed banner would no
// longer be found and would not show.
void BuildBanners(const engine::Theme& theme, engine::GameObject& canvas) {
    const form::FormBuilder builder(theme);
    const std::array<std::pair<const char*, form::Part>, 3> banners{{
        // The level's target, as the play menu would say it.
        {"PrePlay", Number("TargetDescription1")},
        {"NoMoreMatches", Number("NoMoreMatchesText").Text({"title", "text", true})},
        {"PreCompleteBanner", Number("TargetReachedText").Text({"title", "text", true})},
    }};
    for (const auto& [name, content] : banners) {
        form::Form& banner = builder.Build(Banner(content), name, canvas);
        // Each banner contains just one of the three ids, so two of these lookups find nothing and
        // are skipped. That lets one loop serve all the banners.
        if (engine::Text* text = banner.Find<engine::Text>("NoMoreMatchesText"))
            text->SetText(LangManager::Translate(NO_MORE_MATCHES_LABEL));
        if (engine::Text* text = banner.Find<engine::Text>("TargetReachedText"))
            text->SetText(LangManager::Translate(TARGET_REACHED_LABEL));
        if (engine::GameObject* target = banner.GetGameObject().FindChild("TargetDescription1"))
            target->AddComponent<Counter_>().normalColorText = theme.ColorOf("text");
        // The target banner's end lets the board come in; the reshuffle's goes by itself.
        if (std::string_view(name) != "PreCompleteBanner")
            banner.GetGameObject().AddComponent<AnimationManager>().appearSeconds = BannerSeconds;
        // Built hidden and activated when needed. PreCompleteBanner gets no AnimationManager
        // because the bonus routine hides it itself after its own wait.
        banner.GetGameObject().SetActive(false);
    }
}

// Appends in the table's order, which becomes the index order in InGameBoosts.
void BindBoosters(const form::Form& screen, LevelManager& runner) {
    for (const Booster& booster : Boosters)
        runner.InGameBoosts.emplace_back(&BindBoost(screen.GetObject(booster.id), booster.type));
}

}  // namespace

// Follows the path Icon, then Picture. A frame without either is left as it is, as with a booster
// whose icon is a number.
void ShowPicture(engine::GameObject& frame, const std::string& sprite) {
    engine::GameObject* icon = frame.FindChild("Icon");
    engine::GameObject* picture = icon ? icon->FindChild("Picture") : nullptr;
    if (auto* fit = picture ? picture->GetComponent<form::PictureFit>() : nullptr) fit->Show(sprite, {});
}

// The id names the whole panel, which the runner shows and hides; the counter id names the number
// in it. The picture must be called "Icon", as ShowPicture looks for that.
form::Part TargetPanel(std::string id, std::string counter) {
    return Frame({form::Picture({}, 1.0f).Id("Icon").Size(PictureSize, PictureSize), Number(std::move(counter))},
                 std::move(id), TargetWidth);
}

// The picture (or, for the extra moves and seconds, the number they add), the lock, and the stock with its tick
// and its "Plus" for an empty stock.
form::Part BoostButton(std::string id, BoostType type) {
    const bool added = type == BoostType::ExtraMoves || type == BoostType::ExtraTime;
    form::Part icon = (added ? Number("Icon") : form::Picture({}, 1.0f).Id("Icon")).Size(PictureSize, PictureSize);
    // The nesting matters as much as the ids: BindBoost goes from Indicator to Image and from
    // there to Count and Check. Plus lies beside Image, so either can be hidden without the other.
    return form::Column({std::move(icon), form::Icon(engine::IconKind::Close).Id("Lock").Size(MarkSize, MarkSize),
                         form::Row({form::Column({form::Icon(engine::IconKind::Check).Id("Check").Size(MarkSize, MarkSize),
                                                  Number("Count", "body")})
                                        .Id("Image"),
                                    form::Icon(engine::IconKind::Gold).Id("Plus").Size(MarkSize, MarkSize)})
                             .Id("Indicator")
                             .Align(engine::TextAnchor::MiddleCenter)})
        .Id(std::move(id))
        .Size(BoostWidth, BoostHeight)
        .Align(engine::TextAnchor::MiddleCenter)
        .On({form::Backdrop::Style::Flat, "panel", "panelRadius"});
}

// Expects an object laid out by BoostButton, since it follows that layout's names. It adds the
// component, fills in the icon, hides the lock and the tick, and makes a press activate the
// booster.
BoostIcon& BindBoost(engine::GameObject& object, BoostType type) {
    auto& icon = object.AddComponent<BoostIcon>();
    icon.type = type;
    if (type == BoostType::ExtraMoves || type == BoostType::ExtraTime)
        if (auto* text = object.FindChild("Icon")->GetComponent<engine::Text>())
            text->SetText(fmt::format("+{0}", type == BoostType::ExtraMoves ? LevelManager::EXTRA_MOVES
                                                                           : LevelManager::EXTRA_SECONDS));
    // The extra moves' and seconds' icon is the number they add, with no picture to show.
    ShowPicture(object, BoostPicture(type));
    engine::GameObject& image = *object.FindChild("Indicator")->FindChild("Image");
    icon.boostCount = image.FindChild("Count")->GetComponent<engine::Text>();
    image.FindChild("Check")->SetActive(false);
    object.FindChild("Lock")->SetActive(false);
    // The listener keeps a handle and not a reference, so a press after the component has gone
    // does nothing.
    engine::Handle<BoostIcon> handle = icon;
    object.AddComponent<engine::UIButton>().OnClick().AddListener([handle] {
        if (BoostIcon* pressed = handle.Get()) pressed->ActivateBoost();
    });
    return icon;
}

// Gives the name of a picture, not the picture itself. The result is empty for a kind not listed,
// and the two colour boosters share one picture.
std::string BoostPicture(BoostType type) {
    constexpr int Pixels = static_cast<int>(PictureSize);
    switch (type) {
        case BoostType::ExtraMoves: return engine::SpriteName::Emblem(engine::EmblemSymbol::Plus, {0.25f, 0.65f, 0.35f, 1.0f});
        case BoostType::ExtraTime: return engine::SpriteName::Emblem(engine::EmblemSymbol::Clock, {0.25f, 0.5f, 0.85f, 1.0f});
        case BoostType::Packages: return engine::Match3Art::PieceName(0, engine::Match3PieceForm::Package);
        case BoostType::Stripes: return engine::Match3Art::PieceName(0, engine::Match3PieceForm::Horizontal);
        case BoostType::Bomb: return engine::Match3Art::EffectName(engine::Match3Effect::Burst);
        case BoostType::Hand: return engine::SpriteName::Icon(engine::IconKind::Pointer, Pixels);
        case BoostType::Colorful_bomb:
        case BoostType::Random_color: return engine::Match3Art::BombName();
        default: return {};
    }
}

// Only describes the screen; nothing exists until FormBuilder builds it. The panels are in the top
// row and the boosters in the bottom one, with a spacer between them where the board shows.
form::WindowDescription Describe(const engine::Theme& theme) {
    const float gap = theme.SpacingOf("gap");
    const float pad = theme.SpacingOf("padding");
    std::vector<form::Part> stars;
    // The ids run from Star1 to Star3, so Build adds 1 to its index from 0 when it looks them up.
    for (int i = 1; i <= 3; ++i)
        stars.push_back(form::Icon(engine::IconKind::Xp).Id(fmt::format("Star{0}", i)).Size(MarkSize, MarkSize));
    std::vector<form::Part> boosters;
    for (const Booster& booster : Boosters) boosters.push_back(BoostButton(booster.id, booster.type));
    form::WindowDescription screen;
    screen.placement.fillWidth = true;
    screen.placement.fillHeight = true;
    // Panel widths are multiples of TargetWidth: 1.6 gives 240 for the limit and the score, and
    // 2.0 gives 300 for the score target with its description.
    screen.root =
        form::Column(
            {form::Row({Frame({Number("Level", "body"), Number("Limit")}, "LimitPanel", TargetWidth * 1.6f),
                        form::Row({TargetPanel("Ingr1", "TargetIngr1"), TargetPanel("Ingr2", "TargetIngr2")})
                            .Id("TargetBlock")
                            .Gap(gap),
                        TargetPanel("Blocks", "TargetBlocks"),
                        Frame({Number("TargetDescription1", "small"), Number("TargetScore")}, "ScoreTarget",
                              TargetWidth * 2.0f),
                        Frame({Number("Score"), form::Row(std::move(stars)).Id("Stars").Gap(gap)}, "ScorePanel",
                              TargetWidth * 1.6f),
                        form::Button(LangManager::Translate(PAUSE_LABEL), "buttonBlue")
                            .Id("PauseButton")
                            .Size(BoostWidth, theme.SpacingOf("buttonHeight"))})
                 .Gap(gap)
                 .Align(engine::TextAnchor::UpperCenter)
                 .FillWidth(),
             form::Spacer(), form::Row(std::move(boosters)).Gap(gap).Align(engine::TextAnchor::LowerCenter).FillWidth()})
            .Pad(pad)
            .Gap(gap);
    return screen;
}

// Returns the runner, which belongs to its holder object, or null after logging if a step throws.
// The hub may be null; the camera settings are then not passed on.
LevelManager* Build(const engine::Theme& theme, engine::GameObject& canvas, UIManager* hub) {
    try {
        engine::GameObject& holder = engine::GameObject::Create("LevelManager");
        holder.GetTransform().SetPosition(Place);
        auto& runner = holder.AddComponent<LevelManager>();
        // Whatever the camera shows around the board is the board's own backing.
        engine::GameObject& backing = engine::GameObject::Create("Backing", &holder);
        // The same offset is added to the camera's position below, so the backing is centred where
        // the camera looks.
        backing.GetTransform().SetLocalPosition(CameraOffset);
        Match3Look::Show(backing, engine::SpriteName::Rounded(BackingColor, 0), BackingSize, BackingOrder);
        // The target pictures: none, the two ingredients, then the pieces by colour after the runner's offset.
        runner.ingrediendSprites = {"", engine::Match3Art::IngredientName(1), engine::Match3Art::IngredientName(2)};
        // Follows the three entries above, so colour 0 is at index 3 and colour c at c + 3.
        for (int colour = 0; colour < engine::Match3Art::Colours; ++colour)
            runner.ingrediendSprites.push_back(engine::Match3Art::PieceName(colour, engine::Match3PieceForm::Plain));
        runner.emptyBoostIcon = engine::GameObject::Create("EmptyBoost", &holder).AddComponent<BoostIcon>();

        form::Form& screen = form::FormBuilder(theme).Build(Describe(theme), std::string(Name), canvas);
        // This is the whole screen, not a part of it; EnableMap shows and hides it when the player
        // leaves or enters the map.
        runner.levelObject = &screen.GetGameObject();
        runner.targetBlock = &screen.GetObject("TargetBlock");
        runner.blocksObject = &screen.GetObject("Blocks");
        runner.scoreTargetObject = &screen.GetObject("ScoreTarget");
        // The count comes from the runner's array, so Describe must make at least that many stars.
        for (std::size_t i = 0; i < runner.starsAnim.size(); ++i)
            runner.starsAnim[i] = &screen.GetObject(fmt::format("Star{0}", i + 1));
        // The blocks' picture is the same for all levels and is set once. The Ingr1 and Ingr2
        // pictures depend on the level and are set by InitTargets.
        ShowPicture(screen.GetObject("Blocks"), engine::Match3Art::LayerName(engine::Match3Layer::Block));
        for (const char* counter : Counters)
            screen.GetObject(counter).AddComponent<Counter_>().normalColorText = theme.ColorOf("text");
        BindBoosters(screen, runner);
        // The runner is looked up at the press and not captured. Outside Playing, as during the
        // bonus or a reshuffle, the button does nothing.
        screen.Get<engine::UIButton>("PauseButton").OnClick().AddListener([] {
            if (const LevelManager* level = LevelManager::Instance();
                level && level->gameStatus() == Match3GameState::Playing)
                AnimationManager::ShowMenu(AnimationManager::MENU_PAUSE);
        });
        // Hidden until PrepareGame leaves the map and EnableMap activates it.
        screen.GetGameObject().SetActive(false);

        // The score pop-ups float over the board and take no taps.
        engine::RectTransform& scores = engine::RectTransform::Create(std::string(ScoreLayer), &canvas);
        // Anchors at opposite corners with no size difference make the layer as large as the
        // canvas.
        scores.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        scores.SetSizeDelta({0.0f, 0.0f});
        // This is a template: ShowScorePopup copies it under the same parent and activates the
        // copy, so the original stays hidden.
        form::Form& popup = form::FormBuilder(theme).Build(Number("PopupScore"), scores.GetGameObject(), "PopupScore");
        if (engine::RectTransform* rect = engine::RectTransform::Of(popup.GetGameObject())) {
            // Both anchors are at the layer's middle, so the positions ShowScorePopup sets are
            // counted from there. The size is 160 by 80.
            rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rect->SetSizeDelta({PictureSize * 2.0f, PictureSize});
        }
        popup.GetGameObject().SetActive(false);
        runner.popupScore = &popup.GetGameObject();
        // Indexed by piece colour, in the same order as the pieces' pictures above. ShowScorePopup
        // checks its colour against this list's size.
        for (int colour = 0; colour < engine::Match3Art::Colours; ++colour)
            runner.scoresColors.push_back(engine::Match3Art::PieceColour(colour));
        BuildBanners(theme, canvas);

        if (hub) {
            hub->match3GameCamPos = Place + CameraOffset;
            hub->match3GameCamSize = CameraSize;
            hub->match3GameCamSize4x3 = CameraSize4x3;
        }
        return &runner;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("Match3Screen.Build() | {0}", error.what()));
        return nullptr;
    }
}

}  // namespace Match3Screen
