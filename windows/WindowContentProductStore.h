#pragma once
// The product store page of the Store window: the load gauge with its arrow and percentage, the number and size of
// the store's cells, the head of warehouse's picture and the button that buys cells. The page follows the store
// when goods come in, cells are bought and the head of warehouse changes, while it is shown.
#include <cstdint>
#include <string>

#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "engine/view/UIButton.h"
#include "engine/widgets/UiImage.h"
#include "ui/content/WindowContentController.h"

class WindowContentProductStore final : public WindowContentController {
public:
    static constexpr float LOAD_PERCENT_ALARM_VALUE = 90.0f;
    static constexpr std::string_view CELL_QTY_LABEL = "LBLW0108";
    static constexpr std::string_view CELL_SIZE_LABEL = "LBLW0109";

    engine::Handle<engine::UIButton> clearStoreButton;
    engine::Handle<engine::UIButton> addStoreCellButton;
    engine::Handle<engine::UiImage> headOfWarehouseIcon;
    engine::Handle<engine::GameObject> panelArrowRectTransform;
    engine::Handle<engine::Text> cellQtyText;
    engine::Handle<engine::Text> cellSizeText;
    engine::Handle<engine::Text> loadPercentText;
    engine::Color greenColor;
    engine::Color grayColor;
    engine::Color loadPercentColorDefault;
    engine::Color loadPercentColorAlarm;

    // The page in the scene, inactive ones included.
    static WindowContentProductStore* Instance();
    // The arrow's angle for a load of 0..1: 0 for an empty store, -180 for a full one and beyond.
    static float GaugeAngle(float loadValue);
    // A colour as "RRGGBBAA", for the labels' colour tags.
    static std::string ColorHex(engine::Color color);

    void Init(::WindowController* window, ::WindowTabContent* tabContent) override;
    void UpdateView() override { UpdateView(true, true, true); }
    void UpdateView(bool updateLoadPanel, bool updateProductStoreInfo, bool updateHeadOfWarehouseIcon);
    // Only while the page is shown.
    static void UpdateViewIfActive(bool updateLoadPanel, bool updateProductStoreInfo, bool updateHeadOfWarehouseIcon);

    // The template's button.
    void BuyStoreCell();
    // The collect-all-profit offer.
    void ClearStore();
    // The collect-all button takes taps while some machine holds profit.
    void Update() override;
    // Hands the hint bubble the buy-cells button, which the cell-size hint points at.
    void InitEduView() override;

private:
    void InitLoadPanel();
    void InitStoreInfo();
    void InitHeadOfWarehouseIcon();
};
