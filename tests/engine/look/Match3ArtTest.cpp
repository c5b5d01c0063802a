// The match-3 board's pictures: every name the board spells paints, the six pieces differ in shape as well as in
// colour, and names outside the set stay missing.
#include "engine/look/Match3Art.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/log/CapturingSink.h"
#include "engine/look/ProceduralSprites.h"

namespace engine {
namespace {

// Which pixels are covered, as a mask: the shape without its colour.
std::vector<bool> Coverage(const Image& image) {
    // Row by row, without the image's size, so two masks compare meaningfully only when their
    // images have the same dimensions.
    std::vector<bool> covered;
    for (int y = 0; y < image.size.height; ++y)
        for (int x = 0; x < image.size.width; ++x) covered.push_back(image.At(x, y).a > 128);
    return covered;
}

// Nothing is registered here, so the painters that a new ProceduralSprites already has must serve
// each name the builders produce.
TEST(Match3ArtTest, EveryNameTheBoardSpellsPaints) {
    ProceduralSprites sprites;
    std::vector<std::string> names = {Match3Art::CellName(false), Match3Art::CellName(true), Match3Art::BombName(),
                                      Match3Art::IngredientName(1), Match3Art::IngredientName(2)};
    // Each colour is combined with each form, so a name that fails for just one pairing is found
    // too.
    for (int colour = 0; colour < Match3Art::Colours; ++colour)
        for (Match3PieceForm form : {Match3PieceForm::Plain, Match3PieceForm::Horizontal, Match3PieceForm::Vertical,
                                     Match3PieceForm::Package})
            names.push_back(Match3Art::PieceName(colour, form));
    for (Match3Layer layer : {Match3Layer::Block, Match3Layer::DoubleBlock, Match3Layer::Wire, Match3Layer::Solid,
                              Match3Layer::Undestroyable, Match3Layer::Thriving})
        names.push_back(Match3Art::LayerName(layer));
    for (Match3Effect effect :
         {Match3Effect::Burst, Match3Effect::Stripe, Match3Effect::Badge, Match3Effect::Edge, Match3Effect::Exit})
        names.push_back(Match3Art::EffectName(effect));

    for (const std::string& name : names) {
        const std::optional<Image> image = sprites.Find(name);
        // Stops the test before the empty optional would be dereferenced below.
        ASSERT_TRUE(image.has_value()) << name;
        EXPECT_EQ(image->size.width, Match3Art::Size) << name;
        EXPECT_EQ(image->size.height, Match3Art::Size) << name;
    }
}

TEST(Match3ArtTest, TheSixPiecesDifferInShapeAndStripesShowTheirWay) {
    // A set drops equal masks, so its size reaches the number of colours only if no two plain
    // pieces share an outline.
    std::set<std::vector<bool>> shapes;
    for (int colour = 0; colour < Match3Art::Colours; ++colour)
        shapes.insert(Coverage(Match3Art::Piece(colour, Match3PieceForm::Plain)));
    EXPECT_EQ(shapes.size(), static_cast<std::size_t>(Match3Art::Colours));

    const Image across = Match3Art::Piece(0, Match3PieceForm::Horizontal);
    const Image down = Match3Art::Piece(0, Match3PieceForm::Vertical);
    // Whole pixels are compared here, not coverage, because stripes may change only the colours
    // inside an unchanged outline.
    EXPECT_NE(across.rgba, down.rgba);
    EXPECT_NE(across.rgba, Match3Art::Piece(0, Match3PieceForm::Plain).rgba);
}

TEST(Match3ArtTest, NamesOutsideTheSetStayMissing) {
    // Find logs names it can't paint; the sink collects those messages while the loop runs.
    CapturingSink log;
    ProceduralSprites sprites;
    // Colours count from 0, so 6 is the first one past the end. The other names have too few
    // arguments, an unknown word, an empty argument or one argument too many.
    for (const char* name : {"m3", "m3:piece:6:plain", "m3:piece:0:diagonal", "m3:piece:x:h", "m3:cell:2",
                             "m3:ingredient:3", "m3:layer:glass", "m3:effect:", "m3:bomb:1"})
        EXPECT_FALSE(sprites.Find(name).has_value()) << name;
}

}  // namespace
}  // namespace engine
