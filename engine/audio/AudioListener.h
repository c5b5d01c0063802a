#pragma once
// The ears of the game: one volume over every sound and the music.
namespace engine {

class AudioListener {
public:
    static float Volume() { return volume_; }
    // Clamped to 0..1; applies to what sounds already.
    static void SetVolume(float volume);

private:
    static inline float volume_ = 1.0f;
};

}  // namespace engine
