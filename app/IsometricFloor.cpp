#include "app/IsometricFloor.h"

#include <algorithm>
#include <array>

#include "app/PlaceholderPalette.h"

namespace joinery {
namespace {

using engine::Vector2;

// Share of the screen the floor may take, leaving the top for the title.
constexpr float WidthShare = 0.8f;
constexpr float HeightShare = 0.55f;
constexpr float CentreHeight = 0.6f;  // of the screen height, where the floor's middle sits
constexpr float EdgeDepth = 0.35f;    // of a tile's height

}  // namespace

void IsometricFloor::Draw(engine::Renderer& renderer) {
    const engine::PixelSize screen = renderer.ScreenSize();
    const auto n = static_cast<float>(tilesPerSide_);
    // A tile is twice as wide as it is high, so the floor is n tiles wide and n / 2 tiles high.
    const float tileWidth = std::min(screen.width * WidthShare / n, screen.height * HeightShare * 2.0f / n);
    const float tileHeight = tileWidth * 0.5f;
    const Vector2 top{screen.width * 0.5f, screen.height * CentreHeight - n * tileHeight * 0.5f};
    const Vector2 left = top + Vector2{-n * tileWidth * 0.5f, n * tileHeight * 0.5f};
    const Vector2 right = top + Vector2{n * tileWidth * 0.5f, n * tileHeight * 0.5f};
    const Vector2 bottom = top + Vector2{0.0f, n * tileHeight};
    const Vector2 depth{0.0f, tileHeight * EdgeDepth};

    const std::array<Vector2, 4> leftEdge{left, bottom, bottom + depth, left + depth};
    const std::array<Vector2, 4> rightEdge{bottom, right, right + depth, bottom + depth};
    renderer.FillPolygon(leftEdge, palette::FloorEdgeLeft);
    renderer.FillPolygon(rightEdge, palette::FloorEdgeRight);

    for (int row = 0; row < tilesPerSide_; ++row) {
        for (int column = 0; column < tilesPerSide_; ++column) {
            const Vector2 centre = top + Vector2{(column - row) * tileWidth * 0.5f,
                                                 (column + row + 1) * tileHeight * 0.5f};
            const std::array<Vector2, 4> tile{centre + Vector2{0.0f, -tileHeight * 0.5f},
                                              centre + Vector2{tileWidth * 0.5f, 0.0f},
                                              centre + Vector2{0.0f, tileHeight * 0.5f},
                                              centre + Vector2{-tileWidth * 0.5f, 0.0f}};
            renderer.FillPolygon(tile, (row + column) % 2 == 0 ? palette::WoodLight : palette::WoodDark);
            renderer.DrawPolygon(tile, palette::TileOutline);
        }
    }
}

}  // namespace joinery
