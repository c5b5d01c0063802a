#pragma once
// The repaint of one workshop: three tiles offer the colours it does not have, in their declared order. The
// workshop is forgotten when the window closes.
#include <array>
#include <memory>
#include <string_view>

#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "factory/WorkshopState.h"
#include "ui/WindowController.h"
#include "windows/tiles/WindowTileIniterWSChangeColor.h"

class WSChangeColorWindowController final : public WindowController {
public:
    static constexpr std::string_view Name = "WSChangeColorWindow";

    std::shared_ptr<WorkshopState> workshopState;
    engine::Handle<WindowTileIniterWSChangeColor> colorTile1;
    engine::Handle<WindowTileIniterWSChangeColor> colorTile2;
    engine::Handle<WindowTileIniterWSChangeColor> colorTile3;

    static WSChangeColorWindowController* Instance();
    static void Register(const engine::Theme& theme);
    static WSChangeColorWindowController* Build(const engine::Theme& theme, engine::GameObject& canvas);
    // The colours a workshop of this colour is offered, in declared order.
    static std::array<WSColor, 3> OfferedColors(WSColor current);

    void Show(std::shared_ptr<WorkshopState> workshop);
    // Stores the colour and redraws the workshop when it is on screen; nothing without a workshop.
    void ChangeColor(WSColor color);
    void CloseWindow() override;

private:
    void InitColorTiles();
};
