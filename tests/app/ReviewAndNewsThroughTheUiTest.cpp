// The rate-us question and the news as a player meets them on the main screen, the deployment naming a store page
// and the fake server: at the question's level with 80 experience the window asks once the screen is quiet, and four
// stars, OK and Yes open the store page; a level-6 game with an unread news id shows the server's text after a
// return from pause, and Continue closes it.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/settings/DeploymentSettings.h"
#include "core/settings/RemoteConfigManager.h"
#include "engine/app/AppLifecycle.h"
#include "engine/app/DesktopServices.h"
#include "online/review/FeedbackController.h"
#include "story/MainEngineerMessageWindowController.h"
#include "tests/app/PlayedFactoryFixture.h"
#include "tests/support/EndTutorial.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/FakeScripts.h"

namespace joinery::testing {
namespace {

constexpr const char* StorePage = "https://store.test/joinery";

class ReviewAndNewsThroughTheUiTest : public PlayedFactoryFixture {
protected:
    struct RecordingOpener final : engine::UrlOpener {
        bool Open(const std::string& url) override {
            opened.push_back(url);
            return true;
        }
        std::vector<std::string> opened;
    };

    void OnProcessStart() override {
        DeploymentSettings deployment = DeploymentSettings::Current();
        deployment.serverNameURL = server.BaseUrl();
        deployment.storePageUrl = StorePage;
        DeploymentSettings::Install(deployment);
    }
    // A new game past the tutorial, its screen settled.
    void StartPastTheTutorial() {
        ASSERT_NO_FATAL_FAILURE(Start(true));
        EndTutorial();
        Settle();
    }

    FakeGameServer server;
    RecordingOpener opener;
    engine::DesktopServices::Binding openerBinding = engine::DesktopServices::Use(opener);
};

TEST_F(ReviewAndNewsThroughTheUiTest, FourStarsOkAndYesOpenTheStorePage) {
    ASSERT_NO_FATAL_FAILURE(StartPastTheTutorial());
    Wallet().SetLvl(RemoteConfigManager::FEEDBACK_LVL_DEFAULT);
    Wallet().SetExperience(FeedbackController::FEEDBACK_EXP - 1);
    Wallet().AddExp(1);
    Settle();
    FeedbackController& window = *FeedbackController::Instance();
    ASSERT_TRUE(window.IsActive()) << "asked on the quiet screen";
    ASSERT_TRUE(TapChecked(Part(window, "star4")));
    ASSERT_EQ(window.currentRate, 4);
    ASSERT_TRUE(TapChecked(Part(window, "ok")));
    ASSERT_TRUE(TapChecked(Part(window, "yes")));
    EXPECT_FALSE(window.IsActive());
    EXPECT_EQ(opener.opened, std::vector<std::string>{StorePage});
    EXPECT_EQ(FeedbackController::State(), FeedbackController::FeedbackState::Done);
    EXPECT_TRUE(UnboundButtons().empty());
}

TEST_F(ReviewAndNewsThroughTheUiTest, ALevelSixGameShowsTheServersNewsAfterAReturnFromPauseAndContinueClosesIt) {
    server.Serve("news.php", AnswerWith(200, "New machines are coming!"));
    ASSERT_NO_FATAL_FAILURE(StartPastTheTutorial());
    RemoteConfigManager& config = *RemoteConfigManager::Instance();
    config.SetIsNewsEnabled(true);
    config.SetNewsId_1(3);
    Wallet().SetLvl(6);
    engine::AppLifecycle::Pause().Raise(true);
    engine::AppLifecycle::Pause().Raise(false);
    MainEngineerMessageWindowController& engineer = *MainEngineerMessageWindowController::Instance();
    for (int frame = 0; frame < 1500 && !engineer.IsActive(); ++frame) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(engineer.IsActive());
    EXPECT_EQ(engineer.onlyTxtContentText->GetText(), "New machines are coming!");
    ASSERT_TRUE(TapChecked(*engineer.continueButtonGO));
    EXPECT_FALSE(engineer.IsActive());
    EXPECT_EQ(server.Requests("news.php").size(), 1u);
}

}  // namespace
}  // namespace joinery::testing
