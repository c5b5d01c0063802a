// The bottom action bar on the main screen: when it shows, and its counters over the factory's state.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/look/PanelArt.h"
#include "factory/MachineState.h"
#include "factory/WorkshopState.h"
#include "personnel/ManState.h"
#include "tests/windows/MainScreenFixture.h"
#include "windows/HudWindows.h"
#include "windows/hud/BotButtonsController.h"

namespace windows::testing {
namespace {

// The bar is built with the rest of the HUD, and the fixture's own workshop is put into the game
// data it counts over. Tests change machines, workers or the level, let the screen settle, and
// compare the bar's height with hiddenY or ShownY.
class BotButtonsTest : public MainScreenFixture {
protected:
    // The order matters: the HUD windows are registered, then built, and only then is the bar's
    // instance taken. The workshop and the level are set before the first step, so that step
    // already runs on the state the tests start from.
    BotButtonsTest() {
        HudWindows::Register();
        HudWindows::Build(theme, *canvas, *hub);
        bar = BotButtonsController::Instance();
        auto& gameData = *Singleton::Instance().gameDataManager;
        gameData.workshopList.push_back(workshop);
        // The lowest level at which the bar works, so a test that says nothing of levels isn't
        // held back by them.
        player().SetLvl(BotButtonsController::START_LVL);
        Step(1.0f / 60.0f);
        // Taken while the factory has no machines: nothing waits, so the bar is down and this is
        // its resting place.
        hiddenY = BarY();
    }
    // The four buttons on screen (as built) or off it.
    void ShowButtons(bool shown = true) {
        // The list holds the addresses of the handles, hence the double step from pointer to
        // handle to button.
        for (auto* button : {&bar->overhaulAllMachinesButton, &bar->getAllProfitButton, &bar->repaireAllMachinesButton,
                             &bar->payAllSalaryButton})
            (*button)->GetGameObject().SetActive(shown);
    }

    // The machine is owned by the list through a shared pointer, so the reference stays good when
    // more machines are added and the list grows. It ends when the list is cleared, unless
    // something else holds the machine.
    MachineState& AddMachine() {
        workshop->machinesInsideList.push_back(std::make_shared<MachineState>());
        return *workshop->machinesInsideList.back();
    }
    // The height relative to the bar's anchor: below zero when out of sight, ShownY when up.
    float BarY() { return bar->GetGameObject().GetComponent<engine::RectTransform>()->AnchoredPosition().y; }
    // Shown, the bar stands clear of the screen's edges by its shadow.
    static constexpr auto ShownY = static_cast<float>(engine::PanelArt::ShadowMargin);
    bool BadgeShown(const engine::Handle<engine::GameObject>& badge) { return badge->ActiveSelf(); }

    std::shared_ptr<WorkshopState> workshop = std::make_shared<WorkshopState>();
    BotButtonsController* bar = nullptr;
    // Where the bar starts: out of sight below the screen.
    float hiddenY = 0.0f;
};

TEST_F(BotButtonsTest, TheBarWorksFromLevelFourOn) {
    ShowButtons();
    ASSERT_NE(bar, nullptr);
    // If the bar started on screen, the later comparisons with hiddenY would mean nothing.
    ASSERT_LT(hiddenY, 0.0f);
    // There is work from the start, so in the first half the level is the only thing that keeps
    // the bar down.
    AddMachine().isBroken = true;
    // One below the limit, then the limit itself: the pair pins the exact level at which the bar
    // begins to work.
    player().SetLvl(BotButtonsController::START_LVL - 1);
    Settle();
    EXPECT_FALSE(bar->CurrentActiveStatus());
    EXPECT_EQ(BarY(), hiddenY);

    player().SetLvl(BotButtonsController::START_LVL);
    Settle();
    EXPECT_TRUE(bar->CurrentActiveStatus());
    EXPECT_EQ(BarY(), ShownY);
    EXPECT_TRUE(BadgeShown(bar->machineBrokenCounterBackground));
    EXPECT_EQ(bar->machineBrokenCounterText->GetText(), "1");
}

TEST_F(BotButtonsTest, TheCountersAndTheBarFollowTheFactory) {
    ShowButtons();
    // The first five flags are what is put into the factory, the last three what the bar must make
    // of it.
    struct Case {
        const char* name;
        bool broken, repaired, worn, profit, debt;
        bool brokenBadge, wornBadge, shown;
    };
    // A repair under way takes the work away: broken gives a badge and the bar, broken with
    // repaired gives neither, and the same goes for worn. Profit and debt raise the bar without
    // either badge.
    const Case cases[] = {
        {"nothing to do", false, false, false, false, false, false, false, false},
        {"broken", true, false, false, false, false, true, false, true},
        {"broken under repair", true, true, false, false, false, false, false, false},
        {"worn", false, false, true, false, false, false, true, true},
        {"worn under overhaul", false, true, true, false, false, false, false, false},
        {"profit waiting", false, false, false, true, false, false, false, true},
        {"salary owed", false, false, false, false, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Machines and workers are cleared so that nothing of the case before counts; otherwise
        // the broken machine of one row would still raise the bar in the next.
        workshop->machinesInsideList.clear();
        Singleton::Instance().gameDataManager->workersOutsideList.clear();
        MachineState& machine = AddMachine();
        machine.isBroken = c.broken;
        machine.isRepaired = c.repaired;
        // Set only for worn rows; in the others the new machine keeps the status it is made with.
        if (c.worn) machine.status = MachineStatus::FullDegradation;
        machine.profitRub = c.profit ? 100.0f : 0.0f;
        // There is a worker in each row, mostly with a debt of zero, so the rows also show that a
        // worker alone doesn't raise the bar.
        auto man = std::make_shared<ManState>();
        man->salaryDebt = c.debt ? 50.0f : 0.0f;
        Singleton::Instance().gameDataManager->workersOutsideList.push_back(man);
        Settle();
        EXPECT_EQ(BadgeShown(bar->machineBrokenCounterBackground), c.brokenBadge);
        EXPECT_EQ(BadgeShown(bar->machineFullDegradationCounterBackground), c.wornBadge);
        EXPECT_EQ(bar->CurrentActiveStatus(), c.shown);
    }
}

// The decision is a static function over one pair per button, first whether it is shown, then
// whether it has work. One button with both true is enough.
TEST_F(BotButtonsTest, TheBarIsWantedOnlyWhileAShownButtonHasSomethingToDo) {
    using Facts = BotButtonsController::ButtonFacts;
    struct Case {
        const char* name;
        std::vector<Facts> buttons;
        bool wanted;
    };
    // The two facts must meet in the same button: in "work only on a hidden one" three buttons are
    // shown and one has work, but none has both, so the bar isn't wanted. "The last one" makes
    // sure the search goes to the end.
    const Case cases[] = {
        {"no buttons", {}, false},
        {"all hidden, all with work", {{false, true}, {false, true}, {false, true}, {false, true}}, false},
        {"all shown, none with work", {{true, false}, {true, false}, {true, false}, {true, false}}, false},
        {"one shown with work", {{false, true}, {true, true}, {false, false}, {false, false}}, true},
        {"work only on a hidden one", {{true, false}, {false, true}, {true, false}, {true, false}}, false},
        {"the last one", {{false, false}, {false, false}, {false, false}, {true, true}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BotButtonsController::BarIsWanted(c.buttons), c.wanted);
    }
}

// Only the presence of a listener is checked; nothing is clicked, so what the offers do is not
// tested here.
TEST_F(BotButtonsTest, EveryButtonIsBoundToItsOffer) {
    for (auto* button : {&bar->overhaulAllMachinesButton, &bar->getAllProfitButton, &bar->repaireAllMachinesButton,
                         &bar->payAllSalaryButton})
        EXPECT_GT((*button)->OnClick().ListenerCount(), 0u);
}

TEST_F(BotButtonsTest, TheExplainingBubbleIsAskedOnlyOnAFreeScreenUntilClosedOnce) {
    using Facts = BotButtonsController::InfoDialogFacts;
    struct Case {
        const char* name;
        Facts facts;
        bool wanted;
    };
    // Facts left at their defaults describe a free screen. Each later row changes a single fact,
    // so each one is shown to be enough by itself to hold the bubble back.
    const Case cases[] = {
        {"a free screen", {}, true},
        {"locked", {.hintLocked = true}, false},
        {"closed once in this game", {.alreadyShown = true}, false},
        {"the main engineer speaks", {.messageWindowActive = true}, false},
        {"the level-up window shows", {.levelUpActive = true}, false},
        {"a window is open", {.openWindows = 1}, false},
        {"tutorial messages wait", {.storyMessagesQueued = true}, false},
        {"another bubble shows or waits", {.bubbleBusy = true}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BotButtonsController::InfoDialogIsWanted(c.facts), c.wanted);
    }
}

TEST_F(BotButtonsTest, WithItsButtonsHiddenTheBarStaysDownWhateverWaits) {
    for (auto* button : {&bar->overhaulAllMachinesButton, &bar->getAllProfitButton, &bar->repaireAllMachinesButton,
                         &bar->payAllSalaryButton})
        EXPECT_TRUE((*button)->GetGameObject().ActiveSelf()) << "as built, every button shows";
    // Hidden before any work appears, so the bar has no reason to rise at any moment of the test.
    ShowButtons(false);
    MachineState& machine = AddMachine();
    machine.isBroken = true;
    machine.profitRub = 100.0f;
    auto man = std::make_shared<ManState>();
    man->salaryDebt = 50.0f;
    Singleton::Instance().gameDataManager->workersOutsideList.push_back(man);
    Settle();
    // The button is still made ready for use while hidden. So the bar stays down because the
    // button is not shown, and not because the profit went unnoticed.
    EXPECT_TRUE(bar->getAllProfitButton->Interactable()) << "the profit waits";
    EXPECT_FALSE(bar->getAllProfitButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(bar->CurrentActiveStatus());
    EXPECT_EQ(BarY(), hiddenY);
}

// Three machines: one broken, one broken and under repair, one worn. The plain count of broken
// ones is 2, the count without repairs is 1, and the worn one is in neither.
TEST_F(BotButtonsTest, TheCountsSkipMachinesUnderRepair) {
    AddMachine().isBroken = true;
    MachineState& repairing = AddMachine();
    repairing.isBroken = true;
    repairing.isRepaired = true;
    AddMachine().status = MachineStatus::FullDegradation;
    EXPECT_EQ(BotButtonsController::CountBrokenMachines(), 2);
    EXPECT_EQ(BotButtonsController::CountBrokenMachinesNotRepaired(), 1);
    EXPECT_EQ(BotButtonsController::CountFullDegradationMachinesNotRepaired(false), 1);
    Settle();
    // The badge shows 1 and not 2, so it uses the count that leaves out machines under repair.
    EXPECT_EQ(bar->machineBrokenCounterText->GetText(), "1");
    EXPECT_EQ(bar->machineFullDegradationCounterText->GetText(), "1");
}

TEST_F(BotButtonsTest, ABottomDialogHidesTheBarAtOnceAndItComesBackAfter) {
    ShowButtons();
    AddMachine().isBroken = true;
    Settle();
    // The bar must be up first, or its being down below would not be the dialog's doing.
    ASSERT_TRUE(bar->CurrentActiveStatus());

    bottom->ShowDialog(nullptr, nullptr, "", false, false);
    // A single frame, not a settling: the bar must be at its lowest place already, with no slide
    // down.
    Step(1.0f / 60.0f);
    EXPECT_FALSE(bar->CurrentActiveStatus());
    EXPECT_EQ(BarY(), hiddenY);

    bottom->CloseWindow();
    // On the way back the bar is given time to settle; only the end place is checked, not how it
    // gets there.
    Settle();
    EXPECT_TRUE(bar->CurrentActiveStatus());
    EXPECT_EQ(BarY(), ShownY);
}

}  // namespace
}  // namespace windows::testing
