/*
 * Plays clips through SDL_mixer: sounds as chunks loaded once per clip and cached by serial, music
 * as a stream that reads the clip's bytes while it plays. A voice id leads to its mixer channel
 * through channelVoices_, where a reused channel gets a new id, so the id of the sound before it
 * no longer matches. Open starts SDL audio and then the mixer before it makes an instance, and the
 * destructor closes them in reverse.
 */
#include "engine/audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/Volume.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr int Frequency = 44100;
constexpr int Channels = 2;
constexpr int BufferFrames = 1024;

// Maps 0..1 onto the mixer's 0..128 and rounds: 0.3 gives 38.4, so 38.
int MixerVolume(float volume) { return static_cast<int>(std::lround(ClampVolume(volume) * MIX_MAX_VOLUME)); }

SDL_RWops* ReadClip(const AudioClip& clip) {
    // Nothing is copied: SDL reads the clip's own bytes, so the clip must outlive whatever still
    // reads from this source.
    return SDL_RWFromConstMem(clip.Wav().data(), static_cast<int>(clip.Wav().size()));
}

}  // namespace

void MixerAudio::ChunkDeleter::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

void MixerAudio::MusicDeleter::operator()(_Mix_Music* music) const { Mix_FreeMusic(music); }

std::unique_ptr<MixerAudio> MixerAudio::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("Audio: no sound (") + SDL_GetError() + ")");
        return nullptr;
    }
    if (Mix_OpenAudio(Frequency, MIX_DEFAULT_FORMAT, Channels, BufferFrames) != 0) {
        Log::Warning(std::string("Audio: no sound (") + Mix_GetError() + ")");
        // No instance exists yet whose destructor would balance the start above.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<MixerAudio>(new MixerAudio());
}

// Sized by the number of channels the mixer reports, with 0 for a channel that has had no voice.
MixerAudio::MixerAudio() : channelVoices_(static_cast<std::size_t>(Mix_AllocateChannels(VoiceCount)), 0) {}

MixerAudio::~MixerAudio() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    // Chunks and music go while the mixer is still open.
    music_.reset();
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The cache owns the chunk until the device is destroyed. Null when the clip could not be loaded,
// now or on an earlier call.
Mix_Chunk* MixerAudio::ChunkOf(const AudioClip& clip) {
    const auto found = chunks_.find(clip.Serial());
    if (found != chunks_.end()) return found->second.get();
    Mix_Chunk* chunk = Mix_LoadWAV_RW(ReadClip(clip), 1);
    if (!chunk) Log::Error("Audio: cannot play '" + clip.Name() + "' (" + Mix_GetError() + ")");
    // A clip that failed is remembered too, so it is reported once.
    return chunks_.emplace(clip.Serial(), chunk).first->second.get();
}

VoiceId MixerAudio::Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
    if (!clip) return 0;
    Mix_Chunk* chunk = ChunkOf(*clip);
    if (!chunk) return 0;
    // The first -1 takes any free channel. The last argument counts repeats after the first pass:
    // 0 plays once, -1 loops without end.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(channelVoices_.size())) {
        if (!reportedFullChannels_) Log::Warning("Audio: every voice is busy; sounds are dropped");
        // Not cleared again, so the warning appears once per device however many sounds are
        // dropped.
        reportedFullChannels_ = true;
        return 0;
    }
    // A channel keeps the volume of the sound before it, so each new sound has to set its own.
    Mix_Volume(channel, MixerVolume(volume));
    const VoiceId voice = NextVoice();
    channelVoices_[static_cast<std::size_t>(channel)] = voice;
    return voice;
}

int MixerAudio::ChannelOf(VoiceId voice) const {
    if (voice == 0) return -1;
    const auto found = std::find(channelVoices_.begin(), channelVoices_.end(), voice);
    if (found == channelVoices_.end()) return -1;
    const int channel = static_cast<int>(found - channelVoices_.begin());
    // The id stays in the table after its sound has ended, so the mixer is asked whether the
    // channel still plays.
    return Mix_Playing(channel) ? channel : -1;
}

void MixerAudio::Stop(VoiceId voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

void MixerAudio::SetVolume(VoiceId voice, float volume) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

bool MixerAudio::IsPlaying(VoiceId voice) const { return ChannelOf(voice) >= 0; }

void MixerAudio::PlayMusic(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
    if (!clip) return;
    StopMusic();
    music_.reset(Mix_LoadMUS_RW(ReadClip(*clip), 1));
    if (!music_) {
        Log::Error("Audio: cannot play the music '" + clip->Name() + "' (" + Mix_GetError() + ")");
        return;
    }
    musicClip_ = clip;
    musicVolume_ = volume;
    ApplyMusicVolume();
    // Unlike the count for channels, this one counts plays and not repeats, so 1 plays the track
    // once.
    if (Mix_PlayMusic(music_.get(), loop ? -1 : 1) != 0)
        Log::Error("Audio: cannot play the music '" + clip->Name() + "' (" + Mix_GetError() + ")");
}

void MixerAudio::StopMusic() {
    Mix_HaltMusic();
    // The stream is freed before the clip is let go, because it reads the clip's bytes.
    music_.reset();
    musicClip_.reset();
}

void MixerAudio::SetMusicVolume(float volume) {
    musicVolume_ = volume;
    ApplyMusicVolume();
}

bool MixerAudio::IsMusicPlaying() const { return music_ && Mix_PlayingMusic(); }

// The mixer's master volume leaves the music alone, so the music takes it here.
void MixerAudio::SetMasterVolume(float volume) {
    masterVolume_ = volume;
    Mix_MasterVolume(MixerVolume(volume));
    ApplyMusicVolume();
}

// The product is taken before scaling: a music volume of 0.5 under a master of 0.5 gives 0.25,
// which is 32 for the mixer.
void MixerAudio::ApplyMusicVolume() const { Mix_VolumeMusic(MixerVolume(musicVolume_ * masterVolume_)); }

}  // namespace engine
