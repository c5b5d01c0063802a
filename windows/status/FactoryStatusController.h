#pragma once
// The content of the factory status panel: the status title with its badge and one to three stars by level, the
// leaderboard name and flag, today's and yesterday's income redrawn every frame, and the three leaderboard positions with
// their changes since the positions before.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/text/Text.h"
#include "engine/view/UIButton.h"
#include "engine/widgets/UiImage.h"

class PlayerStatusDescription;

class FactoryStatusController final : public engine::Behaviour {
public:
    static constexpr std::string_view NO_NAME_LABEL = "LBLX0162";
    static constexpr std::string_view NO_POSITION_TEXT = "-";

    engine::Handle<engine::UiImage> statusIcon;
    engine::Handle<engine::Text> statusText;
    engine::Handle<engine::UiImage> star_1;
    engine::Handle<engine::UiImage> star_2;
    engine::Handle<engine::UiImage> star_3;
    engine::Handle<engine::Text> rubTextYesterday;
    engine::Handle<engine::Text> goldTextYesterday;
    engine::Handle<engine::Text> rubTextToday;
    engine::Handle<engine::Text> goldTextToday;
    engine::Handle<engine::Text> playerNameText;
    // The stored country's flag beside the name, shown when there is one.
    engine::Handle<engine::UiImage> flagImage;
    engine::Handle<engine::UIButton> editNameButton;
    engine::Handle<engine::Text> efficiencyRatingText;
    engine::Handle<engine::Text> profitGoldRatingText;
    engine::Handle<engine::Text> profitRubRatingText;
    engine::Handle<engine::Text> efficiencyRatingDifferentText;
    engine::Handle<engine::Text> profitGoldRatingDifferentText;
    engine::Handle<engine::Text> profitRubRatingDifferentText;
    engine::Handle<engine::UIButton> ratingButton;
    engine::Color colorRed{1, 0, 0, 1};
    engine::Color colorGreen{0, 1, 0, 1};
    std::int32_t langChangeNum = -1;

    // The current title's entry, made again after a title or language change.
    const PlayerStatusDescription& GetPlayerStatusDescription();
    void InitView();
    void InitViewDynamicControls();
    void InitStatusTxt();
    void InitStarIcons();
    void InitPlayerName();
    void InitRatingValues(std::int32_t efficiency, std::int32_t profitGold, std::int32_t profitRub);
    void InitRatingDifferents(std::int32_t efficiency, std::int32_t profitGold, std::int32_t profitRub);
    // The saved positions and changes; nothing while no efficiency position is stored.
    void InitRatingCurrentValues();
    void ClearRatingValues();
    engine::Color GetDifferentColor(std::int32_t difference) const;

    // How many stars a level shows: 1, 2, 3, then again from 1.
    static int StarCount(std::int32_t lvl);
    // "(+20)", "(-50)"; the change is a climb when positive.
    static std::string DifferentText(std::int32_t difference);

protected:
    void Update() override;

private:
    std::shared_ptr<PlayerStatusDescription> playerStatusDescription;
};
