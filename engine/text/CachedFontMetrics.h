#pragma once
// Remembers what other metrics measured: layout measures word by word, and the same words come back on every
// relayout and in every text. Holds `capacity` runs and forgets the least recently used one first, so a screen
// of more text than that loses only its oldest runs. Keys are the face's fields as bytes, never formatted.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/render/RecentlyUsed.h"
#include "engine/text/FontMetrics.h"

namespace engine {

class CachedFontMetrics final : public FontMetrics {
public:
    static constexpr std::size_t DefaultCapacity = 8192;

    // `source` is not owned and must outlive this object.
    explicit CachedFontMetrics(FontMetrics& source, std::size_t capacity = DefaultCapacity)
        : source_(source), memory_(capacity) {}

    float Width(std::string_view text, const Font& font) override;
    float LineHeight(const Font& font) override;
    float Ascent(const Font& font) override;

    std::size_t CachedRuns() const { return memory_.Size(); }

private:
    enum class Measure : char { Width = 'w', LineHeight = 'h', Ascent = 'a' };

    template <class Measured>
    float Recall(Measure measure, std::string_view text, const Font& font, Measured measured);

    FontMetrics& source_;
    RecentlyUsed<float> memory_;
    std::string key_;  // reused, so a hit allocates nothing
};

}  // namespace engine
