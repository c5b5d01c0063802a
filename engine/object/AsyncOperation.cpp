/*
 * Counts loading frames into progress and holds the load until activation is allowed.
 */
#include "engine/object/AsyncOperation.h"

namespace engine {

bool AsyncOperation::Step() {
    if (framesLoaded_ < kLoadingFrames) {
        ++framesLoaded_;
        // Three calls give about 0.3, 0.6 and exactly 0.9; the fourth is the first that can return
        // true.
        progress_ = framesLoaded_ == kLoadingFrames ? kReadyProgress : kReadyProgress * framesLoaded_ / kLoadingFrames;
        return false;
    }
    return allowSceneActivation_;
}

void AsyncOperation::Complete() {
    progress_ = 1.0f;
    done_ = true;
}

}  // namespace engine
