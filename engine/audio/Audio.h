#pragma once
// The device every sound of the game goes to. Whoever owns the sound card binds it; until something is bound,
// sounds go to a silent device, which keeps headless runs quiet and deterministic.
#include "engine/audio/AudioDevice.h"

namespace engine {

class Audio {
public:
    // Keeps its device in force while it lives; bindings end in the reverse order they were made.
    class Binding {
    public:
        Binding(Binding&& other) noexcept;
        Binding& operator=(Binding&&) = delete;
        ~Binding();

    private:
        friend class Audio;
        explicit Binding(AudioDevice* previous) : previous_(previous) {}

        AudioDevice* previous_;
        bool owns_ = true;
    };

    // The device must outlive the binding. It takes the listener's volume at once.
    [[nodiscard]] static Binding Use(AudioDevice& device);
    static AudioDevice& Device();

private:
    static void Set(AudioDevice* device);

    static inline AudioDevice* bound_ = nullptr;
};

}  // namespace engine
