#pragma once
// The faces that stand in for a character a text's own face lacks: the game's faces have no ideographs, kana or
// Hangul, so a Japanese or Chinese text, or a player's name in one, takes those letters from a CJK face. The
// language in use puts its own face first, so an ideograph takes its Japanese, Korean or Chinese form.
#include <string>
#include <vector>

namespace engine::FontFallback {

// The families tried, the preferred one first.
std::vector<std::string> Families();
// An unknown family is ignored with a log line.
void Prefer(const std::string& family);
// Changes whenever the order changes, so rendered lines made under another order are not reused.
unsigned Generation();

}  // namespace engine::FontFallback
