#pragma once
// The colours of the placeholder scene: warm wood on a dark workshop background.
#include "engine/math/Color.h"

namespace joinery::palette {

inline constexpr engine::Color Background{0.11f, 0.085f, 0.07f, 1.0f};
inline constexpr engine::Color WoodLight{0.76f, 0.56f, 0.36f, 1.0f};
inline constexpr engine::Color WoodDark{0.64f, 0.45f, 0.28f, 1.0f};
inline constexpr engine::Color TileOutline{0.36f, 0.24f, 0.14f, 0.85f};
inline constexpr engine::Color FloorEdgeLeft{0.42f, 0.29f, 0.18f, 1.0f};
inline constexpr engine::Color FloorEdgeRight{0.33f, 0.22f, 0.13f, 1.0f};
inline constexpr engine::Color Title{0.97f, 0.91f, 0.80f, 1.0f};
inline constexpr engine::Color TitleShadow{0.0f, 0.0f, 0.0f, 0.55f};

}  // namespace joinery::palette
