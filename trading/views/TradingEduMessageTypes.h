#pragma once
// How the tutorial's message box stands against its target: the corner carrying the arrow, and a shift that points
// the arrow at the middle of the target's edge or side. The values are those of the trading data.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/math/Vector.h"

enum class TradingEduArrowPositionType : std::int32_t {
    Unknown = 0,  // chosen by the target's quarter of the screen
    None = 1,     // centred, no arrow
    TopLeft = 2,
    TopRight = 3,
    BottomRight = 4,
    BottomLeft = 5,
};

enum class TradingEduArrowOffsetType : std::int32_t { None = 0, X = 1, Y = 2 };

std::optional<TradingEduArrowPositionType> TradingEduArrowPositionTypeFromName(std::string_view name);
std::optional<TradingEduArrowOffsetType> TradingEduArrowOffsetTypeFromName(std::string_view name);

// Where the box goes: its pivot and its world position.
struct TradingEduArrowPlacement {
    TradingEduArrowPositionType shown = TradingEduArrowPositionType::None;
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector3 position;
};

// By the quarter of the safe area (its bottom-left and top-right world corners) the target's position lies in.
TradingEduArrowPositionType GetArrowPositionType(engine::Vector3 target, engine::Vector3 safeBottomLeft,
                                                 engine::Vector3 safeTopRight);
// The box against the target's world corners (bottom-left, top-left, top-right, bottom-right) and size, for a
// position type other than Unknown; None centres it (position zero, local).
TradingEduArrowPlacement PlaceArrow(TradingEduArrowPositionType type, TradingEduArrowOffsetType offset,
                                    const std::array<engine::Vector3, 4>& corners, engine::Vector2 targetSize);
