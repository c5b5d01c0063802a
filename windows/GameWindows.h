#pragma once
// The game's own windows and list tiles, described as forms: the orders info window, the product unlock window,
// and the shop, hire and product-row tile templates the lists make their tiles from.
#include <cstdint>
#include <string_view>

#include "engine/form/Form.h"
#include "engine/form/WindowDescription.h"
#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

class ImproveProductLvlUIController;
class UIManager;
class WindowTileIniterOrderInfoItem;

namespace GameWindows {

inline constexpr std::string_view BuyItemTile = "WindowTileBuyItem";
inline constexpr std::string_view RecruitManTile = "WindowTileRecruitMan";
inline constexpr std::string_view ProductListTile = "WindowTileProductList";
inline constexpr std::string_view MachineStoreLineTile = "WindowTileMachineStoreLine";
inline constexpr std::string_view ProductStorePage = "ProductStoreWindowTab";
inline constexpr std::string_view MachineListTile = "WindowTileMachineList";

// Registers the descriptions and the tile templates (once; the theme must outlive the templates).
void Register(const engine::Theme& theme);
engine::form::WindowDescription DescribeOrdersInfoWindow(const engine::Theme& theme);
engine::form::WindowDescription DescribeProductUnlockWindow(const engine::Theme& theme);
// Builds both windows, closed, on the canvas, and hands the tile templates to the hub.
void Build(const engine::Theme& theme, engine::GameObject& canvas, UIManager& hub);

// The quality control of level n and the requirement tile n of the orders info window's form.
engine::Handle<ImproveProductLvlUIController> BindImproveControl(const engine::form::Form& form, std::int32_t n);
engine::Handle<WindowTileIniterOrderInfoItem> BindOrderInfoItem(const engine::form::Form& form, std::int32_t n);

}  // namespace GameWindows
