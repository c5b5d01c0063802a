#pragma once
// The device preference store: typed values by key that outlive the saved game (settings, language, first-run
// flags, the save mirror). Static, so every part of the game reaches the one store; main thread only.
//
// Values change in memory at once. When opened on a folder, the store is written to disk atomically, keeping
// the previous file as a backup: by Save(), by FlushIfDirty() (the frame loop calls it at the end of each frame
// and on quit) and by Close(). Without Open() the store lives in memory only.
//
// Each key holds one value of one type; a typed read of a missing key, or of a key holding another type,
// returns the given default. Booleans are stored as ints 0 and 1 by the callers.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Preferences {
public:
    // Loads the store from `folder` (created if missing), replacing the values in memory. A file that cannot be
    // read is logged and the backup is used instead; when neither can be read the store starts empty. An open
    // store is closed (and flushed) first.
    static void Open(const std::filesystem::path& folder);
    // Flushes, then forgets every value and goes back to memory only.
    static void Close();
    static bool IsOpen();

    static void SetInt(std::string_view key, std::int32_t value);
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    // A key or string that is not valid UTF-8 is refused, logged, and the stored value stays as it was: every
    // stored string reads back from the file byte for byte.
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the store now when open, changed or not. Returns false (and logs) when the write fails.
    static bool Save();
    // Writes only when something changed since the last write. A failed write is logged once and retried at
    // the next flush.
    static void FlushIfDirty();
    // True while a change has not reached the disk (always after a change when not open).
    static bool IsDirty();
};

}  // namespace engine
