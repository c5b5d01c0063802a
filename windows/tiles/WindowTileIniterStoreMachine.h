#pragma once
// A single machine warehouse cell as a tile of its own: the stored model's text and picture with its sell and
// to-workshop buttons, or an empty cell's text alone. No list makes it (the warehouse tab shows rows of four cells).
#include <memory>

#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "engine/view/UIButton.h"
#include "engine/widgets/UiImage.h"
#include "ui/WindowTileIniter.h"

class MachineStoreCellState;

class WindowTileIniterStoreMachine final : public WindowTileIniter {
public:
    engine::Handle<engine::UIButton> sellButton;
    engine::Handle<engine::UIButton> toWorkshopButton;
    engine::Handle<engine::UiImage> productIcon;
    engine::Handle<engine::Text> productDescriptionText;

    void Init() override;
    // Binds the buttons.
    void Start() override;

    // The sale's question; Yes sells the machine and draws the cell again.
    void SellMachine();
    // Closes the window and hands the machine to the shown workshop to be placed.
    void ToWorkshopMachine();

private:
    std::shared_ptr<MachineStoreCellState> Cell() const;
};
