#pragma once
// One recorded draw call with every argument it was given and the clip in force.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/Font.h"
#include "engine/render/SpriteVertex.h"

namespace engine {

struct ClearCommand {
    Color color;
};

struct FillRectCommand {
    Rect rect;
    Color color;
};

struct DrawRectCommand {
    Rect rect;
    Color color;
    float width = 1.0f;
};

struct LineCommand {
    Vector2 from;
    Vector2 to;
    Color color;
    float width = 1.0f;
};

struct FillPolygonCommand {
    std::vector<Vector2> points;
    Color color;
};

struct DrawPolygonCommand {
    std::vector<Vector2> points;
    Color color;
    float width = 1.0f;
};

struct SpriteCommand {
    std::string name;
    Rect destination;
    Color tint;
};

struct SpriteMeshCommand {
    std::string name;
    std::vector<SpriteVertex> triangles;
    Color tint;
    SpriteShading shading = SpriteShading::Normal;
};

struct TextCommand {
    std::string text;
    Font font;
    Color color;
    Vector2 position;  // top-left of the line box, after alignment
};

using DrawOperation = std::variant<ClearCommand, FillRectCommand, DrawRectCommand, LineCommand, FillPolygonCommand,
                                   DrawPolygonCommand, SpriteCommand, SpriteMeshCommand, TextCommand>;

struct DrawCommand {
    DrawOperation operation;
    std::optional<Rect> clip;
};

}  // namespace engine
