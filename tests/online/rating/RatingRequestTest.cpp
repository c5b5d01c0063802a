// The leaderboards' requests against the fake server's "rating.php", which checks the signature with the test's
// salt: the forms in the server's field order, the rename and its outcomes, the own positions with the
// re-registration, the version check with its store-page offer, and nothing sent while the deployment has no salt.
#include "online/rating/RatingManager.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/settings/DeploymentSettings.h"
#include "core/settings/RemoteConfigManager.h"
#include "core/settings/SettingManager.h"
#include "engine/app/DesktopServices.h"
#include "engine/form/FormBuilder.h"
#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"
#include "engine/text/Text.h"
#include "online/rating/RatingStatsManager.h"
#include "tests/core/server/OnlineTest.h"
#include "ui/InfoActionDialogController.h"
#include "ui/UiWindows.h"
#include "tests/support/FakeRatingScript.h"

namespace online::testing {
namespace {

using joinery::testing::FakeReply;
using joinery::testing::FakeRequest;
using joinery::testing::RatingScript;
using Fields = std::vector<std::string>;

constexpr const char* Salt = "Test-Salt01";

// Keeps the order in which the fields were sent and any repeats, so comparing the result checks
// the order as well as the set of names.
Fields Names(const FakeRequest& request) {
    Fields names;
    for (const auto& [name, value] : request.fields) names.push_back(name);
    return names;
}

class RatingRequestTest : public core::testing::OnlineTest {
protected:
    RatingRequestTest() {
        DeploymentSettings settings;
        settings.ratingKey = Salt;
        DeploymentSettings::Install(settings);
        config.SetServerNameURL(server.BaseUrl());
        Singleton::Instance().gameDataManager = gameData;
        // Every outcome is recorded, so a test can tell a new one by the growing count and read
        // its text and type.
        manager.nameChangeListener = [this](const std::string& message, RatingManager::MessageType type) {
            outcomes.push_back({message, type});
        };
        Step(0.0f);
    }
    // Every method answers `body`, once the signature holds.
    void Answer(std::string body) {
        server.Serve("rating.php", RatingScript(Salt, [body](const FakeRequest&) { return FakeReply{.body = body}; }));
    }
    std::vector<FakeRequest> Requests() const { return server.Requests("rating.php"); }
    // Waits for an outcome and not for a request, because a rename that is held back by the
    // interval reports a message without sending anything.
    void Rename(const std::string& name = "Ann", std::int32_t country = 108, bool doRequest = false) {
        const std::size_t before = outcomes.size();
        manager.RunChangePlayerNameRequest(name, country, doRequest, {});
        FramesUntil([&] { return outcomes.size() > before; });
    }
    // Stores what a successful rename would leave behind, so own-position tests start as a
    // registered player without a request in the log.
    static void Registered() {
        SettingManager::SetRatingName("Ann");
        SettingManager::SetRatingCountry(108);
        SettingManager::SetRatingGuid("guid-1");
    }
    std::string LastMessage() const { return outcomes.empty() ? std::string() : outcomes.back().message; }

    struct Outcome {
        std::string message;
        RatingManager::MessageType type;
    };
    std::vector<Outcome> outcomes;
    RemoteConfigManager& config = engine::GameObject::Create("config").AddComponent<RemoteConfigManager>();
    RatingManager& manager = engine::GameObject::Create("RatingManager").AddComponent<RatingManager>();
    // The same object is given to the Singleton, so a test can set the request times here and read
    // the positions the manager writes.
    std::shared_ptr<GameDataManager> gameData = GameDataManager::Create();
};

TEST_F(RatingRequestTest, EachMethodSendsItsFieldsInTheServersOrderAndIsSigned) {
    Answer("1@3|5|7|0|9");
    Rename("Ann", 108);
    ASSERT_EQ(Requests().size(), 1u);
    // A copy is needed: Requests returns a new vector each time, and a reference into it would
    // dangle after this statement.
    const FakeRequest rename = Requests().back();
    EXPECT_EQ(Names(rename), (Fields{"Method", "DeviceId", "Guid", "Name", "Country", "Level", "Efficiency",
                                     "ProfitGold", "ProfitRub", "LevelTime", "InstallDate", "TopOverall",
                                     "AppVersionId", "RequestKey"}));
    EXPECT_EQ(rename.Field("Method"), "1");
    EXPECT_EQ(rename.Field("Country"), "108");
    // 36 characters are the usual text form of a GUID: 32 hexadecimal digits and 4 hyphens. No id
    // was stored before, so this one was made for the request.
    EXPECT_EQ(rename.Field("Guid").size(), 36u) << "a new temporary id";
    ASSERT_EQ(outcomes.back().type, RatingManager::MessageType::Info) << LastMessage();

    // Puts the last request in the far past, so the interval does not hold this one back.
    gameData->lastGetPlayerRatingValuesRequest = engine::DateTime::MinValue();
    manager.RunGetPlayerRatingValues();
    // Both conditions matter: the count shows that the server got the request, the flag that the
    // manager has finished with the answer.
    FramesUntil([&] { return Requests().size() == 2 && !manager.IsGetPlayerRatingValuesRequestActive(); });
    ASSERT_EQ(Requests().size(), 2u);
    EXPECT_EQ(Names(Requests().back()), (Fields{"Method", "Guid", "Level", "Efficiency", "ProfitGold", "ProfitRub",
                                                "LevelTime", "TopOverall", "AppVersionId", "RequestKey"}));
    EXPECT_EQ(Requests().back().Field("Guid"), rename.Field("Guid")) << "the temporary id was stored";

    // The version check is answered by a bare "1", without the splitter and positions of the other
    // methods.
    Answer("1");
    manager.ValidateAppVersion();
    FramesUntil([&] { return Requests().size() == 3; });
    ASSERT_EQ(Requests().size(), 3u);
    // This form has neither a player id nor a RequestKey, so it is sent unsigned.
    EXPECT_EQ(Names(Requests().back()), (Fields{"Method", "AppVersionId"}));
    EXPECT_EQ(Requests().back().Field("Method"), "9");

    // The six list methods differ only in the Method value. The forms are inspected directly and
    // nothing is sent.
    for (const char* method : {"3", "4", "5", "6", "7", "8"}) {
        const engine::HttpForm list = RatingManager::BuildFormList(method);
        ASSERT_EQ(list.Fields().size(), 3u);
        EXPECT_EQ(list.Fields()[0], (engine::HttpForm::Field{"Method", method}));
        EXPECT_EQ(list.Fields()[1].first, "Guid");
        EXPECT_EQ(list.Fields()[2].first, "AppVersionId");
    }
}

TEST_F(RatingRequestTest, ARenameRecordsTheNameAndPositionsOrShowsTheServersError) {
    Answer("1@3|5|7|0|9");
    Rename("Ann", 108);
    EXPECT_EQ(SettingManager::RatingName(), "Ann");
    EXPECT_EQ(SettingManager::RatingCountry(), 108);
    // A reference to the live object, so the checks in the loop below see whatever a failed rename
    // might have changed.
    const RatingStatsManager& stats = *gameData->ratingStatsManager;
    EXPECT_EQ(stats.RatingPosEffectiveCur(), 3);
    EXPECT_EQ(stats.RatingPosProfitAuCur(), 5) << "gold";
    EXPECT_EQ(stats.RatingPosProfitAgCur(), 7) << "RUB";
    EXPECT_EQ(stats.RatingPosCommonCur(), 9);
    EXPECT_EQ(gameData->lastPlayerNameChangeRequest, Singleton::CurrentDateTime());

    // The label depends on how far the reading gets. "13|5|7|0|9" has no splitter in second place
    // and is no reply at all, LBLX0156. "1@3|5|7|0" is a reply whose positions do not read,
    // LBLX0163. "0@9" is a proper refusal with a code that has no message of its own, LBLX0161.
    const struct {
        std::string body;
        std::string label;
    } failures[] = {
        {"0@2", "LBLX0158"},          {"0@1", "LBLX0157"},          {"0@3", "LBLX0159"},
        {"0@9", "LBLX0161"},          {"1@3|5|7|0", "LBLX0163"},    {"1@3|5|7|0|9|1", "LBLX0163"},
        {"1@3|-5|7|0|9", "LBLX0163"}, {"13|5|7|0|9", "LBLX0156"},
    };
    for (const auto& f : failures) {
        Answer(f.body);
        // The expected label comes from the server's answer, so each case must really be sent
        // although a rename has just succeeded; doRequest is set for that.
        Rename("Bob", 2, true);
        ASSERT_FALSE(outcomes.empty());
        EXPECT_EQ(outcomes.back().type, RatingManager::MessageType::Error) << f.body;
        // Only the start is compared, because the message may go on after the label's text, for
        // instance with a status code.
        EXPECT_TRUE(LastMessage().starts_with(LangManager::Translate(f.label))) << f.body << ": " << LastMessage();
        EXPECT_EQ(SettingManager::RatingName(), "Ann") << f.body;
        EXPECT_EQ(stats.RatingPosCommonCur(), 9) << f.body;
    }
}

TEST_F(RatingRequestTest, ARenameWithinTheIntervalSendsNothingButAReRegistrationIsNotHeldBack) {
    Answer("1@3|5|7|0|9");
    Rename();
    // Set after the first rename, so that the second falls inside it. The message gives the wait
    // in hours: 7200 / 3600 = 2.
    config.SetRatingChangeNameInterval(7200);
    Rename("Bob");
    EXPECT_EQ(Requests().size(), 1u);
    EXPECT_EQ(LastMessage(), fmt::format(fmt::runtime(LangManager::Translate("LBLX0164")), 2));

    // The server forgot the player: his own-position request registers him again at once.
    Answer("0@5");
    gameData->lastGetPlayerRatingValuesRequest = engine::DateTime::MinValue();
    manager.RunGetPlayerRatingValues();
    // The three requests are Ann's rename, the own-position request and the new registration.
    // Bob's rename was held back and is not among them.
    FramesUntil([&] { return Requests().size() == 3 && !manager.IsChangePlayerNameRequestActive(); });
    ASSERT_EQ(Requests().size(), 3u);
    EXPECT_EQ(Requests().back().Field("Method"), "1");
    // The registration uses the stored name, so the refused "Bob" left no trace.
    EXPECT_EQ(Requests().back().Field("Name"), "Ann");
}

TEST_F(RatingRequestTest, TheTemporaryIdIsStoredAfterAnyAnswerButNotWithoutOne) {
    // A 500 is no answer from the script, so the id sent with this rename is not kept, and the
    // message ends with the status code.
    server.Serve("rating.php", [](const FakeRequest&) { return FakeReply{.status = 500, .body = "down"}; });
    Rename();
    EXPECT_EQ(SettingManager::RatingGuid(), "");
    EXPECT_EQ(LastMessage(), LangManager::Translate("LBLX0156") + " 500");
    EXPECT_FALSE(manager.IsChangePlayerNameRequestActive()) << "the flag clears on a failure";

    // A refusal still counts as an answer: the name is not accepted, yet the id that was sent is
    // stored for later requests.
    Answer("0@2");
    Rename();
    EXPECT_EQ(SettingManager::RatingGuid(), Requests().back().Field("Guid"));
    EXPECT_FALSE(SettingManager::RatingGuid().empty());
}

TEST_F(RatingRequestTest, OwnPositionsAreAskedOnlyWhenRegisteredAndTheIntervalPassed) {
    Answer("1@4|6|8|0|10");
    manager.RunGetPlayerRatingValues();
    // One frame is run so that a request started by mistake would show up in the log.
    Step(0.0f);
    EXPECT_TRUE(Requests().empty()) << "no name stored";

    Registered();
    gameData->lastGetPlayerRatingValuesRequest = Singleton::CurrentDateTime();
    manager.RunGetPlayerRatingValues();
    Step(0.0f);
    EXPECT_TRUE(Requests().empty()) << "within the interval";

    gameData->lastGetPlayerRatingValuesRequest = engine::DateTime::MinValue();
    manager.RunGetPlayerRatingValues();
    // The second call comes while the first request is in flight and is dropped, not queued.
    manager.RunGetPlayerRatingValues();
    FramesUntil([&] { return !manager.IsGetPlayerRatingValuesRequestActive(); });
    EXPECT_EQ(Requests().size(), 1u) << "one in flight at a time";
    EXPECT_EQ(gameData->ratingStatsManager->RatingPosCommonCur(), 10);
    EXPECT_EQ(gameData->lastGetPlayerRatingValuesRequest, Singleton::CurrentDateTime());
}

// An outdated build hears so; where the deployment names a store page the dialog's one button opens it.
TEST_F(RatingRequestTest, AnOutdatedBuildIsOfferedTheStorePageOnlyWhenThereIsOne) {
    // Records the addresses and opens nothing, so the test can check the link without starting a
    // browser.
    struct Opener final : engine::UrlOpener {
        bool Open(const std::string& url) override {
            opened.push_back(url);
            return true;
        }
        std::vector<std::string> opened;
    } opener;
    // Declared after opener, so it is destroyed before the object it refers to.
    const engine::DesktopServices::Binding binding = engine::DesktopServices::Use(opener);
    engine::Theme theme;
    UiWindows::Register(theme);
    InfoActionDialogController& dialog =
        *InfoActionDialogController::Build(theme, engine::form::FormBuilder::MakeCanvas("Canvas"));
    Answer("0");
    // The request count is part of the wait because the dialog alone does not show that this
    // check, and not an earlier one, has been answered.
    const auto outdated = [&] {
        const std::size_t before = Requests().size();
        manager.ValidateAppVersion();
        FramesUntil([&] { return Requests().size() > before && dialog.IsActive(); });
        ASSERT_TRUE(dialog.IsActive());
        EXPECT_EQ(dialog.messageText->GetText(), LangManager::Translate(RatingManager::OLD_VERSION_LABEL));
    };

    // A failed ASSERT inside the lambda only leaves the lambda; this macro makes it stop the test
    // as well.
    ASSERT_NO_FATAL_FAILURE(outdated());
    dialog.leftButton->OnClick().Invoke();
    EXPECT_TRUE(opener.opened.empty()) << "no store page: the button is a plain OK";
    // Closed before the second round, or the wait would accept the dialog still open from the
    // first.
    dialog.CloseWindow();

    // Starts from the current settings so that the salt is kept; with an empty one the version
    // check would send nothing.
    DeploymentSettings settings = DeploymentSettings::Current();
    settings.storePageUrl = "https://store.test/joinery";
    DeploymentSettings::Install(settings);
    ASSERT_NO_FATAL_FAILURE(outdated());
    ASSERT_TRUE(dialog.leftButton->GetGameObject().ActiveSelf());
    dialog.leftButton->OnClick().Invoke();
    EXPECT_EQ(opener.opened, std::vector<std::string>{"https://store.test/joinery"});
}

TEST_F(RatingRequestTest, WithoutASaltNothingIsSent) {
    // Replaces the fixture's settings with empty ones. The server address set on config stays, so
    // a request would still have somewhere to go.
    DeploymentSettings::Install({});
    Answer("1@3|5|7|0|9");
    // A stored player and an old request time remove the other reasons for staying silent, which
    // leaves the missing salt as the only one.
    Registered();
    gameData->lastGetPlayerRatingValuesRequest = engine::DateTime::MinValue();
    manager.RunGetPlayerRatingValues();
    Rename();
    manager.ValidateAppVersion();
    // A few frames give any request time to arrive before the count is checked.
    for (int frame = 0; frame < 5; ++frame) Step(0.0f);
    EXPECT_EQ(server.ReceivedCount(), 0);
    // The flags must be clear although nothing was sent: a flag left set would make later requests
    // look as if one were still in flight.
    EXPECT_FALSE(manager.IsChangePlayerNameRequestActive());
    EXPECT_FALSE(manager.IsGetPlayerRatingValuesRequestActive());
}

}  // namespace
}  // namespace online::testing
