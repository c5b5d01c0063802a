// The name editor against the fake server: the checks before anything is sent, the cleaned name, the waiting
// state and its limit, a late success that still closes the window, and the country list in the current language.
#include "online/rating/RatingNameEditWindow.h"

#include <gtest/gtest.h>

#include <string>

#include "core/lang/LangManager.h"
#include "core/settings/DeploymentSettings.h"
#include "core/settings/SettingManager.h"
#include "online/rating/RatingCountry.h"
#include "tests/online/SignInFixture.h"
#include "tests/support/FakeRatingScript.h"

namespace online::testing {
namespace {

using joinery::testing::FakeReply;
using joinery::testing::FakeRequest;

// The client signs with this salt and the fake script checks with it, so both must be given the
// same one.
constexpr const char* Salt = "Test-Salt01";

class RatingNameEditWindowTest : public SignInFixture {
protected:
    // The default answer is a successful rename with five positions, so a test calls Answer only
    // when it needs another outcome.
    RatingNameEditWindowTest() {
        DeploymentSettings settings;
        settings.serverNameURL = server.BaseUrl();
        settings.ratingKey = Salt;
        DeploymentSettings::Install(settings);
        Answer("1@3|5|7|0|9");
        Settle();
    }
    RatingNameEditWindow& Editor() { return *RatingNameEditWindow::Instance(); }
    // Replaces the script for all later requests. The body is captured by value because the
    // handler runs after this call has returned.
    void Answer(std::string body) {
        server.Serve("rating.php", joinery::testing::RatingScript(Salt, [body](const FakeRequest&) {
                         return FakeReply{.body = body};
                     }));
    }
    std::string Status() { return Editor().statusbarText->GetText(); }
    // The options are sorted by their text, so an option's index is not the country number and has
    // to be looked up.
    void Choose(std::int32_t country) { Editor().countryDropdown->SetValue(Editor().Country2DropdownValue(country)); }
    std::size_t Sent() const { return server.Requests("rating.php").size(); }
    // Use it only where a request is expected. The count is taken before the click because the
    // manager's flag alone may read as inactive before anything has been sent. The last Settle
    // lets the window take in the outcome.
    void SaveAndWait() {
        const std::size_t before = Sent();
        Editor().SaveButtonOnClick();
        FramesUntil([&] { return Sent() > before && !manager.IsChangePlayerNameRequestActive(); });
        Settle();
    }

    RatingManager& manager = engine::GameObject::Create("RatingManager").AddComponent<RatingManager>();
};

TEST_F(RatingNameEditWindowTest, NothingIsSentWithoutACountryOrANameLeftAfterCleaning) {
    Editor().Show(false);
    Editor().playerNameField->SetText("");
    // Both the country and the name are missing here; the country's message shows that this check
    // comes first.
    Editor().SaveButtonOnClick();
    EXPECT_EQ(Status(), LangManager::Translate("LBLX0154")) << "no country, even with no name";

    Choose(108);
    // Each of these characters is removed by the cleaning, so the name ends up empty although the
    // field was not.
    Editor().playerNameField->SetText("';.@|&");
    Editor().SaveButtonOnClick();
    EXPECT_EQ(Status(), LangManager::Translate("LBLX0152"));
    EXPECT_EQ(Editor().playerNameField->GetText(), "") << "the cleaned name goes back into the field";
    // Frames run before the count, so a request started by either click would have reached the
    // server by now.
    Settle();
    EXPECT_EQ(Sent(), 0u);
}

TEST_F(RatingNameEditWindowTest, ASavedNameIsSentCleanedAndASuccessClosesTheWindow) {
    Editor().Show(false);
    Choose(108);
    EXPECT_TRUE(Editor().flagImage->GetGameObject().ActiveSelf());
    // The three characters removed here include "|" and "@", which the server's replies use as
    // separators. The cleaned "abcd" is what is sent and also what is stored.
    Editor().playerNameField->SetText("a;b|c@d");
    SaveAndWait();
    ASSERT_EQ(Sent(), 1u);
    EXPECT_EQ(server.Requests("rating.php").back().Field("Name"), "abcd");
    EXPECT_EQ(server.Requests("rating.php").back().Field("Country"), "108");
    EXPECT_FALSE(Editor().IsActive());
    EXPECT_EQ(SettingManager::RatingName(), "abcd");
}

TEST_F(RatingNameEditWindowTest, TheWaitEndsAfterItsLimitAndALateSuccessStillCloses) {
    // The answer is held back until ReleaseHeld, so the request stays in flight while the test
    // moves the clock.
    server.Serve("rating.php", joinery::testing::Held(joinery::testing::RatingScript(Salt, [](const FakeRequest&) {
                     return FakeReply{.body = "1@3|5|7|0|9"};
                 })));
    Editor().Show(false);
    Choose(27);
    Editor().playerNameField->SetText("Ann");
    Editor().SaveButtonOnClick();
    EXPECT_FALSE(Editor().saveButton->Interactable());
    // The request must have arrived before time is advanced, or there would be no held answer to
    // release later.
    ASSERT_TRUE(FramesUntil([&] { return server.HeldCount() == 1; }));
    // 31 steps of one second carry the window past its waiting limit. The limit frees the fields
    // but does not end the request, which is still active in the manager.
    for (int second = 0; second < 31; ++second) Step(1.0f);
    EXPECT_EQ(Status(), LangManager::Translate("LBLX0155"));
    EXPECT_TRUE(Editor().saveButton->Interactable()) << "the fields are usable again";
    EXPECT_TRUE(Editor().IsActive());

    // The answer arrives after the window has stopped waiting, and a success is still acted on.
    server.ReleaseHeld();
    FramesUntil([&] { return !manager.IsChangePlayerNameRequestActive(); });
    Settle();
    EXPECT_FALSE(Editor().IsActive());
}

TEST_F(RatingNameEditWindowTest, AnErrorKeepsTheWindowOpenAndAnOutcomeWhileClosedChangesNothing) {
    Answer("0@2");
    Editor().Show(false);
    Choose(27);
    Editor().playerNameField->SetText("Ann");
    SaveAndWait();
    EXPECT_EQ(Status(), LangManager::Translate("LBLX0158"));
    EXPECT_TRUE(Editor().IsActive());
    EXPECT_TRUE(Editor().saveButton->Interactable());

    Editor().CloseWindow();
    Settle();
    // The outcome is passed in directly while the window is closed. The status keeps the text of
    // the earlier error, so "late" was not shown.
    Editor().OnPlayerNameChangeResponse("late", RatingNameEditWindow::MessageType::Error);
    EXPECT_EQ(Status(), LangManager::Translate("LBLX0158"));
}

TEST_F(RatingNameEditWindowTest, TheCountryListIsSortedUnknownFirstAndRebuiltInANewLanguage) {
    // The country is stored before Show, because opening the window selects the stored one.
    SettingManager::SetRatingCountry(108);
    Editor().Show(false);
    const auto& options = Editor().countryDropdown->Options();
    ASSERT_EQ(options.size(), static_cast<std::size_t>(RatingCountry::COUNT));
    EXPECT_EQ(options[0].text, RatingCountry::DisplayText(0));
    EXPECT_TRUE(options[0].image.empty());
    // Starts at 2 so that the unknown entry at index 0, which stands first whatever its text, is
    // not compared. The strict comparison also rules out two equal texts.
    for (std::size_t i = 2; i < options.size(); ++i) EXPECT_LT(options[i - 1].text, options[i].text);
    EXPECT_EQ(Editor().GetSelectedCountry(), 108) << "the stored country";
    // Copied, because the list is rebuilt for the new language. For the same reason the options
    // are fetched again below and the earlier reference is not used.
    const std::string english = options[Editor().countryDropdown->Value()].text;
    Editor().CloseWindow();

    LangManager::Instance().ChangeLanguage(SystemLanguage::Russian);
    Editor().Show(false);
    // The selection follows the country number: sorting by Russian texts may give country 108
    // another index.
    EXPECT_EQ(Editor().GetSelectedCountry(), 108);
    EXPECT_NE(Editor().countryDropdown->Options()[Editor().countryDropdown->Value()].text, english);
    EXPECT_EQ(Editor().countryDropdown->Options()[Editor().countryDropdown->Value()].text,
              RatingCountry::DisplayText(108));
}

// Without a stored name a valid version opens the editor, which opens the leaderboards after the registration; any
// other body, a line break included, shows the old-version message with OK only (no store page is set).
TEST_F(RatingNameEditWindowTest, OnlyTheExactVersionAnswerOpensTheEditor) {
    for (const char* body : {"1\n", "0", " 1"}) {
        Answer(body);
        manager.ValidateAppVersion();
        FramesUntil([&] { return !Message().empty(); });
        EXPECT_EQ(Message(), LangManager::Translate("LBLW0160")) << body;
        EXPECT_FALSE(Editor().IsActive()) << body;
        // The message must be gone before the next body is tried, or the wait for a message that
        // is not empty would end at once on the old one.
        CloseMessage();
    }
    Answer("1");
    manager.ValidateAppVersion();
    FramesUntil([&] { return Editor().IsActive(); });
    EXPECT_TRUE(Editor().IsActive());
    EXPECT_TRUE(manager.showRatingWindowAfter);
}

}  // namespace
}  // namespace online::testing
