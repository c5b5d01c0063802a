#pragma once
// The notification centre's pieces on the main screen: the message tile, the main button's unread count, "New"
// label and pulse, the top-bar copy of the button and the centre's window component.
#include <string_view>

#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"
#include "engine/view/UIButton.h"

class UIManager;

namespace NotifCenterWindows {

inline constexpr std::string_view MessageTile = "WindowTileNotifCenterMessage";
inline constexpr std::string_view NEW_LABEL = "NOTIF_CENTER_NEW";

// The tile template (once; the theme must outlive it).
void Register(const engine::Theme& theme);
// Decorates the main screen's notification button, adds its top-bar copy on the canvas and binds the centre's
// window; both buttons open the centre. Registers the tile when it is not yet.
void Build(const engine::Theme& theme, engine::GameObject& canvas, UIManager& hub, engine::UIButton& mainButton);

}  // namespace NotifCenterWindows
