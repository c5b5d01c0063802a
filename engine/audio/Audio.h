#pragma once
// The device every sound of the game goes to. Whoever owns the sound card binds it; until something is bound,
// sounds go to a silent device, which keeps headless runs quiet and deterministic.
#include "engine/audio/AudioDevice.h"
#include "engine/object/ScopedBinding.h"

namespace engine {

class Audio {
public:
    // Keeps its device in force while it lives; bindings end in the reverse order they were made.
    using Binding = ScopedBinding<Audio, AudioDevice*>;

    // The device must outlive the binding. It takes the listener's volume at once.
    [[nodiscard]] static Binding Use(AudioDevice& device);
    static AudioDevice& Device();

private:
    friend Binding;
    static void Set(AudioDevice* device);

    static inline AudioDevice* bound_ = nullptr;
};

}  // namespace engine
