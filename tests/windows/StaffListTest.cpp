// The staff list from the top bar's staff counter: a tile per employee with his state in its colour, pay, dismiss
// with its question, the rename dialog, the columns under their headers and the salary sums under the list; and the
// window that picks a machine's worker or engineer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lang/LangManager.h"
#include "engine/form/FormCheck.h"
#include "engine/object/ObjectFind.h"
#include "engine/ui/UiProbe.h"
#include "factory/MachineController.h"
#include "personnel/HRManager.h"
#include "tests/windows/GameWindowsFixture.h"
#include "ui/InfoActionDialogController.h"
#include "ui/content/WindowContentScrollVController.h"
#include "personnel/HRDataManager.h"
#include "personnel/ManController.h"
#include "windows/EmplSearchingWindowController.h"
#include "windows/HudWindows.h"
#include "windows/SalaryInfoPanelController.h"
#include "windows/SelectEmpl4MachineWindowController.h"
#include "windows/WindowEmplRenameController.h"
#include "windows/hud/InfoPanelController.h"
#include "windows/machine/WindowMachineStateController.h"
#include "windows/tiles/WindowTileIniterEmplList.h"
#include "windows/tiles/WindowTileIniterRecruitMan.h"

namespace windows::testing {
namespace {

using Tile = WindowTileIniterEmplList;
using WorkState = ManState::WorkState;

// Plays the staff windows over a live game: the constructor prepares level, money and the top bar,
// and the helpers open a list, find a man's tile and press its buttons. The same kind of tile
// serves the staff list and the machine's selection window, so Tiles and TileOf work for both and
// return what is active at the moment.
class StaffListTest : public GameWindowsFixture {
protected:
    StaffListTest() {
        wallet().SetLvl(5);
        wallet().SetMoneyRUB(100000);
        // Registered before they are built, and given two frames before a test taps into them.
        HudWindows::Register();
        HudWindows::Build(theme, *canvas, *hub);
        Frames(2);
    }
    // Leaves out hidden tiles and those with no man assigned. The order is whatever the search
    // gives, so tests find a tile through TileOf and use an index only when a single tile is left.
    static std::vector<Tile*> Tiles() {
        std::vector<Tile*> tiles;
        for (Tile* tile : engine::FindObjectsOfType<Tile>())
            if (tile->GetGameObject().ActiveInHierarchy() && tile->manState) tiles.push_back(tile);
        return tiles;
    }
    // Matches the man's state by identity, which tells two workers with the same default name
    // apart. Gives null when his tile is not on the open tab.
    static Tile* TileOf(const std::shared_ptr<ManState>& man) {
        for (Tile* tile : Tiles())
            if (tile->manState == man) return tile;
        return nullptr;
    }
    void TapStaffCounter() {
        InfoPanelController* panel = InfoPanelController::Instance();
        // A fatal failure here ends only this helper, not the test that called it, so callers
        // check afterwards that the window is open.
        ASSERT_NE(panel, nullptr);
        // The tap goes to the object that holds the text, not to the text itself.
        ASSERT_TRUE(probe->Tap(*panel->emplInfoText->GetGameObject().Parent()));
        Frames();
    }
    // In the tests below, tab 0 lists the workers and tab 2 the repairers.
    void ShowTab(int tab) {
        hub->ShowDefaultWindow(static_cast<int>(UIManager::DefaultWindowType::EmplList), tab);
        Frames();
    }
    // The frames run whether or not the tap landed. The result goes back to the caller, who
    // decides if a miss is fatal.
    bool TapButton(const engine::Handle<engine::UIButton>& button) {
        const bool tapped = probe->Tap(button->GetGameObject());
        Frames();
        return tapped;
    }
};

TEST_F(StaffListTest, TheStaffCounterOpensTheListWithATilePerWorkerAndTheStateInItsColour) {
    const auto idle = Staff(ManType::Worker);
    const auto working = Staff(ManType::Worker);
    // An order on his list is what makes a worker count as working.
    working->orderList.push_back("OA_1");
    Staff(ManType::Engineer);
    TapStaffCounter();
    ASSERT_TRUE(hub->windowControllerEmplList->IsActive());
    // Three are employed but two tiles show, because the engineer belongs to another tab.
    ASSERT_EQ(Tiles().size(), 2u);
    EXPECT_EQ(TileOf(idle)->emplNameText->GetText(), ManDescription::NameByLvl(0));
    // The idle state is written plainly. Only the working man's text is wrapped in a colour.
    EXPECT_EQ(TileOf(idle)->statusText->GetText(), LangManager::Translate("EMPL_WORK_STATE_IDLE"));
    EXPECT_EQ(TileOf(working)->statusText->GetText(),
              UIManager::BuildTextColor(LangManager::Translate("EMPL_WORK_STATE_WORK"), Tile::WORK_COLOR, true));
    EXPECT_FALSE(TileOf(idle)->salaryText->GetText().empty());
    // The level-up offer waits for full experience.
    EXPECT_TRUE(TileOf(idle)->lvlUpButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(TileOf(idle)->lvlUpButton->Interactable());
}

TEST_F(StaffListTest, AnOwedRepairerShowsRedAndIsPaidByHisTile) {
    const auto repairer = Staff(ManType::Repairer);
    // The debt is added before the tab opens, so the tile is first drawn in the owed state.
    repairer->AddSalaryDebt(1);
    ShowTab(2);
    Tile* tile = TileOf(repairer);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->statusText->GetText(),
              UIManager::BuildTextColor(LangManager::Translate("EMPL_WORK_STATE_NEED_PAY_SALARY"),
                                        Tile::NEED_PAY_SALARY_COLOR, true));
    ASSERT_TRUE(tile->paySalaryButton->Interactable());
    // Only a drop in money is checked, not its amount.
    const double before = wallet().MoneyRUB();
    EXPECT_TRUE(TapButton(tile->paySalaryButton));
    EXPECT_FALSE(repairer->HasSalaryDebt());
    EXPECT_LT(wallet().MoneyRUB(), before);
    // Read from the same tile after payment: the list was refreshed without replacing it, and with
    // the debt gone there is nothing left to press.
    EXPECT_FALSE(tile->paySalaryButton->Interactable());
}

TEST_F(StaffListTest, DismissingAsksFirstAndTheTileLeavesTheList) {
    const auto idle = Staff(ManType::Worker);
    const auto other = Staff(ManType::Worker);
    ShowTab(0);
    ASSERT_EQ(Tiles().size(), 2u);
    ASSERT_TRUE(TapButton(TileOf(idle)->leaveButton));
    ASSERT_TRUE(dialog->IsActive());
    EXPECT_EQ(dialog->messageText->GetText(), LangManager::Translate(Tile::LEAVE_LABEL));
    EXPECT_EQ(HRManager::GetEmpsList().size(), 2u);  // nothing before the answer
    ASSERT_TRUE(probe->Tap(dialog->leftButton->GetGameObject()));
    Frames();
    // Comparing the whole list shows both that the right man left and that the other one stayed.
    EXPECT_EQ(HRManager::GetEmpsList(), std::vector<std::shared_ptr<ManState>>{other});
    ASSERT_EQ(Tiles().size(), 1u);
    EXPECT_EQ(Tiles()[0]->manState, other);
}

TEST_F(StaffListTest, RenamingKeepsTheTrimmedNameAndSetsTheFlagEvenForTheSameText) {
    const auto man = Staff(ManType::Worker);
    ShowTab(0);
    Tile* tile = TileOf(man);
    ASSERT_NE(tile, nullptr);
    // The dialog is filled from this tile's man, and saving writes back to him and to the tile.
    ASSERT_TRUE(TapButton(tile->renameButton));
    WindowEmplRenameController* rename = WindowEmplRenameController::Instance();
    ASSERT_TRUE(rename->IsActive());
    EXPECT_EQ(rename->emplNameInputField->GetText(), ManDescription::NameByLvl(0));
    // The whole name shows in the field.
    EXPECT_EQ(rename->emplNameInputField->TextComponent()->GetText(), ManDescription::NameByLvl(0));
    EXPECT_TRUE(rename->saveButton->Interactable());
    // The same text: the name is his own from now on.
    ASSERT_TRUE(TapButton(rename->saveButton));
    EXPECT_TRUE(man->isNameChanged);
    EXPECT_EQ(man->name, ManDescription::NameByLvl(0));

    ASSERT_TRUE(TapButton(tile->renameButton));
    // Spaces alone trim to an empty name, which cannot be saved.
    rename->emplNameInputField->SetText("   ");
    EXPECT_FALSE(rename->saveButton->Interactable());
    rename->emplNameInputField->SetText("  Ivan  ");
    EXPECT_TRUE(rename->saveButton->Interactable());
    ASSERT_TRUE(TapButton(rename->saveButton));
    EXPECT_EQ(man->name, "Ivan");
    // The tile that was open behind the dialog takes the new name without the list being opened
    // again.
    EXPECT_EQ(tile->emplNameText->GetText(), "Ivan");
}

// Needs no game and no window, because the name is cleaned by a static function of the text alone.
TEST(EmplRenameTest, ATypedNameIsTrimmedAndCut) {
    // Spaces are trimmed first, the rest is cut to 32 characters and then trimmed again. Twenty
    // spaces and forty x keep 32 x, where cutting first would leave 12. Two spaces, 31 b, a space
    // and a c lose the leading spaces, are cut to 31 b and a space, and then lose that space too.
    const struct {
        std::string typed;
        std::string kept;
    } cases[] = {{"Ivan", "Ivan"},
                 {"  Ivan Petrov \t", "Ivan Petrov"},
                 {"   ", ""},
                 {"", ""},
                 {std::string(40, 'a'), std::string(32, 'a')},
                 {"  " + std::string(31, 'b') + " c", std::string(31, 'b')},
                 {"Иван Петров", "Иван Петров"},
                 {std::string(20, ' ') + std::string(40, 'x'), std::string(32, 'x')}};
    for (const auto& c : cases) EXPECT_EQ(WindowEmplRenameController::CleanName(c.typed), c.kept) << c.typed;
}

TEST_F(StaffListTest, TheSalarySumsStandUnderTheListInEachCurrency) {
    Staff(ManType::Worker);
    Staff(ManType::Worker);
    Staff(ManType::Repairer);
    // A worker of level 3 is paid in gold, so he is the one who feeds the second sum. He is made
    // by hand and put straight into the list of those outside.
    auto gold = SceneObjectState::Create<ManState>(ManDescription::GetManItemId(ManType::Worker, 3), ManType::Worker,
                                                   3, ManDescription::NameByLvl(3));
    gameData->workersOutsideList.push_back(gold);
    ShowTab(0);
    const SalaryInfoPanelController* sums = nullptr;
    // More than one such panel can exist, so the one that is showing is taken.
    for (const SalaryInfoPanelController* panel : engine::FindObjectsOfType<SalaryInfoPanelController>())
        if (panel->GetGameObject().ActiveInHierarchy()) sums = panel;
    ASSERT_NE(sums, nullptr);
    // The repairer counts although the workers' tab is open: the sums cover all staff, not just
    // the rows shown.
    const float rub = 2.0f * ManDescription::Find(ManType::Worker, 0, true)->SalaryValue() +
                      ManDescription::Find(ManType::Repairer, 0, true)->SalaryValue();
    EXPECT_EQ(sums->rubSalarySum, rub);
    EXPECT_EQ(sums->goldSalarySum, static_cast<float>(gold->ManDescription()->SalaryValue()));
    EXPECT_NE(sums->goldSalaryText->GetText().find(Singleton::Float2StrInt(sums->goldSalarySum, true)),
              std::string::npos);
    // The list stops above the sums.
    const auto strip = engine::UiProbe::ScreenRect(sums->GetGameObject());
    // Climbs from the sums to the panel that holds them, so the list measured is the one directly
    // above.
    const auto* panel = sums->GetGameObject().GetComponentInParent<WindowContentScrollVController>();
    const auto view = engine::UiProbe::ScreenRect(*panel->scrollView);
    ASSERT_TRUE(strip && view);
    EXPECT_LE(view->y + view->height, strip->y + 1.0f);
}

TEST_F(StaffListTest, TheSelectionListsTheLevelsTheMachineAsksForAndAttachesTheOneTapped) {
    // Set on the model before the machine is made from it.
    model->workersLvl = 2;
    const auto machine = Machine();
    std::vector<std::shared_ptr<ManState>> byLevel;
    // One worker of each level from 0 to 3, so that the index in byLevel is also the level. With a
    // required level of 2, the first two must be missing from the selection.
    for (std::int32_t lvl = 0; lvl <= 3; ++lvl) {
        auto man = SceneObjectState::Create<ManState>(ManDescription::GetManItemId(ManType::Worker, lvl),
                                                      ManType::Worker, lvl, ManDescription::NameByLvl(lvl));
        gameData->workersOutsideList.push_back(man);
        byLevel.push_back(man);
    }
    // Attaches the level 2 man up front, which takes him from those outside into the workshop.
    // That is why level 3 comes before him in the list expected below.
    HRManager::SelectEmpl4Machine(byLevel[2], machine);
    ASSERT_EQ(machine->workerId, byLevel[2]->SceneObjectId());
    SelectEmpl4MachineWindowController* window = SelectEmpl4MachineWindowController::Instance();
    ASSERT_NE(window, nullptr);
    window->Show(machine, ManType::Worker);
    Frames();
    ASSERT_TRUE(window->IsActive());
    // Those outside first, then the workshop's.
    EXPECT_EQ(window->EmplList(), (std::vector<std::shared_ptr<ManState>>{byLevel[3], byLevel[2]}));
    ASSERT_EQ(Tiles().size(), 2u);
    Tile* current = TileOf(byLevel[2]);
    Tile* other = TileOf(byLevel[3]);
    ASSERT_TRUE(current && other);
    EXPECT_TRUE(current->isSelectMode);
    EXPECT_TRUE(current->currentEmpl4SelectImage->ActiveSelf());
    // The current man can be sent away from the machine but not selected again. The others have it
    // the other way round.
    EXPECT_TRUE(current->leaveButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(current->selectButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(other->currentEmpl4SelectImage->ActiveSelf());
    EXPECT_FALSE(other->leaveButton->GetGameObject().ActiveSelf());
    ASSERT_TRUE(other->selectButton->Interactable());
    EXPECT_TRUE(TapButton(other->selectButton));
    EXPECT_EQ(machine->workerId, byLevel[3]->SceneObjectId());
    // The mark moves within the open window, on the same tiles, without showing it again.
    EXPECT_TRUE(other->currentEmpl4SelectImage->ActiveSelf());
    // The hire button leads to the staff shop on the workers' tab.
    ASSERT_TRUE(probe->Tap(FormOf(*window).GetObject("hire")));
    Frames();
    EXPECT_TRUE(hub->windowControllerEmplShop->IsActive());
}

TEST_F(StaffListTest, TheSearchWindowTellsOfTheHeadOfHrUntilHeIsHired) {
    // The argument says whether the head of HR is already hired. Without him a second paragraph
    // follows the same description after an empty line.
    EXPECT_EQ(EmplSearchingWindowController::DescriptionText(true), LangManager::Translate("LBLW0039"));
    EXPECT_EQ(EmplSearchingWindowController::DescriptionText(false),
              LangManager::Translate("LBLW0039") + "\n\n" + LangManager::Translate("LBLW0143"));
}

TEST_F(StaffListTest, TheRecruitTilesSearchButtonOpensTheSearchWhoseGoldFinishesItAndClosesIt) {
    const auto worker = ManDescription::Find(ManType::Worker, 0, true);
    // Brought to zero, because a tile with candidates would show its hire button instead of the
    // search button.
    gameData->hrDataManager->AddAvailableQty(*worker, -worker->AvailableQty(), false);
    ASSERT_EQ(worker->AvailableQty(), 0);
    wallet().SetMoneyGold(1000);
    hub->ShowDefaultWindow(static_cast<int>(UIManager::DefaultWindowType::EmployeeShop), 0);
    Frames();
    // The shop shows several kinds of staff, so the tile is picked by the description it shares
    // with the test.
    WindowTileIniterRecruitMan* tile = nullptr;
    for (auto* found : engine::FindObjectsOfType<WindowTileIniterRecruitMan>())
        if (found->GetGameObject().ActiveInHierarchy() && found->itemDescription == worker) tile = found;
    ASSERT_NE(tile, nullptr);
    ASSERT_TRUE(TapButton(tile->searchingButton));
    EmplSearchingWindowController* search = EmplSearchingWindowController::Instance();
    ASSERT_TRUE(search->IsActive());
    EXPECT_EQ(search->auButtonText->GetText(), Singleton::Int2Str(worker->SearchingPrice(Currency::Gold), true));
    // No head of HR has been hired in this test, so the longer text is expected.
    EXPECT_EQ(search->descriptionText->GetText(), EmplSearchingWindowController::DescriptionText(false));
    ASSERT_TRUE(probe->Tap(FormOf(*search).GetObject("buyAu")));
    Frames();
    // Gold asks first.
    ASSERT_TRUE(dialog->IsActive());
    ASSERT_TRUE(probe->Tap(dialog->leftButton->GetGameObject()));
    Frames();
    // The gold ends the search at once: a candidate is there after the confirmation, with no
    // waiting time.
    EXPECT_GT(worker->AvailableQty(), 0);
    EXPECT_FALSE(search->IsActive());
    // The shop's tile under the closed search window has switched back to hiring.
    EXPECT_TRUE(tile->recruitButton->GetGameObject().ActiveSelf());
}

TEST_F(StaffListTest, ALevelUpReplacesAStandingFigureAndAWalkingOneOnceItStops) {
    const auto man = Staff(ManType::Worker);
    Singleton::Instance().workshop->SpawnMan(man, false);
    Frames(2);
    // A handle, not a plain pointer: it turns false once the figure is destroyed, which is how the
    // replacement is noticed.
    const engine::Handle<ManController> before(man->GetController<ManController>(false));
    ASSERT_TRUE(before);
    // His experience is raised to the threshold before the level-up is asked for.
    man->curExp = man->ManDescription()->lvlUpExp;
    man->LvlUp();
    Frames(2);
    EXPECT_FALSE(before);
    ManController* after = man->GetController<ManController>(false);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(man->lvl, 1);
    // The new figure's object carries the man's id as its name.
    EXPECT_EQ(after->GetGameObject().Name(), man->SceneObjectId());

    // Walking, he keeps his figure until he stands.
    const engine::Handle<ManController> walking(after);
    // Sends him three cells along y from where he stands, which is long enough to catch him on the
    // way.
    walking->SetPath(Singleton::Instance().workshop->GetPath(man->curIsoPos, man->curIsoPos + engine::Vector2{0, 3}),
                     false);
    Frames(3);
    // If he were already standing, the rest would only repeat the first half of the test.
    ASSERT_NE(walking->CurrentAction(), ManController::ActionState::Stop);
    man->curExp = man->ManDescription()->lvlUpExp;
    man->LvlUp();
    Frames(2);
    // Two frames replaced the standing figure above, but the walking one has to outlive them.
    EXPECT_TRUE(walking);
    // Enough frames for him to finish the short path and for the waiting replacement to happen.
    Frames(300);
    EXPECT_FALSE(walking);
    EXPECT_NE(man->GetController<ManController>(false), nullptr);
}

// The tile's buttons by his state, in the list and in the selection window.
TEST_F(StaffListTest, TileButtonsFollowTheEmployee) {
    // The expected controls are listed in the order they are checked below: level-up, pay, leave
    // usable, leave shown, current mark, select shown, select usable. Rows that name only the
    // first four leave the last three at the defaults of Controls, as in the plain list.
    struct Case {
        const char* name;
        ManType type;
        std::int32_t lvl;
        bool fullExp;
        bool owes;
        bool busy;
        bool selectMode;
        bool isCurrent;
        Tile::Controls want;
    };
    // Full experience offers a level-up at level 1 but not at level 2. A working repairer still
    // shows the leave button but cannot be dismissed. In the selection, a busy man shows a select
    // button that cannot be pressed.
    const Case cases[] = {
        {"idle worker", ManType::Worker, 0, false, false, false, false, false, {false, false, true, true}},
        {"full experience at 1", ManType::Worker, 1, true, false, false, false, false, {true, false, true, true}},
        {"full experience at 2", ManType::Worker, 2, true, false, false, false, false, {false, false, true, true}},
        {"owes", ManType::Engineer, 0, false, true, false, false, false, {false, true, true, true}},
        {"working repairer", ManType::Repairer, 0, false, false, true, false, false, {false, false, false, true}},
        {"current in selection", ManType::Worker, 0, false, false, false, true, true,
         {false, false, true, true, true, false, false}},
        {"another in selection", ManType::Worker, 0, false, false, false, true, false,
         {false, false, true, false, false, true, true}},
        {"busy in selection", ManType::Worker, 0, false, false, true, true, false,
         {false, false, true, false, false, true, false}},
    };
    for (const Case& c : cases) {
        // Built on the stack and put into no staff list, so the item id that ties him to his
        // description is set by hand.
        ManState man(c.type, c.lvl, "x");
        man.itemId = ManDescription::GetManItemId(c.type, c.lvl);
        if (c.owes) man.salaryDebt = 10.0f;
        // Being busy is expressed by type: a repairer has a work state of his own, while the
        // others are busy through an order on their list.
        if (c.busy && c.type == ManType::Repairer) man.workState = WorkState::Work;
        if (c.busy && c.type != ManType::Repairer) {
            man.orderList.push_back("OA_1");
            man.lastOrderId = "OA_1";
        }
        if (c.fullExp) man.curExp = ManDescription::Find(c.type, c.lvl, true)->lvlUpExp;
        // Works from the man and the two flags alone, so no tile or window has to exist.
        const Tile::Controls got = Tile::ControlsFor(man, c.selectMode, c.isCurrent, "");
        // Compared field by field, so that a failure names both the control and the case.
        EXPECT_EQ(got.lvlUpInteractable, c.want.lvlUpInteractable) << c.name;
        EXPECT_EQ(got.payInteractable, c.want.payInteractable) << c.name;
        EXPECT_EQ(got.leaveInteractable, c.want.leaveInteractable) << c.name;
        EXPECT_EQ(got.leaveShown, c.want.leaveShown) << c.name;
        EXPECT_EQ(got.currentMarkShown, c.want.currentMarkShown) << c.name;
        EXPECT_EQ(got.selectShown, c.want.selectShown) << c.name;
        EXPECT_EQ(got.selectInteractable, c.want.selectInteractable) << c.name;
    }
}

// The five headers over the columns they name, at every screen the windows are checked at.
class StaffListHeadersTest : public GameWindowsFixture, public ::testing::WithParamInterface<engine::PixelSize> {
protected:
    // GetParam is static, so it can already be read while the base fixture is being built with
    // that screen size.
    StaffListHeadersTest() : GameWindowsFixture(true, GetParam()) { wallet().SetLvl(5); }
};

TEST_P(StaffListHeadersTest, EachHeaderStandsOverItsColumn) {
    Staff(ManType::Worker)->AddSalaryDebt(1);
    hub->ShowDefaultWindow(static_cast<int>(UIManager::DefaultWindowType::EmplList), 0);
    Frames();
    std::vector<Tile*> tiles;
    for (Tile* tile : engine::FindObjectsOfType<Tile>())
        if (tile->GetGameObject().ActiveInHierarchy()) tiles.push_back(tile);
    // A single tile stands for the column positions, so the list must hold exactly the one worker
    // hired above.
    ASSERT_EQ(tiles.size(), 1u);
    const Tile& tile = *tiles[0];
    const auto* panel = tile.GetGameObject().GetComponentInParent<WindowContentScrollVController>();
    ASSERT_NE(panel, nullptr);
    const auto rectOf = [](const engine::GameObject& object) { return engine::UiProbe::ScreenRect(object); };
    const auto caption = [&](std::string_view label) -> const engine::GameObject& {
        return *panel->headerTextGODict.at(std::string(label)).Get();
    };
    // Pairs each header's label with the part of the tile that marks its column. The last column
    // is measured by the pay button's parent, not by the button.
    const struct {
        std::string_view label;
        const engine::GameObject& column;
    } columns[] = {{"LBLW0012", tile.emplNameText->GetGameObject()},
                   {"LBLY0618", *tile.progressbarImage},
                   {"LBLY0619", tile.workshopNumText->GetGameObject()},
                   {"LBLY0620", tile.statusText->GetGameObject()},
                   {"LBLY0610", *tile.paySalaryButton->GetGameObject().Parent()}};
    for (const auto& column : columns) {
        const auto header = rectOf(caption(column.label));
        const auto under = rectOf(column.column);
        ASSERT_TRUE(header && under) << column.label;
        EXPECT_TRUE(caption(column.label).ActiveInHierarchy()) << column.label;
        // The column lies under its header.
        EXPECT_NEAR(header->Center().x, under->Center().x, header->width / 2) << column.label;
        // Screen y grows downwards, so the header has the smaller value.
        EXPECT_LT(header->y, under->y) << column.label;
    }
}

// Runs the test once for each screen in the form check's list, so a size added there is covered
// here too.
INSTANTIATE_TEST_SUITE_P(Screens, StaffListHeadersTest, ::testing::ValuesIn(engine::form::FormCheck::Screens),
                         [](const auto& info) {
                             // Names each run by its size, such as 800x600. The test library
                             // accepts only letters, digits and underscores and needs every name
                             // to be unique, so the list must not hold one size twice.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace windows::testing
