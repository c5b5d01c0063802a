// Where a notification takes the player: the window of its kind, the main engineer's text of a tutorial message,
// and a workshop that is gone told in a dialog that can be closed; the centre itself stays open beneath.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lang/LangManager.h"
#include "story/MainEngineerMessageWindowController.h"
#include "story/NotifCenterMessage.h"
#include "story/StoryWindows.h"
#include "tests/windows/MainScreenFixture.h"

namespace windows::testing {
namespace {

using Kind = NotifCenterMessageType;
using WindowField = engine::Handle<WindowDefaultController> UIManager::*;

// Adds the story windows and the main engineer's message window to the main screen. The tests
// build a message from a kind and a target id, run its action, and look at which windows are open
// afterwards.
class NotifCenterGoToTest : public MainScreenFixture {
protected:
    NotifCenterGoToTest() {
        StoryWindows::Register();
        engineer = MainEngineerMessageWindowController::Build(theme, *canvas);
    }
    // An ASSERT in a helper leaves only the helper. The tests wrap the call in
    // ASSERT_NO_FATAL_FAILURE so that a centre that did not open ends the test too.
    void OpenCentre() {
        hub->ShowDefaultWindow(static_cast<int>(UIManager::DefaultWindowType::NorifCenter));
        Settle();
        ASSERT_TRUE(hub->windowControllerNotifCenter->IsActive());
    }

    MainEngineerMessageWindowController* engineer = nullptr;
};

TEST_F(NotifCenterGoToTest, EachKindOpensItsWindowOverTheCentre) {
    struct Case {
        Kind kind;
        // A pointer to the hub's field, not the window itself, so the handle is read from the hub
        // only when the check runs.
        WindowField window;
    };
    for (const Case c : {Case{Kind::MachineRepairTime, &UIManager::windowControllerMachineList},
                         Case{Kind::ImproveReliabilityAndResourceTime, &UIManager::windowControllerMachineList},
                         Case{Kind::ProductStoreFull, &UIManager::windowControllerStore},
                         Case{Kind::PaySalaryTime, &UIManager::windowControllerEmplList},
                         Case{Kind::ProductImproveTime, &UIManager::windowControllerProduct}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        ASSERT_NO_FATAL_FAILURE(OpenCentre());
        // The target id is empty because these kinds lead to a whole window, not to one machine,
        // employee or product.
        NotifCenterMessage(0, c.kind, "").RunGoToAction();
        Settle();
        EXPECT_TRUE((hub->*c.window)->IsActive());
        EXPECT_TRUE(hub->windowControllerNotifCenter->IsActive());
        // Two kinds in a row open the machine list. Without this closing, the second could pass on
        // the window the first one left open.
        UIManager::CloseAllWindows(false, UIManager::DefaultWindowType::NorifCenter, true);
        Settle();
    }
}

TEST_F(NotifCenterGoToTest, ATutorialMessageRepeatsItsTextAndAGoneWorkshopIsToldWithAnOkButton) {
    ASSERT_NO_FATAL_FAILURE(OpenCentre());
    NotifCenterMessage(0, Kind::Edu3, "").RunGoToAction();
    Settle();
    ASSERT_TRUE(engineer->IsActive());
    // The expected texts go through Translate as well, so the test does not depend on the language
    // in use.
    EXPECT_EQ(engineer->onlyTxtContentText->GetText(), LangManager::Translate("LBLW0209"));
    EXPECT_EQ(engineer->headerText->GetText(), LangManager::Translate("LBLY0109"));
    // The engineer's message is put away by its own button before the second message is run.
    engineer->ContinueButtonOnClick();
    Settle();

    // No workshop has this id, which leads to the dialog instead of to a workshop.
    NotifCenterMessage(0, Kind::WorkshopBuilt, "no such workshop").RunGoToAction();
    Settle();
    ASSERT_TRUE(dialog->IsActive());
    EXPECT_EQ(dialog->messageText->GetText(), LangManager::Translate("LBLW0025"));
    EXPECT_TRUE(dialog->leftButton->GetGameObject().ActiveInHierarchy());
}

TEST_F(NotifCenterGoToTest, AMessageWhoseTargetIsNotBuiltOrGoneOpensNothing) {
    for (const Kind kind : {Kind::HireCFO, Kind::BuyPremiumMachine, Kind::MachineResearchComplete,
                            Kind::EmplAvailableForHire, Kind::NewProductAvailable}) {
        SCOPED_TRACE(static_cast<int>(kind));
        ASSERT_NO_FATAL_FAILURE(OpenCentre());
        NotifCenterMessage(0, kind, "nothing of that id").RunGoToAction();
        Settle();
        // The one window counted is the centre, opened anew in each round. Anything opened over it
        // would make two.
        EXPECT_EQ(WindowController::WindowCounter(), 1);
        EXPECT_FALSE(engineer->IsActive());
    }
}

}  // namespace
}  // namespace windows::testing
