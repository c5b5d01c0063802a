#pragma once
// The trading game's fourteen sounds, each on an audio source of its own, so that repeats of one sound overlap and
// different sounds never cut each other off. Silent while the effects setting is off or a sound has no clip. The
// clips are read from the game's "audio/trading" folder, named after their sound types.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"

class TradingSoundManager : public engine::Behaviour {
public:
    enum class SoundType : std::int32_t {
        ProductReady = 0,
        StartDrag = 1,
        MoveBackDrag = 2,
        NewOrder = 3,
        OrderFail = 4,
        OrderComplete = 5,
        GetReward = 6,
        MoveProductToOrder = 7,
        MoveProductToStore = 8,
        MoveToolToProduct = 9,
        StartProduction = 10,
        ProductDefected = 11,
        MoveToTrash = 12,
        OrderTimerAlarm = 13
    };
    static constexpr std::size_t SOUND_TYPE_COUNT = 14;
    static constexpr std::array<std::string_view, SOUND_TYPE_COUNT> SOUND_TYPE_NAMES{
        "ProductReady",       "StartDrag",          "MoveBackDrag",      "NewOrder",        "OrderFail",
        "OrderComplete",      "GetReward",          "MoveProductToOrder", "MoveProductToStore",
        "MoveToolToProduct",  "StartProduction",    "ProductDefected",   "MoveToTrash",     "OrderTimerAlarm"};
    static constexpr std::string_view SOUND_FOLDER = "audio/trading";

    // The scene's one, or nullptr.
    static TradingSoundManager* Instance();
    // Through the scene's one; a failure is logged and the game goes on.
    static void Play(SoundType soundType);
    void PlaySound(SoundType soundType);

    // By sound type; a type past the end, or an empty clip, stays silent.
    std::vector<std::shared_ptr<const engine::AudioClip>> audioClips;
    std::array<engine::Handle<engine::AudioSource>, SOUND_TYPE_COUNT> soundObjectDict;

protected:
    void Awake() override;
};
