// The hint bubbles of the machine window: each stands with its pointer on the control it explains at every screen
// size, the bars' bubbles stay until tapped, and a hint whose control is not there is neither shown nor spent.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "core/lang/LangManager.h"
#include "core/save/PlayerState.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "tests/windows/machine/MachineWindowTest.h"
#include "ui/InfoCloudDialog.h"

namespace windows::testing {
namespace {

// One screen to lay the hints out on. UseScreen hands size to the fixture's frames and match to
// the canvas scaler together, because a hint's place on screen depends on both.
struct Screen {
    engine::PixelSize size;
    float match;  // of the windows canvas: the game matches the height on screens longer than 16:9
};

class MachineWindowHintTest : public MachineWindowTest {
protected:
    // The base fixture has already built the window, so the bubble joins it on the same parent and
    // both are scaled alike. The player's level is set to the threshold constant itself, so the
    // stop-production cases also try the lowest level it names.
    MachineWindowHintTest() {
        bubble = InfoCloudDialog::Build(gameTheme, *dialog->GetGameObject().Parent());
        gameData->isEduTriggerActive = true;
        gameData->playerState->SetLvl(InfoCloudDialog::STOP_PRODUCTION_HINT_MIN_LVL);
    }

    // The pending bubble, shown as the message dispatcher shows it, once its animation is over.
    void ShowPending() {
        // NeedToShow is static and is raised by the window, so a missing request stops here before
        // an empty bubble is measured. A fatal assertion only leaves this helper, which is why
        // callers wrap it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(InfoCloudDialog::NeedToShow);
        bubble->DoShowDialog();
        for (int frame = 0; frame < 8; ++frame) Frame();
        ASSERT_TRUE(bubble->IsActive());
    }
    void ExpectPointerOn(std::string_view id) {
        // Both rectangles are in screen pixels, and the whole pointer must lie within the control,
        // not merely touch it. With half a pixel of slack, a control from x 100 to 180 accepts a
        // pointer from 99.5 to 180.5.
        const engine::Rect control = engine::RectTransform::Of(Part(id))->ScreenRect();
        const engine::Rect pointer = bubble->reversePartRectTransform->ScreenRect();
        constexpr float Slack = 0.5f;
        EXPECT_GE(pointer.x, control.x - Slack) << id;
        EXPECT_LE(pointer.XMax(), control.XMax() + Slack) << id;
        EXPECT_GE(pointer.y, control.y - Slack) << id;
        EXPECT_LE(pointer.YMax(), control.YMax() + Slack) << id;
        // And the bubble is read whole.
        const engine::Rect body = bubble->cloudObjectRectTransform->ScreenRect();
        EXPECT_GE(body.x, 0.0f) << id;
        EXPECT_GE(body.y, 0.0f) << id;
        // The body gets no slack. These limits come from screen, not from screenSize, so a test
        // that changes the size has to go through UseScreen or the bubble is judged against 1920
        // by 1080.
        EXPECT_LE(body.XMax(), static_cast<float>(screen.size.width)) << id;
        EXPECT_LE(body.YMax(), static_cast<float>(screen.size.height)) << id;
    }
    void UseScreen(Screen at) {
        screen = at;
        screenSize = at.size;
        window->GetGameObject().Parent()->GetComponent<engine::CanvasScaler>()->SetMatchWidthOrHeight(at.match);
    }

    InfoCloudDialog* bubble = nullptr;
    // Has the same size as the base fixture's screenSize, so tests that never call UseScreen still
    // measure against the screen they are laid out on.
    Screen screen{{1920, 1080}, 1.0f};
};

class MachineWindowHintAtScreenTest : public MachineWindowHintTest, public ::testing::WithParamInterface<Screen> {};

TEST_P(MachineWindowHintAtScreenTest, EachBubblesPointerLiesOnItsControl) {
    // Comes before the first Open, so that every frame of the test is laid out at the size under
    // test.
    UseScreen(GetParam());
    struct Case {
        const char* name;
        std::function<void()> setUp;
        const char* control;
        const char* next;  // the control of the bubble its close asks for, if any
    };
    // The setups change the shared machine and game data, so the cases run in order and the end of
    // the loop undoes the machine's part.
    const Case cases[] = {
        {"repair, then fast repair, on a broken machine", [this] { machine->SetBrokeValue(true); }, "repair",
         "repairFast"},
        {"to the warehouse, on a machine without order",
         [this] { gameData->isChangeEmplForMachineHintShown = true; }, "toStore", nullptr},
        {"stop production, on a machine in an order",
         [this] {
             // With the change-staff hint marked as shown, it cannot take the turn of the hint
             // under test. It is set again here so that the case does not lean on the one before.
             gameData->isChangeEmplForMachineHintShown = true;
             machine->SetOrderId("order");
         },
         "cancelOrder", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp();
        Open();
        ASSERT_NO_FATAL_FAILURE(ShowPending());
        ExpectPointerOn(c.control);
        ASSERT_TRUE(probe.Tap(bubble->closeButton->GetGameObject()));
        // Closing the repair bubble raises a new request, this time for the fast repair.
        // ShowPending fails if that second request never comes.
        if (c.next) {
            ASSERT_NO_FATAL_FAILURE(ShowPending());
            ExpectPointerOn(c.next);
            ASSERT_TRUE(probe.Tap(bubble->closeButton->GetGameObject()));
        }
        EXPECT_FALSE(bubble->IsActive());
        // After the last bubble of a case nothing may be pending, so a chain that runs one hint
        // too long is caught too.
        EXPECT_FALSE(InfoCloudDialog::NeedToShow);
        window->InstantCloseWindow();
        machine->SetBrokeValue(false);
        machine->SetOrderId("");
        // Four frames of 0.25 seconds let the closing settle before the next case opens the same
        // window.
        for (int frame = 0; frame < 4; ++frame) Frame();
    }
    Open();
    // A bar's bubble appears straight from the tap, without a pending request, so ShowPending is
    // not used. The window stays open through all three, and each bubble is closed before the next
    // bar is tapped.
    for (const char* detail : {"performanceDetail", "reliabilityDetail", "durabilityDetail"}) {
        SCOPED_TRACE(detail);
        ASSERT_TRUE(probe.Tap(Part(detail)));
        for (int frame = 0; frame < 8; ++frame) Frame();
        ExpectPointerOn(detail);
        ASSERT_TRUE(probe.Tap(bubble->closeButton->GetGameObject()));
    }
}

// 1280 by 720 is 16:9, a ratio of 1.78, while 2340 by 1080 is about 2.17. The long screen runs
// with match 1 and with match 0, so the placement has to hold under two canvas scales of the same
// screen.
INSTANTIATE_TEST_SUITE_P(Screens, MachineWindowHintAtScreenTest,
                         ::testing::Values(Screen{{1280, 720}, 1.0f}, Screen{{2340, 1080}, 1.0f},
                                           Screen{{2340, 1080}, 0.0f}));

TEST_F(MachineWindowHintTest, ABarsBubbleStaysOverTheWindowUntilTapped) {
    Open();
    ASSERT_TRUE(Tap("reliabilityDetail"));
    EXPECT_EQ(bubble->titleText->GetText(), LangManager::Translate("LBLY0597"));
    // Sixty frames of 0.25 seconds make 15 seconds without input, long enough to notice a bubble
    // that closes by itself.
    for (int frame = 0; frame < 60; ++frame) Frame();
    EXPECT_TRUE(bubble->IsActive());
    EXPECT_TRUE(WindowMachineStateController::IsActiveWindow());
    ASSERT_TRUE(probe.Tap(bubble->closeButton->GetGameObject()));
    for (int frame = 0; frame < 4; ++frame) Frame();
    EXPECT_FALSE(bubble->IsActive());
    // The tap that closes the bubble must not close the window beneath it as well.
    EXPECT_TRUE(WindowMachineStateController::IsActiveWindow());
}

// What the window asks for as it opens, by the state of the machine and of the controls the hints point at.
TEST_F(MachineWindowHintTest, TheWindowAsksOnlyForHintsWhoseControlsShow) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
        const char* pendingTitle;  // none when nothing is asked for
        std::function<bool()> spent;
    };
    const Case cases[] = {
        {"a broken machine: the repair button", [this] { machine->SetBrokeValue(true); }, "LBLY0540",
         [this] { return bubble->repairMachineButtonInfoShown; }},
        {"a worn-out machine: no repair button",
         [this] {
             // The staff and warehouse hints are marked as shown, so neither can fill the pending
             // place. The case then expects no request at all and a repair flag that is still
             // false.
             gameData->isChangeEmplForMachineHintShown = true;
             gameData->isMachineToStoreHintShown = true;
             machine->status = MachineStatus::FullDegradation;
         },
         nullptr, [this] { return bubble->repairMachineButtonInfoShown; }},
        {"change staff: the worker's select button", [] {}, "LBLW0238",
         [this] { return gameData->isChangeEmplForMachineHintShown; }},
        {"to the warehouse: shown without an order", [this] { gameData->isChangeEmplForMachineHintShown = true; },
         "LBLW0244", [this] { return gameData->isMachineToStoreHintShown; }},
        {"stop production: shown in an order",
         [this] {
             gameData->isChangeEmplForMachineHintShown = true;
             machine->SetOrderId("order");
         },
         "LBLW0247", [this] { return gameData->isStopProductionHintShown; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp();
        Open();
        EXPECT_EQ(InfoCloudDialog::NeedToShow, c.pendingTitle != nullptr);
        if (c.pendingTitle) {
            EXPECT_EQ(InfoCloudDialog::titleTextParm, LangManager::Translate(c.pendingTitle));
        }
        // A hint counts as spent as soon as the window asks for it: the bubble is never displayed
        // in this test. When nothing is asked for, the flag must stay false, so the hint can still
        // come later.
        EXPECT_EQ(c.spent(), c.pendingTitle != nullptr);
        // The pending request is static and outlives the window, so without this the next case
        // would read the request of the one before.
        InfoCloudDialog::ResetStatics();
        window->InstantCloseWindow();
        // Every hint flag and machine field touched by a case goes back to its start, since the
        // staff case has an empty setup and relies on a clean state.
        bubble->repairMachineButtonInfoShown = false;
        gameData->isChangeEmplForMachineHintShown = false;
        gameData->isMachineToStoreHintShown = false;
        gameData->isStopProductionHintShown = false;
        machine->SetBrokeValue(false);
        machine->status = MachineStatus::Idle;
        machine->SetOrderId("");
        Frame();
    }
}

}  // namespace
}  // namespace windows::testing
