// The leaderboards as a player reaches them, from the main screen by taps, with a deployment holding the signing
// salt and naming the fake server: the rating button runs the version check and, with no name stored, opens the
// name editor; a country and a typed name are saved, the player is registered and the leaderboard window opens;
// a list tab shows its rows with the player's framed, and the statistics tab shows his name and flag.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "core/settings/DeploymentSettings.h"
#include "core/settings/SettingManager.h"
#include "engine/app/InputEvent.h"
#include "engine/object/ObjectFind.h"
#include "engine/widgets/Toggle.h"
#include "online/rating/RatingManager.h"
#include "online/rating/RatingNameEditWindow.h"
#include "online/rating/WindowContentRatingStats.h"
#include "online/rating/WindowTileIniterRatingLine.h"
#include "tests/app/PlayedFactoryFixture.h"
#include "tests/support/FakeRatingScript.h"

namespace joinery::testing {
namespace {

constexpr const char* Salt = "Test-Salt01";

class LeaderboardsThroughTheUiTest : public PlayedFactoryFixture {
protected:
    void OnProcessStart() override {
        DeploymentSettings deployment = DeploymentSettings::Current();
        deployment.serverNameURL = server.BaseUrl();
        deployment.ratingKey = Salt;
        DeploymentSettings::Install(deployment);
    }
    bool FramesUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 1000 && !done(); ++frame) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    static RatingNameEditWindow& Editor() { return *RatingNameEditWindow::Instance(); }
    // The drop-down's row of an option, while it is open.
    static engine::GameObject* OptionRow(int option) {
        const std::string name = "Item " + std::to_string(option);
        for (engine::Toggle* toggle : engine::FindObjectsOfType<engine::Toggle>()) {
            engine::GameObject& object = toggle->GetGameObject();
            if (!object.ActiveInHierarchy()) continue;
            if (object.Name() == name) return &object;
            if (engine::GameObject* parent = object.Parent(); parent && parent->Name() == name) return &object;
        }
        return nullptr;
    }
    static WindowTileIniterRatingLine* FramedTile() {
        for (auto* tile : engine::FindObjectsOfType<WindowTileIniterRatingLine>())
            if (tile->GetGameObject().ActiveInHierarchy() && tile->redLineGO[0]->ActiveSelf()) return tile;
        return nullptr;
    }

    FakeGameServer server;
    // The server keeps the registered name and country; the lists rank the player second.
    std::shared_ptr<std::pair<std::string, std::string>> registered = std::make_shared<std::pair<std::string, std::string>>();
    bool served = [this] {
        server.Serve("rating.php", RatingScript(Salt, [registered = registered](const FakeRequest& request) {
                         const std::string method = request.Field("Method");
                         if (method == "9") return FakeReply{.body = "1"};
                         if (method == "1") *registered = {request.Field("Name"), request.Field("Country")};
                         if (method == "1" || method == "2") return FakeReply{.body = "1@3|5|7|0|9"};
                         const std::string own = "2&" + registered->second + "&" + registered->first + "&1&50";
                         return FakeReply{.body = "1@1&27&Bob&9&990|" + own + "|3&1&Cid&1&10|" + own};
                     }));
        return true;
    }();
};

TEST_F(LeaderboardsThroughTheUiTest, APlayerRegistersFromTheRatingButtonAndFindsHimselfInTheLists) {
    ASSERT_NO_FATAL_FAILURE(Start(true));
    EndTutorial();
    SettingManager::SetRatingName("");
    ASSERT_TRUE(Hub().ratingButton->GetGameObject().ActiveInHierarchy());
    ASSERT_TRUE(TapChecked(Hub().ratingButton->GetGameObject()));
    ASSERT_TRUE(FramesUntil([] { return RatingNameEditWindow::Instance() && Editor().IsActive(); }))
        << "the version check answered and no name is stored";

    ASSERT_TRUE(TapChecked(Editor().countryDropdown->GetGameObject()));
    ASSERT_TRUE(Editor().countryDropdown->IsExpanded());
    engine::GameObject* first = OptionRow(1);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(TapChecked(*first));
    const std::int32_t country = Editor().GetSelectedCountry();
    ASSERT_NE(country, 0);
    ASSERT_TRUE(TapChecked(Editor().playerNameField->GetGameObject()));
    backend->Queue(engine::InputEvent::Typed("Ann Works"));
    Frames(2);
    ASSERT_TRUE(TapChecked(Editor().saveButton->GetGameObject()));
    WindowDefaultController& ratings = *Hub().windowControllerRating;
    ASSERT_TRUE(FramesUntil([&] { return ratings.IsActive(); })) << "registered, the leaderboards open";
    EXPECT_FALSE(Editor().IsActive());
    EXPECT_EQ(SettingManager::RatingName(), "Ann Works");
    EXPECT_EQ(SettingManager::RatingCountry(), country);

    ASSERT_GE(ratings.tabList.size(), 2u);
    ASSERT_TRUE(TapChecked(*ratings.tabList[1]->tabButton.Get()));
    ASSERT_TRUE(FramesUntil([] { return FramedTile() != nullptr; })) << "the player's row is framed";
    EXPECT_EQ(FramedTile()->line.nameText->GetText(), "Ann Works");

    ASSERT_TRUE(TapChecked(*ratings.tabList[0]->tabButton.Get()));
    WindowContentRatingStats* stats = WindowContentRatingStats::Instance();
    ASSERT_TRUE(stats && stats->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(stats->playerNameText->GetText(), "Ann Works");
    EXPECT_EQ(stats->flagImage->Sprite(), RatingManager::GetFlagSprite(country));
    AuditButtons();
}

}  // namespace
}  // namespace joinery::testing
