#pragma once
// A shop tile: a machine model or a workshop sold for RUB and gold, with the lock of an entry above the player's
// level. An entry sold only for gold shows the one big gold button. A tap on a machine's picture shows the model's
// card; an entry still to be researched offers its research instead.
#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "engine/view/UIButton.h"
#include "engine/widgets/UiImage.h"
#include "factory/ItemResearchState.h"
#include "ui/WindowTileIniter.h"

class WindowTileIniterBuyItem final : public WindowTileIniter {
public:
    engine::Handle<engine::UIButton> buyRUBButton;
    engine::Handle<engine::UIButton> buyGoldButton;
    engine::Handle<engine::UIButton> buyGoldButtonBig;
    engine::Handle<engine::Text> productDescriptionText;
    engine::Handle<engine::UiImage> productIcon;
    engine::Handle<engine::GameObject> lockIcon;
    engine::Handle<engine::GameObject> researchProgressBG;
    engine::Handle<engine::UIButton> researchButton;
    // The tap on the picture.
    engine::Handle<engine::UIButton> productButton;
    ItemResearchState::Status currentItemResearchStatus = ItemResearchState::Status::None;

    void Init() override;
    void ShowMainEngineerMessage(bool visibleBuyButtons) override;
    void InitViewByItemResearchStatus() override;
    void ShowResearchInfoWindow();
    void LockTile(bool lock);
};
