#pragma once
// Remembers what other metrics measured: layout measures word by word, and the same words come back on every
// relayout and in every text. Past `capacity` remembered runs the memory starts afresh, which keeps it bounded
// without bookkeeping on every hit.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/text/FontMetrics.h"

namespace engine {

class CachedFontMetrics final : public FontMetrics {
public:
    // `source` is not owned and must outlive this object.
    explicit CachedFontMetrics(FontMetrics& source, std::size_t capacity = 8192)
        : source_(source), capacity_(capacity) {}

    float Width(std::string_view text, const Font& font) override;
    float LineHeight(const Font& font) override;
    float Ascent(const Font& font) override;

    std::size_t CachedRuns() const { return widths_.size(); }

private:
    using Memory = std::unordered_map<std::string, float>;

    template <class Measure>
    float Recall(Memory& memory, std::string key, Measure measure);

    FontMetrics& source_;
    std::size_t capacity_;
    Memory widths_;
    Memory lineHeights_;
    Memory ascents_;
};

}  // namespace engine
