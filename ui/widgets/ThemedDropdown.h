#pragma once
// A drop-down in the theme's look, filling its place: a rounded box with the chosen option's picture and text,
// and its list over `listPlace` (a panel with a scroll view) while open.
#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"
#include "engine/widgets/Dropdown.h"

namespace ThemedDropdown {

inline constexpr float ItemHeight = 44.0f;
inline constexpr float PictureWidth = 36.0f;
inline constexpr float PictureHeight = 24.0f;

engine::Dropdown& Build(const engine::Theme& theme, engine::GameObject& place, engine::GameObject& listPlace);

}  // namespace ThemedDropdown
