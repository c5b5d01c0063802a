#pragma once
// A named sprite standing in the scene: a rectangle of world units placed by its object's transform (rotation and
// scale included) and drawn through the main camera, with its colours multiplied by a tint. Draw order is the
// Drawable's SortOrder. Without a camera, a sprite name or an area it draws nothing.
#include <array>
#include <string>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Drawable.h"

namespace engine {

class Camera2D;

class SpriteRenderer final : public Drawable {
public:
    const std::string& Sprite() const { return sprite_; }
    void SetSprite(std::string name) { sprite_ = std::move(name); }
    // World units before the object's scale.
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }
    // The point of the sprite that sits on the object's position: (0, 0) its bottom-left, (1, 1) its top-right.
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot) { pivot_ = pivot; }
    engine::Color Color() const { return color_; }
    void SetColor(engine::Color color) { color_ = color; }

    // The sprite's corners in the world: bottom-left, bottom-right, top-right, top-left.
    std::array<Vector2, 4> WorldCorners() const;

    void Draw(Renderer& renderer) override;

private:
    void DrawQuad(Renderer& renderer, const std::array<Vector2, 4>& screenCorners) const;

    std::string sprite_;
    Vector2 size_{1.0f, 1.0f};
    Vector2 pivot_{0.5f, 0.5f};
    engine::Color color_ = engine::Color::White();
};

}  // namespace engine
