/*
 * Draws a material cell and opens the dialog that sells from it. Init reduces the cell to a blank
 * flag and a quantity, and InitView draws from that pair and keeps it in cell_. SellMaterial uses
 * the kept pair to decide whether to ask and how far the slider goes, but fetches the real cell
 * again when the player agrees. Init then runs once more to show what is left.
 */
#include "windows/tiles/WindowTileIniterStoreMaterial.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>
#include <memory>
#include <utility>

#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/utils/DebugQuor.h"
#include "factory/ItemDescription.h"
#include "factory/MaterialManager.h"
#include "factory/MaterialStoreCellState.h"
#include "factory/StoreCellState.h"
#include "windows/UIManager.h"
#include "windows/tiles/TileViews.h"

using TileViews::SetShown;
using TileViews::SetText;

// The quantity is not rounded here: 2.5 gives "2.5/8".
std::string WindowTileIniterStoreMaterial::QtyText(float qty) { return fmt::format("{0}/{1}", qty, CELL_CAPACITY); }

// Builds the question without any action; SellMaterial adds the one for Yes before it shows the
// dialog.
InfoActionDialogController::Request WindowTileIniterStoreMaterial::SellRequest(float qty) {
    InfoActionDialogController::Request request;
    request.leftButtonTxt = LangManager::Translate(UIManager::YES_LABEL);
    request.rightButtonTxt = LangManager::Translate(UIManager::NO_LABEL);
    request.showSlider = true;
    request.leftButtonColor = std::string(InfoActionDialogController::COLOR_BLUE_STRING);
    request.rightButtonColor = std::string(InfoActionDialogController::COLOR_RED_BUTTON_STRING);
    request.title = LangManager::Translate(SELL_TITLE_LABEL);
    // Cut down, not rounded, so the slider never offers more than is held: 5.7 gives a range of 0
    // to 5 starting at 5, and 0.4 leaves only 0.
    request.sliderMaxValue = static_cast<int>(std::trunc(qty));
    request.sliderMinValue = 0;
    request.sliderValue = request.sliderMaxValue;
    return request;
}

void WindowTileIniterStoreMaterial::Init() {
    try {
        WindowTileIniter::Init();
        const auto cell = std::dynamic_pointer_cast<StoreCellState>(sceneObjectState);
        if (!cell) {
            // Without a cell the picture, the quantity and the button are hidden, and cell_ is
            // emptied so that SellMaterial stops at once.
            InitView(std::nullopt);
            return;
        }
        itemDescription = cell->GetItemDescription();
        const auto material = std::dynamic_pointer_cast<MaterialStoreCellState>(cell);
        // A store cell of another kind counts as blank whatever its quantity, so it shows its text
        // but offers no sale.
        InitView(Cell{!material || material->IsBlank(), cell->qty});
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowTileIniterStoreMaterial.Init() | {0}", error.what()));
    }
}

// Takes plain values instead of the cell state, so the drawing does not depend on where they come
// from. The description's text is drawn even when nothing is held.
void WindowTileIniterStoreMaterial::InitView(const std::optional<Cell>& cell) {
    cell_ = cell;
    SetText(productDescriptionText, itemDescription ? itemDescription->TileTxt() : std::string());
    const bool held = cell && !cell->blank;
    if (engine::UiImage* icon = productIcon.Get(); icon && held && itemDescription)
        SetSpriteImage(*icon, itemDescription->IconSprite(), 1.0f);
    SetShown(productIcon, held);
    SetShown(qtyText, held);
    if (cell) SetText(qtyText, QtyText(cell->qty));
    SetShown(sellButton, held);
}

void WindowTileIniterStoreMaterial::Start() {
    WindowTileIniter::Start();
    if (engine::UIButton* sell = sellButton.Get()) {
        sell->OnClick().RemoveAllListeners();
        sell->OnClick().AddListener([self = engine::Handle(this)] {
            if (WindowTileIniterStoreMaterial* tile = self.Get()) tile->SellMaterial();
        });
    }
}

void WindowTileIniterStoreMaterial::SellMaterial() {
    try {
        InfoActionDialogController* dialog = InfoActionDialogController::Instance();
        // Checked again at the click, since the button's visibility only reflects the last
        // drawing.
        if (!cell_ || cell_->blank || !dialog) return;
        InfoActionDialogController::Request request = SellRequest(cell_->qty);
        request.leftButtonAction = [self = engine::Handle(this)] {
            WindowTileIniterStoreMaterial* tile = self.Get();
            if (!tile) return;
            // Looked up when Yes is pressed, because the tile's state may have changed while the
            // dialog was open. The tile is redrawn even if nothing could be sold.
            const auto cell = std::dynamic_pointer_cast<MaterialStoreCellState>(tile->sceneObjectState);
            if (MaterialManager* materials = Singleton::Instance().materialManager.get(); cell && materials)
                materials->SellMaterial(*cell);
            tile->Init();
        };
        dialog->ShowDialog(std::move(request));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowTileIniterStoreMaterial.SellMaterial() | {0}", error.what()));
    }
}
