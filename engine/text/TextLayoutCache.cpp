/*
 * Returns the stored layout while its key matches, and otherwise lays the text out again, after a
 * best-fit search if asked.
 */
#include "engine/text/TextLayoutCache.h"

#include "engine/text/TextMetrics.h"

namespace engine {

const FittedLayout& TextLayoutCache::Get(const std::vector<RichSpan>& spans, std::uint64_t textVersion,
                                         const TextLayoutRequest& request) {
    const std::uint64_t metricsSerial = TextMetrics::Serial();
    // The spans are not compared; the version stands for them. A later miss overwrites the layout
    // behind the returned reference.
    if (key_ && key_->textVersion == textVersion && key_->metricsSerial == metricsSerial && key_->request == request)
        return fitted_;

    FontMetrics& metrics = TextMetrics::Current();
    TextLayoutSettings settings = request.settings;
    if (request.bestFit)
        settings.fontSize =
            static_cast<float>(TextLayout::BestFitSize(spans, settings, request.minSize, request.maxSize, metrics));
    fitted_ = {TextLayout::LayOut(spans, settings, metrics), settings.fontSize};
    key_ = Key{request, textVersion, metricsSerial};
    return fitted_;
}

}  // namespace engine
