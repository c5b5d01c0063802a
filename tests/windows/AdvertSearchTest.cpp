// The advert search of the hire tile and the staff panel over the scripted advert services: a finished advert ends
// one search and starts the cool-down, a skipped one changes nothing, the button greys while no advert is ready,
// and without a service (the desktop) both places show it grey, saying adverts are unavailable.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/lang/LangManager.h"
#include "economy/advert/AdvertManager.h"
#include "engine/object/ObjectFind.h"
#include "engine/ui/LayoutElement.h"
#include "personnel/HRDataManager.h"
#include "tests/support/ScriptedAdvertProvider.h"
#include "tests/windows/GameWindowsFixture.h"
#include "ui/EntityInfoWindowController.h"
#include "windows/EmplSearchButtonAdvertController.h"
#include "windows/MEMessageEmplController.h"
#include "windows/tiles/WindowTileIniterRecruitMan.h"

namespace windows::testing {
namespace {

using Outcome = joinery::testing::ScriptedAdvertProvider::FirstOutcome;

// Drives the advert search as a player would: the fixture empties the worker pool, starts a
// search, opens the hire tile or the staff panel and taps the advert button. The scripted provider
// decides how the advert ends, and the tests read the result from the worker's remaining search
// time, the cool-down and the look of the button. The provider has to be bound before the advert
// manager's Init, so that choice is made in the constructor. A derived suite leaves it unbound to
// get the state without a service.
class AdvertSearchTest : public GameWindowsFixture {
protected:
    // The base fixture has run by now, so the theme, canvas and game data exist. With false the
    // binding stays empty, yet Init is still called, which gives the manager its state without a
    // service.
    explicit AdvertSearchTest(bool withAdverts = true) {
        if (withAdverts) binding.emplace(AdvertProvider::Use(adverts.provider));
        AdvertManager::Instance().Init();
        info = EntityInfoWindowController::Build(theme, *canvas);
        // The pool empty and its search just begun.
        gameData->hrDataManager->AddAvailableQty(*worker, -worker->AvailableQty(), false);
        gameData->hrDataManager->StartSearching(*worker, true, 0);
        Frames(2);
    }
    // Opens the shop's second tab and picks the tile whose description is the very object held in
    // worker and which is active on screen. It returns null when there is no such tile, so callers
    // assert before using it.
    WindowTileIniterRecruitMan* OpenTile() {
        hub->ShowDefaultWindow(static_cast<int>(WindowDefaultController::DefaultWindowType::Shop), 1);
        Frames();
        for (auto* tile : engine::FindObjectsOfType<WindowTileIniterRecruitMan>())
            if (tile->itemDescription.get() == worker.get() && tile->GetGameObject().ActiveInHierarchy()) return tile;
        return nullptr;
    }
    MEMessageEmplController* OpenPanel() {
        worker->ShowMainEngineerMessage(true, true);
        Frames();
        // The cast gives null when the info window holds some other content, so a test fails on
        // its assertion instead of reading the wrong panel.
        return info ? dynamic_cast<MEMessageEmplController*>(info->GetCurrentContentController()) : nullptr;
    }
    static float Width(const engine::UIButton& button) {
        return button.GetGameObject().GetComponent<engine::LayoutElement>()->PreferredWidth();
    }
    // Accepts null, so a part that was not built counts as not shown.
    static bool Shown(const engine::Component* part) { return part && part->GetGameObject().ActiveInHierarchy(); }
    bool SearchEnded() const { return worker->SearchingTimeLeftSec() <= 0; }

    joinery::testing::ScriptedAdvertProvider adverts;
    // Declared after adverts, so it is destroyed first and the provider is unbound while the
    // scripted object behind it still exists.
    std::optional<AdvertProvider::Binding> binding;
    EntityInfoWindowController* info = nullptr;
    // Member initialisers run after the base constructor, which has already filled the staff
    // repositories this lookup needs.
    std::shared_ptr<ManDescription> worker = ManDescription::Find(ManType::Worker, 0, true);
};

TEST_F(AdvertSearchTest, AFinishedAdvertOnTheHireTileEndsOneSearchThenTheButtonWaitsOutTheCoolDown) {
    ASSERT_TRUE(worker->EnableAdvertSearch);
    WindowTileIniterRecruitMan* tile = OpenTile();
    ASSERT_NE(tile, nullptr);
    EmplSearchButtonAdvertController* advert = tile->emplSearchButtonAdvertController.Get();
    ASSERT_TRUE(Shown(advert));
    EXPECT_FLOAT_EQ(Width(*tile->searchingButton), tile->emplSearchButtonWidthShort);
    ASSERT_TRUE(advert->addButton->IsInteractable());
    EXPECT_FALSE(advert->preloader->ActiveSelf());
    // The search must still be running here, or the check after the tap would pass without the
    // advert having done anything.
    ASSERT_FALSE(SearchEnded());

    ASSERT_TRUE(probe->Tap(advert->GetGameObject()));
    Frames();
    EXPECT_EQ(adverts.first.shown.size(), 1u);
    EXPECT_TRUE(SearchEnded());
    // Still true while the cool-down runs: with false as its second argument the answer does not
    // depend on the cool-down, which the next check reads separately.
    EXPECT_TRUE(gameData->hrDataManager->ValidateAdvertRewardedEmpl(*worker, false));
    EXPECT_FALSE(AdvertManager::CheckShowLastTime()) << "the cool-down runs";
    // The tile's button asks readiness with the cool-down, so it greys with its marker until the cool-down ends.
    EXPECT_FALSE(advert->addButton->IsInteractable());
    EXPECT_TRUE(advert->preloader->ActiveSelf());
    EXPECT_FALSE(advert->labelText->ActiveSelf());
}

TEST_F(AdvertSearchTest, ASkippedOrFailedAdvertOnTheStaffPanelLeavesTheSearchRunning) {
    MEMessageEmplController* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Shown(panel->searchButton.Get()));
    ASSERT_TRUE(Shown(panel->searchAdvertButton.Get()));
    // Both outcomes run on one open panel, so the second pass also shows that a skipped advert
    // leaves the button usable.
    for (Outcome outcome : {Outcome::Skipped, Outcome::ShowFailure}) {
        adverts.first.outcome = outcome;
        Frames();
        ASSERT_TRUE(panel->searchAdvertButton->IsInteractable());
        ASSERT_TRUE(probe->Tap(panel->searchAdvertButton->GetGameObject()));
        Frames();
        EXPECT_FALSE(SearchEnded());
        EXPECT_TRUE(AdvertManager::CheckShowLastTime()) << "no cool-down without a reward";
    }
    // Two shown adverts prove that both taps reached the service; the unchanged search is not the
    // result of a missed tap.
    EXPECT_EQ(adverts.first.shown.size(), 2u);

    // The same panel and search now get a completed advert, which shows that the outcome alone
    // made the difference.
    adverts.first.outcome = Outcome::Completed;
    Frames();
    ASSERT_TRUE(probe->Tap(panel->searchAdvertButton->GetGameObject()));
    Frames();
    EXPECT_TRUE(SearchEnded());
}

class AdvertSearchWithoutServiceTest : public AdvertSearchTest {
protected:
    AdvertSearchWithoutServiceTest() : AdvertSearchTest(false) {}
};

TEST_F(AdvertSearchWithoutServiceTest, TheTileAndThePanelShowItGreySayingAdvertsAreUnavailable) {
    // The expected text goes through the same translation as the label, so the test does not
    // depend on the language in use.
    const std::string unavailable = LangManager::Translate(AdvertManager::UNAVAILABLE_LABEL);
    WindowTileIniterRecruitMan* tile = OpenTile();
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(Shown(tile->searchingButton.Get()));
    EmplSearchButtonAdvertController* advert = tile->emplSearchButtonAdvertController.Get();
    ASSERT_TRUE(Shown(advert));
    EXPECT_FLOAT_EQ(Width(*tile->searchingButton), tile->emplSearchButtonWidthShort);
    EXPECT_FALSE(advert->addButton->IsInteractable());
    ASSERT_TRUE(advert->preloader->ActiveSelf());
    EXPECT_EQ(advert->preloaderText->GetText(), unavailable);
    // The result of the tap is left unchecked because the button is grey; what matters is that the
    // search goes on.
    probe->Tap(advert->GetGameObject());
    Frames();
    EXPECT_FALSE(SearchEnded());
    // The shop is closed and given its frames to hide before the panel opens, so the two are not
    // on screen together.
    hub->CloseTopWindow();
    Frames();

    MEMessageEmplController* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Shown(panel->searchButton.Get()));
    ASSERT_TRUE(Shown(panel->searchAdvertButton.Get()));
    EXPECT_FALSE(panel->searchAdvertButton->IsInteractable());
    EXPECT_EQ(panel->emplSearchButtonAdvertController->preloaderText->GetText(), unavailable);
}

}  // namespace
}  // namespace windows::testing
