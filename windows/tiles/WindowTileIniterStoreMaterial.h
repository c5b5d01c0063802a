#pragma once
// A single material store cell as a tile: the material's text and picture, its quantity of the cell's eight, and
// the sell button with its quantity slider; an empty cell shows its text alone. No list makes it (material cells
// give no tile template): the tile draws what its cell holds and sells from it through the material manager.
#include <optional>
#include <string>
#include <string_view>

#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "engine/view/UIButton.h"
#include "engine/widgets/UiImage.h"
#include "ui/InfoActionDialogController.h"
#include "ui/WindowTileIniter.h"

class WindowTileIniterStoreMaterial final : public WindowTileIniter {
public:
    // The units a material cell holds at most.
    static constexpr int CELL_CAPACITY = 8;
    static constexpr std::string_view SELL_TITLE_LABEL = "LBLY0633";

    // What the tile shows of its cell.
    struct Cell {
        bool blank = true;
        float qty = 0.0f;
    };

    engine::Handle<engine::UIButton> sellButton;
    engine::Handle<engine::UiImage> productIcon;
    engine::Handle<engine::Text> productDescriptionText;
    engine::Handle<engine::Text> qtyText;

    void Init() override;
    // Binds the sell button.
    void Start() override;
    // The entry's text; the picture, the quantity and the sell button only for a cell that holds a material.
    void InitView(const std::optional<Cell>& cell);

    // "{0}/{1}" of the quantity and the capacity.
    static std::string QtyText(float qty);
    // The sale's question: a slider from 0 to the whole units held, starting at all of them.
    static InfoActionDialogController::Request SellRequest(float qty);
    void SellMaterial();

private:
    std::optional<Cell> cell_;
};
