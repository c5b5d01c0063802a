#include "engine/text/RendererFontMetrics.h"

namespace engine {

float RendererFontMetrics::LineHeight(const Font& font) {
    // Any text gives the face's line height, but empty text measures as nothing.
    return renderer_.MeasureText("Ag", font).y;
}

}  // namespace engine
