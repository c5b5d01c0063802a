/*
 * Turns each message into one timestamped line and decides where it lands. Lines above Info go
 * through Append to the file, and a line that Append could not keep goes to standard error. The
 * file is opened at the first line that needs it, and its size is then counted in memory, so a
 * full file is noticed before the line is written. A refusal lasts as long as the sink, while any
 * other failure to open is tried again with the next line.
 */
#include "core/utils/GameLogSink.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>
#include <utility>

#include "engine/time/Clock.h"
#include "engine/time/DateTimeFormat.h"

namespace {

// One write may take only part of the text, so the loop sends what is left. A signal that
// interrupts the call is no failure and the write is repeated.
bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

GameLogSink::GameLogSink(std::filesystem::path file, std::uintmax_t maxFileBytes, bool echoEverything)
    : file_(std::move(file)), maxFileBytes_(maxFileBytes), echoEverything_(echoEverything) {}

GameLogSink::~GameLogSink() { Flush(); }

void GameLogSink::WriteLine(engine::LogLevel level, std::string_view message) {
    const std::string line = engine::DateTimeFormat::Format(engine::Clock::Current().Now(), "yyyy-MM-dd HH:mm:ss") +
                             " [" + std::string(engine::ToString(level)) + "] " + std::string(message) + "\n";
    // Info counts as kept without touching the file, so it reaches standard error only when
    // everything is echoed.
    const bool kept = level == engine::LogLevel::Info || Append(line);
    if (echoEverything_ || !kept) std::fputs(line.c_str(), stderr);
}

std::filesystem::path GameLogSink::PreviousFile(const std::filesystem::path& file) {
    std::filesystem::path previous = file;
    previous.replace_extension(".old" + file.extension().string());
    return previous;
}

bool GameLogSink::Append(std::string_view line) {
    if (!EnsureOpen()) return false;
    // An empty file takes a line of any length, since moving it aside would gain no room. With a
    // cap of 100, a line of 20 still fits after 80 bytes but starts a new file after 90.
    if (fileBytes_ > 0 && fileBytes_ + line.size() > maxFileBytes_) {
        StartNewFile();
        // After a rename this opens the new file; after the emptying fallback the file is still
        // open and the call returns at once.
        if (!EnsureOpen()) return false;
    }
    if (!WriteAll(out_.Get(), line)) return false;
    fileBytes_ += line.size();
    return true;
}

bool GameLogSink::EnsureOpen() {
    if (refused_) return false;
    if (out_.IsOpen()) return true;
    try {
        if (!folder_) folder_.emplace(engine::SafeFolder::OpenAsNamed(file_.parent_path()));
        // The previous file is renamed over, which replaces a link there rather than following it; a planted link
        // is refused all the same, as it shows someone meddling with the log.
        if (folder_->Kind(PreviousFile(file_).filename().string()) == engine::SafeFolder::Entry::Link) {
            Refuse(PreviousFile(file_).string() + " is a symbolic link, which is not followed");
            return false;
        }
        out_ = folder_->OpenFile(file_.filename().string(), O_WRONLY | O_CREAT | O_APPEND);
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::too_many_symbolic_link_levels) Refuse(error.what());
        // Dropping the folder makes the next attempt open it afresh.
        folder_.reset();
        return false;
    }
    struct stat info {};
    // Lines left by an earlier run count towards the cap too.
    fileBytes_ = ::fstat(out_.Get(), &info) == 0 ? static_cast<std::uintmax_t>(info.st_size) : 0;
    return true;
}

void GameLogSink::StartNewFile() {
    try {
        folder_->Rename(file_.filename().string(), PreviousFile(file_).filename().string());
        // The descriptor follows the renamed file, so it must be closed or new lines would go on
        // into the old one.
        out_ = engine::FileDescriptor();
    } catch (const std::system_error&) {
        // The file is emptied instead: the cap matters more than the old lines.
        if (::ftruncate(out_.Get(), 0) == 0) fileBytes_ = 0;
    }
}

void GameLogSink::Refuse(std::string_view reason) {
    refused_ = true;
    out_ = engine::FileDescriptor();
    std::fprintf(stderr, "joinery: the log file is refused (%.*s); the log goes to standard error only\n",
                 static_cast<int>(reason.size()), reason.data());
}
