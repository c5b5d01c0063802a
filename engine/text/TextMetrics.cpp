/*
 * Keeps the metrics in force, with a lazily built fallback for when none are bound.
 */
#include "engine/text/TextMetrics.h"

#include "engine/render/RecordingRenderer.h"
#include "engine/text/CachedFontMetrics.h"
#include "engine/text/RendererFontMetrics.h"

namespace engine {
namespace {

FontMetrics& Unbound() {
    // Built in this order because each object refers to the one before it.
    static RecordingRenderer recording;
    static RendererFontMetrics measured(recording);
    static CachedFontMetrics cached(measured);
    return cached;
}

}  // namespace

TextMetrics::Binding TextMetrics::Use(FontMetrics& metrics) {
    Binding binding(bound_);
    Set(&metrics);
    return binding;
}

FontMetrics& TextMetrics::Current() { return bound_ ? *bound_ : Unbound(); }

void TextMetrics::Set(FontMetrics* metrics) {
    bound_ = metrics;
    // Counted even if an earlier pointer returns, since an address alone cannot show a change.
    ++serial_;
}

}  // namespace engine
