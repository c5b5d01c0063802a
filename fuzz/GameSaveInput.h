#pragma once
// How the game's fuzz target reads an input: its first byte says which way the game meets the rest of it.
#include <cstdint>

namespace fuzz {

enum class GameSaveInput : std::uint8_t {
    // The stored graph, as the main file, a backup or the preference mirror hold it.
    Graph = 0,
    // The raw DEFLATE stream of a cloud-save string, which the target puts into Base64.
    Deflated = 1,
    // A whole cloud-save string, the match-3 part and its delimiters included.
    CloudText = 2,
};

inline constexpr std::uint8_t GameSaveInputCount = 3;

}  // namespace fuzz
