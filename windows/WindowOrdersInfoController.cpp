/*
 * Fills and drives the window for one product, either as an order to take or as a run already
 * going. The two ShowOrderInfoWindow methods store what is shown and hand over to DoShowWindow,
 * which fills the controls and then opens the window. Later refreshes redraw from the same held
 * product, and CloseWindow lets go of it. Which buttons appear is worked out by two static
 * functions from plain facts that InitButtons gathers. The button handlers validate again where
 * needed and pass the work to the order, offer and game managers.
 */
#include "windows/WindowOrdersInfoController.h"

#include <fmt/format.h>

#include <exception>
#include <string>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "core/utils/TextFormat.h"
#include "economy/OrderActiveState.h"
#include "economy/OrderDescription.h"
#include "economy/OrderManager.h"
#include "economy/PayableServiceItemDescription.h"
#include "economy/offers/SpecOfferManager.h"
#include "engine/form/FormBuilder.h"
#include "factory/ResearchDataManager.h"
#include "personnel/HeadEmplDescription.h"
#include "personnel/HeadEmplDescriptionRoles.h"
#include "story/StoryStateHintManager.h"
#include "windows/GameWindows.h"
#include "windows/ImproveProductLvlUIController.h"
#include "windows/UIManager.h"
#include "windows/tiles/TileViews.h"
#include "windows/tiles/WindowTileIniterOrderInfoItem.h"

using TileViews::SetShown;
using TileViews::SetText;

namespace {

// A CFO description alone is not enough: it must also be in the active state.
bool CfoHired() {
    const HeadEmplDescriptionCFO* cfo = HeadEmplDescription::CFO();
    return cfo && cfo->IsStateActive();
}

}  // namespace

// A product that cannot start another run shows the alarm and neither of the two buttons, whatever
// the other facts say. With takeOrder true and acceptButtonsIsVisible false, all three stay
// hidden. With both true, accept is shown and buyAllIsActive alone decides on the buy-all button.
// The label stays empty unless the alarm is shown.
WindowOrdersInfoController::ButtonsView WindowOrdersInfoController::CalcButtons(const ButtonFacts& facts) {
    ButtonsView view;
    view.acceptShown = facts.acceptButtonsIsVisible && facts.takeOrder;
    view.buyAllShown = view.acceptShown && facts.buyAllIsActive;
    view.alarmShown = !facts.takeOrder;
    if (view.alarmShown) view.alarmLabel = facts.cfoHired ? QUOTA_CFO_LABEL : QUOTA_NO_CFO_LABEL;
    return view;
}

// Refused for a running order and while the started-order counter is still 0. After that an
// ordinary product passes at once, while a special offer also needs its machine to be on offer now
// or its machines to be available. For example, a counter of 3 with a special offer and neither
// machine fact gives false.
bool WindowOrdersInfoController::BuyAllButtonIsActive(const BuyAllFacts& facts) {
    if (facts.isActiveOrder || facts.startedOrderCounter == 0) return false;
    return !facts.isSpecOffer || facts.isCurrentOfferMachine || facts.machinesAvailable;
}

WindowOrdersInfoController* WindowOrdersInfoController::Instance() {
    return SceneService<WindowOrdersInfoController>::Find();
}

WindowOrdersInfoController* WindowOrdersInfoController::Build(const engine::Theme& theme, engine::GameObject& canvas) {
    engine::form::Form* form = engine::form::FormBuilder(theme).Build(Name, canvas);
    if (!form) return nullptr;
    auto& window = form->GetGameObject().AddComponent<WindowOrdersInfoController>();
    window.windowTitleText = form->Get<engine::Text>("title");
    window.profitAgText = form->Get<engine::Text>("profitAg");
    window.profitAuText = form->Get<engine::Text>("profitAu");
    window.expUpText = form->Get<engine::Text>("expUp");
    window.productionTimeText = form->Get<engine::Text>("productionTime");
    window.orderQtyText = form->Get<engine::Text>("orderQty");
    window.availableOrderQtyAlarmText = form->Get<engine::Text>("availableOrderQtyAlarm");
    window.productIconImage = form->Get<engine::UiImage>("productIcon");
    window.buyAllButton = form->Get<engine::UIButton>("buyAll");
    window.acceptButton = form->Get<engine::UIButton>("accept");
    window.cancelButton = form->Get<engine::UIButton>("cancel");
    window.goToWorkshopButton = form->Get<engine::UIButton>("goToWorkshop");
    // Levels and control ids count from 1, the arrays from 0: qualityProfit_1 lands in slot 0 and
    // qualityProfit_5 in slot 4.
    for (std::int32_t n = 1; n <= QUALITY_LEVELS; ++n) {
        const auto slot = static_cast<std::size_t>(n - 1);
        window.qualityProfitText[slot] = form->Get<engine::Text>(fmt::format("qualityProfit_{0}", n));
        window.improveProductUIController[slot] = GameWindows::BindImproveControl(*form, n);
    }
    for (std::int32_t n = 1; n <= ORDER_INFO_ITEMS; ++n)
        window.orderInfoItem[static_cast<std::size_t>(n - 1)] = GameWindows::BindOrderInfoItem(*form, n);
    form->Get<engine::UIButton>("close").OnClick().AddListener([&window] { window.CloseWindow(); });
    window.acceptButton->OnClick().AddListener([&window] { window.TakeOrder(); });
    window.cancelButton->OnClick().AddListener([&window] { window.CancelOrder(); });
    window.buyAllButton->OnClick().AddListener([&window] { window.BuyAll4Order(); });
    window.goToWorkshopButton->OnClick().AddListener([&window] { window.GoToWorkshop(); });
    // The quota text opens the CFO.
    window.availableOrderQtyAlarmText->SetRaycastTarget(true);
    // The text is no button in the layout, so one is added to its object here. The handler needs
    // no window, as the method it calls is static.
    window.availableOrderQtyAlarmText->GetGameObject().AddComponent<engine::UIButton>().OnClick().AddListener(
        [] { AvailableOrderQtyAlarmTextOnClick(); });
    form->Hide(true);
    return &window;
}

void WindowOrdersInfoController::ShowOrderInfoWindowAll(const std::shared_ptr<OrderDescription>& orderDescription,
                                                        bool showAcceptButtons) {
    try {
        if (!orderDescription || !ResearchDataManager::IsProductUnlocked(orderDescription->ItemId())) return;
        orderDescription_ = orderDescription;
        // Clears what an earlier running order may have left, so the cancel and workshop buttons
        // do not act on that order.
        orderActiveState_ = nullptr;
        isActiveOrder = false;
        DoShowWindow(showAcceptButtons);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowOrdersInfoController.ShowOrderInfoWindowAll() | {0}", error.what()));
    }
}

// Unlike ShowOrderInfoWindowAll, this does not ask whether the product is unlocked. A missing
// order or product returns before any field changes, so the window keeps what it held.
void WindowOrdersInfoController::ShowOrderInfoWindowActive(const std::shared_ptr<OrderActiveState>& orderActiveState,
                                                           bool showAcceptButtons) {
    try {
        const auto product = orderActiveState ? orderActiveState->OrderDescription() : nullptr;
        if (!product) return;
        orderDescription_ = product;
        orderActiveState_ = orderActiveState;
        isActiveOrder = true;
        DoShowWindow(showAcceptButtons);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowOrdersInfoController.ShowOrderInfoWindowActive() | {0}", error.what()));
    }
}

void WindowOrdersInfoController::DoShowWindow(bool showAcceptButtons) {
    if (!orderDescription_) return;
    // Stored before the controls are filled, because InitButtons reads it, and kept for the later
    // refreshes.
    acceptButtonsIsVisible_ = showAcceptButtons;
    InitWindowControls();
    ShowWindow(0);
    InitEduView();
}

// Dropping the product makes HoldsProduct false, which turns the later refresh calls into no-ops.
// isActiveOrder keeps its last value until the next opening; HeldOrderWorkshopId therefore needs
// its own test of the order pointer.
void WindowOrdersInfoController::CloseWindow() {
    WindowController::CloseWindow();
    orderDescription_ = nullptr;
    orderActiveState_ = nullptr;
}

// One try covers the whole fill: if a step throws, the controls after it keep their earlier
// contents, and DoShowWindow still goes on to open the window.
void WindowOrdersInfoController::InitWindowControls() {
    try {
        const OrderDescription* product = orderDescription_.get();
        if (!product) return;
        // Each item gets its product here and its need further down; both have to be set before
        // UpdateOrderInfoItems calls Init on the items.
        for (const auto& item : orderInfoItem)
            if (item) item->orderDescription = product;
        UpdateCurrentProfitView();
        SetText(windowTitleText, product->description);
        if (productIconImage) productIconImage->SetSprite(product->IconSprite());
        SetText(expUpText, Singleton::Int2Str(product->expUp(), true));
        SetText(productionTimeText, UIManager::Int2TimeStrWithNoDays(product->CalcProductionTime(nullptr), true));
        InitCountText();
        for (std::int32_t n = 1; n <= QUALITY_LEVELS; ++n) {
            if (ImproveProductLvlUIController* control = GetImproveProductLvlUIController(n))
                control->Init(orderDescription_, n);
            SetText(qualityProfitText[static_cast<std::size_t>(n - 1)],
                    TextFormat::Format(QUALITY_PROFIT_FORMAT,
                                       Singleton::Int2Str(product->GetQualityProfit(n, Currency::RUB), true),
                                       Singleton::Int2Str(product->GetQualityProfit(n, Currency::Gold), true)));
        }
        // Items 1 to 5 receive the product's needs of the same number. Item 6 is given nullptr,
        // which also clears whatever it held before.
        for (std::int32_t n = 1; n <= ORDER_INFO_ITEMS; ++n)
            if (WindowTileIniterOrderInfoItem* item = orderInfoItem[static_cast<std::size_t>(n - 1)].Get())
                item->itemDescription = n < ORDER_INFO_ITEMS ? product->GetOrderItem(n) : nullptr;
        UpdateOrderInfoItems();
        InitButtons();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowOrdersInfoController.InitWindowControls() | {0}", error.what()));
    }
}

// Redraws everything, whereas UpdateViewIfActive redraws only the count and the buttons.
void WindowOrdersInfoController::InitWindowControlsIfActive() {
    if (HoldsProduct()) InitWindowControls();
}

void WindowOrdersInfoController::UpdateViewIfActive() {
    try {
        WindowOrdersInfoController* window = Instance();
        // This guard is required: InitCountText and InitButtons use the product without a null
        // check of their own.
        if (!window || !window->HoldsProduct()) return;
        window->InitCountText();
        window->InitButtons();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowOrdersInfoController.UpdateViewIfActive() | {0}", error.what()));
    }
}

// Refreshes the improve controls that are visible and the current profit. The five per-level
// profit texts are left as InitWindowControls set them.
void WindowOrdersInfoController::UpdateViewByImprove() {
    if (!HoldsProduct()) return;
    for (const auto& control : improveProductUIController)
        if (control && control->GetGameObject().ActiveInHierarchy()) control->UpdateViewByCurrentState();
    UpdateCurrentProfitView();
}

void WindowOrdersInfoController::UpdateCurrentProfitView() {
    const OrderDescription* product = orderDescription_.get();
    if (!product) return;
    SetText(profitAgText, Singleton::Int2Str(product->Profit(Currency::RUB, nullptr, true), true));
    SetText(profitAuText, Singleton::Int2Str(product->Profit(Currency::Gold, nullptr, true), true));
}

void WindowOrdersInfoController::UpdateOrderInfoItems() {
    try {
        for (const auto& item : orderInfoItem)
            if (item) item->Init();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowOrdersInfoController.UpdateOrderInfoItems() | {0}", error.what()));
    }
}

// Levels outside 1 to 5 give nullptr, so 0 or 6 never reaches the array; a level in range can
// still give nullptr when its handle is empty.
ImproveProductLvlUIController* WindowOrdersInfoController::GetImproveProductLvlUIController(std::int32_t lvl) const {
    if (lvl < 1 || lvl > QUALITY_LEVELS) return nullptr;
    return improveProductUIController[static_cast<std::size_t>(lvl - 1)].Get();
}

// Needs a held product. A special offer shows only the number of active runs; other products show
// it against the allowance, so two runs with an allowance of three read as 2/3.
void WindowOrdersInfoController::InitCountText() {
    const OrderDescription* product = orderDescription_.get();
    const std::string running = Singleton::Int2Str(product->GetQtyActiveOrders(), true);
    if (product->isSpecOffer) {
        SetText(orderQtyText, running);
        return;
    }
    const HeadEmplDescriptionCFO* cfo = HeadEmplDescription::CFO();
    // The factor is asked of the CFO description whether or not he is hired, unlike in CfoHired.
    // Without a description the allowance is 1.
    const std::int32_t allowed = cfo ? cfo->OrderQtyFactor(true) : 1;
    SetText(orderQtyText, fmt::format("{0}/{1}", running, Singleton::Int2Str(allowed, true)));
}

// Needs a held product. Without game data the counter counts as 0, which keeps the buy-all button
// hidden.
void WindowOrdersInfoController::InitButtons() {
    const OrderDescription* product = orderDescription_.get();
    const GameDataManager* gameData = GameDataManager::Instance();
    BuyAllFacts buyAll;
    buyAll.isActiveOrder = isActiveOrder;
    buyAll.startedOrderCounter = gameData ? gameData->startedOrderCounter : 0;
    buyAll.isSpecOffer = product->isSpecOffer;
    buyAll.isCurrentOfferMachine = SpecOfferManager::IsOfferedNow(product->SpecOfferMachineDescription().get());
    // The machines are checked for special offers only; for other products the result would not be
    // used.
    buyAll.machinesAvailable = product->isSpecOffer && product->MachinesIsAivailable();
    // The facts are passed by position, in the order ButtonFacts declares them. All four are
    // bools, so reordering the fields would still compile and mix up the buttons.
    const ButtonsView view =
        CalcButtons({acceptButtonsIsVisible_, product->ValidateTakeOrder(), BuyAllButtonIsActive(buyAll), CfoHired()});
    SetShown(acceptButton, view.acceptShown);
    SetShown(buyAllButton, view.buyAllShown);
    SetShown(cancelButton, isActiveOrder);
    SetShown(goToWorkshopButton, !HeldOrderWorkshopId().empty());
    SetShown(availableOrderQtyAlarmText, view.alarmShown);
    // Translated only while the alarm is shown, since the label is empty otherwise.
    if (view.alarmShown) SetText(availableOrderQtyAlarmText, LangManager::Translate(view.alarmLabel));
}

void WindowOrdersInfoController::AvailableOrderQtyAlarmTextOnClick() {
    if (HeadEmplDescriptionCFO* cfo = HeadEmplDescription::CFO()) cfo->ShowHeadEmplListOrInfoIfOpen();
}

void WindowOrdersInfoController::TakeOrder() {
    try {
        // The resource check comes first, and if it fails the second check, the one with a
        // message, is not run.
        if (!orderDescription_ || !orderDescription_->ValidateAvailableResourcesForOrder() ||
            !orderDescription_->ValidateTakeOrderWithMessage())
            return;
        // CloseWindow resets orderDescription_, so this copy keeps the product alive for the order
        // select mode that starts after closing.
        const auto product = orderDescription_;
        CloseWindow();
        OrderManager::Instance().RunOrderSelectMode(product);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowOrdersInfoController.TakeOrder() | {0}", error.what()));
    }
}

// Checks the right to take the order again at the tap, as it may have changed since the buttons
// were drawn.
void WindowOrdersInfoController::BuyAll4Order() {
    try {
        if (!orderDescription_ || !orderDescription_->ValidateTakeOrderWithMessage()) return;
        const auto offer = PayableServiceItemDescription::BuyAll4OrderService(orderDescription_, true);
        // Three outcomes: an available service shows its offer; otherwise the no-space dialog
        // appears if IsHintShown is true for that hint, and the hint itself if not.
        if (offer->IsServiceAvailable())
            PayableServiceItemDescription::ShowMessage(offer);
        else if (StoryStateHintManager::IsHintShown(StoryStateHintManager::HintType::WorkshopSpaceNotEnough))
            PayableServiceItemDescription::ShowMessageWorkshopSpaceNotEnough();
        else
            StoryStateHintManager::ShowHint(StoryStateHintManager::HintType::WorkshopSpaceNotEnough, false, true);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowOrdersInfoController.BuyAll4Order() | {0}", error.what()));
    }
}

// Tests both the flag and the pointer, so a closed window or a product opened without a run gives
// an empty id. InitButtons hides the workshop button on that empty id, and GoToWorkshop does
// nothing.
std::string WindowOrdersInfoController::HeldOrderWorkshopId() const {
    return isActiveOrder && orderActiveState_ ? orderActiveState_->WorkshopId() : std::string();
}

void WindowOrdersInfoController::GoToWorkshop() {
    try {
        // Held as a string of its own, so it stays valid even if the window closes and drops the
        // order during the call.
        const std::string workshopId = HeldOrderWorkshopId();
        if (workshopId.empty()) return;
        if (GameManager* manager = GameManager::Instance()) manager->GoToWorkshop(workshopId, true, false);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowOrdersInfoController.GoToWorkshop() | {0}", error.what()));
    }
}

void WindowOrdersInfoController::CancelOrder() {
    try {
        // Only passes the order to the manager's cancel dialog; the window neither closes itself
        // nor clears its order here.
        if (orderActiveState_) OrderManager::Instance().CancelOrderDialog(orderActiveState_);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowOrdersInfoController.CancelOrder() | {0}", error.what()));
    }
}
