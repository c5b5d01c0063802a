// Every control of the game tapped as a player would, from the main screen of the furnished workshop and of a new
// game, through the windows each opens (UiCrawler): no error logged, no control that does nothing, every window on
// the screen, no label key and no text cut off. Every registered window is reached, or named below with what will
// open it. A button put on the main screen that does nothing, or logs an error, is found. The deployment names the
// fake server, which holds the own cloud accounts, so the sign-in shows, and the leaderboards' salt, so their button
// and name editor show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/lang/LangManager.h"
#include "core/settings/DeploymentSettings.h"
#include "core/settings/SettingManager.h"
#include "core/save/GameDataManager.h"
#include "core/tick/Timer.h"
#include "core/utils/Random.h"
#include "engine/app/AppLifecycle.h"
#include "engine/app/DesktopServices.h"
#include "engine/ui/Clipboard.h"
#include "engine/form/Form.h"
#include "engine/form/WindowDescriptions.h"
#include "engine/log/Log.h"
#include "engine/object/Destruction.h"
#include "engine/object/ObjectFind.h"
#include "engine/prefs/DataFolder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiProbe.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/UiImage.h"
#include "online/sync/ProfileSyncDialog.h"
#include "story/StoryStateEdu.h"
#include "story/StoryStateHint.h"
#include "story/StoryStateHintManager.h"
#include "tests/app/PlayedGameFixture.h"
#include "tests/app/UiCrawler.h"
#include "tests/app/WindowSightings.h"
#include "tests/support/FakeCloudAccounts.h"
#include "tests/support/FakeGameServer.h"
#include "match3/board/LevelManager.h"
#include "match3/menus/AnimationManager.h"
#include "match3/play/Match3Screen.h"
#include "tests/support/FakeRatingScript.h"
#include "trading/rules/TradingGameManager.h"
#include "trading/views/TradingExitWindowController.h"
#include "ui/InfoActionDialogController.h"
#include "windows/UIManager.h"
#include "windows/match3/Match3LvlListWindowController.h"
#include "windows/tiles/WindowTileIniterMatch3LvlTile.h"
#include "windows/settings/SettingWindowController.h"

namespace joinery::testing {
namespace {

// Registered windows that nothing the crawl can tap opens yet, each with what will open it.
struct Unopened {
    std::string_view window;
    std::string_view openedBy;
};

const std::vector<Unopened> NotOpenedYet{
    {"PrivacyPolicyWindow", "shown by the first scene until the policy is accepted; the crawl starts as "
                            "--accept-privacy-policy does, and the preloader's own tests tap it"},
    {"LoadScenePreloader", "shown while a save from the cloud replaces the game (online services issue)"},
    {"NewLevelInfoWindow", "opened by a level reached; the main road's test plays it, the crawl's purchases stay "
                           "short of a level"},
    {"PromotionButton", "shown only while the remote settings run a promotion; the promotion's own tests show it"},
    {"StockWindow", "opened by the promotion button, which the crawl's remote settings never show"},
    {"EveryDayRewardWindow", "opened by a start on a new day, which the crawl's one day does not reach; the daily "
                             "reward's played test crosses midnight"},
    {"WelcomeBackWindow", "opened on coming back after an absence only where adverts can come, which the desktop "
                          "has not; the daily reward's played test opens it over scripted adverts"},
    {"FeedbackWindow", "opened at the question's level with 80 experience, only with the deployment's store page, "
                       "which the crawl's deployment has not; the review's played test opens it"},
    {"NewsUpdateWindow", "opened once by the release migration of an old save; the news tests open it"},
    {"NewsWindow", "opened by nothing: the news goes to the main engineer's window"},
    {"MenuComplete", "opened by a won match-3 level, which the crawl's level does not win; the match-3 flow's played "
                     "test wins one"},
    {"MenuPreGameOver", "opened by nothing in this game: a level out of moves offers its continue on the pre-failed "
                        "menu; the match-3 menus' tests open it"},
};

// A match-3 level's Play stops the factory the crawl walks through; the match-3 flow's played test plays it.
bool IsMatch3Play(const engine::GameObject& object) {
    const engine::GameObject* menu = AnimationManager::FindMenu(AnimationManager::MENU_PLAY);
    const auto* form = menu ? menu->GetComponent<engine::form::Form>() : nullptr;
    return form && &form->GetObject("play") == &object;
}

// The new game's confirmation would wipe the workshop the crawl walks through; SettingsThroughTheUiTest plays it.
bool IsNewGameConfirmation(const engine::GameObject& object) {
    InfoActionDialogController* dialog = InfoActionDialogController::Instance();
    return dialog && dialog->leftButton && &dialog->leftButton->GetGameObject() == &object &&
           dialog->messageText &&
           dialog->messageText->GetText() == LangManager::Translate(SettingWindowController::NEW_GAME_LABEL);
}

std::filesystem::path FixtureFolder() {
    if (const char* dir = std::getenv("JOINERY_FIXTURE_DIR"); dir && *dir) return dir;
    return JOINERY_APP_FIXTURE_DIR;
}

class UiCrawlerTest : public PlayedGameFixture {
protected:
    static constexpr UiCrawler::Limits CrawlLimits{};

    // The furnished workshop's save in this game's data folder, as the factory suite wrote it.
    void FurnishWorkshop() {
        const std::filesystem::path save = FixtureFolder() / "save";
        ASSERT_TRUE(std::filesystem::is_directory(save))
            << "no furnished workshop in " << FixtureFolder() << ": run the factory suite's WorkshopFixtureTest first";
        std::filesystem::copy(save, engine::DataFolder::Path() / "save", std::filesystem::copy_options::recursive);
    }

    void OnProcessStart() override {
        DeploymentSettings deployment = DeploymentSettings::Current();
        deployment.serverNameURL = server.BaseUrl();
        deployment.ratingKey = RatingSalt;
        DeploymentSettings::Install(deployment);
    }
    // A player who answered the sign-in request with Later two days before: the first tick asks again, and the
    // title's close answers Later once more.
    void AnswerTheSignInRequestAgain() {
        SettingManager::Instance().SetGSLoginRequestState(SettingManager::GSLoginRequestStatus::Later);
        SettingManager::SetGSLaterLastDT(engine::DateTime(2024, 2, 28, 12, 0, 0, 0, engine::DateTimeKind::Utc));
        Wait(1.0);
        ProfileSyncDialog* dialog = ProfileSyncDialog::Instance();
        ASSERT_TRUE(dialog && dialog->IsActive());
        ASSERT_TRUE(probe->Tap(dialog->GetComponent<engine::form::Form>()->GetObject("close")));
        Settle();
        ASSERT_FALSE(dialog->IsActive());
    }

    // The game started with the window watcher on. The breakdowns and the hire pool draw from the game's random
    // numbers: one crawl, every run.
    // A new game's tutorial is played first when asked, else ended.
    void Begin(bool newGame, bool playTutorial = false) {
        Random::InitState(11);
        sightings.Watch();
        Start(newGame);
        if (playTutorial)
            FollowTutorial();
        else if (newGame) {
            EndTutorial();
            // The greeting's window leaves on the frames after: gone before the crawl, not taken for a tap's work.
            Settle();
        }
        HintsRead();
    }
    // The one-time hints taken as read: each comes once a game, while the crawl reaches a screen again by replaying
    // the taps that led there, in a game that would no longer bring them.
    void HintsRead() {
        GameDataManager& game = *GameDataManager::Instance();
        std::vector<StoryStateHintManager::HintType>& shown = game.hintManager->shownList;
        shown.clear();
        for (std::int32_t type = 0; type < StoryStateHintManager::HINT_TYPE_COUNT; ++type)
            shown.push_back(static_cast<StoryStateHintManager::HintType>(type));
        for (auto* queue : {&game.storyStateMessageQueue, &game.storyStateMessageQueueW0}) {
            std::remove_reference_t<decltype(*queue)> lessons;
            for (const auto& [state, type] : *queue)
                if (!dynamic_cast<const StoryStateHint*>(state.get())) lessons.Add(state, type);
            *queue = std::move(lessons);
        }
        ReadMessages();
    }

    void Crawl() {
        // The crawl taps what shows, the main engineer's messages too, as screens of their own.
        UiCrawler crawler({[this](const engine::GameObject& object) {
                               const bool tapped = probe->Tap(object);
                               Settle();
                               return tapped;
                           },
                           [this](engine::Vector2 at) {
                               probe->Drag(at, at, 1);
                               Settle();
                           },
                           [this] { Settle(); },
                           [this](const engine::GameObject& object) {
                               return IsNewGameConfirmation(object) || IsMatch3Play(object) ||
                                      (tradingLast && IsTradingButton(object));
                           },
                           [this] {
                               return std::to_string(engine::AppLifecycle::QuitRequests()) + " " +
                                      std::to_string(opener.opened) + " " + engine::Clipboard::Current().GetText();
                           }},
                          CrawlLimits, log, sightings, ScreenSize);
        crawler.Crawl();
        faults = crawler.Faults();
        std::string screens;
        for (const std::string& screen : crawler.Screens()) screens += "\n  " + screen;
        std::string windows;
        for (const std::string& window : sightings.Seen()) windows += " " + window;
        std::cout << crawler.Taps() << " taps; the screens reached:" << screens << "\nthe windows seen:" << windows
                  << "\n";
        Judge(faults);
    }

    // A button on the main screen's canvas, in the middle of the screen, doing what it is given.
    static engine::Button& PutButton(std::string name, std::function<void()> action) {
        engine::GameObject* canvas = engine::UiProbe::Find("Canvas");
        EXPECT_NE(canvas, nullptr);
        engine::RectTransform& rect = engine::RectTransform::Create(std::move(name), canvas);
        rect.SetSizeDelta({240.0f, 80.0f});
        rect.GetGameObject().AddComponent<engine::UiImage>();
        auto& button = rect.GetGameObject().AddComponent<engine::Button>();
        if (action) button.OnClick().AddListener(std::move(action));
        return button;
    }

    static void Judge(const std::vector<std::string>& faults) {
        std::string found;
        for (const std::string& fault : faults) found += "\n  " + fault;
        EXPECT_TRUE(faults.empty()) << "faults found:" << found;
    }

    // The leaderboards are on: the version check passes, and a registration the crawl cannot type a name for is
    // never sent.
    static constexpr const char* RatingSalt = "Test-Salt01";
    FakeGameServer server;
    FakeCloudAccounts accounts;
    bool served = [this] {
        server.Serve("cloud.php", accounts.Script());
        server.Serve("rating.php", RatingScript(RatingSalt, [](const FakeRequest& request) {
                         return FakeReply{.body = request.Field("Method") == "9" ? "1" : "0@1"};
                     }));
        return true;
    }();
    static bool IsTradingButton(const engine::GameObject& object) {
        const UIManager* hub = UIManager::Instance();
        return hub && hub->tradingGameButton && &hub->tradingGameButton->GetGameObject() == &object;
    }
    // The factory's clock runs on while a trading visit lasts and brings it wear on its return, which would change
    // the screens the crawl reaches again; so the visit comes last: in through Trading, out through the exit window.
    void VisitTradingLast() {
        ASSERT_TRUE(probe->Tap(UIManager::Instance()->tradingGameButton->GetGameObject()));
        Settle();
        TradingGameManager* trading = TradingGameManager::Instance();
        ASSERT_TRUE(trading && trading->tradingUI->ActiveInHierarchy());
        ASSERT_TRUE(probe->Tap(trading->tradingUI->GetComponent<engine::form::Form>()->GetObject("exit")));
        Settle();
        sightings.Look();
        ASSERT_TRUE(probe->Tap(*TradingExitWindowController::Instance()->exitButton));
        Settle();
        EXPECT_FALSE(trading->tradingUI->ActiveInHierarchy());
    }

    // One match-3 level and its menus after the crawl, whose taps stop short of Play (it stops the factory the crawl
    // walks through; the crawl itself reaches the play menu's booster info and shop): the pause menu and the
    // tutorial's pages, the moves run out into the pre-failed menu, given up into the failed menu, and closed back to
    // the running factory.
    void VisitMatch3Last() {
        const auto part = [](std::string_view menu, std::string_view id) -> engine::GameObject& {
            return AnimationManager::FindMenu(menu)->GetComponent<engine::form::Form>()->GetObject(id);
        };
        const auto tap = [this](const engine::GameObject& object) {
            ASSERT_TRUE(probe->Tap(object)) << object.Name();
            Settle();
        };
        ASSERT_NO_FATAL_FAILURE(tap(UIManager::Instance()->mainButtonsPanel->GetComponent<engine::form::Form>()->GetObject("match3")));
        ASSERT_TRUE(Match3LvlListWindowController::IsShown());
        WindowTileIniterMatch3LvlTile* first = nullptr;
        for (auto* tile : engine::FindObjectsOfType<WindowTileIniterMatch3LvlTile>())
            if (tile->match3LvlInfo && tile->match3LvlInfo->LvlNum() == 1 && tile->GetGameObject().ActiveInHierarchy())
                first = tile;
        ASSERT_NE(first, nullptr);
        ASSERT_NO_FATAL_FAILURE(tap(first->GetGameObject()));
        ASSERT_NO_FATAL_FAILURE(tap(part(AnimationManager::MENU_PLAY, "play")));
        LevelManager& runner = *LevelManager::Instance();
        for (int frame = 0; frame < 600 && runner.gameStatus() != Match3GameState::Playing; ++frame) Frames(1);
        ASSERT_EQ(runner.gameStatus(), Match3GameState::Playing);

        engine::GameObject* board = engine::UiProbe::Find("Canvas")->FindChild(Match3Screen::Name);
        ASSERT_NE(board, nullptr);
        ASSERT_NO_FATAL_FAILURE(tap(board->GetComponent<engine::form::Form>()->GetObject("PauseButton")));
        ASSERT_NO_FATAL_FAILURE(tap(part(AnimationManager::MENU_PAUSE, "info")));
        ASSERT_NO_FATAL_FAILURE(tap(part(AnimationManager::TUTORIAL, "next")));
        ASSERT_NO_FATAL_FAILURE(tap(part(AnimationManager::TUTORIAL, "playTutorial")));
        ASSERT_EQ(runner.gameStatus(), Match3GameState::Playing);

        // The crawl plays no moves: the level's limit is spent at once.
        runner.SetLimit(0);
        runner.CheckWinLose();
        Settle();
        ASSERT_EQ(runner.gameStatus(), Match3GameState::PreFailed);
        ASSERT_NO_FATAL_FAILURE(tap(part(AnimationManager::PRE_FAILED, "giveUp")));
        ASSERT_EQ(runner.gameStatus(), Match3GameState::GameOver);
        ASSERT_NO_FATAL_FAILURE(tap(part(AnimationManager::MENU_FAILED, "close")));
        EXPECT_TRUE(Match3LvlListWindowController::IsShown());
        EXPECT_FALSE(Timer::Instance()->isStoped) << "the factory runs again";
    }

    WindowSightings sightings{theme};
    bool tradingLast = false;
    std::vector<std::string> faults;
    // The quit buttons ask the run to end: the crawl notes the request and plays on. Links are counted, not opened.
    engine::AppLifecycle::QuitHandlerBinding quitHandler = engine::AppLifecycle::UseQuitHandler([] {});
    struct CountingOpener final : engine::UrlOpener {
        bool Open(const std::string&) override {
            ++opened;
            return true;
        }
        int opened = 0;
    } opener;
    engine::DesktopServices::Binding openerBinding = engine::DesktopServices::Use(opener);
};

TEST_F(UiCrawlerTest, EveryControlOfTheFurnishedWorkshopDoesSomethingAndEveryWindowIsReached) {
    ASSERT_NO_FATAL_FAILURE(FurnishWorkshop());
    ASSERT_NO_FATAL_FAILURE(Begin(false));
    ASSERT_NO_FATAL_FAILURE(AnswerTheSignInRequestAgain());
    tradingLast = true;
    ASSERT_NO_FATAL_FAILURE(Crawl());
    ASSERT_NO_FATAL_FAILURE(VisitTradingLast());
    ASSERT_NO_FATAL_FAILURE(VisitMatch3Last());

    std::string missing;
    for (const auto& [name, describe] : engine::form::WindowDescriptions::All()) {
        const auto entry = std::find_if(NotOpenedYet.begin(), NotOpenedYet.end(),
                                        [&name](const Unopened& unopened) { return unopened.window == name; });
        const bool seen = sightings.Seen().count(name) > 0;
        if (entry == NotOpenedYet.end()) {
            if (!seen) missing += "\n  " + name;
        } else if (seen) {
            ADD_FAILURE() << name << " is reached now: take it off the list";
        } else {
            std::cout << "not opened yet: " << name << ", " << entry->openedBy << "\n";
        }
    }
    EXPECT_TRUE(missing.empty()) << "windows never reached, and not listed with what will open them:" << missing;
    for (const Unopened& entry : NotOpenedYet)
        EXPECT_TRUE(engine::form::WindowDescriptions::Find(entry.window)) << entry.window << " is not registered";
}

TEST_F(UiCrawlerTest, ABrokenControlIsFound) {
    ASSERT_NO_FATAL_FAILURE(Begin(true));
    const struct {
        const char* name;
        std::function<void()> action;
        const char* fault;
    } cases[] = {
        {"Dead", nullptr, "does nothing: Canvas/Dead"},
        {"Failing", [] { engine::Log::Error("the failing button failed"); },
         "logged error: the failing button failed (tapping Canvas/Failing)"},
    };
    for (const auto& [name, action, fault] : cases) {
        engine::Button& button = PutButton(name, action);
        // A tick first: what it shows (the speed-up button past the tutorial) is not the tap's doing.
        Wait(1.0);
        // The crawl taps what shows, the main engineer's messages too, as screens of their own.
        UiCrawler crawler({[this](const engine::GameObject& object) {
                               const bool tapped = probe->Tap(object);
                               Settle();
                               return tapped;
                           }, {}, [this] { Settle(); }, {}, {}},
                          {.depth = 0, .taps = 4, .perKind = 1}, log, sightings, ScreenSize);
        crawler.Crawl();
        EXPECT_NE(std::find(crawler.Faults().begin(), crawler.Faults().end(), fault), crawler.Faults().end())
            << fault;
        engine::DestroyImmediate(&button.GetGameObject());
    }
}

TEST_F(UiCrawlerTest, EveryControlOfANewGameDoesSomethingOnceItsTutorialIsPlayed) {
    ASSERT_NO_FATAL_FAILURE(Begin(true, true));
    ASSERT_FALSE(StoryStateEdu::IsEduActive());
    ASSERT_NO_FATAL_FAILURE(Crawl());
}

}  // namespace
}  // namespace joinery::testing
