#pragma once
// One cell of a warehouse row: the buy-cells button (the first cell of the first row), a stored machine with its
// to-workshop and sell buttons, or an empty place. A slot without a cell is hidden.
#include <cstdint>
#include <memory>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/view/UIButton.h"
#include "engine/widgets/UiImage.h"

class MachineStoreCellState;
class WindowTileIniterMachineStoreList;

class WindowTileIniterMachineStoreListCell final : public engine::Component {
public:
    static constexpr std::string_view BUY_CELL_TRANS_ID = "TR_ID_13";

    engine::Handle<engine::GameObject> enlargerViewPanel;
    engine::Handle<engine::GameObject> storeViewPanel;
    engine::Handle<engine::UiImage> machineIconImage;
    engine::Handle<engine::UIButton> toWorkshopButton;
    engine::Handle<engine::UIButton> sellMachineButton;
    std::shared_ptr<MachineStoreCellState> machineStoreCellState;
    bool isEnlarger = false;
    engine::Handle<WindowTileIniterMachineStoreList> windowTileIniterMachineStoreList;

    void InitView(std::shared_ptr<MachineStoreCellState> cell, WindowTileIniterMachineStoreList* row,
                  bool enlarger);
    void UpdateView();

    // The template's buttons.
    void BuyCell();
    void SellMachine();
    void ToWorkshopMachine();
    // The buy dialog's confirmation: the slider's value.
    void DoBuyCell();
    // Charges "TR_ID_13" first and adds the cells only when it went through; the open list shows them at once.
    void DoBuyCell(std::int32_t qty);

private:
    static void ShowNewCells(WindowTileIniterMachineStoreList* row, std::int32_t qty);
};
