// The staff played from a new game by taps: a machine, three workers, an engineer and a repairer hired from the
// shop's tabs with the staff overview beside them, an order running; past 19:00 the staff counter blinks and its list
// shows the repairer owing in red; everyone is paid from the list, a worker renamed and an idle one dismissed after
// its question; the machine window's worker choice attaches another worker; the next breakdown's repair takes the
// paid repairer without a new hire; and after a restart the new name is still his. No button shown does nothing.
// The paid services of the machine window and the staff list are played on the same factory: a fast repair short
// of gold and then bought, paying everyone at once from the staff list's top button, and the second product bought
// whole (its machine and worker) from the orders window; a machine run to full wear overhauled by its repairer for
// silver, and once worn out again overhauled at once for gold.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/utils/Random.h"
#include "economy/OrderActiveState.h"
#include "economy/PayableServiceItemDescription.h"
#include "economy/OrderDescription.h"
#include "economy/OrderItemRepository.h"
#include "engine/app/InputEvent.h"
#include "engine/object/ObjectFind.h"
#include "factory/MachineController.h"
#include "factory/MachineState.h"
#include "factory/MachineView.h"
#include "personnel/HRManager.h"
#include "personnel/ManDescription.h"
#include "personnel/ManState.h"
#include "tests/app/PlayedFactoryFixture.h"
#include "ui/EntityInfoWindowController.h"
#include "ui/InfoActionDialogController.h"
#include "ui/content/WindowContentScrollVController.h"
#include "ui/InfoCloudDialog.h"
#include "ui/WindowTab.h"
#include "ui/widgets/ColorBlink.h"
#include "windows/EmplInfoContentPanelController.h"
#include "windows/ProductUnlockWindowController.h"
#include "windows/SelectEmpl4MachineWindowController.h"
#include "windows/UIManager.h"
#include "windows/WindowEmplRenameController.h"
#include "windows/WindowOrdersInfoController.h"
#include "windows/hud/InfoPanelController.h"
#include "windows/machine/WindowMachineStateController.h"
#include "windows/tiles/WindowTileIniterEmplList.h"
#include "windows/tiles/WindowTileIniterProductListCell.h"
#include "windows/tiles/WindowTileIniterRecruitMan.h"

namespace joinery::testing {
namespace {

using Tile = WindowTileIniterEmplList;

// The shop's tabs: machines, then workers, engineers and repairers; the staff list's: workers, engineers, repairers.
constexpr int WorkerShopTab = 1;
constexpr int MaxHintsInARow = 4;

class StaffThroughTheUiTest : public PlayedFactoryFixture {
protected:
    static InfoActionDialogController& Dialog() { return *InfoActionDialogController::Instance(); }
    static WindowMachineStateController& MachineWindow() { return *WindowMachineStateController::Instance(); }
    static WindowDefaultController& StaffList() { return *Hub().windowControllerEmplList; }

    bool TapButton(const engine::Handle<engine::UIButton>& button) { return button && TapChecked(button->GetGameObject()); }
    void OpenTab(WindowDefaultController& window, int tab) {
        ASSERT_GT(window.tabList.size(), static_cast<std::size_t>(tab));
        ASSERT_TRUE(TapChecked(*window.tabList[static_cast<std::size_t>(tab)]->tabButton.Get()));
    }
    void Hire(ManType type) {
        if (!Hub().windowControllerMachineShop->IsActive()) {
            ASSERT_TRUE(TapButton(Hub().shopButton));
        }
        ASSERT_NO_FATAL_FAILURE(OpenTab(*Hub().windowControllerMachineShop, WorkerShopTab + static_cast<int>(type)));
        const auto kind = ManDescription::Find(type, 0, true);
        WindowTileIniterRecruitMan* tile = nullptr;
        for (auto* shown : engine::FindObjectsOfType<WindowTileIniterRecruitMan>())
            if (shown->itemDescription == kind && shown->GetGameObject().ActiveInHierarchy()) tile = shown;
        ASSERT_NE(tile, nullptr) << kind->ItemId();
        const std::size_t staff = HRManager::GetEmpsList().size();
        ASSERT_TRUE(TapButton(tile->recruitButton));
        ASSERT_TRUE(Dialog().IsActive()) << "a hire is confirmed first";
        ASSERT_TRUE(TapButton(Dialog().leftButton));
        ASSERT_EQ(HRManager::GetEmpsList().size(), staff + 1) << kind->ItemId();
    }
    static EmplInfoContentPanelController* Overview() {
        for (auto* panel : engine::FindObjectsOfType<EmplInfoContentPanelController>())
            if (panel->GetGameObject().ActiveInHierarchy()) return panel;
        return nullptr;
    }
    static Tile* TileOf(const std::shared_ptr<ManState>& man) {
        for (Tile* tile : engine::FindObjectsOfType<Tile>())
            if (tile->manState == man && tile->GetGameObject().ActiveInHierarchy()) return tile;
        return nullptr;
    }
    void OpenStaffList(int tab) {
        if (!StaffList().IsActive()) {
            ASSERT_TRUE(TapChecked(*InfoPanelController::Instance()->emplInfoText->GetGameObject().Parent()));
            ASSERT_TRUE(StaffList().IsActive());
        }
        ASSERT_NO_FATAL_FAILURE(OpenTab(StaffList(), tab));
    }
    void CloseStaffList() {
        if (StaffList().IsActive()) {
            ASSERT_TRUE(TapChecked(Part(StaffList(), "close")));
        }
        ASSERT_NO_FATAL_FAILURE(CloseLevelWindow());
    }
    // Everyone owed, paid by his tile in the staff list.
    void PayEveryoneFromTheList() {
        for (int tab = 0; tab < 3; ++tab) {
            ASSERT_NO_FATAL_FAILURE(OpenStaffList(tab));
            for (const auto& man : HRManager::GetEmpsList()) {
                if (!man->HasSalaryDebt() || static_cast<int>(man->manType) != tab) continue;
                Tile* tile = TileOf(man);
                ASSERT_NE(tile, nullptr) << man->sceneObjectId;
                ASSERT_TRUE(TapButton(tile->paySalaryButton));
                EXPECT_FALSE(man->HasSalaryDebt()) << man->sceneObjectId;
            }
        }
        ASSERT_NO_FATAL_FAILURE(CloseStaffList());
    }
    engine::Vector3 MachineSpot() const { return MachinePoint(*machine->GetController<MachineController>(true)); }
    MachineView& View() const { return *machine->GetController<MachineController>(true)->GetComponent<MachineView>(); }
    void CollectIfDue() {
        if (!View().RewardIsActive()) return;
        AuditButtons();
        TapScene(MachineSpot());
        ASSERT_NO_FATAL_FAILURE(CloseLevelWindow());
    }
    void OpenMachineWindow() {
        ASSERT_NO_FATAL_FAILURE(CollectIfDue());
        ASSERT_NO_FATAL_FAILURE(CloseBubble());
        AuditButtons();
        TapScene(MachineSpot());
        ASSERT_TRUE(MachineWindow().IsActive());
        InfoCloudDialog& bubble = *InfoCloudDialog::Instance();
        for (int hint = 0; hint < MaxHintsInARow && bubble.IsActive(); ++hint)
            ASSERT_TRUE(TapButton(bubble.closeButton));
    }
    // A bubble over the screen (the bottom bar's, once it rises) is read and closed before the floor is tapped.
    void CloseBubble() {
        if (InfoCloudDialog& bubble = *InfoCloudDialog::Instance(); bubble.IsActive()) {
            ASSERT_TRUE(TapButton(bubble.closeButton));
        }
    }
    void CloseMachineWindow() {
        if (MachineWindow().IsActive()) {
            ASSERT_TRUE(TapChecked(Part(MachineWindow(), "close")));
        }
        InfoCloudDialog& bubble = *InfoCloudDialog::Instance();
        for (int hint = 0; hint < MaxHintsInARow && bubble.IsActive(); ++hint)
            ASSERT_TRUE(TapButton(bubble.closeButton));
    }
    // A product of the shipped table unlocked from its card in the products window; the orders window shows it.
    void UnlockProduct(std::string_view number) {
        const auto product =
            OrderItemRepository::Instance()->FindOrder(OrderItemRepository::Id2OrderId(std::string(number)), true);
        ASSERT_TRUE(product);
        ASSERT_TRUE(TapButton(Hub().productListButton));
        WindowTileIniterProductListCell* cell = nullptr;
        for (auto* shown : engine::FindObjectsOfType<WindowTileIniterProductListCell>())
            if (shown->GetOrderDescription() == product && shown->GetGameObject().ActiveInHierarchy()) cell = shown;
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(TapButton(cell->unlockButton));
        ASSERT_TRUE(TapButton(ProductUnlockWindowController::Instance()->buyAgButton));
        ASSERT_TRUE(WindowOrdersInfoController::Instance()->IsActive());
    }
    // The first product, unlocked and taken on the machine.
    void RunFirstProduct() {
        ASSERT_NO_FATAL_FAILURE(UnlockProduct("1"));
        ASSERT_TRUE(TapButton(WindowOrdersInfoController::Instance()->acceptButton));
        AuditButtons();
        TapScene(MachineSpot());
        ASSERT_EQ(GameDataManager::Instance()->orderActiveList.size(), 1u);
        order = GameDataManager::Instance()->orderActiveList.front();
        ASSERT_NO_FATAL_FAILURE(CloseLevelWindow());
    }

    // A new game past the tutorial: a machine, its worker and engineer and a repairer hired, the first product run.
    void StartTheFirstProductWithARepairer(std::shared_ptr<ManState>& repairer) {
        Random::InitState(11);
        ASSERT_NO_FATAL_FAILURE(Start(true));
        EndTutorial();
        AuditButtons();
        ASSERT_NO_FATAL_FAILURE(BuyMachine());
        for (const ManType type : {ManType::Worker, ManType::Engineer, ManType::Repairer})
            ASSERT_NO_FATAL_FAILURE(Hire(type));
        ASSERT_TRUE(TapChecked(Part(*Hub().windowControllerMachineShop, "close")));
        ASSERT_NO_FATAL_FAILURE(CloseLevelWindow());
        for (const auto& man : HRManager::GetEmpsList())
            if (man->manType == ManType::Repairer) repairer = man;
        ASSERT_TRUE(repairer);
        ASSERT_NO_FATAL_FAILURE(RunFirstProduct());
    }

    static EntityInfoWindowController& Info() { return *EntityInfoWindowController::Instance(); }
    // A buy button of the paid-service panel; near payday the guard may ask first, and the player goes on.
    bool TapService(std::string_view button) {
        if (!TapChecked(Part(Info(), button))) return false;
        if (Dialog().IsActive() &&
            Dialog().messageText->GetText().starts_with(LangManager::Translate(HRManager::SALARY_WARNING_LABEL).substr(0, 8)))
            return TapButton(Dialog().leftButton);
        return true;
    }
    // Through the hours to the moment the condition holds, paying from the list and collecting on the way.
    void PlayUntil(const std::function<bool()>& reached, int maxHours) {
        for (int hour = 0; hour < maxHours && !reached(); ++hour) {
            Wait(3600.0);
            if (HRManager::HasSalaryDebt()) {
                ASSERT_NO_FATAL_FAILURE(PayEveryoneFromTheList());
            }
            if (order->CurStatus() == OrderActiveState::Status::FullStore) {
                ASSERT_NO_FATAL_FAILURE(CollectIfDue());
            }
        }
        ASSERT_TRUE(reached());
    }
    // The staff list's top button, when a list shows it.
    static engine::UIButton* TopButton() {
        for (auto* panel : engine::FindObjectsOfType<WindowContentScrollVController>())
            if (engine::UIButton* button = panel->topButton.Get(); button && button->GetGameObject().ActiveInHierarchy())
                return button;
        return nullptr;
    }

    std::shared_ptr<OrderActiveState> order;
};

TEST_F(StaffThroughTheUiTest, StaffArePaidRenamedDismissedChosenAndRepairFromTheirLists) {
    Random::InitState(11);
    ASSERT_NO_FATAL_FAILURE(Start(true));
    EndTutorial();
    AuditButtons();
    ASSERT_NO_FATAL_FAILURE(BuyMachine());

    // Three workers, an engineer and a repairer; the overview beside the hire list counts them against the one
    // machine's needs.
    for (const ManType type : {ManType::Worker, ManType::Worker, ManType::Worker, ManType::Engineer, ManType::Repairer})
        ASSERT_NO_FATAL_FAILURE(Hire(type));
    EmplInfoContentPanelController* overview = Overview();
    ASSERT_NE(overview, nullptr) << "the staff overview stands beside the hire list";
    EXPECT_EQ(overview->workersText->GetText(), EmplInfoContentPanelController::CountText(3, 1));
    EXPECT_EQ(overview->engineersText->GetText(), "1");
    EXPECT_EQ(overview->repairersText->GetText(), "1");
    ASSERT_TRUE(TapChecked(Part(*Hub().windowControllerMachineShop, "close")));
    ASSERT_NO_FATAL_FAILURE(CloseLevelWindow());
    const auto working = machine->GetEmplState(ManType::Worker);
    ASSERT_TRUE(working);
    ASSERT_TRUE(machine->GetEmplState(ManType::Engineer));
    std::vector<std::shared_ptr<ManState>> idle;
    std::shared_ptr<ManState> repairer;
    for (const auto& man : HRManager::GetEmpsList()) {
        if (man->manType == ManType::Worker && man != working) idle.push_back(man);
        if (man->manType == ManType::Repairer) repairer = man;
    }
    ASSERT_EQ(idle.size(), 2u);
    ASSERT_TRUE(repairer);
    ASSERT_NO_FATAL_FAILURE(RunFirstProduct());

    // Past 19:00 everyone owes a day: the counter blinks and the repairers' tab shows him owing in red.
    ColorBlink* blink = Hub().colorBlinkEmplInfo.Get();
    ASSERT_NE(blink, nullptr);
    EXPECT_FALSE(blink->Enable());
    Wait((HRManager::GetNextSalaryPaymentDateTime() - Singleton::CurrentDateTime()).TotalSeconds() + 60.0);
    ASSERT_TRUE(repairer->HasSalaryDebt());
    EXPECT_TRUE(blink->Enable());
    ASSERT_NO_FATAL_FAILURE(CollectIfDue());
    ASSERT_NO_FATAL_FAILURE(OpenStaffList(2));
    Tile* repairerTile = TileOf(repairer);
    ASSERT_NE(repairerTile, nullptr);
    EXPECT_EQ(repairerTile->statusText->GetText(),
              UIManager::BuildTextColor(LangManager::Translate("EMPL_WORK_STATE_NEED_PAY_SALARY"), "e51f15FF", true));
    ASSERT_NO_FATAL_FAILURE(PayEveryoneFromTheList());
    Wait(1.0);
    EXPECT_FALSE(blink->Enable());

    // A worker renamed: the dialog holds his name, the typed text is added, and save keeps it.
    ASSERT_NO_FATAL_FAILURE(OpenStaffList(0));
    ASSERT_TRUE(TapButton(TileOf(idle[0])->renameButton));
    WindowEmplRenameController& rename = *WindowEmplRenameController::Instance();
    ASSERT_TRUE(rename.IsActive());
    ASSERT_TRUE(TapChecked(rename.emplNameInputField->GetGameObject()));
    backend->Queue(engine::InputEvent::Typed(" Ivan"));
    Frames(2);
    const std::string typed = rename.emplNameInputField->GetText();
    ASSERT_NE(typed.find("Ivan"), std::string::npos) << typed;
    ASSERT_TRUE(TapButton(rename.saveButton));
    EXPECT_EQ(idle[0]->name, WindowEmplRenameController::CleanName(typed));
    EXPECT_TRUE(idle[0]->isNameChanged);
    EXPECT_EQ(TileOf(idle[0])->emplNameText->GetText(), idle[0]->name);

    // The other idle one dismissed after the question for a man without an order.
    ASSERT_TRUE(TapButton(TileOf(idle[1])->leaveButton));
    ASSERT_TRUE(Dialog().IsActive());
    EXPECT_EQ(Dialog().messageText->GetText(), LangManager::Translate(Tile::LEAVE_LABEL));
    ASSERT_TRUE(TapButton(Dialog().leftButton));
    EXPECT_EQ(TileOf(idle[1]), nullptr);
    EXPECT_EQ(HRManager::GetEmpsList().size(), 4u);
    ASSERT_NO_FATAL_FAILURE(CloseStaffList());

    // The machine window's worker choice: the renamed worker takes the machine.
    ASSERT_NO_FATAL_FAILURE(OpenMachineWindow());
    ASSERT_TRUE(TapChecked(Part(MachineWindow(), "workerChoose")));
    SelectEmpl4MachineWindowController& select = *SelectEmpl4MachineWindowController::Instance();
    ASSERT_TRUE(select.IsActive());
    Tile* chosen = TileOf(idle[0]);
    ASSERT_NE(chosen, nullptr);
    ASSERT_TRUE(TapButton(chosen->selectButton));
    EXPECT_EQ(machine->workerId, idle[0]->sceneObjectId);
    ASSERT_TRUE(TapChecked(Part(select, "close")));
    ASSERT_NO_FATAL_FAILURE(CloseMachineWindow());

    // To the first breakdown, an hour at a time, paying from the list and collecting on the way.
    for (int hour = 0; hour < 30 * 24 && !machine->IsBroken(); ++hour) {
        Wait(3600.0);
        if (HRManager::HasSalaryDebt()) {
            ASSERT_NO_FATAL_FAILURE(PayEveryoneFromTheList());
        }
        if (order->CurStatus() == OrderActiveState::Status::FullStore) {
            ASSERT_NO_FATAL_FAILURE(CollectIfDue());
        }
    }
    ASSERT_TRUE(machine->IsBroken());
    if (repairer->HasSalaryDebt()) {
        ASSERT_NO_FATAL_FAILURE(PayEveryoneFromTheList());
    }
    const std::size_t staff = HRManager::GetEmpsList().size();
    ASSERT_NO_FATAL_FAILURE(OpenMachineWindow());
    ASSERT_TRUE(TapChecked(Part(MachineWindow(), "repair")));
    EXPECT_FALSE(Dialog().IsActive()) << "the paid repairer is free";
    EXPECT_TRUE(machine->IsRepaired());
    EXPECT_EQ(machine->repairerId, repairer->sceneObjectId);
    EXPECT_EQ(HRManager::GetEmpsList().size(), staff);
    ASSERT_NO_FATAL_FAILURE(CloseMachineWindow());

    // After a restart the name is still his own.
    const std::string renamedId = idle[0]->sceneObjectId;
    const std::string renamed = idle[0]->name;
    idle.clear();
    repairer.reset();
    order.reset();
    machine.reset();
    ASSERT_NO_FATAL_FAILURE(Restart());
    std::shared_ptr<ManState> again;
    for (const auto& man : HRManager::GetEmpsList())
        if (man->sceneObjectId == renamedId) again = man;
    ASSERT_TRUE(again);
    EXPECT_EQ(again->name, renamed);
    EXPECT_TRUE(again->isNameChanged);
    AuditButtons();

    std::string unbound;
    for (const std::string& path : UnboundButtons()) unbound += "\n  " + path;
    EXPECT_TRUE(UnboundButtons().empty()) << "buttons that do nothing:" << unbound;
}


TEST_F(StaffThroughTheUiTest, ABrokenMachineIsRepairedForGoldAndEveryoneIsPaidAtOnce) {
    std::shared_ptr<ManState> repairer;
    ASSERT_NO_FATAL_FAILURE(StartTheFirstProductWithARepairer(repairer));

    // A breakdown: the fast repair with 9 gold offers money and repairs nothing.
    ASSERT_NO_FATAL_FAILURE(PlayUntil([this] { return machine->IsBroken(); }, 30 * 24));
    Wallet().SetMoneyGold(9.0);
    ASSERT_NO_FATAL_FAILURE(OpenMachineWindow());
    ASSERT_TRUE(TapChecked(Part(MachineWindow(), "repairFast")));
    ASSERT_TRUE(Info().IsActive());
    ASSERT_TRUE(TapService("serviceBuyGoldBig"));
    ASSERT_TRUE(Dialog().IsActive());
    EXPECT_EQ(Dialog().messageText->GetText(), LangManager::Translate("LBLY0422"));
    EXPECT_TRUE(machine->IsBroken());
    ASSERT_TRUE(TapButton(Dialog().rightButton));

    // With enough it is repaired at once, both windows close, and the order runs on the next tick.
    Wallet().SetMoneyGold(100.0);
    ASSERT_TRUE(TapService("serviceBuyGoldBig"));
    EXPECT_FALSE(machine->IsBroken());
    EXPECT_DOUBLE_EQ(Wallet().MoneyGold(), 90.0);
    EXPECT_FALSE(Info().IsActive());
    EXPECT_FALSE(MachineWindow().IsActive());
    Wait(1.0);
    EXPECT_EQ(machine->CurStatus(), MachineStatus::Work);

    // Past payday everyone owes: the staff list's top button pays them all with its fee.
    Wait((HRManager::GetNextSalaryPaymentDateTime() - Singleton::CurrentDateTime()).TotalSeconds() + 60.0);
    ASSERT_TRUE(HRManager::HasSalaryDebt());
    ASSERT_NO_FATAL_FAILURE(CollectIfDue());
    ASSERT_NO_FATAL_FAILURE(OpenStaffList(0));
    engine::UIButton* payAll = TopButton();
    ASSERT_NE(payAll, nullptr);
    EXPECT_TRUE(payAll->Interactable());
    const double gold = Wallet().MoneyGold();
    ASSERT_TRUE(TapChecked(payAll->GetGameObject()));
    ASSERT_TRUE(Info().IsActive());
    ASSERT_TRUE(TapService("serviceBuyGoldBig"));
    EXPECT_FALSE(HRManager::HasSalaryDebt());
    EXPECT_DOUBLE_EQ(Wallet().MoneyGold(), gold - 10.0);
    EXPECT_TRUE(GameDataManager::Instance()->paySalaryAllIsDone);
    Frames(2);
    EXPECT_FALSE(payAll->Interactable()) << "nobody owes any more";
    ASSERT_NO_FATAL_FAILURE(CloseStaffList());
    AuditButtons();

    std::string unbound;
    for (const std::string& path : UnboundButtons()) unbound += "\n  " + path;
    EXPECT_TRUE(UnboundButtons().empty()) << "buttons that do nothing:" << unbound;
}

TEST_F(StaffThroughTheUiTest, AWornOutMachineIsOverhauledByTheRepairerAndAgainAtOnceForGold) {
    std::shared_ptr<ManState> repairer;
    ASSERT_NO_FATAL_FAILURE(StartTheFirstProductWithARepairer(repairer));

    // The machine's life played out, an hour at a time: salaries paid from the list, breakdowns repaired by the
    // repairer from the machine window, profit collected.
    const auto wearOut = [this] {
        for (int hour = 0; hour < 10 * 24 && !machine->IsFullDegradation(); ++hour) {
            Wait(3600.0);
            if (HRManager::HasSalaryDebt()) {
                ASSERT_NO_FATAL_FAILURE(PayEveryoneFromTheList());
            }
            if (machine->IsBroken() && !machine->IsRepaired()) {
                ASSERT_NO_FATAL_FAILURE(OpenMachineWindow());
                ASSERT_TRUE(TapChecked(Part(MachineWindow(), "repair")));
                ASSERT_TRUE(machine->IsRepaired());
            }
            ASSERT_NO_FATAL_FAILURE(CollectIfDue());
        }
        ASSERT_TRUE(machine->IsFullDegradation());
    };
    ASSERT_NO_FATAL_FAILURE(wearOut());

    // Worn out, the machine window offers only its two overhauls; the repairers' one, bought for silver, sends the
    // free repairer, and the order runs again once the overhaul time has passed.
    ASSERT_NO_FATAL_FAILURE(OpenMachineWindow());
    for (const auto& [id, shown] : {std::pair{"repair", false}, std::pair{"repairFast", false},
                                    std::pair{"overhaul", true}, std::pair{"overhaulFast", true}})
        EXPECT_EQ(Part(MachineWindow(), id).ActiveInHierarchy(), shown) << id;
    ASSERT_TRUE(TapChecked(Part(MachineWindow(), "overhaul")));
    ASSERT_TRUE(Info().IsActive());
    const auto byRepairer = std::dynamic_pointer_cast<PayableServiceItemDescription>(Info().itemDescription);
    ASSERT_TRUE(byRepairer);
    EXPECT_EQ(byRepairer->Type(), PayableServiceItemDescription::ServiceType::OverhaulMachineRUB);
    const double rub = Wallet().MoneyRUB();
    ASSERT_TRUE(TapService("serviceBuyRub"));
    EXPECT_LT(Wallet().MoneyRUB(), rub);
    ASSERT_TRUE(machine->IsRepaired());
    EXPECT_EQ(machine->repairerId, repairer->sceneObjectId);
    ASSERT_NO_FATAL_FAILURE(CloseMachineWindow());
    const double overhaul = machine->RestoreCurrentTimeInt();
    ASSERT_GT(overhaul, 0.0);
    for (double waited = 0.0; waited < overhaul + 3600.0 && machine->IsFullDegradation(); waited += 3600.0) {
        Wait(3600.0);
        if (HRManager::HasSalaryDebt()) {
            ASSERT_NO_FATAL_FAILURE(PayEveryoneFromTheList());
        }
    }
    ASSERT_FALSE(machine->IsFullDegradation()) << "overhauled within its time";
    Wait(2.0);
    EXPECT_FALSE(machine->IsRepaired()) << "the repairer is released";
    EXPECT_EQ(order->CurStatus(), OrderActiveState::Status::Process);

    // Worn out again (the new life's last hour played), the fast overhaul for gold gives a new life at once.
    machine->degradation = static_cast<float>(machine->LifeTime() - 3600);
    ASSERT_NO_FATAL_FAILURE(wearOut());
    ASSERT_NO_FATAL_FAILURE(OpenMachineWindow());
    ASSERT_TRUE(TapChecked(Part(MachineWindow(), "overhaulFast")));
    ASSERT_TRUE(Info().IsActive());
    const auto fast = std::dynamic_pointer_cast<PayableServiceItemDescription>(Info().itemDescription);
    ASSERT_TRUE(fast);
    EXPECT_EQ(fast->Type(), PayableServiceItemDescription::ServiceType::OverhaulMachine);
    ASSERT_GT(fast->priceGold(), 0.0f);
    const double gold = Wallet().MoneyGold();
    ASSERT_TRUE(TapService("serviceBuyGoldBig"));
    EXPECT_FALSE(machine->IsFullDegradation());
    EXPECT_DOUBLE_EQ(Wallet().MoneyGold(), gold - fast->priceGold());
    EXPECT_FALSE(Info().IsActive());
    ASSERT_NO_FATAL_FAILURE(CloseMachineWindow());
    Wait(1.0);
    EXPECT_EQ(order->CurStatus(), OrderActiveState::Status::Process);
    AuditButtons();

    std::string unbound;
    for (const std::string& path : UnboundButtons()) unbound += "\n  " + path;
    EXPECT_TRUE(UnboundButtons().empty()) << "buttons that do nothing:" << unbound;
}

TEST_F(StaffThroughTheUiTest, TheSecondProductIsBoughtWholeFromTheOrdersWindow) {
    Random::InitState(11);
    ASSERT_NO_FATAL_FAILURE(Start(true));
    EndTutorial();
    AuditButtons();
    ASSERT_NO_FATAL_FAILURE(BuyMachine());
    for (const ManType type : {ManType::Worker, ManType::Engineer})
        ASSERT_NO_FATAL_FAILURE(Hire(type));
    ASSERT_TRUE(TapChecked(Part(*Hub().windowControllerMachineShop, "close")));
    ASSERT_NO_FATAL_FAILURE(CloseLevelWindow());
    ASSERT_NO_FATAL_FAILURE(RunFirstProduct());

    // The second product wants a machine and a worker the factory has free no more: its buy-all hires, buys and
    // places them, charges its fee and starts the order.
    Wallet().SetMoneyGold(1000.0);
    Wallet().SetMoneyRUB(1000000.0);
    ASSERT_NO_FATAL_FAILURE(UnlockProduct("2"));
    const std::size_t machines = Singleton::Instance().workshopState->machinesInsideList.size();
    const std::size_t staff = HRManager::GetEmpsList().size();
    ASSERT_TRUE(TapButton(WindowOrdersInfoController::Instance()->buyAllButton));
    ASSERT_TRUE(Info().IsActive());
    const auto offer = std::dynamic_pointer_cast<PayableServiceItemDescription>(Info().itemDescription);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->Type(), PayableServiceItemDescription::ServiceType::BuyAll);
    const double gold = Wallet().MoneyGold();
    ASSERT_TRUE(TapService("serviceBuyGoldBig"));
    EXPECT_GT(Singleton::Instance().workshopState->machinesInsideList.size(), machines);
    EXPECT_GT(HRManager::GetEmpsList().size(), staff);
    EXPECT_LT(Wallet().MoneyGold(), gold) << "the fee";
    ASSERT_EQ(GameDataManager::Instance()->orderActiveList.size(), 2u);
    ASSERT_TRUE(Dialog().IsActive());
    EXPECT_EQ(Dialog().messageText->GetText(), LangManager::Translate("LBLW0146"));
    const bool right = Dialog().rightButton->GetGameObject().ActiveInHierarchy();
    ASSERT_TRUE(TapButton(right ? Dialog().rightButton : Dialog().leftButton));
    Wait(1.0);
    EXPECT_EQ(GameDataManager::Instance()->orderActiveList.back()->CurStatus(), OrderActiveState::Status::Process);
    AuditButtons();

    std::string unbound;
    for (const std::string& path : UnboundButtons()) unbound += "\n  " + path;
    EXPECT_TRUE(UnboundButtons().empty()) << "buttons that do nothing:" << unbound;
}

}  // namespace
}  // namespace joinery::testing
