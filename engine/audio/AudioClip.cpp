/*
 * Makes clips out of WAV bytes: Load reads the whole file and hands it to FromWav, which has SDL
 * decode the bytes once to learn their length and then keeps the encoded bytes, not the samples.
 * The constructor is reached only after that measurement succeeds.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <fstream>
#include <iterator>
#include <optional>

#include "engine/log/Log.h"

namespace engine {
namespace {

// Counted up before each use, so the first clip gets 1; there is no lock, so clips must be made on
// one thread at a time.
std::uint64_t lastSerial = 0;

// Decodes the WAV to learn its length; nothing when SDL does not take it.
std::optional<float> MeasureWav(const std::vector<std::uint8_t>& wav) {
    SDL_RWops* source = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    if (!source) return std::nullopt;
    SDL_AudioSpec spec;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close the source, on failure too, so no path here has to.
    if (!SDL_LoadWAV_RW(source, 1, &spec, &samples, &length)) return std::nullopt;
    SDL_FreeWAV(samples);
    const int frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    if (frameBytes <= 0 || spec.freq <= 0) return std::nullopt;
    // Bytes over bytes per frame over frames per second: 176400 bytes of 16-bit stereo at 44100 Hz
    // give 176400 / 4 / 44100 = 1 second.
    return static_cast<float>(static_cast<double>(length) / frameBytes / spec.freq);
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<std::uint8_t> wav, float length)
    : name_(std::move(name)), wav_(std::move(wav)), length_(length), serial_(++lastSerial) {}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Audio: cannot read " + file.string());
        return nullptr;
    }
    std::vector<std::uint8_t> wav((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return FromWav(file.stem().string(), std::move(wav));
}

std::shared_ptr<const AudioClip> AudioClip::FromWav(std::string name, std::vector<std::uint8_t> wav) {
    const std::optional<float> length = MeasureWav(wav);
    if (!length) {
        Log::Error("Audio: '" + name + "' is no WAV sound (" + SDL_GetError() + ")");
        return nullptr;
    }
    return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), std::move(wav), *length));
}

}  // namespace engine
