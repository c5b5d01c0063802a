#pragma once
// A silent mono 16-bit PCM WAV file of the given length, made in memory for tests.
#include <cstdint>
#include <string>
#include <vector>

namespace engine::testing {

inline std::vector<std::uint8_t> WavBytes(int frames, int rate = 8000) {
    std::vector<std::uint8_t> wav;
    const auto text = [&wav](const std::string& tag) { wav.insert(wav.end(), tag.begin(), tag.end()); };
    const auto number = [&wav](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    const auto dataBytes = static_cast<std::uint32_t>(frames * 2);
    text("RIFF");
    number(36 + dataBytes, 4);
    text("WAVEfmt ");
    number(16, 4);
    number(1, 2);  // PCM
    number(1, 2);  // mono
    number(static_cast<std::uint32_t>(rate), 4);
    number(static_cast<std::uint32_t>(rate * 2), 4);
    number(2, 2);
    number(16, 2);
    text("data");
    number(dataBytes, 4);
    wav.resize(wav.size() + dataBytes, 0);
    return wav;
}

}  // namespace engine::testing
