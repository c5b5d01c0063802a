/*
 * Plain value types for recorded drawing, one struct for each kind of call, joined in a variant
 * and paired with the clip by DrawCommand. The commands own their strings and point lists, so they
 * outlive the arguments of the call that made them. Comparison is memberwise throughout, so a
 * field added to a struct takes part without further work, but a new kind of command needs its own
 * == before DrawCommand can be compared.
 */
#pragma once
// One recorded draw call with every argument it was given and the clip in force; equal commands draw the same.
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

    friend bool operator==(const ClearCommand&, const ClearCommand&) = default;
};

struct FillRectCommand {
    Rect rect;
    Color color;

    friend bool operator==(const FillRectCommand&, const FillRectCommand&) = default;
};

struct DrawRectCommand {
    Rect rect;
    Color color;
    // Compared exactly, like the other floats here: widths of 1.0 and 1.001 make two different
    // commands.
    float width = 1.0f;

    friend bool operator==(const DrawRectCommand&, const DrawRectCommand&) = default;
};

struct LineCommand {
    Vector2 from;
    Vector2 to;
    Color color;
    float width = 1.0f;

    friend bool operator==(const LineCommand&, const LineCommand&) = default;
};

struct FillPolygonCommand {
    // Compared point by point in order, so the same outline started from another corner counts as
    // different.
    std::vector<Vector2> points;
    Color color;

    friend bool operator==(const FillPolygonCommand&, const FillPolygonCommand&) = default;
};

struct DrawPolygonCommand {
    std::vector<Vector2> points;
    Color color;
    float width = 1.0f;

    friend bool operator==(const DrawPolygonCommand&, const DrawPolygonCommand&) = default;
};

struct SpriteCommand {
    // The sprite is recorded by name alone; no image data is held or compared.
    std::string name;
    Rect destination;
    Color tint;

    friend bool operator==(const SpriteCommand&, const SpriteCommand&) = default;
};

struct SpriteMeshCommand {
    std::string name;
    std::vector<SpriteVertex> triangles;
    Color tint;
    SpriteShading shading = SpriteShading::Normal;

    friend bool operator==(const SpriteMeshCommand&, const SpriteMeshCommand&) = default;
};

// Alignment itself is not kept, so two texts aligned differently that end up at the same position
// compare equal.
struct TextCommand {
    std::string text;
    Font font;
    Color color;
    Vector2 position;  // top-left of the line box, after alignment

    friend bool operator==(const TextCommand&, const TextCommand&) = default;
};

using DrawOperation = std::variant<ClearCommand, FillRectCommand, DrawRectCommand, LineCommand, FillPolygonCommand,
                                   DrawPolygonCommand, SpriteCommand, SpriteMeshCommand, TextCommand>;

// Equality first asks whether both hold the same kind of operation, so a filled and an outlined
// rectangle with the same fields never match. The clip counts too: the same fill with and without
// a clip is two different commands.
struct DrawCommand {
    DrawOperation operation;
    std::optional<Rect> clip;

    friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

}  // namespace engine
