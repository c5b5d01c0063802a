#include "engine/text/CachedFontMetrics.h"

#include <utility>

namespace engine {
namespace {

std::string Key(std::string_view text, const Font& font) {
    std::string key = font.family;
    key += font.style == FontStyle::Bold ? "|b|" : "|r|";
    key += std::to_string(font.size);
    key += '|';
    key += text;
    return key;
}

}  // namespace

template <class Measure>
float CachedFontMetrics::Recall(Memory& memory, std::string key, Measure measure) {
    if (const auto found = memory.find(key); found != memory.end()) return found->second;
    if (memory.size() >= capacity_) memory.clear();
    const float value = measure();
    memory.emplace(std::move(key), value);
    return value;
}

float CachedFontMetrics::Width(std::string_view text, const Font& font) {
    if (text.empty()) return 0.0f;
    return Recall(widths_, Key(text, font), [&] { return source_.Width(text, font); });
}

float CachedFontMetrics::LineHeight(const Font& font) {
    return Recall(lineHeights_, Key({}, font), [&] { return source_.LineHeight(font); });
}

float CachedFontMetrics::Ascent(const Font& font) {
    return Recall(ascents_, Key({}, font), [&] { return source_.Ascent(font); });
}

}  // namespace engine
