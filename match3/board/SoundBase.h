#pragma once
// The match-3 effects player: one audio source and the board's clips, read from "audio/match3" (a list's clips
// numbered from 1). It plays only while the effects setting is on; without a player or an audio source on its
// object nothing plays.
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"

class SoundBase final : public engine::Behaviour {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;
    static constexpr std::string_view SOUND_FOLDER = "audio/match3";
    // A list reads its clips 1, 2, ... up to the first missing one, at most this many.
    static constexpr std::size_t MAX_LIST_CLIPS = 8;

    // The scene's one, by the scene-service look-up; nullptr when there is none.
    static SoundBase* Instance();
    // Through the scene's player, when there is one.
    static void Play(Clip SoundBase::*clip);
    // A random clip of the list.
    static void PlayAny(std::vector<Clip> SoundBase::*list);
    // The list's first clip.
    static void PlayFirst(std::vector<Clip> SoundBase::*list);

    void PlayOneShot(const Clip& clip);
    // A player without a parent goes to the main camera's centre, or outlives scene loads where there is none.
    static void KeepAtCamera(engine::GameObject& self);

    Clip click;
    std::vector<Clip> swish;
    std::vector<Clip> drop;
    Clip alert;
    Clip timeOut;
    std::vector<Clip> star;
    std::vector<Clip> gameOver;
    Clip cash;
    std::vector<Clip> destroy;
    Clip boostBomb;
    Clip boostColorReplace;
    Clip explosion;
    Clip getStarIngr;
    Clip strippedExplosion;
    std::vector<Clip> complete;
    Clip block_destroy;
    Clip wrongMatch;
    Clip noMatch;
    Clip appearStipedColorBomb;
    Clip appearPackage;
    Clip destroyPackage;
    Clip colorBombExpl;

protected:
    // Reads the clips; a player without a parent goes to the main camera's centre, and a root one outlives scene
    // loads.
    void Awake() override;

private:
    engine::Handle<engine::AudioSource> audioSource_;
    bool sourceLooked_ = false;
};
