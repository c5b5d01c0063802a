#pragma once
// File operations of the save copies. Every write goes to a temporary file in the same folder that is synced and
// then renamed over the old copy, so a crash leaves either the old or the new copy, never a torn one.
#include <filesystem>

#include "engine/platform/Bytes.h"

class SaveFile {
public:
    // False also when the file system cannot tell.
    static bool Exists(const std::filesystem::path& file);
    static bool FolderExists(const std::filesystem::path& folder);
    // Throws when the file is missing or cannot be read.
    static engine::Bytes ReadAll(const std::filesystem::path& file);
    // Creates the folder when missing. Throws on failure; the previous copy then stays as it was.
    static void WriteAll(const std::filesystem::path& file, engine::ByteView bytes);
    static void Copy(const std::filesystem::path& from, const std::filesystem::path& to);
    // The file and a temporary file left by an unfinished write. Throws on failure.
    static void Remove(const std::filesystem::path& file);
    // Copies an unreadable file to "<name>.corrupt" beside it, unless an earlier one is kept there already.
    static void KeepAside(const std::filesystem::path& file);
};
