#pragma once
// The hidden object that moves the tweens: it lives across scene loads and advances every tween once a frame by
// the frame's scaled time, after Update and the routines (in LateUpdate). Destroying it, as a world reset does,
// forgets every tween; the next tween made brings a new runner.
#include "engine/object/Component.h"
#include "engine/object/Handle.h"

namespace engine {

class TweenRunner final : public Component {
public:
    static constexpr const char* kObjectName = "Tweens";

    static void Ensure();

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    static inline Handle<TweenRunner> current_;
};

}  // namespace engine
