/*
 * Describes the factory status panel as a form, builds it once onto a canvas and connects its
 * named parts to a FactoryStatusController, which does the drawing. Opening it draws the saved
 * figures and leaderboard positions first, then asks RatingManager for a refresh. New positions
 * enter through the static RefreshRatings, are stored in GameDataManager together with their
 * change, and are drawn from there. The ids given in Describe are the contract with Build, which
 * looks up each part by the same string.
 */
#include "windows/status/FactoryPanelWindowController.h"

#include <fmt/format.h>

#include <exception>
#include <string>

#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "engine/form/FormBuilder.h"
#include "online/rating/RatingManager.h"
#include "engine/form/WindowDescriptions.h"
#include "ui/UIIconRepository.h"
#include "ui/UiWindows.h"

namespace {

namespace form = engine::form;

// These are translation keys, not display text; each goes through LangManager::Translate before it
// reaches a label or button.
constexpr std::string_view TITLE_LABEL = "FACTORY_STATUS_TITLE";
constexpr std::string_view EDIT_NAME_LABEL = "RATING_EDIT_NAME";
constexpr std::string_view LEADERBOARDS_LABEL = "FACTORY_STATUS_LEADERBOARDS";
// The table columns depend on these widths adding up: icon 40, caption 360 and two figures of 180
// make 760, which leaves 100 of the 860 window width for three gaps and the padding. Widening a
// column means checking that sum again.
constexpr float FlagWidth = 48.0f;
constexpr float FlagHeight = 32.0f;
constexpr float ButtonWidth = 260.0f;
constexpr float WindowWidth = 860.0f;
constexpr float StatusIconSize = 120.0f;
constexpr float StarSize = 40.0f;
constexpr float RowIconSize = 40.0f;
constexpr float CaptionWidth = 360.0f;
constexpr float FigureWidth = 180.0f;

form::Part Caption(std::string_view label) {
    return form::Label(LangManager::Translate(label)).Text({"body", "textMuted"}).Width(CaptionWidth);
}

form::Part Figure(std::string id) { return form::Label("").Id(std::move(id)).Text({"body", "text", true}).Width(FigureWidth); }

// Shared by the rows of the panel, so that their parts start at the left edge with the same gap
// and the columns line up.
form::Part Line(std::vector<form::Part> parts, float gap) {
    return form::Row(std::move(parts)).Gap(gap).Align(engine::TextAnchor::MiddleLeft).FillWidth();
}

// One id yields three parts: "efficiency" gives the picture "efficiencyIcon", the position
// "efficiency" and the change "efficiencyDiff". Build fetches them under these derived names, so a
// changed suffix must be changed there too.
form::Part RatingLine(std::string_view label, std::string id, float gap) {
    return Line({form::Picture({}, 1.0f).Id(id + "Icon").Size(RowIconSize, RowIconSize), Caption(label), Figure(id),
                 form::Label("").Id(id + "Diff").Width(FigureWidth)},
                gap);
}

// Captions are translated while this runs, so the description holds finished text in the language
// of that moment.
form::WindowDescription Describe(const engine::Theme& theme) {
    const float gap = theme.SpacingOf("gap");
    const auto star = [](int n) { return form::Picture({}, 1.0f).Id("star" + std::to_string(n)).Size(StarSize, StarSize); };
    form::WindowDescription window;
    window.category = std::string(WindowController::WINDOW_VIEW_CATEGORY_NAME);
    window.modal = true;
    // The currency header has no icon or caption, so its spacer covers both: 360 + 40 + one gap
    // equals the icon, the gap and the caption of the rows below. The today and yesterday rows put
    // an empty 40 wide spacer where the rating rows have their icon, which keeps the figures in
    // the same columns.
    window.root =
        form::Panel(
            {UiWindows::TitleRow(theme),
             Line({form::Picture({}, 1.0f).Id("statusIcon").Size(StatusIconSize, StatusIconSize),
                   form::Column({form::Label("").Id("status").Text({"title", "text", true}).FillWidth(),
                                 form::Row({star(1), star(2), star(3)}).Gap(gap),
                                 form::Row({form::Picture({}, 1.0f).Id("flag").Size(FlagWidth, FlagHeight),
                                            form::Label("").Id("playerName").FillWidth(),
                                            form::Button(LangManager::Translate(EDIT_NAME_LABEL), "buttonBlue")
                                                .Id("editName")
                                                .Size(ButtonWidth, theme.SpacingOf("buttonHeight"))})
                                     .Gap(gap)
                                     .Align(engine::TextAnchor::MiddleLeft)
                                     .FillWidth()})
                       .Gap(gap)
                       .FillWidth()},
                  gap * 2.0f),
             Line({form::Spacer().Width(CaptionWidth + RowIconSize + gap),
                   form::Row({form::Icon(engine::IconKind::RUB).Size(RowIconSize, RowIconSize)}).Width(FigureWidth),
                   form::Row({form::Icon(engine::IconKind::Gold).Size(RowIconSize, RowIconSize)}).Width(FigureWidth)},
                  gap),
             Line({form::Spacer().Width(RowIconSize), Caption("FACTORY_STATUS_TODAY"), Figure("rubToday"),
                   Figure("goldToday")},
                  gap),
             Line({form::Spacer().Width(RowIconSize), Caption("FACTORY_STATUS_YESTERDAY"), Figure("rubYesterday"),
                   Figure("goldYesterday")},
                  gap),
             RatingLine("FACTORY_STATUS_RATING_EFFICIENCY", "efficiency", gap),
             RatingLine("FACTORY_STATUS_RATING_GOLD", "profitGold", gap),
             RatingLine("FACTORY_STATUS_RATING_RUB", "profitRub", gap),
             Line({form::Spacer(),
                   form::Button(LangManager::Translate(LEADERBOARDS_LABEL), "buttonGreen")
                       .Id("leaderboards")
                       .Size(ButtonWidth, theme.SpacingOf("buttonHeight"))},
                  gap)})
            .Width(WindowWidth)
            .Pad(theme.SpacingOf("padding"))
            .Gap(gap);
    return window;
}

}  // namespace

FactoryPanelWindowController* FactoryPanelWindowController::Instance() {
    return SceneService<FactoryPanelWindowController>::Find();
}

// Only the function is registered; the theme is passed to Describe as its own argument, so the one
// given here is not needed.
void FactoryPanelWindowController::Register(const engine::Theme& /*theme*/) {
    form::WindowDescriptions::Register(std::string(Name), &Describe);
}

// Returns null when the form can't be built. The window and its content controller are both added
// to the form's own object, so they share its lifetime.
FactoryPanelWindowController* FactoryPanelWindowController::Build(const engine::Theme& theme,
                                                                  engine::GameObject& canvas) {
    form::Form* form = form::FormBuilder(theme).Build(Name, canvas);
    if (!form) return nullptr;
    auto& window = form->GetGameObject().AddComponent<FactoryPanelWindowController>();
    form->Get<engine::Text>("title").SetText(LangManager::Translate(TITLE_LABEL));
    // The listener holds a reference to the window component, which is sound while the button and
    // the component belong to the same form.
    form->Get<engine::UIButton>("close").OnClick().AddListener([&window] { window.CloseWindow(); });
    auto& content = form->GetGameObject().AddComponent<FactoryStatusController>();
    content.statusIcon = form->Get<engine::UiImage>("statusIcon");
    content.statusText = form->Get<engine::Text>("status");
    content.star_1 = form->Get<engine::UiImage>("star1");
    content.star_2 = form->Get<engine::UiImage>("star2");
    content.star_3 = form->Get<engine::UiImage>("star3");
    content.playerNameText = form->Get<engine::Text>("playerName");
    content.rubTextToday = form->Get<engine::Text>("rubToday");
    content.goldTextToday = form->Get<engine::Text>("goldToday");
    content.rubTextYesterday = form->Get<engine::Text>("rubYesterday");
    content.goldTextYesterday = form->Get<engine::Text>("goldYesterday");
    content.efficiencyRatingText = form->Get<engine::Text>("efficiency");
    content.profitGoldRatingText = form->Get<engine::Text>("profitGold");
    content.profitRubRatingText = form->Get<engine::Text>("profitRub");
    content.efficiencyRatingDifferentText = form->Get<engine::Text>("efficiencyDiff");
    content.profitGoldRatingDifferentText = form->Get<engine::Text>("profitGoldDiff");
    content.profitRubRatingDifferentText = form->Get<engine::Text>("profitRubDiff");
    // The button colours double as the colours of a change: red for a fall, green for a climb.
    content.colorRed = theme.ColorOf("buttonRed");
    content.colorGreen = theme.ColorOf("buttonGreen");
    // The sprites are optional: without the repository the pictures stay without these icons and
    // the rest of the panel is still connected.
    if (const UIIconRepository* icons = UIIconRepository::Instance()) {
        for (auto* star : {&content.star_1, &content.star_2, &content.star_3})
            (*star)->SetSprite(icons->statusStarIcon);
        form->Get<engine::UiImage>("efficiencyIcon").SetSprite(icons->ratingStatsIcon);
        form->Get<engine::UiImage>("profitGoldIcon").SetSprite(icons->ratingProfitAuIcon);
        form->Get<engine::UiImage>("profitRubIcon").SetSprite(icons->ratingProfitAgIcon);
    }
    content.flagImage = form->Get<engine::UiImage>("flag");
    content.editNameButton = form->Get<engine::UIButton>("editName");
    content.ratingButton = form->Get<engine::UIButton>("leaderboards");
    // The manager is looked up at each click, not captured here, so the panel can be built before
    // it exists and a click without it does nothing.
    content.editNameButton->OnClick().AddListener([] {
        if (RatingManager* rating = RatingManager::Instance()) rating->EditPlayerNameOnClick();
    });
    content.ratingButton->OnClick().AddListener([] {
        if (RatingManager* rating = RatingManager::Instance()) rating->ShowRatingsWindow();
    });
    // Must follow the connections above, because writing through an empty handle is skipped. It
    // gives the positions their placeholder until real ones are drawn.
    content.ClearRatingValues();
    window.factoryStatusController = engine::Handle(&content);
    // The form starts hidden; Show or ShowWindow opens it later.
    form->Hide(true);
    return &window;
}

// A smaller position is better, so the subtraction is stored minus fresh: from 12 to 9 gives 3,
// from 9 to 12 gives -3. Zero stands for no position, so 0 to 9 and 9 to 0 both give 0.
std::int32_t FactoryPanelWindowController::RatingDifferent(std::int32_t stored, std::int32_t fresh) {
    if (stored == 0 || fresh == 0) return 0;
    return stored - fresh;
}

// Without a window the call does nothing, which means the new positions are not stored either.
void FactoryPanelWindowController::RefreshRatings(std::int32_t efficiency, std::int32_t profitGold,
                                                  std::int32_t profitRub, bool refreshName) {
    if (FactoryPanelWindowController* window = Instance())
        window->DoRefreshRatings(efficiency, profitGold, profitRub, refreshName);
}

void FactoryPanelWindowController::DoRefreshRatings(std::int32_t efficiency, std::int32_t profitGold,
                                                    std::int32_t profitRub, bool refreshName) {
    // An exception is logged and goes no further, so the caller of RefreshRatings doesn't have to
    // handle it.
    try {
        if (refreshName && factoryStatusController) factoryStatusController->InitPlayerName();
        InitRatingValues(efficiency, profitGold, profitRub);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("FactoryPanelWindowController.DoRefreshRatings() | {0}", error.what()));
    }
}

// The name and flag are drawn here and not in ShowWindow, so a direct call to ShowWindow keeps
// those drawn before.
void FactoryPanelWindowController::Show() {
    if (factoryStatusController) factoryStatusController->InitPlayerName();
    ShowWindow(0);
}

// The order matters: the content is filled before the base class shows the window, and the refresh
// is requested last, so the saved positions are on screen meanwhile. An exception in one step
// skips the steps after it.
void FactoryPanelWindowController::ShowWindow(int activeTabNum) {
    try {
        InitView();
        InitRatingCurrentValues();
        WindowController::ShowWindow(activeTabNum);
        RatingManager::RefreshPlayerRatingValues();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("FactoryPanelWindowController.ShowWindow() | {0}", error.what()));
    }
}

void FactoryPanelWindowController::InitView() {
    if (factoryStatusController) factoryStatusController->InitView();
}

void FactoryPanelWindowController::InitRatingValues(std::int32_t efficiency, std::int32_t profitGold,
                                                    std::int32_t profitRub) {
    GameDataManager* gameData = GameDataManager::Instance();
    if (!gameData) return;
    // The difference has to be taken before the stored value is overwritten. With 12 stored and 9
    // fresh, the difference becomes 3 and the stored value 9; a second 9 then sets the difference
    // to 0. The skip value leaves both untouched, so one position can be updated without losing
    // the change of the others.
    const auto take = [](std::int32_t fresh, std::int32_t& stored, std::int32_t& difference) {
        if (fresh == RATING_NOT_REFRESH_VIEW_VALUE) return;
        difference = RatingDifferent(stored, fresh);
        stored = fresh;
    };
    take(efficiency, gameData->efficiencyRatingValue, gameData->efficiencyRatingDiff);
    take(profitGold, gameData->profitGoldRatingValue, gameData->profitGoldRatingDiff);
    take(profitRub, gameData->profitRubRatingValue, gameData->profitRubRatingDiff);
    // Drawn from the saved values and not from the arguments, since an argument may be the skip
    // value. Saving has already happened, so it doesn't depend on the content controller.
    if (FactoryStatusController* content = factoryStatusController.Get()) {
        content->InitRatingValues(gameData->efficiencyRatingValue, gameData->profitGoldRatingValue,
                                  gameData->profitRubRatingValue);
        content->InitRatingDifferents(gameData->efficiencyRatingDiff, gameData->profitGoldRatingDiff,
                                      gameData->profitRubRatingDiff);
    }
}

void FactoryPanelWindowController::InitRatingCurrentValues() {
    if (factoryStatusController) factoryStatusController->InitRatingCurrentValues();
}

// Resets only the labels; the positions in GameDataManager stay and can be drawn again by
// InitRatingCurrentValues.
void FactoryPanelWindowController::ClearRatingValues() {
    if (factoryStatusController) factoryStatusController->ClearRatingValues();
}
