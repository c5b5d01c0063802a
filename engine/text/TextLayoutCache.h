#pragma once
// One remembered layout of a text, worked out again only when the request, the text or the metrics in force
// change: a screen of unchanged text costs a comparison per text each frame, not a layout.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"

namespace engine {

struct TextLayoutRequest {
    TextLayoutSettings settings;
    // With best fit the font size is the largest of minSize..maxSize that fits, and settings.fontSize is unused.
    bool bestFit = false;
    int minSize = 0;
    int maxSize = 0;

    friend bool operator==(const TextLayoutRequest&, const TextLayoutRequest&) = default;
};

struct FittedLayout {
    TextLayoutResult layout;
    float fontSize = 0.0f;  // the size laid out at
};

class TextLayoutCache {
public:
    // `textVersion` changes whenever the spans do. Measures with TextMetrics::Current().
    const FittedLayout& Get(const std::vector<RichSpan>& spans, std::uint64_t textVersion,
                            const TextLayoutRequest& request);

private:
    struct Key {
        TextLayoutRequest request;
        std::uint64_t textVersion;
        std::uint64_t metricsSerial;
    };

    std::optional<Key> key_;
    FittedLayout fitted_;
};

}  // namespace engine
