#pragma once
// One entry the new level opens, in the level-up window's row: its picture alone; a tap shows its card.
#include <string_view>

#include "engine/object/Handle.h"
#include "engine/widgets/UiImage.h"
#include "ui/WindowTileIniter.h"

namespace engine {
class Theme;
}

class WindowTileIniterNewLvlInfo final : public WindowTileIniter {
public:
    static constexpr std::string_view TEMPLATE = "WindowTileNewLvlInfo";
    static constexpr float TILE_SIZE = 96.0f;

    engine::Handle<engine::UiImage> productIcon;

    void Init() override;
    // The entry's card, never in its big-screen layout.
    void ShowMainEngineerMessage(bool visibleBuyButtons) override;

    // The tile's template, once.
    static void RegisterTemplate(const engine::Theme& theme);
};
