/*
 * Turns arrow names from the trading data into enum values and works out where the message box
 * stands against its target. PlaceArrow has no row for Unknown, so a caller holding that value
 * first gets a real corner from GetArrowPositionType and then passes it on with the target's world
 * corners and size. The tables are constant and nothing is kept between calls, so the result
 * depends on the arguments alone.
 */
#include "trading/views/TradingEduMessageTypes.h"

#include <utility>

namespace {

constexpr std::pair<std::string_view, TradingEduArrowPositionType> PositionNames[] = {
    {"Unknown", TradingEduArrowPositionType::Unknown},         {"None", TradingEduArrowPositionType::None},
    {"TopLeft", TradingEduArrowPositionType::TopLeft},         {"TopRight", TradingEduArrowPositionType::TopRight},
    {"BottomRight", TradingEduArrowPositionType::BottomRight}, {"BottomLeft", TradingEduArrowPositionType::BottomLeft},
};
constexpr std::pair<std::string_view, TradingEduArrowOffsetType> OffsetNames[] = {
    {"None", TradingEduArrowOffsetType::None},
    {"X", TradingEduArrowOffsetType::X},
    {"Y", TradingEduArrowOffsetType::Y},
};

}  // namespace

// The whole name must match, case included. "Unknown" is an entry of its own and gives a value,
// while a name outside the table gives nullopt.
std::optional<TradingEduArrowPositionType> TradingEduArrowPositionTypeFromName(std::string_view name) {
    for (const auto& [known, value] : PositionNames)
        if (known == name) return value;
    return std::nullopt;
}

std::optional<TradingEduArrowOffsetType> TradingEduArrowOffsetTypeFromName(std::string_view name) {
    for (const auto& [known, value] : OffsetNames)
        if (known == name) return value;
    return std::nullopt;
}

// In an area from (0, 0) to (1000, 600) the middle is (500, 300), so a target at (200, 100) gives
// BottomLeft, and the box extends up and right from it, toward the middle. A target exactly on a
// middle line counts as top or right.
TradingEduArrowPositionType GetArrowPositionType(engine::Vector3 target, engine::Vector3 safeBottomLeft,
                                                 engine::Vector3 safeTopRight) {
    // The middle of the area, wherever the UI's world origin lies.
    const bool below = target.y < (safeBottomLeft.y + safeTopRight.y) / 2.0f;
    if (target.x < (safeBottomLeft.x + safeTopRight.x) / 2.0f)
        return below ? TradingEduArrowPositionType::BottomLeft : TradingEduArrowPositionType::TopLeft;
    return below ? TradingEduArrowPositionType::BottomRight : TradingEduArrowPositionType::TopRight;
}

TradingEduArrowPlacement PlaceArrow(TradingEduArrowPositionType type, TradingEduArrowOffsetType offset,
                                    const std::array<engine::Vector3, 4>& corners, engine::Vector2 targetSize) {
    // Each arrow's box pivot, the target's corner it stands at (bottom-left, top-left, top-right, bottom-right) and
    // the way each offset shifts it.
    struct Corner {
        TradingEduArrowPositionType type;
        engine::Vector2 pivot;
        std::size_t corner;
        float xShift;
        float yShift;
    };
    // The box's corner meets the opposite corner of the target. For a target from (100, 100) to
    // (300, 200), TopLeft puts the box's top-left corner at (300, 100); offset X moves it to (200,
    // 100), the middle of the bottom edge, and Y to (300, 150), the middle of the right side.
    static constexpr Corner Corners[] = {
        {TradingEduArrowPositionType::TopLeft, {0.0f, 1.0f}, 3, -1.0f, 1.0f},
        {TradingEduArrowPositionType::TopRight, {1.0f, 1.0f}, 0, 1.0f, 1.0f},
        {TradingEduArrowPositionType::BottomRight, {1.0f, 0.0f}, 1, 1.0f, -1.0f},
        {TradingEduArrowPositionType::BottomLeft, {0.0f, 0.0f}, 2, -1.0f, -1.0f},
    };
    // None and Unknown match no row and return these defaults, whatever the offset.
    TradingEduArrowPlacement placement;
    for (const Corner& at : Corners) {
        if (at.type != type) continue;
        placement.shown = type;
        placement.pivot = at.pivot;
        placement.position = corners[at.corner];
        if (offset == TradingEduArrowOffsetType::X) placement.position.x += at.xShift * targetSize.x / 2.0f;
        if (offset == TradingEduArrowOffsetType::Y) placement.position.y += at.yShift * targetSize.y / 2.0f;
    }
    return placement;
}
