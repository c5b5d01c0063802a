/*
 * Holds the one order in which fallback faces are tried, shared by the whole program, and a
 * counter that moves on with each real change to it. Callers of Families() get a copy, so only
 * Prefer() can alter the order.
 */
#include "engine/render/FontFallback.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/render/Font.h"

namespace engine::FontFallback {
namespace {

// Simplified Chinese first: the commonest form where nothing says otherwise.
std::vector<std::string>& Order() {
    static std::vector<std::string> order{Font::ChineseSimplifiedFamily, Font::JapaneseFamily,
                                          Font::ChineseTraditionalFamily, Font::KoreanFamily};
    return order;
}

unsigned generation = 0;

}  // namespace

std::vector<std::string> Families() { return Order(); }

void Prefer(const std::string& family) {
    auto& order = Order();
    const auto found = std::find(order.begin(), order.end(), family);
    if (found == order.end()) {
        Log::Warning("Fonts: \"" + family + "\" is no fallback family");
        return;
    }
    if (found == order.begin()) return;
    // Moves the family to the front and keeps the others in sequence: preferring the third of A,
    // B, C, D gives C, A, B, D. A family already in front returns earlier, leaving the generation
    // unchanged.
    std::rotate(order.begin(), found, found + 1);
    ++generation;
}

unsigned Generation() { return generation; }

}  // namespace engine::FontFallback
