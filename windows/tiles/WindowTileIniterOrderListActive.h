#pragma once
// One running order as a tile: its product, the progress of its cycle on a bar that turns red while the order
// stands, the time left, and the buttons to its orders window and to cancel it. No list makes it (running orders
// give no tile template).
#include <memory>
#include <string>

#include "economy/OrderActiveState.h"
#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "engine/view/UIButton.h"
#include "engine/widgets/UiImage.h"
#include "ui/WindowTileIniter.h"

class OrderDescription;

class WindowTileIniterOrderListActive final : public WindowTileIniter {
public:
    // The description's font size on a screen that is not big.
    static constexpr int TEXT_SIZE_BIG_SCREEN = 16;

    engine::Handle<engine::Text> orderDescriptionText;
    engine::Handle<engine::Text> leftTimeText;
    engine::Handle<engine::UIButton> infoOrderButton;
    engine::Handle<engine::UIButton> cancelOrderButton;
    engine::Handle<engine::UIButton> speedUpOrderButton;
    // The bar's fill and its track.
    engine::Handle<engine::UiImage> progressbarImageFull;
    engine::Handle<engine::UiImage> progressbarImageBlank;
    std::string progressFullGreenSprite;
    std::string progressFullRedSprite;
    std::string progressBlankGreenSprite;
    std::string progressBlankRedSprite;

    std::shared_ptr<OrderActiveState> orderActiveState;
    std::shared_ptr<::OrderDescription> orderDescription;
    OrderActiveState::Status lastStatus = OrderActiveState::Status::Process;

    void Init() override;
    // The progress, the bar's colours, the time left: while the tile is on screen.
    void Update() override;
};
