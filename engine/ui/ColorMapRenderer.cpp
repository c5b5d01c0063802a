#include "engine/ui/ColorMapRenderer.h"

namespace engine {

ColorMapRenderer::~ColorMapRenderer() {
    if (clipPushed_) target_.PopClip();
}

void ColorMapRenderer::DoSetClip(const std::optional<Rect>& clip) {
    // Our own stack is already intersected; the target intersects it with the clips it had.
    if (clipPushed_) target_.PopClip();
    clipPushed_ = clip.has_value();
    if (clip) target_.PushClip(*clip);
}

}  // namespace engine
