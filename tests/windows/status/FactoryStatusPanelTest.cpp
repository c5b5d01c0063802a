// The factory status panel from the top bar: the title with its badge and stars by level, the name or its stand-in,
// the day's and yesterday's income, and the stored leaderboard positions with their changes; with leaderboards, the
// country's flag and the buttons to the name editor and to the leaderboards.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>

#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/settings/RemoteConfigManager.h"
#include "core/settings/SettingManager.h"
#include "engine/net/HttpClient.h"
#include "online/rating/RatingManager.h"
#include "online/rating/RatingNameEditWindow.h"
#include "tests/support/FakeRatingScript.h"
#include "tests/support/PumpHttp.h"
#include "economy/PlayerStatusManager.h"
#include "engine/form/Form.h"
#include "tests/windows/GameWindowsFixture.h"
#include "ui/UIIconRepository.h"
#include "engine/form/FormCheck.h"
#include "engine/ui/UiProbe.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/UiSystem.h"
#include "windows/HudWindows.h"
#include "windows/hud/InfoPanelController.h"
#include "windows/hud/MoneyPanelController.h"
#include "windows/status/FactoryPanelWindowController.h"

namespace windows::testing {
namespace {

using Window = FactoryPanelWindowController;

// The count follows (level - 1) % 3 + 1: level 6 gives 5 % 3 + 1 = 3, and level 37 gives 36 % 3 +
// 1 = 1.
TEST(FactoryStatusStarsTest, TheStarsCountOneTwoThreeByLevelAndAgain) {
    const struct {
        std::int32_t lvl;
        int stars;
    } cases[] = {{1, 1}, {2, 2}, {3, 3}, {4, 1}, {5, 2}, {6, 3}, {37, 1}};
    for (const auto& c : cases) EXPECT_EQ(FactoryStatusController::StarCount(c.lvl), c.stars) << c.lvl;
}

// The change is stored minus fresh, because a smaller position is better: from 120 to 100 is a
// climb of 20. A 0 on either side means there is no position to compare, so the change is 0
// instead of a huge jump.
TEST(FactoryStatusRatingTest, AChangeIsTheClimbFromTheStoredPosition) {
    const struct {
        std::int32_t stored;
        std::int32_t fresh;
        std::int32_t change;
    } cases[] = {{120, 100, 20}, {100, 150, -50}, {0, 40, 0}, {40, 0, 0}, {7, 7, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(Window::RatingDifferent(c.stored, c.fresh), c.change) << c.stored << " to " << c.fresh;
    // A climb gets an explicit plus sign, while a fall brings its own minus.
    EXPECT_EQ(FactoryStatusController::DifferentText(20), "(+20)");
    EXPECT_EQ(FactoryStatusController::DifferentText(-50), "(-50)");
}

// Builds the top bar and opens the panel by tapping it, so the tests pass through the same route
// as a player. The status is changed first and the panel opened afterwards, since opening is what
// draws it.
class FactoryStatusPanelTest : public GameWindowsFixture {
protected:
    FactoryStatusPanelTest() {
        HudWindows::Register();
        HudWindows::Build(theme, *canvas, *hub);
        // The frames let the freshly built windows settle before the bar is looked up and tapped.
        Frames(2);
    }
    Window& OpenFromTheTopBar() {
        InfoPanelController* bar = InfoPanelController::Instance();
        EXPECT_TRUE(bar);
        // The tap goes to the object the bar's form names "status", so that name is part of what
        // these tests rely on.
        EXPECT_TRUE(probe->Tap(bar->GetComponent<engine::form::Form>()->GetObject("status")));
        Frames();
        Window* window = Window::Instance();
        EXPECT_TRUE(window && window->IsActive());
        return *window;
    }
    FactoryStatusController& Content(Window& window) { return *window.factoryStatusController; }
    // Reads the object's own switch and ignores its parents, so a star or text can be judged apart
    // from the panel's visibility.
    static bool Shown(const engine::Handle<engine::UiImage>& image) { return image->GetGameObject().ActiveSelf(); }
    static bool Shown(const engine::Handle<engine::Text>& text) { return text->GetGameObject().ActiveSelf(); }
};

TEST_F(FactoryStatusPanelTest, TheTopBarOpensThePanelWithTheTitleStarsNameAndIncome) {
    wallet().SetLvl(5);
    // Setting the level is followed by working out the status again, so that the title matches the
    // new level before the panel opens.
    PlayerStatusManager::Instance().CalcCurrentStatus();
    SettingManager::SetRatingName("");
    Window& window = OpenFromTheTopBar();
    FactoryStatusController& content = Content(window);
    EXPECT_EQ(content.statusText->GetText(), LangManager::Translate("LBLY0264"));
    EXPECT_EQ(content.statusIcon->Sprite(),
              UIIconRepository::PlayerStatusIcon(PlayerStatusManager::StatusType::CottageIndustry));
    EXPECT_TRUE(Shown(content.star_1));
    EXPECT_TRUE(Shown(content.star_2));
    // Level 5 gives 4 % 3 + 1 = 2 stars, so the third stays off.
    EXPECT_FALSE(Shown(content.star_3));
    EXPECT_EQ(content.playerNameText->GetText(), LangManager::Translate(FactoryStatusController::NO_NAME_LABEL));
    EXPECT_FALSE(content.rubTextToday->GetText().empty());
    // Without a stored position the panel shows its placeholder, and the change beside it is
    // hidden rather than shown as zero.
    EXPECT_EQ(content.efficiencyRatingText->GetText(), FactoryStatusController::NO_POSITION_TEXT)
        << "no position stored";
    EXPECT_FALSE(Shown(content.efficiencyRatingDifferentText));

    window.CloseWindow();
    Frames();
    SettingManager::SetRatingName("Woodworks");
    // Level 9 has another title and 8 % 3 + 1 = 3 stars, so anything left over from the first
    // opening would show.
    wallet().SetLvl(9);
    PlayerStatusManager::Instance().CalcCurrentStatus();
    OpenFromTheTopBar();
    // The content reference from the first opening is read again: closing hides the window and
    // keeps its objects.
    EXPECT_EQ(content.playerNameText->GetText(), "Woodworks");
    EXPECT_EQ(content.statusText->GetText(), LangManager::Translate("LBLY0265")) << "the title was made again";
    EXPECT_TRUE(Shown(content.star_3));
    // The name lives in the settings, not in the window, so it is put back to empty for whatever
    // runs next.
    SettingManager::SetRatingName("");
}

TEST_F(FactoryStatusPanelTest, TheTopBarWithItsStatusButtonStaysClearOfTheMoneyCounters) {
    for (const engine::PixelSize screen : engine::form::FormCheck::Screens) {
        engine::UiScreen::SetSize(screen);
        // The rectangles below come from the layout, so it is rebuilt after each change of size;
        // otherwise they could still describe the previous screen.
        engine::UiSystem::RebuildLayout();
        const auto bar = engine::UiProbe::ScreenRect(InfoPanelController::Instance()->GetGameObject());
        const auto money = engine::UiProbe::ScreenRect(hub->mainMoneyPanelController->GetGameObject());
        ASSERT_TRUE(bar && money);
        // The comparison is strict: the bar's right edge must end before the counters' left edge,
        // and touching counts as a fault.
        EXPECT_LT(bar->x + bar->width, money->x) << screen.width << "x" << screen.height;
    }
}

TEST_F(FactoryStatusPanelTest, NewPositionsAreStoredWithTheirChangesAndDrawnInTheirColours) {
    Window& window = OpenFromTheTopBar();
    FactoryStatusController& content = Content(window);
    // The positions come in the order efficiency, gold profit, rouble profit, as the stored values
    // below show.
    Window::RefreshRatings(120, 30, 500, false);
    EXPECT_EQ(gameData->efficiencyRatingValue, 120);
    EXPECT_EQ(gameData->efficiencyRatingDiff, 0) << "first positions show no change";
    EXPECT_EQ(content.efficiencyRatingText->GetText(), "120");
    EXPECT_FALSE(Shown(content.efficiencyRatingDifferentText));

    // INT_MIN stands for "no news" and leaves that position alone. Zero could not serve, since it
    // already means no position.
    Window::RefreshRatings(100, INT_MIN, INT_MIN, false);
    EXPECT_EQ(gameData->efficiencyRatingDiff, 20);
    EXPECT_EQ(content.efficiencyRatingDifferentText->GetText(), "(+20)");
    EXPECT_EQ(content.efficiencyRatingDifferentText->Color(), content.colorGreen);
    EXPECT_TRUE(Shown(content.efficiencyRatingDifferentText));
    EXPECT_EQ(gameData->profitGoldRatingValue, 30) << "left alone";
    EXPECT_EQ(gameData->profitRubRatingValue, 500) << "left alone";

    Window::RefreshRatings(150, 7, INT_MIN, false);
    EXPECT_EQ(content.efficiencyRatingDifferentText->GetText(), "(-50)");
    EXPECT_EQ(content.efficiencyRatingDifferentText->Color(), content.colorRed);
    // Gold went from 30 to 7, a climb of 23. The INT_MIN call in between did not touch the stored
    // 30, or this difference would be lost.
    EXPECT_EQ(gameData->profitGoldRatingDiff, 23);

    // The stored positions come back at the next opening.
    window.CloseWindow();
    Frames();
    // Wipes the drawn values first, so what the next opening shows must come from the stored data
    // and not from texts left on the panel.
    content.ClearRatingValues();
    OpenFromTheTopBar();
    EXPECT_EQ(content.efficiencyRatingText->GetText(), "150");
    EXPECT_EQ(content.profitGoldRatingDifferentText->GetText(), "(+23)");
}

TEST_F(FactoryStatusPanelTest, WithoutLeaderboardsThereIsNoButtonToThem) {
    FactoryStatusController& content = Content(OpenFromTheTopBar());
    // This fixture does not switch the leaderboards on, so both buttons are off by their own
    // switch.
    EXPECT_FALSE(content.editNameButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(content.ratingButton->GetGameObject().ActiveSelf());
}

// Against the fake server's "rating.php", which answers the version check.
class FactoryStatusLeaderboardTest : public FactoryStatusPanelTest {
protected:
    // Switches the leaderboards on and points the game at the fake server before a panel is
    // opened. The members below are initialised before this body runs, so the client, server and
    // config are ready for use here.
    FactoryStatusLeaderboardTest() {
        UseLeaderboards();
        engine::HttpTransport::Install(client);
        config.SetServerNameURL(server.BaseUrl());
        server.Serve("rating.php", joinery::testing::RatingScript(RatingSalt, [](const auto& request) {
                         // Method 9 is answered with a bare 1, and other requests get "0@1".
                         return joinery::testing::FakeReply{.body = request.Field("Method") == "9" ? "1" : "0@1"};
                     }));
    }
    void TearDown() override {
        // The base class tears down first, while the transport is still installed. Clearing it
        // afterwards keeps this test's client out of later tests.
        FactoryStatusPanelTest::TearDown();
        engine::HttpTransport::Install(nullptr);
    }
    bool FramesUntil(const std::function<bool()>& done) {
        // An answer needs both the client's network work and the game's frames to get through, so
        // the two are driven together until the condition holds.
        return joinery::testing::PumpUntil(*client, done, [this] { Frames(1); });
    }

    // Shared, because the same client is installed as the transport and pumped by the test.
    std::shared_ptr<engine::HttpClient> client = std::make_shared<engine::HttpClient>();
    joinery::testing::FakeGameServer server;
    RemoteConfigManager& config = engine::GameObject::Create("config").AddComponent<RemoteConfigManager>();
    RatingManager& rating = engine::GameObject::Create("RatingManager").AddComponent<RatingManager>();
};

TEST_F(FactoryStatusLeaderboardTest, TheNameHasItsFlagAndTheButtonsOpenTheEditorAndTheLeaderboards) {
    Window& window = OpenFromTheTopBar();
    FactoryStatusController& content = Content(window);
    EXPECT_FALSE(Shown(content.flagImage)) << "no country chosen";
    SettingManager::SetRatingName("Woodworks");
    SettingManager::SetRatingCountry(108);
    // Three times INT_MIN leaves the positions as they are; the call is made for its last
    // argument, which has the name and flag drawn again while the panel is open.
    Window::RefreshRatings(INT_MIN, INT_MIN, INT_MIN, true);
    EXPECT_TRUE(Shown(content.flagImage));
    EXPECT_EQ(content.flagImage->Sprite(), RatingManager::GetFlagSprite(108));
    ASSERT_TRUE(content.editNameButton->GetGameObject().ActiveInHierarchy());
    // The edit button stands past the flag, on the name's line.
    const auto flag = engine::UiProbe::ScreenRect(content.flagImage->GetGameObject());
    const auto edit = engine::UiProbe::ScreenRect(content.editNameButton->GetGameObject());
    ASSERT_TRUE(flag && edit);
    // Strictly past the flag's right edge, so the button neither covers nor touches it.
    EXPECT_GT(edit->x, flag->x + flag->width);

    EXPECT_TRUE(probe->Tap(content.editNameButton->GetGameObject()));
    Frames();
    RatingNameEditWindow* editor = RatingNameEditWindow::Instance();
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->IsActive());
    // The editor is closed again so that the next tap is made with the status panel in front.
    editor->CloseWindow();
    Frames();

    EXPECT_TRUE(probe->Tap(content.ratingButton->GetGameObject()));
    // The tap alone does not open the leaderboards: they wait for the server's answer, so the test
    // waits for the state rather than a fixed number of frames.
    EXPECT_TRUE(FramesUntil([&] { return hub->windowControllerRating->IsActive(); }))
        << "the version check answered, the leaderboards open";
}

}  // namespace
}  // namespace windows::testing
