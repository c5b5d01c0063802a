#pragma once
// A picture in a UI rectangle: a sprite by name (or a flat colour without one), tinted by the graphic's colour,
// drawn whole (simple), as nine patches (sliced) or in part (filled) by a fill amount along a direction or
// around a point. The grayscale switch shows the sprite without its hues.
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/ISpriteView.h"
#include "engine/widgets/ImageMesh.h"

namespace engine {

class UiImage final : public Graphic, public ISpriteView {
public:
    enum class Type { Simple, Sliced, Filled };

    const std::string& Sprite() const { return sprite_; }
    // An empty name draws the rectangle in the colour alone.
    void SetSprite(std::string name) { sprite_ = std::move(name); }

    Type GetType() const { return type_; }
    void SetType(Type type) { type_ = type; }
    // The frame of a sliced sprite in sprite pixels; one sprite pixel covers one unit of the rectangle.
    SliceBorder Border() const { return border_; }
    void SetBorder(SliceBorder border) { border_ = border; }

    engine::FillMethod FillMethod() const { return fillMethod_; }
    void SetFillMethod(engine::FillMethod method) { fillMethod_ = method; }
    // The origin enum of the fill method, as an int.
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    float FillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);

    bool Grayscale() const { return grayscale_; }
    void SetGrayscale(bool grayscale) { grayscale_ = grayscale; }

    std::string ShownSprite() const override { return sprite_; }
    float ShownFill() const override { return type_ == Type::Filled ? fillAmount_ : 1.0f; }
    bool IsGrayscale() const override { return grayscale_; }

    void Draw(Renderer& renderer, const UiDrawArea& area) override;

private:
    struct Corners;

    void DrawWhole(Renderer& renderer, const Corners& corners, engine::Color color);
    void DrawOutline(Renderer& renderer, const Corners& corners, const std::vector<Vector2>& outline,
                     engine::Color color);
    void DrawSliced(Renderer& renderer, const Corners& corners, engine::Color color);
    void DrawMesh(Renderer& renderer, const Corners& corners, std::vector<SpriteVertex> triangles,
                  engine::Color color);

    std::string sprite_;
    Type type_ = Type::Simple;
    SliceBorder border_;
    engine::FillMethod fillMethod_ = engine::FillMethod::Radial360;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1.0f;
    bool grayscale_ = false;
};

}  // namespace engine
