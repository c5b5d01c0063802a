/*
 * Turns a level's saved stars into an open or locked tile and starts the level on a tap. InitWiew
 * clears the old state, then InitStars must run before InitView, which draws the lock, number,
 * stars and colour from what it computed. Target icons are added last and only for an open level.
 * StartLvl checks the same open flag before running the game.
 */
#include "windows/tiles/WindowTileIniterMatch3LvlTile.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "core/lang/LangManager.h"
#include "core/utils/DebugQuor.h"
#include "match3/board/LevelManager.h"
#include "match3/meta/Match3DataManager.h"
#include "match3/meta/Match3Manager.h"
#include "windows/tiles/TileViews.h"

void WindowTileIniterMatch3LvlTile::InitWiew(std::shared_ptr<Match3LvlInfo> lvlInfo) {
    match3LvlInfo = std::move(lvlInfo);
    GetGameObject().SetActive(match3LvlInfo != nullptr);
    // Cleared before the null check, so a tile reused for an empty slot keeps no stars or open
    // flag from its former level.
    lvlIsEnabled = false;
    starsCnt = 0;
    starsCntPreLvl = 0;
    if (!match3LvlInfo) return;
    InitStars();
    InitView();
}

void WindowTileIniterMatch3LvlTile::InitStars() {
    const std::int32_t lvl = match3LvlInfo->LvlNum();
    starsCnt = Match3DataManager::GetLvlStars(lvl, 0);
    // The first level has no predecessor to look up, so a single star stands in for it. For level
    // 7 with no stars of its own, 2 stars on level 6 are enough to open it.
    if (lvl == Match3LvlInfo::FIRST_LVL_NUM)
        starsCntPreLvl = 1;
    else
        starsCntPreLvl = Match3DataManager::GetLvlStars(lvl - 1, 0);
    lvlIsEnabled = IsOpen(lvl, starsCnt, starsCntPreLvl);
}

void WindowTileIniterMatch3LvlTile::InitView() {
    TileViews::SetShown(lockIcon, !lvlIsEnabled);
    if (engine::UIButton* button = tileButton.Get()) button->SetInteractable(lvlIsEnabled);
    TileViews::SetShown(lvlNumText, lvlIsEnabled);
    // All target parts are hidden first because InitTarget only shows things; otherwise a second
    // initialisation could leave icons of the former target.
    TileViews::SetShown(ingr1Image, false);
    TileViews::SetShown(ingr2Image, false);
    TileViews::SetShown(scoreIconGO, false);
    TileViews::SetShown(singleTargetGO, false);
    if (engine::Text* text = lvlNumText.Get())
        text->SetText(fmt::format("{0} {1}", LangManager::Translate("LBLX0183"), match3LvlInfo->LvlNum()));
    // Stars fill from the first: with 2 stars held, star1 and star2 show and star3 is hidden.
    TileViews::SetShown(star1, starsCnt > 0);
    TileViews::SetShown(star2, starsCnt > 1);
    TileViews::SetShown(star3, starsCnt > 2);
    if (engine::UiImage* back = backGroundImage.Get()) {
        // The clamp keeps the index inside the colour array: loop 7 uses index 4, the last colour,
        // as do all later loops.
        const std::int32_t loop = std::clamp(Match3DataManager::Instance().loopCounter, 0, LOOP_COLORS - 1);
        back->SetColor(loopColors[static_cast<std::size_t>(loop)]);
    }
    if (lvlIsEnabled) InitTarget();
}

// Switches the image on as well as setting its sprite, since InitView has hidden it.
void WindowTileIniterMatch3LvlTile::ShowItem(engine::UiImage* image, const std::string& sprite) const {
    if (!image) return;
    image->SetSprite(sprite);
    image->GetGameObject().SetActive(true);
}

void WindowTileIniterMatch3LvlTile::InitTarget() {
    const LevelManager* runner = LevelManager::Instance();
    switch (match3LvlInfo->Target()) {
        case Match3Target::SCORE: TileViews::SetShown(scoreIconGO, true); break;
        case Match3Target::BLOCKS: TileViews::SetShown(singleTargetGO, true); break;
        case Match3Target::COLLECT: {
            if (!runner) break;
            const CollectItems first = match3LvlInfo->CollectItem1();
            const CollectItems second = match3LvlInfo->CollectItem2();
            if (first != CollectItems::None && second != CollectItems::None) {
                ShowItem(ingr1Image.Get(), runner->GetItemSprite(first));
                ShowItem(ingr2Image.Get(), runner->GetItemSprite(second));
            } else if (first != CollectItems::None || second != CollectItems::None) {
                // A lone target goes to the first image whichever of the two fields holds it, and
                // the second image stays hidden.
                ShowItem(ingr1Image.Get(), runner->GetItemSprite(first != CollectItems::None ? first : second));
            }
            break;
        }
        case Match3Target::INGREDIENT: {
            if (!runner) break;
            const Ingredients first = match3LvlInfo->IngrTarget1();
            const Ingredients second = match3LvlInfo->IngrTarget2();
            if (first != Ingredients::None && second != Ingredients::None) {
                ShowItem(ingr1Image.Get(), runner->GetItemSprite(first));
                ShowItem(ingr2Image.Get(), runner->GetItemSprite(second));
            } else if (first != Ingredients::None || second != Ingredients::None) {
                ShowItem(ingr1Image.Get(), runner->GetItemSprite(first != Ingredients::None ? first : second));
            }
            break;
        }
        default: break;
    }
}

void WindowTileIniterMatch3LvlTile::StartLvl() {
    try {
        // The open flag is checked here too, so a call that bypasses the button's interactable
        // state cannot start a locked level.
        if (!match3LvlInfo || !lvlIsEnabled) return;
        if (Match3Manager* manager = Match3Manager::Instance()) manager->RunMatch3Game(match3LvlInfo->LvlNum());
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowTileIniterMatch3LvlTile.StartLvl() {0}", error.what()));
    }
}
