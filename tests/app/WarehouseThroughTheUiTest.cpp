// The machine warehouse and the machine list played as a player plays them, on the real scenes from a new game: a
// machine taken to the warehouse from its window and back to the floor from its cell, a second one refused while
// the warehouse is full, cells bought with just enough money and not bought with a rouble less; the machine list
// from the top bar's machine counter, its stored machine's button to the warehouse and a machine of another
// workshop reached through it; after the tutorial, the first machine stored explains the warehouse once. Every
// button showing on the way must do something.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/utils/Random.h"
#include "engine/form/Form.h"
#include "engine/object/ObjectFind.h"
#include "factory/EnlargerDescription.h"
#include "factory/MachineController.h"
#include "factory/MachineItemRepository.h"
#include "factory/MachineLinks.h"
#include "factory/MachineManager.h"
#include "factory/MachineState.h"
#include "factory/MachineStoreCellState.h"
#include "factory/ProductStoreDataManager.h"
#include "factory/WorkshopState.h"
#include "story/MainEngineerMessageWindowController.h"
#include "story/StoryStateEdu.h"
#include "story/StoryStateEduTrigger_MachineStore.h"
#include "story/StoryStateViewMarks.h"
#include "story/UIArrowController.h"
#include "tests/app/PlayedGameFixture.h"
#include "ui/InfoActionDialogController.h"
#include "ui/InfoCloudDialog.h"
#include "ui/WindowBottomDialogController.h"
#include "ui/WindowDefaultController.h"
#include "ui/WindowTab.h"
#include "windows/NewLevelInfoController.h"
#include "windows/UIManager.h"
#include "windows/hud/InfoPanelController.h"
#include "windows/machine/WindowMachineStateController.h"
#include "windows/tiles/WindowTileIniterBuyItem.h"
#include "windows/tiles/WindowTileIniterMachineList.h"
#include "windows/tiles/WindowTileIniterMachineStoreList.h"

namespace joinery::testing {
namespace {

using Cell = WindowTileIniterMachineStoreListCell;
constexpr int WarehouseTab = 1;
constexpr int MaxHintsInARow = 4;

class WarehouseThroughTheUiTest : public PlayedGameFixture {
protected:
    static UIManager& Hub() { return *UIManager::Instance(); }
    static GameDataManager& State() { return *GameDataManager::Instance(); }
    static PlayerState& Wallet() { return *State().playerState; }
    static InfoActionDialogController& Dialog() { return *InfoActionDialogController::Instance(); }
    static WindowMachineStateController& MachineWindow() { return *WindowMachineStateController::Instance(); }
    static WindowDefaultController& Store() { return *Hub().windowControllerStore; }
    static const std::vector<std::shared_ptr<MachineState>>& Floor() {
        return Singleton::Instance().workshopState->machinesInsideList;
    }
    static bool OnFloor(const std::shared_ptr<MachineState>& machine) {
        return std::ranges::find(Floor(), machine) != Floor().end();
    }
    static engine::GameObject& Part(const engine::Component& window, std::string_view id) {
        return window.GetComponent<engine::form::Form>()->GetObject(id);
    }
    static bool Shown(const engine::Handle<engine::GameObject>& part) { return part && part->ActiveInHierarchy(); }
    template <class T>
    static bool Shown(const engine::Handle<T>& part) {
        return part && part->GetGameObject().ActiveInHierarchy();
    }

    bool TapChecked(const engine::GameObject& object) {
        AuditButtons();
        return Tap(object);
    }
    template <class T>
    bool TapChecked(const engine::Handle<T>& part) {
        return part && TapChecked(part->GetGameObject());
    }
    // The level window of a level reached, closed by its OK once the screen is free.
    void CloseLevelWindow() {
        Settle();
        if (!NewLevelInfoController::IsActivated()) return;
        ASSERT_TRUE(TapChecked(Part(*NewLevelInfoController::Instance(), "ok")));
    }

    // An LP1 from the machine shop's tile, placed where the game puts it.
    std::shared_ptr<MachineState> BuyMachine() {
        const auto lp1 = MachineItemRepository::FindMachine(MachineDescription::TypeOfMachine::LP1);
        EXPECT_TRUE(lp1);
        EXPECT_TRUE(TapChecked(Hub().shopButton));
        WindowTileIniterBuyItem* tile = nullptr;
        for (auto* shown : engine::FindObjectsOfType<WindowTileIniterBuyItem>())
            if (shown->itemDescription == lp1) tile = shown;
        EXPECT_NE(tile, nullptr);
        if (!tile || !TapChecked(tile->buyRUBButton)) return nullptr;
        const std::size_t before = Floor().size();
        EXPECT_TRUE(TapChecked(WindowBottomDialogController::Instance()->okButton));
        CloseLevelWindow();
        if (Floor().size() != before + 1) return nullptr;
        return Floor().back();
    }
    void OpenMachineWindow(const MachineState& machine) {
        const MachineController* view = machine.GetController<MachineController>(true);
        ASSERT_NE(view, nullptr) << "the machine stands on the floor";
        AuditButtons();
        TapScene(MachinePoint(*view));
        ASSERT_TRUE(MachineWindow().IsActive());
        ASSERT_EQ(MachineWindow().machineState.get(), &machine);
    }
    // The machine window's "To warehouse", confirmed.
    void ToWarehouse(const MachineState& machine) {
        ASSERT_NO_FATAL_FAILURE(OpenMachineWindow(machine));
        ASSERT_TRUE(TapChecked(MachineWindow().toStoreMachineButton));
        ASSERT_TRUE(Dialog().IsActive());
        EXPECT_EQ(Dialog().messageText->GetText(), LangManager::Translate(WindowMachineStateController::TO_STORE_LABEL));
        ASSERT_TRUE(TapChecked(Dialog().leftButton));
    }
    // The one-time hints a window shows over itself, each closed by its own button.
    void CloseHints() {
        InfoCloudDialog& bubble = *InfoCloudDialog::Instance();
        for (int hint = 0; hint < MaxHintsInARow && bubble.IsActive(); ++hint)
            ASSERT_TRUE(TapChecked(bubble.closeButton));
        ASSERT_FALSE(bubble.IsActive());
    }
    void OpenWarehouse() {
        if (!Store().IsActive()) {
            ASSERT_TRUE(TapChecked(Hub().productStoryButton));
        }
        ASSERT_TRUE(Store().IsActive());
        ASSERT_NO_FATAL_FAILURE(CloseHints());
        ASSERT_GT(Store().tabList.size(), static_cast<std::size_t>(WarehouseTab));
        ASSERT_TRUE(TapChecked(*Store().tabList[WarehouseTab]->tabButton.Get()));
        ASSERT_EQ(Store().activeTab, Store().tabList[WarehouseTab].get());
    }
    // The warehouse's shown rows, top to bottom.
    static std::vector<WindowTileIniterMachineStoreList*> Rows() {
        std::vector<WindowTileIniterMachineStoreList*> rows;
        for (auto* row : engine::FindObjectsOfType<WindowTileIniterMachineStoreList>())
            if (row->Line()) rows.push_back(row);
        std::ranges::sort(rows, {}, [](const auto* row) { return row->Line()->LineNum(); });
        return rows;
    }
    static Cell& CellAt(std::size_t row, int slot) { return *Rows().at(row)->cell[static_cast<std::size_t>(slot)]; }
    // The cells shown, in order, without the buy cell.
    static std::vector<Cell*> StoreCells() {
        std::vector<Cell*> cells;
        for (auto* row : Rows())
            for (const auto& cell : row->cell)
                if (cell && cell->GetGameObject().ActiveSelf() && !cell->isEnlarger) cells.push_back(cell.Get());
        return cells;
    }
    // Buys `qty` cells through the buy cell's dialog: the slider set by its plus button, then Buy.
    void BuyCells(int qty) {
        ASSERT_NO_FATAL_FAILURE(OpenWarehouse());
        const Cell& buy = CellAt(0, 0);
        ASSERT_TRUE(buy.isEnlarger);
        ASSERT_TRUE(TapChecked(buy.enlargerViewPanel->GetComponentInChildren<engine::UIButton>()->GetGameObject()));
        ASSERT_TRUE(Dialog().IsActive());
        ASSERT_TRUE(Shown(Dialog().slider));
        for (int step = 1; step < qty; ++step) ASSERT_TRUE(TapChecked(Dialog().sliderPlusButton));
        EXPECT_EQ(Dialog().sliderInfoText->GetText(), EnlargerDescriptionMachine::BuildCellPriceInfoStr(qty));
        ASSERT_TRUE(TapChecked(Dialog().leftButton));
    }
    // The top bar's machine counter opens the list.
    void OpenMachineList() {
        const engine::GameObject* counter = nullptr;
        for (const engine::Button* button : InfoPanelController::Instance()->GetComponentsInChildren<engine::Button>(true))
            if (button->GetGameObject().Name() == "machines") counter = &button->GetGameObject();
        ASSERT_NE(counter, nullptr);
        ASSERT_TRUE(TapChecked(*counter));
        ASSERT_TRUE(Hub().windowControllerMachineList->IsActive());
    }
    static WindowTileIniterMachineList* ListTileOf(const std::shared_ptr<MachineState>& machine) {
        for (auto* tile : engine::FindObjectsOfType<WindowTileIniterMachineList>())
            if (tile->machineState == machine) return tile;
        return nullptr;
    }
    bool Manage(const WindowTileIniterMachineList& tile) {
        const auto* body = tile.GetGameObject().GetComponentInChildren<engine::form::Form>();
        return body && TapChecked(body->GetObject("manage"));
    }
    static MainEngineerMessageWindowController& Engineer() { return *MainEngineerMessageWindowController::Instance(); }
    // The tutorial's arrow stands on the object, on screen.
    static bool ArrowShownOn(const engine::GameObject& object) {
        const auto* view = object.GetComponent<StoryStateViewArrow>();
        const UIArrowController* arrow = view ? view->ArrowController.Get() : nullptr;
        return arrow && arrow->GetGameObject().ActiveInHierarchy();
    }
    static bool Pulses(const engine::GameObject& object) {
        return object.GetComponentInChildren<StoryStateViewClickBite>(true) != nullptr;
    }
    static bool WarehouseLessonDone() {
        return StoryState::IsStoryDone(StoryStateType::Of<StoryStateEduTrigger_MachineStore>());
    }
    // Every button that showed did something, and nothing logged an error.
    void ExpectAllBoundAndNoError() {
        AuditButtons();
        std::string unbound;
        for (const std::string& path : UnboundButtons()) unbound += "\n  " + path;
        EXPECT_TRUE(UnboundButtons().empty()) << "buttons that do nothing:" << unbound;
        for (const auto& entry : log.entries) EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;
    }
};

TEST_F(WarehouseThroughTheUiTest, AMachineToTheWarehouseAndBackAFullWarehouseAndCellsBought) {
    Random::InitState(11);
    ASSERT_NO_FATAL_FAILURE(Start(true));
    EndTutorial();
    AuditButtons();
    const std::shared_ptr<MachineState> first = BuyMachine();
    const std::shared_ptr<MachineState> second = BuyMachine();
    ASSERT_TRUE(first && second);
    ASSERT_EQ(State().machineStoreList.size(), 1u) << "a new game's warehouse has one cell";

    // An idle machine to the warehouse from its window.
    ASSERT_NO_FATAL_FAILURE(ToWarehouse(*first));
    EXPECT_FALSE(MachineWindow().IsActive());
    EXPECT_FALSE(OnFloor(first));
    EXPECT_EQ(first->GetController<MachineController>(false), nullptr);
    const std::shared_ptr<MachineStoreCellState> cell = State().machineStoreList.front();
    EXPECT_EQ(cell->machineState, first);

    // The warehouse tab: the buy cell, then the stored machine with its buttons.
    ASSERT_NO_FATAL_FAILURE(OpenWarehouse());
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_TRUE(CellAt(0, 0).isEnlarger);
    EXPECT_TRUE(Shown(CellAt(0, 0).enlargerViewPanel));
    Cell& stored = CellAt(0, 1);
    EXPECT_EQ(stored.machineStoreCellState, cell);
    EXPECT_TRUE(Shown(stored.machineIconImage) && Shown(stored.toWorkshopButton) && Shown(stored.sellMachineButton));
    EXPECT_EQ(stored.machineIconImage->Sprite(), first->MachineDescription()->IconSprite());
    EXPECT_FALSE(CellAt(0, 2).GetGameObject().ActiveSelf()) << "a slot without a cell";

    // Back to the workshop: the window closes for the placing strip, OK stands it on the floor and its cell stays
    // in place, empty.
    ASSERT_TRUE(TapChecked(stored.toWorkshopButton));
    EXPECT_FALSE(Store().IsActive());
    ASSERT_TRUE(WindowBottomDialogController::Instance()->IsActive());
    ASSERT_TRUE(TapChecked(WindowBottomDialogController::Instance()->okButton));
    EXPECT_TRUE(OnFloor(first));
    EXPECT_NE(first->GetController<MachineController>(true), nullptr);
    ASSERT_EQ(State().machineStoreList.size(), 1u);
    EXPECT_EQ(State().machineStoreList.front(), cell);
    EXPECT_TRUE(cell->IsBlank());

    // Stored again; then the second finds the warehouse full, and the message's button opens the warehouse tab.
    ASSERT_NO_FATAL_FAILURE(ToWarehouse(*first));
    ASSERT_EQ(State().machineStoreList.size(), 1u);
    const std::shared_ptr<MachineStoreCellState> held = State().machineStoreList.front();
    EXPECT_EQ(held->machineState, first);
    ASSERT_NO_FATAL_FAILURE(ToWarehouse(*second));
    ASSERT_TRUE(Dialog().IsActive());
    EXPECT_EQ(Dialog().messageText->GetText(),
              LangManager::Translate(WindowMachineStateController::STORE_FULL_LABEL));
    EXPECT_TRUE(OnFloor(second)) << "refused";
    ASSERT_TRUE(TapChecked(Dialog().leftButton));
    EXPECT_FALSE(MachineWindow().IsActive());
    ASSERT_TRUE(Store().IsActive());
    EXPECT_EQ(Store().activeTab, Store().tabList[WarehouseTab].get());

    // Three cells for exactly their price: three empty cells, the first row filled and a new one, the price paid
    // and a point of experience a cell.
    Wallet().SetMoneyRUB(3 * EnlargerDescriptionMachine::ProductStoreCellPriceAmount());
    const std::int32_t experience = Wallet().Experience();
    ASSERT_NO_FATAL_FAILURE(BuyCells(3));
    EXPECT_DOUBLE_EQ(Wallet().MoneyRUB(), 0.0);
    EXPECT_EQ(Wallet().Experience(), experience + 3);
    ASSERT_EQ(State().machineStoreList.size(), 4u);
    EXPECT_EQ(State().machineStoreList.front(), held);
    ASSERT_EQ(Rows().size(), 2u) << "the new row shows at once";
    const std::vector<Cell*> cells = StoreCells();
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[0]->machineStoreCellState, held);
    for (std::size_t n = 1; n < cells.size(); ++n) {
        EXPECT_TRUE(cells[n]->machineStoreCellState->IsBlank()) << n;
        EXPECT_FALSE(Shown(cells[n]->toWorkshopButton) || Shown(cells[n]->sellMachineButton)) << n;
    }
    ASSERT_NO_FATAL_FAILURE(CloseLevelWindow());

    // A rouble short: the add-money prompt, and nothing bought.
    Wallet().SetMoneyRUB(3 * EnlargerDescriptionMachine::ProductStoreCellPriceAmount() - 1);
    ASSERT_NO_FATAL_FAILURE(BuyCells(3));
    ASSERT_TRUE(Dialog().IsActive());
    EXPECT_EQ(Dialog().messageText->GetText(), LangManager::Translate(ProductStoreDataManager::NOT_ENOUGH_MONEY_LABEL));
    EXPECT_DOUBLE_EQ(Wallet().MoneyRUB(), 29999.0);
    EXPECT_EQ(State().machineStoreList.size(), 4u);
    EXPECT_EQ(StoreCells().size(), 4u);
    ASSERT_TRUE(TapChecked(Dialog().rightButton));
    EXPECT_FALSE(Dialog().IsActive());

    ExpectAllBoundAndNoError();
}

TEST_F(WarehouseThroughTheUiTest, TheMachineListHasEveryMachineAndTakesThePlayerToEach) {
    Random::InitState(11);
    ASSERT_NO_FATAL_FAILURE(Start(true));
    EndTutorial();
    AuditButtons();
    const std::shared_ptr<MachineState> stored = BuyMachine();
    const std::shared_ptr<MachineState> placed = BuyMachine();
    ASSERT_TRUE(stored && placed);
    ASSERT_NO_FATAL_FAILURE(ToWarehouse(*stored));
    const std::string home = Singleton::Instance().workshopState->workshopId;
    // A second workshop, built, with a machine of its own: nothing on screen but this list reaches another
    // workshop yet, so it is made as its purchase and a placement there leave it.
    const auto other = WorkshopState::Construct(2, WorkshopDescription::Type::DefaultWorkshop);
    other->isConstructed = true;
    const auto away = MachineState::ConstructFromMachineDescription(*placed->MachineDescription(), false);
    away->curIsoPos = placed->curIsoPos;
    other->machinesInsideList.push_back(away);
    State().workshopList.push_back(other);
    MachineLinks::Changed();

    // A tile for every machine on a floor and in the warehouse; the stored one says where it is.
    ASSERT_NO_FATAL_FAILURE(OpenMachineList());
    for (const auto& machine : MachineManager::GetMachineList(true)) EXPECT_NE(ListTileOf(machine), nullptr);
    EXPECT_EQ(MachineManager::GetMachineList(true).size(), 3u);
    WindowTileIniterMachineList* inStore = ListTileOf(stored);
    ASSERT_NE(inStore, nullptr);
    EXPECT_EQ(inStore->statusText->GetText(), LangManager::Translate(WindowTileIniterMachineList::IN_STORE_LABEL));
    EXPECT_EQ(ListTileOf(away)->workshopNumText->GetText(), other->workshopId);

    // The stored machine's button opens the warehouse tab in the list's place.
    ASSERT_TRUE(Manage(*inStore));
    EXPECT_FALSE(Hub().windowControllerMachineList->IsActive());
    ASSERT_TRUE(Store().IsActive());
    EXPECT_EQ(Store().activeTab, Store().tabList[WarehouseTab].get());
    ASSERT_NO_FATAL_FAILURE(CloseHints());
    ASSERT_TRUE(TapChecked(Part(Store(), "close")));

    // The machine of the other workshop: its workshop is loaded and its window opens over the list.
    ASSERT_NO_FATAL_FAILURE(OpenMachineList());
    WindowTileIniterMachineList* far = ListTileOf(away);
    ASSERT_NE(far, nullptr);
    ASSERT_TRUE(Manage(*far));
    EXPECT_EQ(Singleton::Instance().workshopState, other);
    ASSERT_TRUE(MachineWindow().IsActive());
    EXPECT_EQ(MachineWindow().machineState, away);
    EXPECT_NE(away->GetController<MachineController>(true), nullptr);
    ASSERT_TRUE(TapChecked(Part(MachineWindow(), "close")));

    // Closing the list goes back to the workshop it was opened in.
    ASSERT_TRUE(Hub().windowControllerMachineList->IsActive());
    ASSERT_TRUE(TapChecked(Part(*Hub().windowControllerMachineList, "close")));
    EXPECT_EQ(Singleton::Instance().workshopState->workshopId, home);
    ExpectAllBoundAndNoError();
}

}  // namespace
}  // namespace joinery::testing

namespace joinery::testing {
namespace {

TEST_F(WarehouseThroughTheUiTest, AfterTheTutorialTheFirstMachineStoredExplainsTheWarehouseOnce) {
    Random::InitState(11);
    ASSERT_NO_FATAL_FAILURE(Start(true));
    AuditButtons();
    const std::shared_ptr<MachineState> first = BuyMachine();
    const std::shared_ptr<MachineState> second = BuyMachine();
    ASSERT_TRUE(first && second);
    ReadMessages();
    // The tutorial over, its triggered lessons still to come.
    StoryStateEdu::DoneEducation(false);
    ReadMessages();
    ASSERT_FALSE(WarehouseLessonDone());

    // Stored: every window closes and the main engineer explains the warehouse.
    ASSERT_NO_FATAL_FAILURE(ToWarehouse(*first));
    EXPECT_FALSE(MachineWindow().IsActive());
    EXPECT_FALSE(Dialog().IsActive());
    ASSERT_TRUE(Engineer().IsActive());
    EXPECT_EQ(Engineer().onlyTxtContentText->GetText(),
              LangManager::Translate(StoryStateEduTrigger_MachineStore::ACTIVATE_LABEL));
    EXPECT_EQ(WindowController::TopWindow(), &Engineer());
    ASSERT_TRUE(TapChecked(Engineer().continueButtonGO->GetComponentInChildren<engine::UIButton>()->GetGameObject()));
    EXPECT_FALSE(Engineer().IsActive());

    // The arrow on Store; in the Store window the warehouse tab's button pulses.
    engine::GameObject& storeButton = Hub().productStoryButton->GetGameObject();
    EXPECT_TRUE(ArrowShownOn(storeButton));
    ASSERT_TRUE(TapChecked(storeButton));
    ASSERT_TRUE(Store().IsActive());
    ASSERT_NO_FATAL_FAILURE(CloseHints());
    ASSERT_GT(Store().tabList.size(), static_cast<std::size_t>(WarehouseTab));
    engine::GameObject& warehouseTab = *Store().tabList[WarehouseTab]->tabButton.Get();
    EXPECT_TRUE(Pulses(warehouseTab));
    EXPECT_FALSE(WarehouseLessonDone());

    // The warehouse tab opened: the lesson is done and the arrow gone.
    ASSERT_TRUE(TapChecked(warehouseTab));
    ASSERT_EQ(Store().activeTab, Store().tabList[WarehouseTab].get());
    EXPECT_TRUE(WarehouseLessonDone());
    EXPECT_FALSE(ArrowShownOn(storeButton));

    // A cell bought for the second machine, which stored explains nothing.
    Wallet().SetMoneyRUB(EnlargerDescriptionMachine::ProductStoreCellPriceAmount());
    ASSERT_NO_FATAL_FAILURE(BuyCells(1));
    ASSERT_NO_FATAL_FAILURE(CloseLevelWindow());
    ASSERT_TRUE(TapChecked(Part(Store(), "close")));
    ASSERT_NO_FATAL_FAILURE(ToWarehouse(*second));
    EXPECT_FALSE(OnFloor(second));
    EXPECT_FALSE(Engineer().IsActive());
    EXPECT_EQ(WindowController::WindowCounter(), 0);
    ExpectAllBoundAndNoError();

    // After a quit and a start the lesson stays done.
    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_TRUE(WarehouseLessonDone());
    EXPECT_FALSE(ArrowShownOn(Hub().productStoryButton->GetGameObject()));
}

}  // namespace
}  // namespace joinery::testing
