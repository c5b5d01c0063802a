/*
 * Checks the machine window from its rules up to its taps. The first tests give plain facts to
 * MachineWindowButtons and read back which buttons show and which take a tap, with no scene at
 * all. The rest use the fixture's placed machine: they set its state, open the window or ask for
 * its state text, and compare the result with translated labels. Taps go through the probe, and
 * their effects are read from the machine, the worker, the player's money or the message dialog. A
 * changed machine reaches an open window only when a frame is run.
 */
#include "tests/windows/machine/MachineWindowTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lang/DurationExtensions.h"
#include "core/lang/LangManager.h"
#include "core/sound/SoundManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudio.h"
#include "factory/MachineView.h"
#include "story/StoryStateEdu_MachineImprove.h"
#include "story/StoryStateTypes.h"
#include "story/StoryStateViewMarks.h"
#include "windows/UIManager.h"
#include "windows/machine/MachineWindowButtons.h"
#include "factory/MachineLinks.h"

namespace windows::testing {
namespace {

using Window = WindowMachineStateController;
using Facts = MachineWindowButtons::Facts;
using Button = MachineWindowButtons::Button;

std::string T(std::string_view label) { return LangManager::Translate(label); }
// Builds the expected coloured text with the same helper the game offers, so the tests depend on
// the choice of label and colour and not on the markup.
std::string Colour(std::string_view label, std::string_view colour) {
    return UIManager::BuildTextColor(T(label), colour, true);
}

TEST(MachineWindowButtonsTest, EachStateShowsAndUnlocksItsOwnButtons) {
    struct Case {
        const char* name;
        Facts facts;
        // Each pair reads shown, then interactable. Repair on an idle machine is {true, false},
        // visible but dead, and its stop button is {false, true}, hidden although its second flag
        // is set.
        Button toStore, cancelOrder, sell, repair, repairFast, overhaul, overhaulFast;
    };
    // Each set of facts is a copy of an earlier one with a field or two changed, so a case differs
    // from its base only in what it names. Under repair and locked both start from broken and keep
    // isBroken.
    const Facts idle{};
    Facts ordered = idle;
    ordered.hasOrder = true;
    Facts broken = idle;
    broken.status = MachineStatus::Broke;
    broken.isBroken = true;
    Facts underRepair = broken;
    underRepair.isRepaired = true;
    Facts worn = idle;
    worn.status = MachineStatus::FullDegradation;
    Facts wornPremium = worn;
    // The premium offer changes a single button of the worn-out machine: the ordinary overhaul is
    // still shown but no longer takes a tap, while the fast one does.
    wornPremium.isSpecOffer = true;
    Facts locked = broken;
    locked.orderProfitLocked = true;
    const Case cases[] = {
        {"idle", idle, {true, true}, {false, true}, {true, true}, {true, false}, {true, false}, {false, false},
         {false, false}},
        {"in an order", ordered, {false, false}, {true, true}, {true, true}, {true, false}, {true, false},
         {false, false}, {false, false}},
        {"broken", broken, {true, false}, {false, true}, {true, false}, {true, true}, {true, true}, {false, false},
         {false, false}},
        {"under repair", underRepair, {true, false}, {false, true}, {true, false}, {true, false}, {true, true},
         {false, false}, {false, false}},
        {"worn out", worn, {true, false}, {false, true}, {true, true}, {false, false}, {false, false},
         {true, true}, {true, true}},
        {"worn-out premium", wornPremium, {true, false}, {false, true}, {true, true}, {false, false},
         {false, false}, {true, false}, {true, true}},
        {"locked by the tutorial", locked, {true, false}, {false, false}, {true, false}, {true, true},
         {true, true}, {false, false}, {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MachineWindowButtons buttons = MachineWindowButtons::For(c.facts);
        EXPECT_EQ(buttons.toStore, c.toStore);
        EXPECT_EQ(buttons.cancelOrder, c.cancelOrder);
        EXPECT_EQ(buttons.sell, c.sell);
        EXPECT_EQ(buttons.repair, c.repair);
        EXPECT_EQ(buttons.repairFast, c.repairFast);
        EXPECT_EQ(buttons.overhaul, c.overhaul);
        EXPECT_EQ(buttons.overhaulFast, c.overhaulFast);
    }
}

TEST(MachineWindowButtonsTest, ImprovementsFollowLevelsTutorialAndWear) {
    Facts facts;
    facts.improvementUnlocked = true;
    facts.improvementDone = true;
    // Level 5 closes performance alone; reliability is still at its starting level and stays open.
    facts.performanceLvl = 5;
    MachineWindowButtons buttons = MachineWindowButtons::For(facts);
    EXPECT_FALSE(buttons.performanceInteractable);
    EXPECT_TRUE(buttons.reliabilityInteractable);
    // The tutorial's improvement step running: only performance.
    facts.performanceLvl = 0;
    // Unlocked but not done means that the lesson is running. Performance goes back to level 0
    // first, or its level would keep it closed and hide the effect of the lesson.
    facts.improvementDone = false;
    buttons = MachineWindowButtons::For(facts);
    EXPECT_TRUE(buttons.performanceInteractable);
    EXPECT_FALSE(buttons.reliabilityInteractable);
    EXPECT_FALSE(buttons.durabilityInteractable);
    facts.improvementDone = true;
    // Wear overrides the rest: the lesson is done and performance is at level 0, yet all three
    // improvements are closed.
    facts.status = MachineStatus::FullDegradation;
    buttons = MachineWindowButtons::For(facts);
    EXPECT_FALSE(buttons.performanceInteractable || buttons.reliabilityInteractable || buttons.durabilityInteractable);
}

// The same function serves both places: two false arguments give the window's plain text, two true
// ones the coloured text of the list tile.
TEST_F(MachineWindowTest, StateTextsOfTheWindowAndOfTheListTile) {
    struct Case {
        const char* name;
        MachineStatus status;
        bool broken;
        bool repaired;
        std::string window;
        std::string tile;
    };
    // The repair ends 10925 seconds from now, which is 3 hours, 2 minutes and 5 seconds. The
    // remaining time is read once, and no frame is run in this test, so the string still fits when
    // the cases compare it.
    machine->repairedDateTime = clock->Now().AddSeconds(3 * 3600 + 125);
    const std::string repairTime = machine->RepairCurrentTimeStr();
    const Case cases[] = {
        {"idle", MachineStatus::Idle, false, false, T(Window::IDLE_LABEL), T(Window::IDLE_LABEL)},
        {"broken", MachineStatus::Broke, true, false, T(Window::BROKEN_LABEL),
         Colour(Window::BROKEN_LABEL, Window::STATUS_COLOR_RED)},
        {"under repair", MachineStatus::Broke, true, true, T(Window::REPAIR_WINDOW_LABEL) + " " + repairTime,
         Colour(Window::REPAIR_TILE_LABEL, Window::STATUS_COLOR_ORANGE) + repairTime},
        {"worn out", MachineStatus::FullDegradation, false, false, T(Window::WORN_OUT_LABEL),
         Colour(Window::WORN_OUT_LABEL, Window::STATUS_COLOR_RED)},
        {"full store", MachineStatus::FullStore, false, false, DurationExtensions::ToDescription(MachineStatus::FullStore),
         UIManager::BuildTextColor(DurationExtensions::ToDescription(MachineStatus::FullStore),
                                   Window::STATUS_COLOR_RED, true)},
        {"working, its order gone", MachineStatus::Work, false, false, T(Window::WORK_LABEL) + ": ",
         Colour(Window::WORK_LABEL, Window::STATUS_COLOR_GREEN) + "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        machine->status = c.status;
        // Status, broken and repaired are separate fields, and all three are written for every
        // case so that nothing carries over. Broken and under repair share a status and differ
        // only in the last one.
        machine->isBroken = c.broken;
        machine->SetIsRepaired(c.repaired);
        EXPECT_EQ(Window::GetMachineStateTxt(*machine, false, false), c.window);
        EXPECT_EQ(Window::GetMachineStateTxt(*machine, true, true), c.tile);
    }
}

TEST_F(MachineWindowTest, AnIdleMachineWithAnUnpaidWorkerSaysSo) {
    const auto worker = Hire(ManType::Worker, 0);
    // The machine finds its worker by id. The status is left idle, so the debt text has to take
    // the place of the idle text.
    machine->workerId = worker->SceneObjectId();
    worker->salaryDebt = 120.0f;
    EXPECT_EQ(Window::GetMachineStateTxt(*machine, false, false), T(Window::SALARY_DEBT_LABEL));
    EXPECT_EQ(Window::GetMachineStateTxt(*machine, true, true),
              Colour(Window::SALARY_DEBT_LABEL, Window::STATUS_COLOR_RED));
}

TEST_F(MachineWindowTest, TheWindowShowsTheMachinesButtonsAndState) {
    machine->status = MachineStatus::Broke;
    machine->isBroken = true;
    // A broken machine with a repairer at work is the state in which the two repair buttons
    // differ, so a mix-up between them would show.
    machine->SetIsRepaired(true);
    Open();
    EXPECT_TRUE(Window::IsActiveWindow());
    // The expected text comes from the function tested above, so this line checks only that the
    // window displays it.
    EXPECT_EQ(engine::UiProbe::Text(Part("state")), Window::GetMachineStateTxt(*machine, false, false));
    EXPECT_TRUE(Shown("repair"));
    EXPECT_FALSE(Takes("repair"));
    EXPECT_FALSE(Takes("sell"));
    EXPECT_FALSE(Takes("toStore"));
    EXPECT_FALSE(Shown("cancelOrder"));
    // The paid fast repair takes the broken machine even while a repairer is at work; the overhauls wait for wear.
    EXPECT_TRUE(Shown("repairFast"));
    EXPECT_TRUE(Takes("repairFast"));
    EXPECT_FALSE(Shown("overhaul"));
    EXPECT_FALSE(Shown("overhaulFast"));
}

// The profit lock of the tutorial holds on every refresh, and a broken machine is never sold after a machine that
// was not broken was viewed.
TEST_F(MachineWindowTest, EveryRefreshKeepsTheLockAndTheMachineRule) {
    // Two separate reasons can block the sale: this lock and a broken machine. The test adds the
    // second, lifts the first and then the second, and selling opens only when both are gone.
    gameData->isOrderPorfitLocked = true;
    Open();
    EXPECT_FALSE(Takes("sell"));
    machine->status = MachineStatus::Broke;
    machine->isBroken = true;
    // The window is not opened again. One frame has to be enough for it to pick up the machine's
    // new state.
    Frame();
    EXPECT_FALSE(Takes("sell"));
    gameData->isOrderPorfitLocked = false;
    Frame();
    // The lock is gone but the machine is still broken, so a refresh that looked at the lock alone
    // would wrongly open the sale here.
    EXPECT_FALSE(Takes("sell"));
    machine->status = MachineStatus::Idle;
    machine->isBroken = false;
    Frame();
    EXPECT_TRUE(Takes("sell"));
    EXPECT_TRUE(Takes("toStore"));
}

TEST_F(MachineWindowTest, RepairSendsAFreeRepairerAndCloses) {
    // Hired before the window opens and given no work, so he is the one the tap must find. The
    // machine then has to carry his id.
    const auto repairer = Hire(ManType::Repairer, 0);
    machine->SetBrokeValue(true);
    Open();
    ASSERT_TRUE(Takes("repair"));
    ASSERT_TRUE(Tap("repair"));
    EXPECT_TRUE(machine->IsRepaired());
    EXPECT_EQ(machine->repairerId, repairer->SceneObjectId());
    EXPECT_FALSE(Window::IsActiveWindow());
}

TEST_F(MachineWindowTest, RepairWithoutAFreeRepairerSaysSoAndStaysOpen) {
    machine->SetBrokeValue(true);
    Open();
    // Nobody was hired, yet the button still takes the tap: the lack of a repairer is reported by
    // a message and not by a disabled button. The machine and the window stay as they were.
    ASSERT_TRUE(Tap("repair"));
    EXPECT_FALSE(machine->IsRepaired());
    EXPECT_TRUE(DialogOpen());
    EXPECT_EQ(Message(), T(Window::NO_REPAIRER_LABEL));
    EXPECT_TRUE(Window::IsActiveWindow());
}

TEST_F(MachineWindowTest, AMachineWithoutOrderOffersTheWarehouseAndNoStop) {
    Open();
    EXPECT_TRUE(Shown("toStore"));
    EXPECT_FALSE(Shown("cancelOrder"));
    // Tapping the order area of a machine without an order answers with a message, so the area has
    // to react even when it has nothing to open.
    ASSERT_TRUE(Tap("orderInfo"));
    EXPECT_EQ(Message(), T(Window::NO_ORDER_LABEL));
}

TEST_F(MachineWindowTest, TheWindowNamesItsMachinesWorkshopAndClosingItSilencesTheMachines) {
    engine::SilentAudio device;
    // The binding keeps the silent device in use for as long as it lives. It is declared after the
    // device, so it is released first.
    const engine::Audio::Binding audio = engine::Audio::Use(device);
    auto& sound = engine::GameObject::Create("Sound").AddComponent<SoundManager>();
    Frame();
    Open();
    EXPECT_EQ(window->CurrentWorkshopNum(), shown->WorkshopId());
    // Has to be fatal, because the next lines go through this pointer.
    ASSERT_TRUE(sound.audioSourceMachinesSound);
    EXPECT_FALSE(sound.audioSourceMachinesSound->Mute());

    window->CloseWindow();
    EXPECT_TRUE(sound.audioSourceMachinesSound->Mute());
    // A machine taken to the warehouse stands in no workshop.
    std::erase(shown->machinesInsideList, machine);
    // The workshop's list was edited by hand, so the change is announced before the workshop is
    // looked up again. The number is then empty, although the window still holds the machine.
    MachineLinks::Changed();
    EXPECT_EQ(window->CurrentWorkshopNum(), "");
}

// The improvements wait for the tutorial's lesson, which opens performance alone and pulses on its button.
TEST_F(MachineWindowTest, TheImprovementsFollowTheTutorialsImprovementLesson) {
    using WFStatus = StoryState::WFStatus;
    // Puts the game's own story types in use until the end of the test, before the lesson's type
    // is looked up.
    const StoryStateTypes::Binding game = StoryStateTypes::Use(StoryStateTypes::Game());
    const StoryStateType improve = StoryStateType::Of<StoryStateEdu_MachineImprove>();
    // The same status, None, gives opposite results: with the tutorial off every improvement is
    // open, with it on none is. The button pulses only while the lesson is active.
    const struct {
        const char* name;
        bool edu;
        WFStatus lesson;
        bool performance, others, pulse;
    } cases[] = {
        {"no tutorial", false, WFStatus::None, true, true, false},
        {"before the lesson", true, WFStatus::None, false, false, false},
        {"during the lesson", true, WFStatus::Active, true, false, true},
        {"after the lesson", true, WFStatus::Done, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gameData->isEducationActive = c.edu;
        StoryState::FindOrCreate(improve)->status = c.lesson;
        Open();
        EXPECT_EQ(Takes("performanceAdd"), c.performance);
        EXPECT_EQ(Takes("reliabilityAdd"), c.others);
        EXPECT_EQ(Takes("durabilityAdd"), c.others);
        bool pulsing = false;
        // A pulse that is on its way out can still be attached to the button, so only views not
        // waiting to be destroyed count.
        for (auto* view : Part("performanceAdd").GetComponents<StoryStateViewClickBite>())
            pulsing = pulsing || !view->IsDestroyPending();
        EXPECT_EQ(pulsing, c.pulse);
        // The pulse is dropped and eight frames are run after closing, so that the case after the
        // lesson does not find the view left by the lesson itself.
        StoryStateView::DropAll(Part("performanceAdd"));
        window->CloseWindow();
        for (int frame = 0; frame < 8; ++frame) Frame();
    }
}

TEST_F(MachineWindowTest, TappingTheMachineOpensItsWindow) {
    // Goes through the view's click handler instead of the fixture's Open, so it covers the way
    // from the machine in the workshop to its window.
    controller->GetComponent<MachineView>()->OnClick();
    EXPECT_TRUE(Window::IsActiveWindow());
    EXPECT_EQ(window->machineState, machine);
}

TEST_F(MachineWindowTest, PayingTheWorkerFromTheWindowClearsHisDebt) {
    const auto worker = Hire(ManType::Worker, 0);
    machine->workerId = worker->SceneObjectId();
    worker->salaryDebt = 120.0f;
    gameData->playerState->SetMoneyRUB(1000);
    Open();
    ASSERT_TRUE(Shown("workerPaySilver"));
    EXPECT_FALSE(Shown("workerPayGold"));
    // The machine has a worker but no engineer, so there is nobody on that side to pay.
    EXPECT_FALSE(Takes("engineerPaySilver"));
    ASSERT_TRUE(Takes("workerPaySilver"));
    ASSERT_TRUE(Tap("workerPaySilver"));
    EXPECT_FALSE(worker->HasSalaryDebt());
    // The whole debt is taken at once: 1000 less 120 leaves 880. With the debt cleared the button
    // no longer takes a tap, so the worker cannot be paid twice.
    EXPECT_EQ(gameData->playerState->MoneyRUB(), 880);
    EXPECT_FALSE(Takes("workerPaySilver"));
}

}  // namespace
}  // namespace windows::testing
