// News against the fake server: the unread ids in order, the level they wait for, the endings that keep them (a
// network failure, an error status, an overlong reply), a delivered reply that marks them read and shows its texts
// once until the next return from pause; and the update window's one payment.
#include "online/news/NewsManager.h"

#include <gtest/gtest.h>

#include <string>

#include "core/lang/LangManager.h"
#include "engine/prefs/Preferences.h"
#include "online/news/NewsUpdateWindowController.h"
#include "story/MainEngineerMessageWindowController.h"
#include "story/StoryWindows.h"
#include "tests/online/SignInFixture.h"

namespace online::testing {
namespace {

using joinery::testing::AnswerWith;
using joinery::testing::DropConnection;

// Runs the news polling against the fake server's news.php, then the update window's reward and
// the building of the news text. ShowNews gathers the unread ids into newsIdListGlobal, a polling
// cycle sends them, and the reply either marks them read and stops the polling or leaves them for
// the next cycle. The fixture prepares a case that works: two unread ids, a level just high enough
// and a good reply; the tests then change one condition or another. A delivery blocks further
// requests until ResetNews, so tests that want a second one call it first.
class NewsTest : public SignInFixture {
protected:
    NewsTest() {
        StoryWindows::Register();
        engineer = MainEngineerMessageWindowController::Build(theme, *canvas);
        news = &engine::GameObject::Create("News").AddComponent<NewsManager>();
        config.SetIsNewsEnabled(true);
        // The slots hold 9, 0 and 4, so the expected list "4,9" shows both the sorting and the
        // skipping of an empty slot.
        config.SetNewsId_1(9);
        config.SetNewsId_2(0);
        config.SetNewsId_3(4);
        Player().SetLvl(NewsManager::START_LVL + 1);
        // Items are parted by "|" and a "0" is an item without text. The break is sent as a
        // backslash and an n, two characters that the manager has to turn into a real line break.
        Answer(200, "First news|0|Second\\nline");
        Settle();
    }

    void Answer(int status, std::string body) { server.Serve("news.php", AnswerWith(status, std::move(body))); }
    std::size_t Asked() { return server.Requests("news.php").size(); }
    // The first cycle runs at once; its reply waited for.
    void ShowNewsAndWait() {
        // Counted before the call, because newsIdListTmp is empty before the request as well as
        // after the reply. Only a higher count together with an empty list means that a reply has
        // been handled.
        const std::size_t before = Asked();
        NewsManager::ShowNews();
        FramesUntil([&] { return Asked() > before && news->newsIdListTmp.empty(); });
        Settle();
    }
    // The next polling cycle and its reply.
    void NextCycle() {
        // Works only while the polling runs, since it does nothing but let one DELAY pass and wait
        // for the request this brings.
        const std::size_t before = Asked();
        Step(NewsManager::DELAY);
        FramesUntil([&] { return Asked() > before && news->newsIdListTmp.empty(); });
        Settle();
    }
    // Returns an empty string while the window is closed, so text left over from an earlier
    // message cannot pass for news.
    std::string Shown() {
        return engineer->IsActive() ? engineer->onlyTxtContentText->GetText() : std::string();
    }

    MainEngineerMessageWindowController* engineer = nullptr;
    NewsManager* news = nullptr;
};

TEST_F(NewsTest, TheUnreadIdsGoOutSortedAndTheDeliveredTextsShowOnceMarkedRead) {
    // Slot 2 gets id 5, already marked read, so the slots 9, 5 and 4 must still give "4,9".
    engine::Preferences::SetInt(NewsManager::BuildNewsIdStr(5), 1);
    config.SetNewsId_2(5);
    ShowNewsAndWait();
    ASSERT_EQ(Asked(), 1u);
    EXPECT_EQ(server.Requests("news.php")[0].Field("newsId"), "4,9") << "read 5 and an empty slot left out";
    EXPECT_EQ(server.Requests("news.php")[0].Field("newsLang"), "English");
    EXPECT_EQ(Shown(), "First news" + NewsManager::NEWS_SEPARATOR + "Second\nline");
    EXPECT_EQ(engineer->headerText->GetText(), LangManager::Translate(NewsManager::HEADER_LABEL));
    // The ids count as read on delivery, while the window is still open and before the player
    // closes it.
    for (const int id : {4, 9}) EXPECT_TRUE(NewsManager::NewsIdIsRead(id)) << id;
    EXPECT_FALSE(news->PollingRuns());

    engineer->CloseWindow();
    Settle();
    config.SetNewsId_1(12);
    // Id 12 is new and unread, and two whole delays go by, so only the earlier delivery can be
    // what stops the request.
    NewsManager::ShowNews();
    Step(NewsManager::DELAY * 2);
    Settle();
    EXPECT_EQ(Asked(), 1u) << "one delivery until the game returns from pause";

    NewsManager::ResetNews();
    ShowNewsAndWait();
    ASSERT_EQ(Asked(), 2u);
    EXPECT_EQ(server.Requests("news.php")[1].Field("newsId"), "12") << "only the id still unread";
}

// Two separate reasons for silence: the switch turned off, and a list that comes out empty because
// both ids are read.
TEST_F(NewsTest, NothingIsAskedWhenDisabledOrWithEveryIdRead) {
    config.SetIsNewsEnabled(false);
    NewsManager::ShowNews();
    Step(NewsManager::DELAY);
    Settle();
    EXPECT_EQ(Asked(), 0u);
    EXPECT_FALSE(news->PollingRuns());

    config.SetIsNewsEnabled(true);
    for (const int id : {9, 4}) NewsManager::SetNewsIdAsRead(id);
    NewsManager::ShowNews();
    Settle();
    EXPECT_EQ(Asked(), 0u);
    EXPECT_EQ(news->newsIdListGlobal, "");
}

// START_LVL itself is still too low; the level must be above it. The list is built all the same
// and the polling goes on, so NextCycle sends it without another ShowNews.
TEST_F(NewsTest, BelowLevelSixTheListWaitsForTheFirstCycleAfterTheLevel) {
    Player().SetLvl(NewsManager::START_LVL);
    NewsManager::ShowNews();
    Step(NewsManager::DELAY);
    Settle();
    EXPECT_EQ(Asked(), 0u);
    EXPECT_EQ(news->newsIdListGlobal, "4,9");
    Player().SetLvl(NewsManager::START_LVL + 1);
    NextCycle();
    EXPECT_EQ(Asked(), 1u);
}

TEST_F(NewsTest, AFailureAnErrorStatusAndAnOverlongReplyKeepTheIdsForTheNextCycle) {
    struct Case {
        const char* name;
        joinery::testing::FakeScript script;
    };
    const Case cases[] = {
        {"a dropped connection", DropConnection()},
        {"a 500", AnswerWith(500, "Internal error")},
        {"a reply over the bound", AnswerWith(200, std::string(NewsManager::MAX_REPLY_BYTES + 1, 'x'))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.Serve("news.php", c.script);
        NewsManager::ResetNews();
        // The position in the table gives each case its own id: 100, 101 and 102. An id kept from
        // an earlier case therefore cannot satisfy the check.
        config.SetNewsId_1(100 + static_cast<int>(&c - cases));
        // The first case starts the polling; the others find it running.
        if (news->PollingRuns()) {
            // With the polling already running, ShowNews brings no immediate request to wait for,
            // so the delay has to be stepped through.
            NewsManager::ShowNews();
            NextCycle();
        } else {
            ShowNewsAndWait();
        }
        EXPECT_EQ(news->newsIdListGlobal, "4," + std::to_string(config.NewsId_1())) << "kept";
        EXPECT_FALSE(NewsManager::NewsIdIsRead(config.NewsId_1()));
        EXPECT_FALSE(engineer->IsActive());
    }
    // No ShowNews comes before this cycle: the polling outlived three failures and asks for the
    // kept ids by itself.
    Answer(200, "Late news");
    NextCycle();
    EXPECT_EQ(Shown(), "Late news") << "asked again and delivered";
}

// A reply without any text still counts as delivered. If the ids stayed unread, the same empty
// reply would be fetched again on every cycle.
TEST_F(NewsTest, AReplyOfEmptyItemsMarksTheIdsReadAndShowsNothing) {
    Answer(200, "0||0");
    ShowNewsAndWait();
    EXPECT_EQ(Asked(), 1u);
    EXPECT_TRUE(NewsManager::NewsIdIsRead(9));
    EXPECT_FALSE(engineer->IsActive());
    EXPECT_FALSE(news->PollingRuns());
}

class NewsUpdateWindowTest : public SignInFixture {
protected:
    NewsUpdateWindowController& Window() { return *NewsUpdateWindowController::Instance(); }
};

// The flag showNewsUpdate115 is true once the window has been dealt with, so the test sets it to
// false to make the window due. Closing pays the reward and sets the flag.
TEST_F(NewsUpdateWindowTest, TheRewardIsPaidOnceOnClosingAndNotAfterTheCloudRestartSwitchedItOff) {
    GameDataManager::Instance()->showNewsUpdate115 = false;
    const double gold = Player().MoneyGold();
    NewsUpdateWindowController::ShowUpdate115();
    Settle();
    ASSERT_TRUE(Window().IsActive());
    EXPECT_TRUE(Window().rewardObject->ActiveSelf());
    EXPECT_EQ(Window().messageText->GetText(), LangManager::Translate(NewsUpdateWindowController::MESSAGE_LABEL_115));
    Window().CloseWindow();
    // The second close comes before anything settles, so the payment must be guarded at the
    // closing itself.
    Window().CloseWindow();
    Settle();
    EXPECT_EQ(Player().MoneyGold(), gold + NewsUpdateWindowController::REWARD_115) << "paid once";
    EXPECT_TRUE(GameDataManager::Instance()->showNewsUpdate115);
    NewsUpdateWindowController::ShowUpdate115();
    Settle();
    EXPECT_FALSE(Window().IsActive()) << "the flag keeps it away";

    Window().Show("Update", Currency::Gold, 0);
    EXPECT_FALSE(Window().rewardObject->ActiveSelf()) << "no reward to show";
    Window().CloseWindow();
    Settle();
    EXPECT_EQ(Player().MoneyGold(), gold + NewsUpdateWindowController::REWARD_115);

    GameDataManager::Instance()->showNewsUpdate115 = false;
    Window().Show("Update", Currency::Gold, 500);
    // Closing after this call pays nothing and also leaves the flag false, so the update window is
    // still due afterwards and the reward is not lost.
    Window().DisableWindowClosingRewardTransaction();
    Window().CloseWindow();
    Settle();
    EXPECT_EQ(Player().MoneyGold(), gold + NewsUpdateWindowController::REWARD_115);
    EXPECT_FALSE(GameDataManager::Instance()->showNewsUpdate115) << "neither paid nor marked";
}

// The separator stands only between items that have text, never at the ends or twice for a skipped
// item: "A|0|B" gives A, one separator, B. A lone backslash at the end stays as it is.
TEST(NewsTextTest, ItemsWithoutTextAreSkippedAndEscapedBreaksBecomeLineBreaks) {
    const struct {
        const char* reply;
        std::string shown;
    } cases[] = {
        {"", ""},
        {"0|0|", ""},
        {"One", "One"},
        {"|One\\n\\nTwo|", "One\n\nTwo"},
        {"A|0|B", "A" + NewsManager::NEWS_SEPARATOR + "B"},
        {"ends with a slash\\", "ends with a slash\\"},
    };
    for (const auto& c : cases) EXPECT_EQ(NewsManager::BuildNewsText(c.reply), c.shown) << c.reply;
}

}  // namespace
}  // namespace online::testing
