#include "core/save/SaveFile.h"

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/platform/AtomicFile.h"

namespace fs = std::filesystem;

bool SaveFile::Exists(const fs::path& file) {
    std::error_code error;
    return fs::is_regular_file(file, error);
}

bool SaveFile::FolderExists(const fs::path& folder) {
    std::error_code error;
    return !folder.empty() && fs::is_directory(folder, error);
}

engine::Bytes SaveFile::ReadAll(const fs::path& file) {
    std::optional<std::string> contents = engine::AtomicFile::Read(file);
    if (!contents) throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory), file.string());
    return engine::ToBytes(*contents);
}

void SaveFile::WriteAll(const fs::path& file, engine::ByteView bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    engine::AtomicFile::Write(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void SaveFile::Copy(const fs::path& from, const fs::path& to) { WriteAll(to, ReadAll(from)); }

void SaveFile::Remove(const fs::path& file) {
    fs::remove(engine::AtomicFile::TempPathFor(file));
    fs::remove(file);
}

void SaveFile::KeepAside(const fs::path& file) {
    fs::path aside = file;
    aside += ".corrupt";
    if (!Exists(aside)) fs::copy_file(file, aside);
}
