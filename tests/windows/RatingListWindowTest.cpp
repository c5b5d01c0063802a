// A leaderboard tab of the ratings window: its rows under the column headers, the player's row framed, and his own
// line under the list when he is not among the rows, with its texts or its info text alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "engine/object/ObjectFind.h"
#include "engine/ui/UiProbe.h"
#include "online/rating/ContentDownloaderRating.h"
#include "online/rating/RatingItemDescription.h"
#include "online/rating/WindowTileIniterRatingLine.h"
#include "story/MainEngineerMessageWindowController.h"
#include "story/StoryWindows.h"
#include "tests/windows/GameWindowsFixture.h"
#include "ui/content/WindowContentScrollVController.h"

namespace windows::testing {
namespace {

using Type = WindowDefaultController::DefaultWindowType;
using Tile = WindowTileIniterRatingLine;

// Plays replies into the ratings window without a server and reads the result back from live tiles
// and screen rectangles. ShowReply comes first in every test: it opens the tab, finds the
// downloader and keeps it, and Panel reaches the list's panel through that stored downloader.
// Tiles and the rectangle helpers then look at whatever is active on screen.
class RatingListWindowTest : public GameWindowsFixture {
protected:
    RatingListWindowTest() {
        UseLeaderboards();
    }

    // Opens the silver-profit tab and hands its downloader `reply` in place of the server.
    ContentDownloaderRating& ShowReply(const std::string& reply) {
        // The window opens on the first call only. Later replies go to the same downloader, so a
        // test can follow a good list with a failed one and watch the same panel change.
        if (!downloader) {
            UIManager::Instance()->ShowDefaultWindow(static_cast<int>(Type::Ratings), 1);
            Frames(2);
            const auto found = engine::FindObjectsOfType<ContentDownloaderRating>();
            // Throws instead of using an ASSERT macro, because those return without a value and
            // this helper must return a reference.
            if (found.size() != 1) throw std::runtime_error("no single list downloader");
            downloader = found.front();
        }
        // Cleared on each call before any further frame runs, so that the reply handed in here is
        // the one the tab shows.
        downloader->needRunRequest = false;
        downloader->ProcessResponse(reply);
        Frames();
        return *downloader;
    }
    // Valid only after ShowReply, since the downloader pointer is null until then.
    WindowContentScrollVController& Panel() {
        return *dynamic_cast<WindowContentScrollVController*>(downloader->windowContentController.Get());
    }
    static std::vector<Tile*> Tiles() {
        std::vector<Tile*> tiles;
        for (Tile* tile : engine::FindObjectsOfType<Tile>())
            if (tile->GetGameObject().ActiveInHierarchy()) tiles.push_back(tile);
        // The search promises no order, so the rows are sorted by their top edge. Screen y grows
        // downwards, which makes index 0 the topmost row.
        std::ranges::sort(tiles, [](Tile* a, Tile* b) {
            return engine::UiProbe::ScreenRect(a->GetGameObject())->y < engine::UiProbe::ScreenRect(b->GetGameObject())->y;
        });
        return tiles;
    }
    // Gives -1 for an object that has no screen rectangle.
    static float CentreX(const engine::GameObject& object) {
        const auto rect = engine::UiProbe::ScreenRect(object);
        return rect ? rect->Center().x : -1.0f;
    }
    // An empty handle and a text inside a switched-off parent both count as not shown.
    static bool Shown(const engine::Handle<engine::Text>& text) { return text && text->GetGameObject().ActiveInHierarchy(); }

    ContentDownloaderRating* downloader = nullptr;
};

TEST_F(RatingListWindowTest, RowsStandUnderTheirHeadersAndThePlayersRowIsFramed) {
    // The part before the @ tells success, and the records after it are split by |, each holding
    // place, country, name, level and value. The last record is the player's own and makes no row:
    // four records here give three tiles. Ann's first row matches that last record, so hers is the
    // framed one.
    ShowReply("1@1&108&Ann&20&1234|2&27&Bob&7&99|3&1&Cid&3&50|1&108&Ann&20&1234");
    const std::vector<Tile*> tiles = Tiles();
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_EQ(tiles[0]->line.nameText->GetText(), "Ann");
    EXPECT_TRUE(tiles[0]->redLineGO[0]->ActiveSelf());
    EXPECT_FALSE(tiles[1]->redLineGO[0]->ActiveSelf());
    EXPECT_EQ(tiles[1]->line.lvlText->GetText(), "7");
    EXPECT_TRUE(tiles[1]->line.flagImage->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(Panel().botLineRectTransform->GetGameObject().ActiveSelf()) << "the player is among the rows";

    // The at() call throws for a label that has no header, so a missing header fails the test by
    // itself.
    const auto caption = [&](std::string_view label) -> const engine::GameObject& {
        return *Panel().headerTextGODict.at(std::string(label)).Get();
    };
    EXPECT_NEAR(CentreX(caption("LBLX0183")), CentreX(tiles[1]->line.lvlText->GetGameObject()), 2.0f);
    EXPECT_NEAR(CentreX(caption("LBLX0185")), CentreX(tiles[1]->line.ratingValueText->GetGameObject()), 2.0f);
    // The players' header spans the place, the flag and the name's start.
    const auto players = engine::UiProbe::ScreenRect(caption("LBLX0179"));
    const auto name = engine::UiProbe::ScreenRect(tiles[1]->line.nameText->GetGameObject());
    // Both rectangles are optional and have to be present before they are dereferenced below.
    ASSERT_TRUE(players && name);
    EXPECT_GT(players->x + players->width, name->x);
    // The list starts below the header row.
    const auto first = engine::UiProbe::ScreenRect(tiles[0]->GetGameObject());
    const auto header = engine::UiProbe::ScreenRect(caption("LBLX0185"));
    ASSERT_TRUE(first && header);
    // One pixel of overlap is allowed for rounding.
    EXPECT_GE(first->y, header->y + header->height - 1.0f);
}

TEST_F(RatingListWindowTest, TheOwnLineUnderTheListShowsHisRankOrOnlyItsInfoText) {
    // Ranked beyond the rows received: his place, flag, name, level and value; the list ends above the line.
    ShowReply("1@1&27&Bob&7&99|2&1&Cid&3&50|1204&108&<i>Ann</i>&12&5");
    WindowContentScrollVController& panel = Panel();
    ASSERT_TRUE(panel.botLineRectTransform->GetGameObject().ActiveInHierarchy());
    // The expected text comes from the same grouping helper, so the test does not depend on which
    // separator it puts into 1204.
    EXPECT_EQ(panel.ratingPositionBotLineText->GetText(), Singleton::Int2Str(1204, true));
    EXPECT_EQ(panel.ratingNameBotLineText->GetText(), "<i>Ann</i>") << "plain text";
    // With rich text on, the tags in the name would be taken as markup and vanish from the screen.
    EXPECT_FALSE(panel.ratingNameBotLineText->SupportRichText());
    EXPECT_EQ(panel.ratingLvlBotLineText->GetText(), "12");
    EXPECT_EQ(panel.ratingValueBotLineText->GetText(), "5");
    EXPECT_TRUE(panel.flagImage->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(Shown(panel.ratingInfoText));
    const auto line = engine::UiProbe::ScreenRect(panel.botLineRectTransform->GetGameObject());
    const auto view = engine::UiProbe::ScreenRect(*panel.scrollView);
    ASSERT_TRUE(line && view);
    EXPECT_NEAR(view->y + view->height, line->y, 1.0f) << "the list stops where the own line starts";
    // Two rows from three records: the player's own record went to the line only.
    ASSERT_EQ(Tiles().size(), 2u);

    // Not ranked: the info text alone, whatever the other fields hold.
    RatingItemDescription unranked;
    unranked.ratingName = "Ann";
    unranked.country = 108;
    unranked.infoStr = LangManager::Translate("LBLX0167");
    // Called directly on the line that has just shown a ranked player, so the fields filled by the
    // reply have to be hidden again, not merely left empty.
    panel.InitRatingBotLine(unranked, 3);
    EXPECT_TRUE(Shown(panel.ratingInfoText));
    EXPECT_EQ(panel.ratingInfoText->GetText(), LangManager::Translate("LBLX0167"));
    for (const auto* text : {&panel.ratingPositionBotLineText, &panel.ratingNameBotLineText,
                             &panel.ratingLvlBotLineText, &panel.ratingValueBotLineText})
        EXPECT_FALSE(Shown(*text));
    EXPECT_FALSE(panel.flagImage->GetGameObject().ActiveInHierarchy());

    // A failed list takes the line away and gives the list its whole height back.
    ShowReply("0@1");
    Frames(2);
    EXPECT_FALSE(panel.botLineRectTransform->GetGameObject().ActiveSelf());
    // A lower offset of zero puts the list's bottom edge back on its anchor, with no room kept for
    // the line.
    EXPECT_FLOAT_EQ(panel.scrollView->GetComponent<engine::RectTransform>()->OffsetMin().y, 0.0f);
}

TEST_F(RatingListWindowTest, TheHelpButtonShowsTheListsHelpFromTheMainEngineer) {
    // The engineer's window is registered and built before the tap, because the help text is read
    // from that window afterwards.
    StoryWindows::Register();
    MainEngineerMessageWindowController* engineer = MainEngineerMessageWindowController::Build(theme, *canvas);
    ASSERT_TRUE(engineer);
    ShowReply("1@1&27&Bob&7&99|1&27&Bob&7&99");
    WindowContentScrollVController& panel = Panel();
    ASSERT_TRUE(panel.helpButton);
    ASSERT_TRUE(panel.helpButton->GetGameObject().ActiveInHierarchy()) << "the silver leaderboard has a help text";
    ASSERT_TRUE(probe->Tap(panel.helpButton->GetGameObject()));
    Frames();
    ASSERT_TRUE(engineer->IsActive());
    EXPECT_EQ(engineer->headerText->GetText(), LangManager::Translate("LBLX0170"));
    EXPECT_EQ(engineer->onlyTxtContentText->GetText(), LangManager::Translate("LBLX0171"));
    engineer->CloseWindow();
    Frames();

    // A list without a help text keeps the button hidden.
    UIManager::Instance()->ShowDefaultWindow(static_cast<int>(Type::EmplList), 0);
    Frames();
    const auto panels = engine::FindObjectsOfType<WindowContentScrollVController>();
    // The rating panel can still be found beside the staff list's own, so the search skips it by
    // address and takes another one that is active.
    const auto staff = std::ranges::find_if(panels, [&](WindowContentScrollVController* other) {
        return other != &panel && other->GetGameObject().ActiveInHierarchy();
    });
    ASSERT_NE(staff, panels.end());
    EXPECT_FALSE((*staff)->helpButton->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace windows::testing
