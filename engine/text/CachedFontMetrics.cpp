/*
 * Each measurement is looked up by a key built from the measure, the face and the text, and the
 * source is asked only when the key is not found.
 */
#include "engine/text/CachedFontMetrics.h"

#include <cstring>

namespace engine {

template <class Measured>
float CachedFontMetrics::Recall(Measure measure, std::string_view text, const Font& font, Measured measured) {
    // Sizes are told apart bit for bit, and their fixed length keeps the family at a fixed
    // position in the key.
    char size[sizeof(float)];
    std::memcpy(size, &font.size, sizeof size);
    key_.clear();
    key_ += static_cast<char>(measure);
    key_ += font.style == FontStyle::Bold ? 'b' : 'r';
    key_.append(size, sizeof size);
    key_ += font.family;
    key_ += '\0';  // no family holds it, so family and text cannot run together
    key_ += text;
    if (const float* known = memory_.Find(key_)) return *known;
    return memory_.Store(key_, measured());
}

float CachedFontMetrics::Width(std::string_view text, const Font& font) {
    // Empty text is answered here and takes up no cache entry.
    if (text.empty()) return 0.0f;
    return Recall(Measure::Width, text, font, [&] { return source_.Width(text, font); });
}

float CachedFontMetrics::LineHeight(const Font& font) {
    return Recall(Measure::LineHeight, {}, font, [&] { return source_.LineHeight(font); });
}

float CachedFontMetrics::Ascent(const Font& font) {
    return Recall(Measure::Ascent, {}, font, [&] { return source_.Ascent(font); });
}

}  // namespace engine
