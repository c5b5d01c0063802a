#pragma once
// The window that describes one product before or while it runs: its profit, experience, cycle time, how many runs
// are active against the quota, its five quality levels and its needs (machines, then staff kinds). From it the
// player takes the order or cancels the running one.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "engine/view/UIButton.h"
#include "engine/widgets/UiImage.h"
#include "ui/WindowController.h"

class ImproveProductLvlUIController;
class OrderActiveState;
class OrderDescription;
class WindowTileIniterOrderInfoItem;

class WindowOrdersInfoController final : public WindowController {
public:
    static constexpr std::string_view Name = "WindowOrdersInfo";
    static constexpr std::int32_t QUALITY_LEVELS = 5;
    static constexpr std::int32_t ORDER_INFO_ITEMS = 6;
    static constexpr std::string_view QUOTA_NO_CFO_LABEL = "LBLW0148";
    static constexpr std::string_view QUOTA_CFO_LABEL = "LBLW0149";
    static constexpr std::string_view QUALITY_PROFIT_FORMAT = "<color=#5d6c6d>{0}</color> / <color=#e19f00>{1}</color>";

    // What the buttons are decided on.
    struct ButtonFacts {
        bool acceptButtonsIsVisible = false;
        // The product may start another run (ValidateTakeOrder).
        bool takeOrder = false;
        bool buyAllIsActive = false;
        bool cfoHired = false;
    };
    struct ButtonsView {
        bool buyAllShown = false;
        bool acceptShown = false;
        bool alarmShown = false;
        std::string_view alarmLabel;

        friend bool operator==(const ButtonsView&, const ButtonsView&) = default;
    };
    struct BuyAllFacts {
        bool isActiveOrder = false;
        std::int32_t startedOrderCounter = 0;
        bool isSpecOffer = false;
        bool isCurrentOfferMachine = false;
        bool machinesAvailable = false;
    };
    static ButtonsView CalcButtons(const ButtonFacts& facts);
    static bool BuyAllButtonIsActive(const BuyAllFacts& facts);

    engine::Handle<engine::Text> windowTitleText;
    engine::Handle<engine::Text> profitAgText;
    engine::Handle<engine::Text> profitAuText;
    engine::Handle<engine::Text> expUpText;
    engine::Handle<engine::Text> productionTimeText;
    engine::Handle<engine::Text> orderQtyText;
    engine::Handle<engine::Text> availableOrderQtyAlarmText;
    std::array<engine::Handle<engine::Text>, QUALITY_LEVELS> qualityProfitText;
    engine::Handle<engine::UiImage> productIconImage;
    engine::Handle<engine::UIButton> buyAllButton;
    engine::Handle<engine::UIButton> acceptButton;
    engine::Handle<engine::UIButton> cancelButton;
    engine::Handle<engine::UIButton> goToWorkshopButton;
    std::array<engine::Handle<ImproveProductLvlUIController>, QUALITY_LEVELS> improveProductUIController;
    std::array<engine::Handle<WindowTileIniterOrderInfoItem>, ORDER_INFO_ITEMS> orderInfoItem;

    bool isActiveOrder = false;

    // Opens the machine lesson while the tutorial runs.
    void InitEduView() override;
    // The scene's window; nullptr when there is none.
    static WindowOrdersInfoController* Instance();
    // Builds the registered window, closed, on the canvas; nothing (logged) when it fails.
    static WindowOrdersInfoController* Build(const engine::Theme& theme, engine::GameObject& canvas);

    const std::shared_ptr<OrderDescription>& GetOrderDescription() const { return orderDescription_; }
    const std::shared_ptr<OrderActiveState>& GetOrderActiveState() const { return orderActiveState_; }
    bool AcceptButtonsIsVisible() const { return acceptButtonsIsVisible_; }

    // Nothing for no product or a product not unlocked yet.
    void ShowOrderInfoWindowAll(const std::shared_ptr<OrderDescription>& orderDescription, bool showAcceptButtons);
    void ShowOrderInfoWindowActive(const std::shared_ptr<OrderActiveState>& orderActiveState, bool showAcceptButtons);
    void DoShowWindow(bool showAcceptButtons);
    void CloseWindow() override;
    void InitWindowControls();
    void InitWindowControlsIfActive();
    // The count text and the buttons, while the window shows a product.
    static void UpdateViewIfActive();
    void UpdateViewByImprove();
    void UpdateCurrentProfitView();
    void UpdateOrderInfoItems();
    ImproveProductLvlUIController* GetImproveProductLvlUIController(std::int32_t lvl) const;

    void TakeOrder();
    // The buy-all offer for the product, or, without room for its machines, the no-space hint or dialog.
    void BuyAll4Order();
    void CancelOrder();
    // Shows the workshop of the running order held, closing every window.
    void GoToWorkshop();
    // The quota text's tap: the CFO's info window once he is hired, the head-employee window before.
    static void AvailableOrderQtyAlarmTextOnClick();

    // The product shown while the window is; nullptr otherwise.
    std::shared_ptr<OrderDescription> ShownProduct() { return HoldsProduct() ? orderDescription_ : nullptr; }

private:
    bool HoldsProduct() { return orderDescription_ && IsActive(); }
    // The running order's workshop; "" without a running order.
    std::string HeldOrderWorkshopId() const;
    void InitCountText();
    void InitButtons();

    std::shared_ptr<OrderDescription> orderDescription_;
    std::shared_ptr<OrderActiveState> orderActiveState_;
    bool acceptButtonsIsVisible_ = true;
};
