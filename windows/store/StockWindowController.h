#pragma once
// The promotion window, opened by the main screen's promotion button: the store's name and price of the promoted
// product, the old price, the time left, the purchases counter and a buy button. It closes itself when the remote
// switch goes off.
#include <string>
#include <string_view>

#include "engine/form/WindowDescription.h"
#include "engine/look/Theme.h"
#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "engine/view/UIButton.h"
#include "ui/WindowController.h"

class StockWindowController final : public WindowController {
public:
    static constexpr std::string_view Name = "StockWindow";
    static constexpr char DELIMITER = '(';
    static constexpr std::string_view TITLE_LABEL = "STOCK_TITLE";
    static constexpr std::string_view BUY_LABEL = "LBLY0654";
    static constexpr std::string_view LOADING_LABEL = "LBLY0655";
    static constexpr std::string_view NOT_READY_LABEL = "LBLY0656";
    static constexpr std::string_view PRICE_LABEL = "LBLX0016";

    engine::Handle<engine::Text> priceText;
    engine::Handle<engine::Text> oldPriceText;
    engine::Handle<engine::Text> itemNameText;
    engine::Handle<engine::Text> timeStateText;
    engine::Handle<engine::Text> buyButtonText;
    engine::Handle<engine::Text> countPurchText;
    engine::Handle<engine::UIButton> buyButton;
    bool storeDataInited = false;

    static StockWindowController* Instance();
    static engine::form::WindowDescription Describe(const engine::Theme& theme);
    static void Register();
    static StockWindowController* Build(const engine::Theme& theme, engine::GameObject& canvas);
    // The store title before its first "(", whole without one.
    static std::string CutTitle(const std::string& title);

    // The promotion button's action: the window, or "the store is not ready".
    void ShowStockWindow();
    void ShowWindow(int activeTabNum) override;
    void InitWindowData();
    void UpdateDynamicWindowData();
    void BuyButtonClick();

protected:
    void Update() override;
};
