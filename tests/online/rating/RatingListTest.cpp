// The leaderboard lists: a reply read into rows under its bounds, the player's row framed or his line under the
// list, the values as the list shows them, and the re-registrations when the server forgot the player.
#include "online/rating/ContentDownloaderRating.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/settings/DeploymentSettings.h"
#include "core/settings/RemoteConfigManager.h"
#include "core/settings/SettingManager.h"
#include "engine/object/GameObject.h"
#include "online/rating/RatingCountry.h"
#include "online/rating/RatingManager.h"
#include "tests/core/server/OnlineTest.h"
#include "tests/support/FakeRatingScript.h"
#include "ui/WindowTabContent.h"
#include "ui/content/WindowContentController.h"

namespace online::testing {
namespace {

using joinery::testing::FakeReply;
using joinery::testing::FakeRequest;

// What the tab shows.
class ListPanel final : public WindowContentController {
public:
    // Each message overwrites the flag as well as the text, so the last call alone decides whether
    // the preloader counts as hidden.
    void ShowMessage(const std::string& text, bool hidePreloader) override {
        message = text;
        preloaderHidden = hidePreloader;
    }
    void HidePreloader() override { preloaderHidden = true; }
    std::string message;
    bool preloaderHidden = false;
};

// Row i carries position i and the value 1000 - i, so Rows(2, own) gives "1@1&108&Player
// 1&20&999|2&108&Player 2&20&998|" followed by own. The own line adds one to the number of lines
// the reader sees: a count of 999 makes a reply of 1000 lines.
std::string Rows(int count, const std::string& own) {
    std::string payload;
    for (int i = 1; i <= count; ++i) payload += std::to_string(i) + "&108&Player " + std::to_string(i) + "&20&" +
                                                std::to_string(1000 - i) + "|";
    return "1@" + payload + own;
}

class RatingListTest : public core::testing::OnlineTest {
protected:
    // The member initialisers have already created config and panel when this body runs. The
    // panel's inited flag is cleared here so that a true seen later must come from a downloaded
    // list.
    RatingListTest() {
        DeploymentSettings settings;
        settings.ratingKey = "Test-Salt01";
        DeploymentSettings::Install(settings);
        config.SetServerNameURL(server.BaseUrl());
        Singleton::Instance().gameDataManager = GameDataManager::Create();
        panel.SetDownloadedContentInited(false);
    }
    // Each call adds a new component to the panel's object, so a case in a loop does not inherit
    // counters or rows from the downloader before it. The panel and the content stay shared.
    template <class T>
    T& Downloader() {
        return panelObject.AddComponent<T>();
    }
    std::string Label(std::string_view key) const { return LangManager::Translate(key); }
    const WindowTileListScroll& List() const { return *content.scrollItemList; }

    RemoteConfigManager& config = engine::GameObject::Create("config").AddComponent<RemoteConfigManager>();
    // Must be declared before panel, whose initialiser adds a component to this object.
    engine::GameObject& panelObject = engine::GameObject::Create("panel");
    ListPanel& panel = panelObject.AddComponent<ListPanel>();
    WindowTabContentScrollV content;
};

TEST_F(RatingListTest, RowsFillTheListTheOwnLineLeavesItAndThePlayersFirstRowIsFramed) {
    auto& downloader = Downloader<ContentDownloaderRatingEfficiency>();
    downloader.Download(panel, content);
    // The reply is handed over directly, with no frame run after Download. Its last line is the
    // player's own and is taken off, so four lines give three rows.
    downloader.ProcessResponse("1@1&108&Ann&20&1234.6|2&27&Bob&0&99|3&108&Ann&19&50|2&108&Ann&20&1234.6");
    ASSERT_EQ(List().Count(), 3) << panel.message;
    const auto first = std::dynamic_pointer_cast<RatingItemDescription>(List()[0]);
    ASSERT_TRUE(first);
    // The own line says position 2, which is Bob's row, so the position does not choose the framed
    // row. Ann's name stands in rows 0 and 2, and the first of them wins.
    EXPECT_TRUE(first->isCurrentPlayer) << "the lowest row with the player's name";
    EXPECT_FALSE(std::dynamic_pointer_cast<RatingItemDescription>(List()[2])->isCurrentPlayer);
    EXPECT_EQ(downloader.ratingItemCurrentPlayer, first);
    EXPECT_EQ(first->ratingName, "Ann");
    EXPECT_EQ(first->country, 108);
    EXPECT_EQ(first->ratingPlayerLvl, 20);
    // The value 1234.6 is rounded to a whole number for display, so the expected text is built
    // from 1235.
    EXPECT_EQ(first->RatingValueStr(), Singleton::Double2StrInt(1235.0, true));
    EXPECT_TRUE(panel.DownloadedContentInited());
    EXPECT_TRUE(panel.preloaderHidden);
}

TEST_F(RatingListTest, FailedAndEmptyRepliesShowTheirMessage) {
    // The two labels keep two outcomes apart: LBLX0166 is for a readable reply that leaves no rows
    // once the own line is taken off, LBLX0163 for a reply that is refused as a whole.
    const struct {
        std::string body;
        std::string_view label;
    } cases[] = {
        {"1@1&108&Ann&20&5", "LBLX0166"},       // only the own line
        {"1@", "LBLX0163"},                    // too short to be a reply
        {"x1@1&108&Ann&20&5", "LBLX0163"},
        {"0@1", "LBLX0163"},
        {"0@5", "LBLX0163"},                   // nobody to register again
        {Rows(1000, "2&108&Ann&20&5"), "LBLX0163"},  // 1001 rows
    };
    for (const auto& c : cases) {
        // The panel is shared by all cases, so the message and the flag are reset to show what
        // this case did. The inited flag is not reset: it is false from the constructor and must
        // stay so through every failure.
        panel.message.clear();
        panel.preloaderHidden = false;
        auto& downloader = Downloader<ContentDownloaderRatingEfficiency>();
        downloader.Download(panel, content);
        downloader.ProcessResponse(c.body);
        EXPECT_EQ(panel.message, Label(c.label)) << c.body.substr(0, 40);
        EXPECT_TRUE(panel.preloaderHidden);
        EXPECT_FALSE(panel.DownloadedContentInited());
    }
    auto& full = Downloader<ContentDownloaderRatingEfficiency>();
    full.Download(panel, content);
    // The limit counts the own line too: 999 rows and the own line are 1000 lines, the largest
    // reply accepted, while 1000 rows and the own line are refused above.
    full.ProcessResponse(Rows(999, "2&108&Ann&20&5"));
    EXPECT_EQ(List().Count(), 999) << "1000 rows are a list";
}

TEST_F(RatingListTest, RowFieldsAreBounded) {
    auto& downloader = Downloader<ContentDownloaderRatingProfitRub>();
    downloader.Download(panel, content);
    const std::string longName(40, 'n');
    // Bad fields fall back to a default and do not drop their row, so three rows remain after the
    // own line is taken off. The name is "<b>" and 40 letters, 43 characters in all, and the cut
    // to 25 leaves the three tag characters and 22 letters.
    downloader.ProcessResponse("1@-4&160&<b>" + longName + "&x&nan|5&0&Bob&3&1e400|1&2&Own&1&1|1&2&Own&1&1");
    ASSERT_EQ(List().Count(), 3);
    const auto& odd = *std::dynamic_pointer_cast<RatingItemDescription>(List()[0]);
    EXPECT_EQ(odd.position, 0) << "a negative position reads as not ranked";
    EXPECT_EQ(odd.country, 0) << "outside 1 to 159";
    EXPECT_EQ(odd.ratingName, "<b>" + longName.substr(0, 22)) << "plain text, 25 characters";
    EXPECT_EQ(odd.ratingPlayerLvl, 0);
    EXPECT_EQ(odd.ratingValue, 0.0);
    // 1e400 is beyond the range of a double, whose largest value is about 1.8e308; it becomes 0
    // and not infinity.
    EXPECT_EQ(std::dynamic_pointer_cast<RatingItemDescription>(List()[1])->ratingValue, 0.0) << "not finite";
}

TEST_F(RatingListTest, TheOwnLineStandsUnderTheListWhenUnrankedOrBeyondTheRows) {
    RatingItemDescription own;
    const struct {
        std::int32_t position;
        std::int32_t listLen;
        // With a length of 5 the line is hidden at position 4 and shown at 5, so the position is
        // compared with the length itself. Position 0 means not ranked and shows the line whatever
        // the length.
        bool shown;
    } cases[] = {{0, 5, true}, {3, 5, false}, {4, 5, false}, {5, 5, true}, {900, 5, true}};
    for (const auto& c : cases) {
        own.position = c.position;
        EXPECT_EQ(ContentDownloaderRating::IsRatingBotLineShown(own, c.listLen), c.shown) << c.position;
    }
}

TEST_F(RatingListTest, CountriesAndLevelTimesHaveTheirOwnRows) {
    auto& countries = Downloader<ContentDownloaderRatingCountry>();
    countries.Download(panel, content);
    // Country rows have three fields: position, country and value. The closing "0&0&0" takes the
    // place of the own line, so it is removed and five rows stay.
    countries.ProcessResponse("1@1&108&12.5|2&27&3|3&1&0.1234|4&2&0.00004|5&3&\"7.25\"|0&0&0");
    ASSERT_EQ(List().Count(), 5) << panel.message;
    // Values keep their decimals without padding: 0.1234 stays as it is, 0.00004 is too small to
    // show and becomes a plain 0, and the quotes around 7.25 are dropped before it is read.
    const char* shown[] = {"12.5", "3", "0.1234", "0", "7.25"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(std::dynamic_pointer_cast<RatingItemDescription>(List()[i])->RatingValueStr(), shown[i]) << i;
    // The reply has no name field for a country, so the row's name is made from the country
    // number.
    EXPECT_EQ(std::dynamic_pointer_cast<RatingItemDescription>(List()[0])->ratingName, RatingCountry::DisplayText(108));

    // Reading stops at "oops", so the good third line is not reached. The one line left is taken
    // as the own line, the list is empty, and the message is the same as for a reply with only an
    // own line.
    countries.ProcessResponse("1@1&108&12.5|2&27&oops|3&1&1|0&0&0");
    EXPECT_EQ(panel.message, Label("LBLX0166")) << "a value that does not read ends the rows; one row is left";

    auto& times = Downloader<ContentDownloaderRatingGetLvl>();
    times.Download(panel, content);
    // The same content held other rows before; a count of 1 shows that they do not stay beside the
    // new ones.
    times.ProcessResponse("1@1&108&Ann&20&93784|0&108&Bob&3&0");
    ASSERT_EQ(List().Count(), 1);
    const auto& row = *std::dynamic_pointer_cast<RatingItemDescription>(List()[0]);
    // 93784 seconds are 26 hours (93600), 3 minutes (180) and 4 seconds. Hours run on past 24 and
    // do not turn into days.
    EXPECT_EQ(row.RatingValueStr(), "26:03:04");
    EXPECT_EQ(row.ratingPlayerLvl, 0) << "the level column stays empty";
    EXPECT_EQ(row.infoStr, Label("LBLX0167"));
}

TEST_F(RatingListTest, AForgottenPlayerIsRegisteredAgainSixTimesAtMostThenTheListFails) {
    RatingManager& manager = engine::GameObject::Create("RatingManager").AddComponent<RatingManager>();
    (void)manager;
    // A stored name and country give the downloader somebody to register again; without them "0@5"
    // fails the list at once, as in the table of failed replies.
    SettingManager::SetRatingName("Ann");
    SettingManager::SetRatingCountry(108);
    // The rename succeeds each time while every list request still answers "0@5", so the server
    // never stops asking for a registration and only the retry counter can end the exchange.
    server.Serve("rating.php", joinery::testing::RatingScript("Test-Salt01", [](const FakeRequest& request) {
                     return FakeReply{.body = request.Field("Method") == "1" ? "1@1|1|1|0|1" : "0@5"};
                 }));
    auto& downloader = Downloader<ContentDownloaderRatingTopOverall>();
    downloader.Download(panel, content);
    // The waiting text is a message too, so it has to be excluded or the wait would end before the
    // first answer.
    FramesUntil([&] { return !panel.message.empty() && panel.message != Label(ContentDownloader::PRELOADER_LABEL); });
    int renames = 0;
    for (const FakeRequest& request : server.Requests("rating.php")) renames += request.Field("Method") == "1";
    EXPECT_EQ(renames, 6);
    EXPECT_EQ(downloader.registrateRetryCounter, 6);
    EXPECT_EQ(panel.message, Label("LBLX0163"));
}

TEST_F(RatingListTest, AReRegistrationWithoutAnAnswerShowsTheLoadError) {
    engine::GameObject::Create("RatingManager").AddComponent<RatingManager>();
    SettingManager::SetRatingName("Ann");
    SettingManager::SetRatingCountry(108);
    // Here the rename itself fails with a 503, so there is no registration to retry the list with.
    // The label is LBLX0165, different from the LBLX0163 shown when the retries run out.
    server.Serve("rating.php", [](const FakeRequest& request) {
        return request.Field("Method") == "1" ? FakeReply{.status = 503, .body = "busy"} : FakeReply{.body = "0@5"};
    });
    auto& downloader = Downloader<ContentDownloaderRatingProfitGold>();
    downloader.Download(panel, content);
    FramesUntil([&] { return panel.message == Label("LBLX0165"); });
    EXPECT_EQ(panel.message, Label("LBLX0165"));
    EXPECT_TRUE(panel.preloaderHidden);
}

// The name editor's map needs one country per text, so the tables must not give two countries the same one.
TEST(RatingCountryTest, EveryCountryHasADisplayTextOfItsOwnInEachLanguage) {
    // A set drops repeats, so its size equals COUNT only when each value, 0 included, has a label
    // of its own.
    std::set<std::string_view> labels;
    for (std::int32_t value = 0; value < RatingCountry::COUNT; ++value) labels.insert(RatingCountry::Label(value));
    EXPECT_EQ(labels.size(), static_cast<std::size_t>(RatingCountry::COUNT));
    for (int table = 1; table <= 10; ++table) {
        std::ifstream file(std::string(JOINERY_SOURCE_DIR) + "/assets/XFont/XFont" + std::to_string(table) + ".txt");
        std::map<std::string, std::string> textOf;
        for (std::string line; std::getline(file, line);) {
            // The line is split at the first semicolon, so a text may contain more of them. Lines
            // without one, and labels that belong to no country, are skipped.
            const std::size_t split = line.find(';');
            if (split != std::string::npos && labels.contains(line.substr(0, split)))
                textOf[line.substr(0, split)] = line.substr(split + 1);
        }
        // A table that cannot be opened gives an empty map and fails here, as does one that lacks
        // a country's label.
        EXPECT_EQ(textOf.size(), labels.size()) << "XFont" << table;
        std::set<std::string> texts;
        for (const auto& [label, text] : textOf) EXPECT_TRUE(texts.insert(text).second) << text << " in XFont" << table;
    }
    // 159 is the last country and 160 the first number past the range; 0 is not a country either,
    // although it has a label.
    EXPECT_EQ(RatingCountry::Name(108), "Russia");
    EXPECT_EQ(RatingCountry::Name(159), "Serbia");
    EXPECT_EQ(RatingCountry::Name(160), "Unknown");
    EXPECT_FALSE(RatingCountry::IsCountry(0));
    EXPECT_FALSE(RatingCountry::IsCountry(160));
}

}  // namespace
}  // namespace online::testing
