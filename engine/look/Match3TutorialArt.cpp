/*
 * Paints a tutorial page as a small board of 5 by 3 cells. Page starts from a transparent image,
 * lays the chequered cells, then composites the pictures from Content in list order, so a later
 * entry covers an earlier one on the same cell. Content takes the surrounding pieces from Filler,
 * which leaves out the cells the page fills itself. Nothing is kept between calls, so each one
 * paints the page afresh.
 */
#include "engine/look/Match3TutorialArt.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/look/Match3Art.h"

namespace engine {
namespace {

constexpr int S = Match3Art::Size;

// One picture and its cell, counted from 0 at the top left. Several may share a cell.
struct Placed {
    int column;
    int row;
    Image image;
};

// `top` over `image` at the cell, straight alpha over straight alpha.
void Over(Image& image, const Image& top, int column, int row) {
    for (int y = 0; y < top.size.height; ++y)
        for (int x = 0; x < top.size.width; ++x) {
            const int tx = column * S + x;
            const int ty = row * S + y;
            // Clips at the right and bottom only, so column and row must not be negative. Without
            // it, art larger than a cell could run past the buffer or wrap into the next row.
            if (tx >= image.size.width || ty >= image.size.height) continue;
            const std::size_t from = (static_cast<std::size_t>(y) * static_cast<std::size_t>(top.size.width) + x) * 4;
            const std::size_t to = (static_cast<std::size_t>(ty) * static_cast<std::size_t>(image.size.width) + tx) * 4;
            const float a = top.rgba[from + 3] / 255.0f;
            const float b = image.rgba[to + 3] / 255.0f;
            // The top's coverage plus what the lower pixel adds through the rest: 0.5 over 0.5
            // gives 0.75.
            const float out = a + b * (1.0f - a);
            for (std::size_t c = 0; c < 3; ++c) {
                // Each colour is weighted by its alpha and divided by the joint one, as the pixels
                // are not premultiplied: a half-opaque 200 over an opaque 100 gives about 150.
                // Where both are clear the test avoids dividing by 0.
                const float mixed = out > 0.0f ? (top.rgba[from + c] * a + image.rgba[to + c] * b * (1.0f - a)) / out : 0.0f;
                image.rgba[to + c] = static_cast<std::uint8_t>(std::clamp(mixed, 0.0f, 255.0f));
            }
            image.rgba[to + 3] = static_cast<std::uint8_t>(std::clamp(out * 255.0f, 0.0f, 255.0f));
        }
}

// Plain pieces everywhere except where `keep` puts something else; colours chosen so that no other line shows.
std::vector<Placed> Filler(const std::vector<std::pair<int, int>>& keep) {
    // Row by row from the top. Colours 0 and 3 are absent, so the line on page 1 (colour 0) and
    // the pieces to collect on page 2 (colour 3) have no match among the filler.
    constexpr std::array<int, Match3TutorialArt::Columns * Match3TutorialArt::Rows> Colours{
        1, 4, 2, 5, 1,  //
        5, 1, 4, 2, 4,  //
        2, 4, 1, 4, 5};
    std::vector<Placed> placed;
    for (int row = 0; row < Match3TutorialArt::Rows; ++row)
        for (int column = 0; column < Match3TutorialArt::Columns; ++column)
            if (std::find(keep.begin(), keep.end(), std::pair{column, row}) == keep.end())
                placed.push_back({column, row,
                                  Match3Art::Piece(Colours[static_cast<std::size_t>(row * Match3TutorialArt::Columns + column)],
                                                   Match3PieceForm::Plain)});
    return placed;
}

std::vector<Placed> Content(int page) {
    std::vector<Placed> placed;
    switch (page) {
        case 1:  // a line of three scores
            placed = Filler({{1, 1}, {2, 1}, {3, 1}});
            for (int column = 1; column <= 3; ++column) {
                placed.push_back({column, 1, Match3Art::Piece(0, Match3PieceForm::Plain)});
                placed.push_back({column, 1, Match3Art::Effect(Match3Effect::Burst)});
            }
            break;
        case 2:  // pieces of one colour are collected
            placed = Filler({{0, 0}, {2, 1}, {4, 2}, {1, 2}});
            for (const auto& [column, row] : std::array<std::pair<int, int>, 4>{{{0, 0}, {2, 1}, {4, 2}, {1, 2}}}) {
                placed.push_back({column, row, Match3Art::Piece(3, Match3PieceForm::Plain)});
                placed.push_back({column, row, Match3Art::Effect(Match3Effect::Edge)});
            }
            break;
        case 3:  // an ingredient brought down to its exit
            // Both cells are kept free, so the exit mark lies on the board cell with no piece
            // under it.
            placed = Filler({{2, 0}, {2, 2}});
            placed.push_back({2, 0, Match3Art::Ingredient(1)});
            placed.push_back({2, 2, Match3Art::Effect(Match3Effect::Exit)});
            break;
        case 4:  // pieces on blocks break them
            // Blocks go in before the pieces so that the pieces are drawn on top; columns 1 and 3
            // get the double block, the others the single one.
            for (int column = 0; column < Match3TutorialArt::Columns; ++column)
                placed.push_back({column, 2, Match3Art::Layer(column % 2 ? Match3Layer::DoubleBlock : Match3Layer::Block)});
            for (Placed& piece : Filler({})) placed.push_back(std::move(piece));
            break;
        case 5:  // what the boosters make
            placed = Filler({{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}});
            placed.push_back({0, 1, Match3Art::Piece(0, Match3PieceForm::Horizontal)});
            placed.push_back({1, 1, Match3Art::Piece(1, Match3PieceForm::Vertical)});
            placed.push_back({2, 1, Match3Art::Piece(2, Match3PieceForm::Package)});
            placed.push_back({3, 1, Match3Art::Bomb()});
            placed.push_back({4, 1, Match3Art::Effect(Match3Effect::Badge)});
            break;
        default: break;
    }
    return placed;
}

}  // namespace

std::optional<Image> Match3TutorialArt::Page(int page) {
    if (page < 1 || page > Pages) return std::nullopt;
    Image image;
    image.size = {Columns * S, Rows * S};
    image.rgba.assign(static_cast<std::size_t>(image.size.width) * static_cast<std::size_t>(image.size.height) * 4, 0);
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column) Over(image, Match3Art::Cell((row + column) % 2 == 1), column, row);
    for (const Placed& placed : Content(page)) Over(image, placed.image, placed.column, placed.row);
    return image;
}

std::string Match3TutorialArt::PageName(int page) { return "m3tutorial_" + std::to_string(page); }

std::optional<Image> Match3TutorialArt::Paint(int page, std::span<const std::string> arguments) {
    // The page number belongs to the kind, so a name such as m3tutorial_3 is already complete and
    // any argument makes it invalid.
    if (!arguments.empty()) return std::nullopt;
    return Page(page);
}

}  // namespace engine
