#pragma once
// The main screen as the factory scene shows it: the row of main buttons and the default list windows, handed to
// the scene's UI hub.
#include <string_view>

#include "engine/form/WindowDescription.h"
#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"

class UIManager;

namespace MainScreen {

inline constexpr std::string_view MainButtons = "MainButtons";
inline constexpr std::string_view SHOP_LABEL = "LBLJ0001";
inline constexpr std::string_view PRODUCTS_LABEL = "LBLW0042";
inline constexpr std::string_view STORE_LABEL = "LBLJ0002";
inline constexpr std::string_view RATING_LABEL = "LBLJ0003";
inline constexpr std::string_view TRADING_LABEL = "LBLJ0004";
inline constexpr std::string_view NOTIF_CENTER_LABEL = "NOTIF_CENTER_BUTTON";
inline constexpr std::string_view MATCH3_LABEL = "LBLJ0005";

// Registers the main screen's descriptions.
void Register();
engine::form::WindowDescription DescribeMainButtons(const engine::Theme& theme);
// Builds the main buttons and the eleven default windows on the canvas, hands them to the hub and binds the
// buttons; a button whose window is not there yet stays hidden.
void Build(const engine::Theme& theme, engine::GameObject& canvas, UIManager& hub);

}  // namespace MainScreen
