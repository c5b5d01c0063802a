/*
 * Draws the content of the factory status panel: status, stars, profits, player name and
 * leaderboard positions. InitView draws the whole status part on opening, and Update repeats just
 * the status text and profit figures. Name and positions are drawn when the window controller
 * calls for them. Labels are written only when their text differs, and an empty handle is skipped,
 * so a partly connected panel still draws the rest.
 */
#include "windows/status/FactoryStatusController.h"

#include <fmt/format.h>

#include <exception>

#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/settings/SettingManager.h"
#include "core/utils/DebugQuor.h"
#include "economy/PlayerStatusDescription.h"
#include "factory/FactoryStatsManager.h"
#include "online/rating/RatingLineViews.h"
#include "online/rating/RatingManager.h"
#include "windows/tiles/TileViews.h"

namespace {

// The comparison keeps the repeated calls from Update from setting a label that already has the
// right text.
void Write(engine::Handle<engine::Text>& text, const std::string& value) {
    if (engine::Text* live = text.Get(); live && live->GetText() != value) live->SetText(value);
}

void Show(engine::Handle<engine::UiImage>& image, bool shown) {
    if (engine::UiImage* live = image.Get(); live && live->GetGameObject().ActiveSelf() != shown)
        live->GetGameObject().SetActive(shown);
}

}  // namespace

// Levels run in groups of three: 1, 2, 3 give 1, 2, 3 stars and 4 starts again at 1. Adding 3
// before the second remainder keeps negative levels in range, as C++ gives -1 % 3 = -1, which
// becomes 2. Level 0 gives 3.
int FactoryStatusController::StarCount(std::int32_t lvl) {
    const std::int32_t rest = ((lvl % 3) + 3) % 3;
    return rest == 0 ? 3 : rest;
}

// Only the plus is added here: 3 becomes "(+3)", while the minus of a negative number is left to
// Int2Str.
std::string FactoryStatusController::DifferentText(std::int32_t difference) {
    return fmt::format("({0}{1})", difference > 0 ? "+" : "", Singleton::Int2Str(difference, true));
}

// The description is kept until the status or the language counter changes, so Update doesn't
// create one on each call. A later call may replace it, so don't hold on to the returned
// reference.
const PlayerStatusDescription& FactoryStatusController::GetPlayerStatusDescription() {
    const auto current = PlayerStatusManager::Instance().CurrentStatus();
    const std::int32_t changes = LangManager::Instance().ChangeCounter();
    if (!playerStatusDescription || playerStatusDescription->statusType != current || langChangeNum != changes) {
        playerStatusDescription = ItemDescription::Create<PlayerStatusDescription>(current);
        langChangeNum = changes;
    }
    return *playerStatusDescription;
}

void FactoryStatusController::InitView() {
    try {
        if (GameDataManager::IsNull()) return;
        if (engine::UiImage* icon = statusIcon.Get()) icon->SetSprite(GetPlayerStatusDescription().IconSprite());
        InitStarIcons();
        InitViewDynamicControls();
        // Without the deployment's signing salt there is no leaderboard to open nor a name to send.
        const bool leaderboards = RatingManager::LeaderboardsOn();
        TileViews::SetShown(editNameButton, leaderboards);
        TileViews::SetShown(ratingButton, leaderboards);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("FactoryStatusController.InitView() | {0}", error.what()));
    }
}

// StarCount is at least 1, so the first star is always shown. Without a player state the stars
// stay as they were.
void FactoryStatusController::InitStarIcons() {
    const GameDataManager* gameData = GameDataManager::Instance();
    if (!gameData || !gameData->playerState) return;
    const int stars = StarCount(gameData->playerState->Lvl());
    Show(star_1, true);
    Show(star_2, stars >= 2);
    Show(star_3, stars >= 3);
}

void FactoryStatusController::InitStatusTxt() { Write(statusText, GetPlayerStatusDescription().TileTxt()); }

// Holds what can change while the panel is open. Without the statistics manager the status text is
// still updated and the profits keep their last text.
void FactoryStatusController::InitViewDynamicControls() {
    InitStatusTxt();
    const FactoryStatsManager* stats = FactoryStatsManager::Instance();
    if (!stats) return;
    Write(rubTextToday, stats->ProfitRubStr());
    Write(goldTextToday, stats->ProfitGoldStr());
    Write(rubTextYesterday, stats->ProfitRubYesterdayStr());
    Write(goldTextYesterday, stats->ProfitGoldYesterdayStr());
}

void FactoryStatusController::Update() {
    try {
        if (!GameDataManager::IsNull()) InitViewDynamicControls();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("FactoryStatusController.Update() | {0}", error.what()));
    }
}

// An empty name falls back to the translated placeholder.
void FactoryStatusController::InitPlayerName() {
    const std::string name = SettingManager::RatingName();
    Write(playerNameText, name.empty() ? LangManager::Translate(NO_NAME_LABEL) : name);
    RatingLineViews::ShowFlag(flagImage, SettingManager::RatingCountry());
}

void FactoryStatusController::InitRatingValues(std::int32_t efficiency, std::int32_t profitGold,
                                               std::int32_t profitRub) {
    Write(efficiencyRatingText, Singleton::Int2Str(efficiency, true));
    Write(profitGoldRatingText, Singleton::Int2Str(profitGold, true));
    Write(profitRubRatingText, Singleton::Int2Str(profitRub, true));
}

void FactoryStatusController::InitRatingDifferents(std::int32_t efficiency, std::int32_t profitGold,
                                                   std::int32_t profitRub) {
    // A change of 0 hides its label. The text and colour are still set, so nothing stale is left
    // when the label is shown again.
    const auto draw = [this](engine::Handle<engine::Text>& text, std::int32_t difference) {
        engine::Text* live = text.Get();
        if (!live) return;
        live->GetGameObject().SetActive(difference != 0);
        Write(text, DifferentText(difference));
        live->SetColor(GetDifferentColor(difference));
    };
    draw(efficiencyRatingDifferentText, efficiency);
    draw(profitGoldRatingDifferentText, profitGold);
    draw(profitRubRatingDifferentText, profitRub);
}

void FactoryStatusController::InitRatingCurrentValues() {
    const GameDataManager* gameData = GameDataManager::Instance();
    // The efficiency position decides for all three: at 0 or below nothing is drawn and the labels
    // keep what they had, such as the placeholder from ClearRatingValues.
    if (!gameData || gameData->efficiencyRatingValue <= 0) return;
    InitRatingValues(gameData->efficiencyRatingValue, gameData->profitGoldRatingValue, gameData->profitRubRatingValue);
    InitRatingDifferents(gameData->efficiencyRatingDiff, gameData->profitGoldRatingDiff, gameData->profitRubRatingDiff);
}

// The change labels are hidden and not emptied, since InitRatingDifferents sets text, colour and
// visibility together next time.
void FactoryStatusController::ClearRatingValues() {
    for (auto* text : {&efficiencyRatingText, &profitGoldRatingText, &profitRubRatingText})
        Write(*text, std::string(NO_POSITION_TEXT));
    for (auto* text : {&efficiencyRatingDifferentText, &profitGoldRatingDifferentText, &profitRubRatingDifferentText})
        if (engine::Text* live = text->Get()) live->GetGameObject().SetActive(false);
}

engine::Color FactoryStatusController::GetDifferentColor(std::int32_t difference) const {
    if (difference < 0) return colorRed;
    if (difference > 0) return colorGreen;
    return engine::Color::White();
}
