// The entity info window: an employee entry shows the staff panel, an entry without a panel shows nothing, the
// title returns to its place on every show, close handlers run once, and no order being prepared means no staff is
// known to be enough.
#include "ui/EntityInfoWindowController.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/form/FormBuilder.h"
#include "engine/look/Theme.h"
#include "engine/ui/RectTransform.h"
#include "personnel/ManDescription.h"
#include "tests/support/GameTest.h"
#include "ui/UiWindows.h"
#include "windows/MEMessageEmplController.h"

namespace ui::testing {
namespace {

// The windows are registered before the window is built, and a failed build shows as a null
// window, which is why the tests assert it before using it.
class EntityInfoWindowTest : public joinery::testing::GameTest {
protected:
    EntityInfoWindowTest() {
        UiWindows::Register(theme);
        window = EntityInfoWindowController::Build(theme, engine::form::FormBuilder::MakeCanvas("Canvas"));
    }
    engine::Theme theme;
    EntityInfoWindowController* window = nullptr;
    std::shared_ptr<ManDescription> worker = ItemDescription::Create<ManDescription>(ManType::Worker, 1);
};

TEST_F(EntityInfoWindowTest, AnEmployeeEntryShowsTheStaffPanelFilledFromIt) {
    ASSERT_TRUE(window);
    // Building the window is enough to make it the shared instance; the entry's own info call
    // further down relies on that.
    EXPECT_EQ(EntityInfoWindowController::Instance(), window);
    window->ShowMessage(worker, false);

    EXPECT_TRUE(window->IsActive());
    EXPECT_EQ(window->itemDescription, worker);
    auto* panel = dynamic_cast<MEMessageEmplController*>(window->GetCurrentContentController());
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->GetGameObject().ActiveSelf());
    EXPECT_EQ(panel->parentWindow.Get(), window);
    // The expected texts come from the employee entry itself, so the test follows changes in
    // wording or salary and checks just that the panel was filled from it.
    EXPECT_EQ(panel->emplTypeText->GetText(), worker->TileTxt());
    EXPECT_EQ(panel->saleryText->GetText(), worker->SalaryText());
    EXPECT_FALSE(panel->recruitButton->GetGameObject().ActiveSelf()) << "buy buttons were asked hidden";
    EXPECT_FALSE(panel->searchButton->GetGameObject().ActiveSelf()) << "buy buttons were asked hidden";

    window->CloseWindow();
    // The panel is read after the close: closing switches it off and leaves the object standing
    // for the next show.
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
}

TEST_F(EntityInfoWindowTest, AnEmployeeEntrysInfoOpensTheStaffPanel) {
    ASSERT_TRUE(window);
    // The entry is given no window, so it has to find the shared one by itself.
    worker->ShowMainEngineerMessage(true, true);
    EXPECT_TRUE(window->IsActive());
    auto* panel = dynamic_cast<MEMessageEmplController*>(window->GetCurrentContentController());
    ASSERT_TRUE(panel);
    // The entry has no pool to hire from: the search shows instead.
    EXPECT_FALSE(panel->recruitButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(panel->searchButton->GetGameObject().ActiveSelf());
}

TEST_F(EntityInfoWindowTest, AnEntryWithoutItsPanelShowsNothing) {
    ASSERT_TRUE(window);
    // The refusal has to come before anything is stored: besides staying closed, the window must
    // hold neither the entry nor a panel, or later calls would act on an employee who is not
    // shown.
    window->ShowMessage(worker, window->headEmplBuyPanel.Get(), true, nullptr, 0);
    EXPECT_FALSE(window->IsActive());
    EXPECT_FALSE(window->itemDescription);
    EXPECT_FALSE(window->GetCurrentContentController());
}

TEST_F(EntityInfoWindowTest, ACloseHandlerRunsOnTheNextCloseOnly) {
    ASSERT_TRUE(window);
    int closes = 0;
    // The handler is added before the window opens, so showing must not drop it. The first close
    // runs it and forgets it, which is why two closes count 1 and not 2.
    window->OnClose().Subscribe([&closes](EntityInfoWindowController*) { ++closes; });
    window->ShowMessage(worker, true);
    window->CloseWindow();
    window->ShowMessage(worker, true);
    window->CloseWindow();
    EXPECT_EQ(closes, 1);
}

TEST_F(EntityInfoWindowTest, ShowingPutsTheTitleBackWhereItBelongs) {
    ASSERT_TRUE(window);
    window->ShowMessage(worker, true);
    // The home position is read after a first show and before the title is moved, so it can serve
    // as the expected value.
    const engine::Vector3 home = window->titleTextDefaultPos;
    // The title is moved by (40, -10) and the window is shown again without a close in between, so
    // it is the showing itself that has to undo the shift.
    window->SetTitleTextCustomPos(home + engine::Vector3{40, -10, 0});
    window->ShowMessage(worker, true);
    EXPECT_EQ(engine::RectTransform::Of(window->titleText->GetGameObject())->LocalPosition(), home);
}

TEST_F(EntityInfoWindowTest, WithoutAnOrderBeingPreparedTheShownEmployeeIsNeverEnough) {
    // The call is static and comes before any employee is shown, so it has to cope with a closed
    // window and answer false.
    EXPECT_FALSE(EntityInfoWindowController::CloseIfEnoughForOrder(true)) << "closed window";
    ASSERT_TRUE(window);
    window->ShowMessage(worker, true);
    EXPECT_FALSE(EntityInfoWindowController::CloseIfEnoughForOrder(false));
    // A false answer must also leave the window open, since the player has not yet found enough
    // staff.
    EXPECT_TRUE(window->IsActive());
}

}  // namespace
}  // namespace ui::testing
