#pragma once
// The match-3 tutorial's pages, painted from the board's own art: a line of three for the score, pieces of one
// colour to collect, an ingredient over its exit, pieces on blocks, and the special pieces the boosters make.
#include <optional>
#include <span>
#include <string>

#include "engine/render/Image.h"

namespace engine {

class Match3TutorialArt {
public:
    static constexpr int Pages = 5;
    static constexpr int Columns = 5;
    static constexpr int Rows = 3;

    // `page` 1 to Pages; nothing for any other.
    static std::optional<Image> Page(int page);
    // "m3tutorial_" and the page number: each page is a sprite kind of its own, painted with no arguments.
    static std::string PageName(int page);
    static std::optional<Image> Paint(int page, std::span<const std::string> arguments);
};

}  // namespace engine
