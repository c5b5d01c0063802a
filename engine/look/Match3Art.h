#pragma once
// The match-3 board's pictures: the chequered cells and the frame along edges and holes, the pieces in six colours
// (each colour also its own shape, so colours are told apart without seeing them), their striped and package
// forms, the colour bomb, two ingredients, the five-second badge, the block and obstacle layers and the effects.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/render/Image.h"

namespace engine {

enum class Match3PieceForm { Plain, Horizontal, Vertical, Package };
enum class Match3Layer { Block, DoubleBlock, Wire, Solid, Undestroyable, Thriving };
enum class Match3Effect { Burst, Stripe, Badge, Edge, Exit };

class Match3Art {
public:
    static constexpr int Size = 64;
    static constexpr int Colours = 6;

    static Image Cell(bool alternative);
    // `colour` 0 to Colours - 1.
    static Image Piece(int colour, Match3PieceForm form);
    static Image Bomb();
    // A piece's colour, for what is drawn in it elsewhere (its score, say); `colour` clamped to the six.
    static Color PieceColour(int colour);
    // `ingredient` 1 or 2.
    static Image Ingredient(int ingredient);
    static Image Layer(Match3Layer layer);
    static Image Effect(Match3Effect effect);

    // The sprite names ("m3:cell:1", "m3:piece:3:h", "m3:bomb", "m3:ingredient:2", "m3:layer:wire",
    // "m3:effect:burst") and their painter, for the arguments after the kind.
    static constexpr std::string_view Kind = "m3";
    static std::string CellName(bool alternative);
    static std::string PieceName(int colour, Match3PieceForm form);
    static std::string BombName();
    static std::string IngredientName(int ingredient);
    static std::string LayerName(Match3Layer layer);
    static std::string EffectName(Match3Effect effect);
    static std::optional<Image> Paint(std::span<const std::string> arguments);

    static std::string_view FormText(Match3PieceForm form);
    static std::optional<Match3PieceForm> ParseForm(std::string_view text);
    static std::string_view LayerText(Match3Layer layer);
    static std::optional<Match3Layer> ParseLayer(std::string_view text);
    static std::string_view EffectText(Match3Effect effect);
    static std::optional<Match3Effect> ParseEffect(std::string_view text);
};

}  // namespace engine
