#pragma once
// File operations of the save copies. Every write goes to a temporary file in the same folder that is synced and
// then renamed over the old copy, so a crash leaves either the old or the new copy, never a torn one.
//
// No operation goes through a symbolic link: a save path is walked from its root one folder at a time and a link
// on the way, or in a file's place, is refused (engine::SafeFolder). The root is the data folder for a path in it;
// for a save directory kept elsewhere (a remembered older one) it is that directory, taken as it is named.
#include <cstddef>
#include <filesystem>

#include "engine/platform/AtomicBatch.h"
#include "engine/platform/Bytes.h"
#include "engine/serial/ReadLimits.h"

class SaveFile {
public:
    // The largest copy read back: the serial reader's own limit, so a larger one could not be loaded anyway.
    static constexpr std::size_t MAX_BYTES = engine::serial::ReadLimits{}.maxBytes;

    // A regular file reached without links. False also when the file system cannot tell.
    static bool Exists(const std::filesystem::path& file);
    static bool FolderExists(const std::filesystem::path& folder);
    // Makes the folder and those on the way when missing. Throws on failure, a link on the way included.
    static void CreateFolder(const std::filesystem::path& folder);
    // Throws when the file is missing, cannot be read or holds more than MAX_BYTES (refused before it is read).
    static engine::Bytes ReadAll(const std::filesystem::path& file);
    // Creates the folder when missing. Throws on failure; the previous copy then stays as it was.
    static void WriteAll(const std::filesystem::path& file, engine::ByteView bytes);
    // The same write staged in `batch`, for the caller to publish; its number. Throws when it cannot be staged.
    static std::size_t Stage(engine::AtomicBatch& batch, const std::filesystem::path& file, engine::ByteView bytes);
    static void Copy(const std::filesystem::path& from, const std::filesystem::path& to);
    // The file and the temporary files left by unfinished writes; nothing when its folder is missing. Throws on
    // failure.
    static void Remove(const std::filesystem::path& file);
};
