// Clips from WAV bytes and files: their length and name, and what is refused.
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/log/CapturingSink.h"
#include "engine/platform/TempFolder.h"
#include "tests/engine/audio/WavBytes.h"

namespace engine::testing {
namespace {

// Lengths follow from the frame count over WavBytes' default rate of 8000: 4000 frames last 0.5 s,
// 16000 last 2 s.
TEST(AudioClipTest, MeasuresTheSoundAndTakesItsNameFromTheFile) {
    const auto clip = AudioClip::FromWav("tap", WavBytes(4000));
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->Length(), 0.5f);
    // Two clips of the same name still differ in serial, so a name doesn't identify a clip.
    EXPECT_NE(clip->Serial(), AudioClip::FromWav("tap", WavBytes(1))->Serial());

    TempFolder folder;
    const auto bytes = WavBytes(16000);
    // The stream is a temporary that closes at the end of this statement, so the bytes are on disk
    // before Load opens the file.
    std::ofstream(folder.Path() / "new_level.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    const auto loaded = AudioClip::Load(folder.Path() / "new_level.wav");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Name(), "new_level");
    EXPECT_FLOAT_EQ(loaded->Length(), 2.0f);
}

TEST(AudioClipTest, RefusesWhatIsNoSoundAndSaysSo) {
    CapturingSink log;
    EXPECT_EQ(AudioClip::FromWav("noise", {'R', 'I', 'F', 'F', 1, 2, 3}), nullptr);
    EXPECT_TRUE(log.Contains("'noise' is no WAV"));
    EXPECT_EQ(AudioClip::FromWav("empty", {}), nullptr);
    std::vector<std::uint8_t> cut = WavBytes(100);
    // WavBytes writes a 44-byte header; 20 bytes end right after the size of the format chunk,
    // before any of its fields.
    cut.resize(20);  // the header breaks off
    EXPECT_EQ(AudioClip::FromWav("cut", cut), nullptr);
    EXPECT_EQ(AudioClip::Load("/no/such/folder/sound.wav"), nullptr);
    EXPECT_TRUE(log.Contains("cannot read /no/such/folder/sound.wav"));
}

TEST(AudioClipTest, EveryShippedSoundLoadsAndIsShort) {
    const std::filesystem::path folder = std::filesystem::path(JOINERY_SOURCE_DIR) / "assets/audio";
    int sounds = 0;
    // The trading game's sounds lie in a folder of their own.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // Folders are skipped, but files of every extension are loaded, so a stray file that is no
        // WAV fails the test.
        if (!entry.is_regular_file()) continue;
        const auto clip = AudioClip::Load(entry.path());
        ASSERT_NE(clip, nullptr) << entry.path();
        EXPECT_GT(clip->Length(), 0.0f) << entry.path();
        EXPECT_LT(clip->Length(), 10.0f) << entry.path();
        ++sounds;
    }
    // Without this an empty folder would pass, as the loop would check nothing.
    EXPECT_GT(sounds, 0);
}

}  // namespace
}  // namespace engine::testing
