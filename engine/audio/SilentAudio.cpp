/*
 * Imitates playback by the clock: a start is stored with its time and the clip's length, and
 * queries compare these with the current unscaled time. No event marks the end of a sound, so
 * ended voices stay in the list until the next Play clears them out. Start counts are kept apart
 * and outlast the voices and the music.
 */
#include "engine/audio/SilentAudio.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace engine {

bool SilentAudio::StillSounds(double started, float length, bool loop) {
    // A clip of 2 seconds started at 10 still sounds at 11.9 but no longer at 12.
    return loop || Time::UnscaledTimeSinceStart() < started + length;
}

VoiceId SilentAudio::Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
    if (!clip) return 0;
    // Ended voices go, so a long run keeps only what still sounds.
    std::erase_if(voices_, [](const Sounding& s) { return !StillSounds(s.started, s.length, s.voice.loop); });
    const VoiceId id = NextVoice();
    // Appending keeps the list in starting order, which Playing relies on for oldest first.
    voices_.push_back({{id, clip->Name(), volume, loop}, Time::UnscaledTimeSinceStart(), clip->Length()});
    // Counted by name, so different clips with the same name share one count.
    ++starts_[clip->Name()];
    return id;
}

void SilentAudio::Stop(VoiceId voice) {
    std::erase_if(voices_, [voice](const Sounding& s) { return s.voice.id == voice; });
}

void SilentAudio::SetVolume(VoiceId voice, float volume) {
    for (Sounding& s : voices_)
        if (s.voice.id == voice) s.voice.volume = volume;
}

bool SilentAudio::IsPlaying(VoiceId voice) const {
    return std::any_of(voices_.begin(), voices_.end(), [voice](const Sounding& s) {
        // Finding the id is not enough, since an ended voice may still be in the list.
        return s.voice.id == voice && StillSounds(s.started, s.length, s.voice.loop);
    });
}

void SilentAudio::PlayMusic(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
    if (!clip) return;
    // Overwrites the earlier track, so no separate stop is needed.
    music_ = SoundingMusic{{clip->Name(), volume, loop}, Time::UnscaledTimeSinceStart(), clip->Length()};
    ++starts_[clip->Name()];
}

void SilentAudio::SetMusicVolume(float volume) {
    // Without a track the value is dropped; the next PlayMusic brings its own volume.
    if (music_) music_->track.volume = volume;
}

bool SilentAudio::IsMusicPlaying() const {
    return music_ && StillSounds(music_->started, music_->length, music_->track.loop);
}

std::vector<SilentAudio::Voice> SilentAudio::Playing() const {
    std::vector<Voice> playing;
    for (const Sounding& s : voices_)
        if (StillSounds(s.started, s.length, s.voice.loop)) playing.push_back(s.voice);
    return playing;
}

std::optional<SilentAudio::MusicTrack> SilentAudio::Music() const {
    // A track that has run out stays in music_ until replaced or stopped, so its time is checked
    // first.
    if (!IsMusicPlaying()) return std::nullopt;
    return music_->track;
}

int SilentAudio::StartCount(const std::string& clip) const {
    const auto found = starts_.find(clip);
    return found == starts_.end() ? 0 : found->second;
}

}  // namespace engine
