#pragma once
// A sound in memory: the bytes of a WAV file, checked and measured once when it is made. Clips are shared and never
// change; every audio device plays them as it needs.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    // The clip of a WAV file, named after the file without its extension; nullptr (logged) when the file cannot be
    // read or is no WAV.
    static std::shared_ptr<const AudioClip> Load(const std::filesystem::path& file);
    // nullptr (logged) when the bytes are no WAV.
    static std::shared_ptr<const AudioClip> FromWav(std::string name, std::vector<std::uint8_t> wav);

    const std::string& Name() const { return name_; }
    // Seconds.
    float Length() const { return length_; }
    const std::vector<std::uint8_t>& Wav() const { return wav_; }
    // Unique to this clip for the run, so devices can keep what they made of it.
    std::uint64_t Serial() const { return serial_; }

private:
    AudioClip(std::string name, std::vector<std::uint8_t> wav, float length);

    std::string name_;
    std::vector<std::uint8_t> wav_;
    float length_;
    std::uint64_t serial_;
};

}  // namespace engine
