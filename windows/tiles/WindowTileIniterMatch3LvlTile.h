#pragma once
// A level of the match-3 level list: its number while open, the lock while closed, the stars it holds, its target
// as icons and a colour per loop; a tap on an open level runs it.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/text/Text.h"
#include "engine/view/UIButton.h"
#include "engine/widgets/UiImage.h"
#include "match3/board/Match3LvlInfo.h"

class WindowTileIniterMatch3LvlList;

class WindowTileIniterMatch3LvlTile final : public engine::Behaviour {
public:
    static constexpr std::int32_t LOOP_COLORS = 5;

    engine::Handle<engine::GameObject> lockIcon;
    engine::Handle<engine::GameObject> star1;
    engine::Handle<engine::GameObject> star2;
    engine::Handle<engine::GameObject> star3;
    engine::Handle<engine::Text> lvlNumText;
    engine::Handle<engine::UiImage> ingr1Image;
    engine::Handle<engine::UiImage> ingr2Image;
    engine::Handle<engine::GameObject> scoreIconGO;
    engine::Handle<engine::GameObject> singleTargetGO;
    engine::Handle<engine::UiImage> backGroundImage;
    engine::Handle<engine::UIButton> tileButton;
    // The tile's colour in loops 0 to 4.
    std::array<engine::Color, LOOP_COLORS> loopColors{};
    engine::Handle<WindowTileIniterMatch3LvlList> windowTileIniterMatch3LvlList;

    std::shared_ptr<Match3LvlInfo> match3LvlInfo;
    std::int32_t starsCnt = 0;
    std::int32_t starsCntPreLvl = 0;
    bool lvlIsEnabled = false;

    // Shown only with a level.
    void InitWiew(std::shared_ptr<Match3LvlInfo> lvlInfo);
    // The tile's button: the level's play menu.
    void StartLvl();

    // Level 1 is always open; any other with its own or the previous level's stars.
    static bool IsOpen(std::int32_t lvlNum, std::int32_t stars, std::int32_t starsPreLvl) {
        return lvlNum == Match3LvlInfo::FIRST_LVL_NUM || stars > 0 || starsPreLvl > 0;
    }

private:
    void InitStars();
    void InitView();
    void InitTarget();
    void ShowItem(engine::UiImage* image, const std::string& sprite) const;
};
