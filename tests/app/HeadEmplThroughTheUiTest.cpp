// The head employees played from a new game by taps: two LP1s staffed, the first product run on one; its orders
// window refuses a second run and its quota text opens the nine cards; the head-employee button opens them too, only
// the Manager hired; the CFO's card
// opens his info window, the silver hire is confirmed and charged, and his card shows him hired; the second run is
// taken on the other LP1; the quota text of a third opens the CFO's own info window, where he is improved once; and
// after a restart he is still hired at that level. No button shown does nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/utils/Random.h"
#include "economy/OrderDescription.h"
#include "economy/OrderItemRepository.h"
#include "engine/form/ThemedControls.h"
#include "engine/object/ObjectFind.h"
#include "factory/MachineController.h"
#include "personnel/HRManager.h"
#include "personnel/HeadEmplDescriptionRoles.h"
#include "personnel/HeadEmplState.h"
#include "personnel/ManDescription.h"
#include "tests/app/PlayedFactoryFixture.h"
#include "ui/InfoActionDialogController.h"
#include "windows/HeadEmplInfoWindowController.h"
#include "windows/HeadEmplWindowController.h"
#include "windows/ProductUnlockWindowController.h"
#include "windows/WindowOrdersInfoController.h"
#include "windows/hud/InfoPanelController.h"
#include "windows/tiles/WindowTileIniterProductListCell.h"
#include "windows/tiles/WindowTileIniterRecruitMan.h"

namespace joinery::testing {
namespace {

using Type = HeadEmplDescription::HeadEmplType;
constexpr int WorkerShopTab = 1;

class HeadEmplThroughTheUiTest : public PlayedFactoryFixture {
protected:
    static InfoActionDialogController& Dialog() { return *InfoActionDialogController::Instance(); }
    static WindowOrdersInfoController& Orders() { return *WindowOrdersInfoController::Instance(); }
    static HeadEmplWindowController& Cards() { return *HeadEmplWindowController::Instance(); }
    static HeadEmplInfoWindowController& Info() { return *HeadEmplInfoWindowController::Instance(); }
    static const HeadEmplState& Cfo() { return *HeadEmplState::GetState(Type::CFO); }

    bool TapButton(const engine::Handle<engine::UIButton>& button) { return button && TapChecked(button->GetGameObject()); }
    bool Confirm() { return Dialog().IsActive() && TapButton(Dialog().leftButton); }

    void Hire(ManType type) {
        ASSERT_NO_FATAL_FAILURE(OpenMachineShop());
        auto& shop = *Hub().windowControllerMachineShop;
        ASSERT_TRUE(TapChecked(*shop.tabList[static_cast<std::size_t>(WorkerShopTab + static_cast<int>(type))]->tabButton.Get()));
        const auto kind = ManDescription::Find(type, 0, true);
        WindowTileIniterRecruitMan* tile = nullptr;
        for (auto* shown : engine::FindObjectsOfType<WindowTileIniterRecruitMan>())
            if (shown->itemDescription == kind && shown->GetGameObject().ActiveInHierarchy()) tile = shown;
        ASSERT_NE(tile, nullptr);
        ASSERT_TRUE(TapButton(tile->recruitButton));
        ASSERT_TRUE(Confirm());
        ASSERT_TRUE(TapChecked(Part(shop, "close")));
        ASSERT_NO_FATAL_FAILURE(CloseLevelWindow());
    }
    // A second LP1 from the shop, placed where the strip puts it.
    void BuySecondMachine() {
        const auto lp1 = MachineItemRepository::FindMachine(MachineDescription::TypeOfMachine::LP1);
        ASSERT_NO_FATAL_FAILURE(OpenMachineShop());
        WindowTileIniterBuyItem* tile = ShopTileOf(*lp1);
        ASSERT_NE(tile, nullptr);
        ASSERT_TRUE(TapButton(tile->buyRUBButton));
        ASSERT_TRUE(TapChecked(WindowBottomDialogController::Instance()->okButton->GetGameObject()));
        ASSERT_NO_FATAL_FAILURE(CloseLevelWindow());
        ASSERT_EQ(Singleton::Instance().workshopState->machinesInsideList.size(), 2u);
    }
    WindowTileIniterProductListCell* CellOf(const std::shared_ptr<OrderDescription>& product) {
        for (auto* shown : engine::FindObjectsOfType<WindowTileIniterProductListCell>())
            if (shown->GetOrderDescription() == product && shown->GetGameObject().ActiveInHierarchy()) return shown;
        return nullptr;
    }
    // The product's orders window from its card in the product list.
    void OpenOrders(const std::shared_ptr<OrderDescription>& product) {
        if (!Hub().windowControllerProduct->IsActive()) {
            ASSERT_TRUE(TapButton(Hub().productListButton));
        }
        WindowTileIniterProductListCell* cell = CellOf(product);
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(TapButton(cell->productButton));
        ASSERT_TRUE(Orders().IsActive());
    }
    void CloseAll() {
        for (WindowController* window : {static_cast<WindowController*>(&Info()), static_cast<WindowController*>(&Cards()),
                                         static_cast<WindowController*>(&Orders())})
            if (window->IsActive()) {
                ASSERT_TRUE(TapChecked(Part(*window, "close")));
            }
        if (Hub().windowControllerProduct->IsActive()) {
            ASSERT_TRUE(TapChecked(Part(*Hub().windowControllerProduct, "close")));
        }
        ASSERT_NO_FATAL_FAILURE(CloseLevelWindow());
    }
    void TakeOn(const std::shared_ptr<MachineState>& target) {
        ASSERT_TRUE(TapButton(Orders().acceptButton));
        AuditButtons();
        TapScene(MachinePoint(*target->GetController<MachineController>(true)));
        ASSERT_NO_FATAL_FAILURE(CloseLevelWindow());
    }
    bool QuotaTextShown() { return Orders().availableOrderQtyAlarmText->GetGameObject().ActiveInHierarchy(); }
};

TEST_F(HeadEmplThroughTheUiTest, TheCfoHiredFromHisCardLetsAProductRunTwiceAndStaysAfterARestart) {
    Random::InitState(11);
    ASSERT_NO_FATAL_FAILURE(Start(true));
    EndTutorial();
    AuditButtons();
    ASSERT_NO_FATAL_FAILURE(BuyMachine());
    ASSERT_NO_FATAL_FAILURE(BuySecondMachine());
    for (const ManType type : {ManType::Worker, ManType::Worker, ManType::Engineer})
        ASSERT_NO_FATAL_FAILURE(Hire(type));
    const auto& machines = Singleton::Instance().workshopState->machinesInsideList;
    const std::shared_ptr<MachineState> first = machines[0];
    const std::shared_ptr<MachineState> second = machines[1];

    // The first product unlocked and run on the first LP1.
    const auto product = OrderItemRepository::Instance()->FindOrder(OrderItemRepository::Id2OrderId("1"), true);
    ASSERT_TRUE(product);
    ASSERT_TRUE(TapButton(Hub().productListButton));
    ASSERT_TRUE(TapButton(CellOf(product)->unlockButton));
    ASSERT_TRUE(TapButton(ProductUnlockWindowController::Instance()->buyAgButton));
    ASSERT_NO_FATAL_FAILURE(TakeOn(first));
    ASSERT_EQ(GameDataManager::Instance()->orderActiveList.size(), 1u);
    ASSERT_NO_FATAL_FAILURE(CloseAll());

    // Without a CFO one run is the quota: its text opens the nine cards, only the Manager hired.
    ASSERT_NO_FATAL_FAILURE(OpenOrders(product));
    ASSERT_TRUE(QuotaTextShown());
    EXPECT_FALSE(Orders().acceptButton->GetGameObject().ActiveInHierarchy());
    ASSERT_TRUE(TapChecked(Orders().availableOrderQtyAlarmText->GetGameObject()));
    ASSERT_TRUE(Cards().IsActive());
    ASSERT_NO_FATAL_FAILURE(CloseAll());

    // The head-employee button beside the staff counter opens the nine cards, only the Manager hired.
    ASSERT_TRUE(TapButton(InfoPanelController::Instance()->headEmplButton));
    ASSERT_TRUE(Cards().IsActive());
    for (std::int32_t n = 0; n < HeadEmplDescription::TYPE_COUNT; ++n)
        EXPECT_EQ(HeadEmplState::GetState(static_cast<Type>(n))->IsActive(), n == 0) << n;

    // The CFO's card, his silver hire confirmed: hired, charged, and his card shows him.
    WindowTileIniterHeadEmpl& card = *Cards().GetTile(Type::CFO);
    const HeadEmplDescriptionCFO& cfo = *HeadEmplDescription::CFO();
    EXPECT_EQ(card.headEmplIconImage->Sprite(), cfo.IconShadowSprite());
    ASSERT_TRUE(TapChecked(card.headEmplIconImage->GetGameObject()));
    ASSERT_TRUE(Info().IsActive());
    MEMessageHeadEmplController& panel = *Info().messageHeadEmplController;
    // The savings the CFO and his improvement take, as a player would have made them.
    Wallet().SetMoneyRUB(Wallet().MoneyRUB() + 1000000);
    const std::int32_t rub = Wallet().MoneyRUB();
    ASSERT_TRUE(TapButton(panel.buyRUBButton));
    ASSERT_TRUE(Confirm()) << "a hire is confirmed first";
    ASSERT_TRUE(Cfo().IsActive());
    EXPECT_EQ(Wallet().MoneyRUB(), rub - static_cast<std::int32_t>(cfo.PriceValue(Currency::RUB)));
    EXPECT_TRUE(panel.activeViewPanel->ActiveInHierarchy());
    EXPECT_EQ(card.headEmplIconImage->Sprite(), cfo.IconSprite());
    EXPECT_TRUE(card.levelProgressbar->ActiveInHierarchy());
    ASSERT_NO_FATAL_FAILURE(CloseAll());

    // The quota of a hired CFO at level 0 is two runs: the second goes on the other LP1.
    ASSERT_NO_FATAL_FAILURE(OpenOrders(product));
    EXPECT_FALSE(QuotaTextShown());
    ASSERT_NO_FATAL_FAILURE(TakeOn(second));
    ASSERT_EQ(GameDataManager::Instance()->orderActiveList.size(), 2u);
    ASSERT_NO_FATAL_FAILURE(CloseAll());

    // A third is refused; now the quota text opens the CFO's own window, where he is improved once.
    ASSERT_NO_FATAL_FAILURE(OpenOrders(product));
    ASSERT_TRUE(QuotaTextShown());
    ASSERT_TRUE(TapChecked(Orders().availableOrderQtyAlarmText->GetGameObject()));
    ASSERT_TRUE(Info().IsActive());
    EXPECT_FALSE(Cards().IsActive());
    ASSERT_EQ(panel.Description().get(), &cfo);
    const std::int32_t price = cfo.ImproveNextLevelPrice(Currency::RUB);
    const std::int32_t before = Wallet().MoneyRUB();
    ASSERT_TRUE(TapButton(panel.improveLevelAgButton));
    ASSERT_TRUE(Confirm());
    EXPECT_EQ(Cfo().Level(), 1);
    EXPECT_EQ(Wallet().MoneyRUB(), before - price);
    EXPECT_EQ(panel.progressPercentTextOutline->GetText(), "1 / 10");
    ASSERT_NO_FATAL_FAILURE(CloseAll());

    std::string unbound;
    for (const std::string& path : UnboundButtons()) unbound += "\n  " + path;
    EXPECT_TRUE(UnboundButtons().empty()) << "buttons that do nothing:" << unbound;

    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_TRUE(Cfo().IsActive());
    EXPECT_EQ(Cfo().Level(), 1);
    ASSERT_TRUE(TapButton(InfoPanelController::Instance()->headEmplButton));
    ASSERT_TRUE(Cards().IsActive());
    EXPECT_EQ(Cards().GetTile(Type::CFO)->headEmplIconImage->Sprite(), HeadEmplDescription::CFO()->IconSprite());
    EXPECT_FLOAT_EQ(engine::form::ThemedControls::Progress(*Cards().GetTile(Type::CFO)->levelProgressbar), 0.1f);
}

}  // namespace
}  // namespace joinery::testing
