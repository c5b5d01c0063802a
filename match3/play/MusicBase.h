#pragma once
// The match-3 music: its clips, read from "audio/match3" as music1, music2, ...; the first one made is kept across
// scene loads at the main camera, any later one removes itself.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/routine/Behaviour.h"

class MusicBase final : public engine::Behaviour {
public:
    static MusicBase* Instance() { return instance_; }
    // None, as at start-up; the reset of the game's statics calls it.
    static void ResetStatics() { instance_ = nullptr; }

    std::vector<std::shared_ptr<const engine::AudioClip>> music;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline MusicBase* instance_ = nullptr;
};
