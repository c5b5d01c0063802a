// The status titles: the progress towards the next title by level and experience, the window the top bar's level
// opens with the current title in view, and each tile's passed, current and future look.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "economy/PlayerStatusDescription.h"
#include "economy/PlayerStatusManager.h"
#include "engine/form/Form.h"
#include "engine/form/ThemedControls.h"
#include "engine/object/ObjectFind.h"
#include "engine/ui/UiProbe.h"
#include "tests/windows/GameWindowsFixture.h"
#include "windows/HudWindows.h"
#include "windows/hud/InfoPanelController.h"
#include "windows/status/PlayerStatusWindowController.h"
#include "windows/tiles/WindowTileIniterPlayerStatus.h"

namespace windows::testing {
namespace {

using S = PlayerStatusManager::StatusType;
using Look = WindowTileIniterPlayerStatus::Look;

// Sets the wallet to a level and experience and has the status worked out again, then compares
// either the numbers or the window drawn from them.
class PlayerStatusWindowTest : public GameWindowsFixture {
protected:
    PlayerStatusWindowTest() {
        HudWindows::Register();
        HudWindows::Build(theme, *canvas, *hub);
        Frames(2);
    }
    static PlayerStatusManager& Statuses() { return PlayerStatusManager::Instance(); }
    void AtLevel(std::int32_t lvl, std::int32_t experience) {
        wallet().SetLvl(lvl);
        wallet().SetExperience(experience);
        // The reset comes last, so the status is worked out from the new level and experience and
        // not from the values before them.
        Statuses().Reset();
    }
    // The experience needed to go up from the given level. It is returned as a double so that the
    // quotients in the table below are not cut to whole numbers.
    static double X(std::int32_t lvl) { return PlayerState::GetExp4LvlUp(lvl); }
};

TEST_F(PlayerStatusWindowTest, TheProgressIsTheExperienceFromTheTitlesStartToTheNextTitles) {
    const struct {
        std::int32_t lvl;
        std::int32_t experience;
        S next;
        // A title spans several levels, and progress runs over the whole span. Level 8 halfway
        // lies in the title of levels 5 to 8: the costs of 5, 6 and 7 are complete and half of 8
        // is added, divided by all four. The last title has no next one, so it names itself and
        // stays at 0 whatever the experience.
        double progress;
    } cases[] = {
        {1, 0, S::CottageIndustry, 0.0},
        {5, 0, S::SmallBusiness, 0.0},
        {8, static_cast<std::int32_t>(X(8) / 2), S::SmallBusiness,
         (X(5) + X(6) + X(7) + static_cast<std::int32_t>(X(8) / 2)) / (X(5) + X(6) + X(7) + X(8))},
        {3, static_cast<std::int32_t>(X(3) / 4), S::CottageIndustry,
         (X(1) + X(2) + static_cast<std::int32_t>(X(3) / 4)) / (X(1) + X(2) + X(3) + X(4))},
        {37, 100, S::WorldCorporation, 0.0},
        {60, 0, S::WorldCorporation, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lvl);
        // The experience is a whole number, which is why the table's expectations use the same cut
        // value instead of the exact half or quarter.
        AtLevel(c.lvl, c.experience);
        EXPECT_EQ(Statuses().GetNextStatus(), c.next);
        EXPECT_NEAR(Statuses().GetProgressFillAmount(), c.progress, 1e-6);
    }
}

TEST_F(PlayerStatusWindowTest, TheLevelOpensTheTitlesWithTheCurrentOneInViewInItsLook) {
    AtLevel(22, 0);
    InfoPanelController* bar = InfoPanelController::Instance();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(Tap(FormOf(*bar), "lvl"));
    PlayerStatusWindowController* window = PlayerStatusWindowController::Instance();
    ASSERT_TRUE(window && window->IsActive());

    std::vector<WindowTileIniterPlayerStatus*> tiles;
    // The search covers the scene, so tiles that are not being displayed are left out before the
    // looks are compared.
    for (auto* tile : engine::FindObjectsOfType<WindowTileIniterPlayerStatus>())
        if (tile->GetGameObject().ActiveInHierarchy()) tiles.push_back(tile);
    // With no tiles the loop below would check nothing, so an empty list ends the test here.
    ASSERT_FALSE(tiles.empty());
    const WindowTileIniterPlayerStatus* current = nullptr;
    for (const auto* tile : tiles) {
        // The tile holds its entry through a base type; the cast also proves that the list was
        // filled with status titles.
        const auto* entry = dynamic_cast<const PlayerStatusDescription*>(tile->itemDescription.get());
        ASSERT_NE(entry, nullptr);
        // Level 22 belongs to BigBusiness. The comparison relies on the enum listing the titles
        // from lowest to highest, so a new title has to be inserted at its rank.
        const Look expected = entry->statusType < S::BigBusiness    ? Look::Passed
                              : entry->statusType == S::BigBusiness ? Look::Current
                                                                    : Look::Future;
        SCOPED_TRACE(static_cast<int>(entry->statusType));
        EXPECT_EQ(tile->CurrentLook(), expected);
        EXPECT_EQ(tile->starImage->ActiveSelf(), expected == Look::Current);
        // Passed and current titles keep their coloured icons; grey marks the future ones,
        // together with the disabled text colour.
        EXPECT_EQ(tile->iconImage->Grayscale(), expected == Look::Future);
        EXPECT_EQ(tile->progressBackgroundImage->ActiveSelf(), expected == Look::Current);
        EXPECT_EQ(tile->statusNameText->Color(),
                  expected == Look::Future ? tile->disabledTextColor : tile->enabledTextColor);
        if (expected == Look::Current) current = tile;
    }
    ASSERT_NE(current, nullptr) << "the current title is among the tiles drawn";
    // Even with no experience at level 22 the bar is not empty, because the levels already
    // completed within this title count. This keeps the comparison below from passing on two
    // zeros.
    EXPECT_GT(Statuses().GetProgressFillAmount(), 0.0f);
    EXPECT_FLOAT_EQ(engine::form::ThemedControls::Progress(*current->progressFullImage),
                    Statuses().GetProgressFillAmount());
    const auto list = engine::UiProbe::ScreenRect(FormOf(*window).GetObject("list"));
    const auto name = engine::UiProbe::ScreenRect(current->statusNameText->GetGameObject());
    ASSERT_TRUE(list && name);
    // An active tile may still be scrolled out of sight, so the centre of its name has to lie
    // inside the list's rectangle on the screen.
    EXPECT_TRUE(list->Contains({name->x + name->width / 2.0f, name->y + name->height / 2.0f}))
        << "the current title is in view";

    ASSERT_TRUE(Tap(FormOf(*window), "close"));
    EXPECT_FALSE(window->IsActive());
}

}  // namespace
}  // namespace windows::testing
