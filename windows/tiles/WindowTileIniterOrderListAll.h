#pragma once
// One product as an order offer: its description and profit, marks for whether its machines, staff and materials
// are at hand, and the button to its orders window. No list makes it (products are listed in rows of cards).
#include <memory>
#include <string>

#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "engine/view/UIButton.h"
#include "engine/widgets/UiImage.h"
#include "ui/WindowTileIniter.h"

class OrderDescription;

class WindowTileIniterOrderListAll final : public WindowTileIniter {
public:
    // The texts' font size on a screen that is not big.
    static constexpr int TEXT_SIZE_BIG_SCREEN = 16;
    static constexpr std::string_view PROFIT_DELIMITER = "/";

    engine::Handle<engine::Text> custNameText;
    engine::Handle<engine::Text> orderDescriptionText;
    engine::Handle<engine::Text> profitText;
    engine::Handle<engine::UIButton> getOrderButton;
    engine::Handle<engine::UIButton> orderToStopListButton;
    engine::Handle<engine::UIButton> orderToWhiteListButton;
    engine::Handle<engine::UiImage> validMachineIcon;
    engine::Handle<engine::UiImage> validEmplIcon;
    engine::Handle<engine::UiImage> validMaterialIcon;
    std::string validIcon;
    std::string invalidIcon;

    std::shared_ptr<::OrderDescription> orderDescription;

    void Init() override;
    // The three marks again.
    void UpdateStateAvailable();
    // The marks of every such tile, shown or not.
    static void UpdateStateAvailableAllActive();
};
