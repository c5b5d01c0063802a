#pragma once
// Where frames come from and go to: the window and its renderer, or nothing at all in headless runs.
#include <vector>

#include "engine/app/PlatformEvent.h"
#include "engine/render/Renderer.h"

namespace engine {

class Backend {
public:
    virtual ~Backend() = default;

    // Appends what happened since the previous call, in order.
    virtual void PollEvents(std::vector<PlatformEvent>& events) = 0;
    // Seconds that the coming frame stands for.
    virtual float NextFrameDelta() = 0;
    // The renderer for the coming frame.
    virtual Renderer& BeginFrame() = 0;
    // Shows the frame that was drawn.
    virtual void Present() = 0;
};

}  // namespace engine
