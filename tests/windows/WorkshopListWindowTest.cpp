// The workshop list: a tile per saved workshop with its marks, counts or construction, switching panels in place
// when the construction ends; the buy button by the number of workshops; the go-to button.
#include <gtest/gtest.h>

#include <vector>

#include "core/Singleton.h"
#include "engine/object/ObjectFind.h"
#include "engine/widgets/UiImage.h"
#include "tests/windows/GameWindowsFixture.h"
#include "windows/GoToWorkshopWindowController.h"
#include "windows/tiles/WindowTileIniterWorkshopGoTo.h"

namespace windows::testing {
namespace {

using WindowType = WindowDefaultController::DefaultWindowType;

// The base fixture's workshop, shown, is the finished one the player is in; building joins it as a
// second one still under construction. The tests open the list over these two, change the state
// objects directly and let frames pass for the tiles to follow.
class WorkshopListWindowTest : public GameWindowsFixture {
protected:
    // Members are initialised before the constructor's body runs, so building already exists here.
    // It must be in the list before the window opens for the tests to find its tile.
    WorkshopListWindowTest() { gameData->workshopList.push_back(building); }
    GoToWorkshopWindowController& Open() {
        hub->ShowDefaultWindow(static_cast<int>(WindowType::WorkshopGoToList));
        Frames();
        GoToWorkshopWindowController* window = GoToWorkshopWindowController::Instance();
        EXPECT_TRUE(window && window->IsActive());
        return *window;
    }
    // A tile is matched by the address of its state object, so two workshops of the same name or
    // kind can't be confused. Null means the list has no tile for it.
    static WindowTileIniterWorkshopGoTo* TileOf(const WorkshopState& workshop) {
        for (auto* tile : engine::FindObjectsOfType<WindowTileIniterWorkshopGoTo>())
            if (tile->workshopState.get() == &workshop) return tile;
        return nullptr;
    }
    // Only the part's own switch is read, not its parents', which is enough to tell which of a
    // tile's two panels was chosen.
    static bool Shown(const engine::Handle<engine::GameObject>& part) { return part && part->ActiveSelf(); }

    std::shared_ptr<WorkshopState> building = WorkshopState::Construct(2, WorkshopDescription::Type::DefaultWorkshop);
};

// The rule is a static function of the count alone, so it is tried without a fixture and without
// making a hundred workshops.
TEST(WorkshopListBuyButtonTest, TheBuyButtonShowsWhileFewerThanAHundredWorkshopsExist) {
    const struct {
        std::size_t workshops;
        // The limit lies between 99, where the button still shows, and 100, where it is gone.
        bool shown;
    } cases[] = {{1, true}, {99, true}, {100, false}, {101, false}};
    for (const auto& c : cases) EXPECT_EQ(GoToWorkshopWindowController::BuyButtonShown(c.workshops), c.shown);
}

TEST_F(WorkshopListWindowTest, EachWorkshopHasItsTileAndAFinishedConstructionSwitchesItsPanelInPlace) {
    // Gives the shown workshop its one machine, which the tile's machine count of 1 below relies
    // on.
    Machine();
    // If this workshop were finished from the start, the switch of panels at the end would prove
    // nothing.
    ASSERT_FALSE(building->IsConstructed());
    GoToWorkshopWindowController& window = Open();
    EXPECT_TRUE(window.buyWorkshopButton->GetGameObject().ActiveSelf());

    WindowTileIniterWorkshopGoTo* first = TileOf(*shown);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->workshopName->GetText(), shown->Name());
    EXPECT_TRUE(Shown(first->currentMark));
    EXPECT_FALSE(Shown(first->premiumMark));
    EXPECT_TRUE(Shown(first->doneWorkshopPanel));
    EXPECT_FALSE(Shown(first->constructingWorkshopPanel));
    EXPECT_EQ(first->machinesText->GetText(), "1");
    EXPECT_EQ(first->workersText->GetText(), "0");
    EXPECT_FALSE(first->workshopIcon->Grayscale());

    WindowTileIniterWorkshopGoTo* second = TileOf(*building);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(Shown(second->currentMark));
    EXPECT_FALSE(Shown(second->doneWorkshopPanel));
    EXPECT_TRUE(Shown(second->constructingWorkshopPanel));
    EXPECT_TRUE(second->accelerateButton->GetGameObject().ActiveSelf()) << "its construction can be finished for pay";
    EXPECT_TRUE(second->changeColorButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(second->workshopIcon->Grayscale());
    // No frame runs between opening the list and this line, so the tile's text and the freshly
    // computed one speak of the same progress.
    EXPECT_EQ(second->progressText->GetText(), building->ConstructingProgressText());

    // Only the flag is set: the window is not reopened and the tile is not told, so it has to
    // notice the change by itself in the next frames.
    building->isConstructed = true;
    Frames(2);
    // The same pointer shows that the tile was updated and not built anew; it also means second
    // may still be used below.
    EXPECT_EQ(TileOf(*building), second) << "the same tile";
    EXPECT_TRUE(Shown(second->doneWorkshopPanel));
    EXPECT_FALSE(Shown(second->constructingWorkshopPanel));
    EXPECT_FALSE(second->accelerateButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(second->workshopIcon->Grayscale());
}

TEST_F(WorkshopListWindowTest, TheStatusColourFollowsTheWorkshopsMachines) {
    auto machine = Machine();
    Open();
    WindowTileIniterWorkshopGoTo* tile = TileOf(*shown);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->statusImage->Color(), tile->wsIsOkColor);
    machine->profitRub = 100.0f;
    // The state is checked before the colour, so a failure tells whether the workshop's status or
    // the tile's colouring went wrong.
    ASSERT_EQ(shown->GetCurrentStatus(), WorkshopState::WSStatus::Warning);
    Frames(2);
    EXPECT_EQ(tile->statusImage->Color(), tile->wsWarningColor) << "profit waits";
    // The 100 of profit still waits, so this step also shows that an alarm outranks a warning.
    machine->isBroken = true;
    ASSERT_EQ(shown->GetCurrentStatus(), WorkshopState::WSStatus::Alarm);
    Frames(2);
    EXPECT_EQ(tile->statusImage->Color(), tile->wsAlarmColor) << "broken, and nobody repairs it";
}

TEST_F(WorkshopListWindowTest, ABuildingWorkshopIsNotEnteredAndTheBuyButtonOpensTheShop) {
    GoToWorkshopWindowController& window = Open();
    WindowTileIniterWorkshopGoTo* second = TileOf(*building);
    ASSERT_NE(second, nullptr);
    // Called directly and not by a tap, so the refusal must come from the method itself.
    second->GoToWorkshop();
    Frames();
    EXPECT_EQ(Singleton::Instance().workshopState, shown) << "still being built";
    ASSERT_TRUE(dialog->IsActive()) << "the player is told so";
    // The message is closed and a frame passes before the next tap, so that the tap is made on the
    // list with no dialog open.
    dialog->CloseWindow();
    Frames();
    ASSERT_TRUE(probe->Tap(window.buyWorkshopButton->GetGameObject()));
    Frames();
    EXPECT_TRUE(hub->windowControllerBuyWorkshop->IsActive());
}

}  // namespace
}  // namespace windows::testing
