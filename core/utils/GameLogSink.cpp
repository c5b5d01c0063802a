#include "core/utils/GameLogSink.h"

#include <cstdio>
#include <string>
#include <system_error>
#include <utility>

#include "engine/time/Clock.h"
#include "engine/time/DateTimeFormat.h"

GameLogSink::GameLogSink(std::filesystem::path file, std::uintmax_t maxFileBytes, bool echoEverything)
    : file_(std::move(file)), maxFileBytes_(maxFileBytes), echoEverything_(echoEverything) {}

void GameLogSink::Write(engine::LogLevel level, std::string_view message) {
    const std::string line = engine::DateTimeFormat::Format(engine::Clock::Current().Now(), "yyyy-MM-dd HH:mm:ss") +
                             " [" + std::string(engine::ToString(level)) + "] " + std::string(message) + "\n";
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
    if (fileBytes_ > 0 && fileBytes_ + line.size() > maxFileBytes_) {
        StartNewFile();
        if (!EnsureOpen()) return false;
    }
    out_.write(line.data(), static_cast<std::streamsize>(line.size()));
    out_.flush();
    fileBytes_ += line.size();
    return out_.good();
}

bool GameLogSink::EnsureOpen() {
    if (out_.is_open()) return true;
    out_.clear();
    out_.open(file_, std::ios::binary | std::ios::app);
    std::error_code ignored;
    const std::uintmax_t size = std::filesystem::file_size(file_, ignored);
    fileBytes_ = ignored ? 0 : size;
    return out_.is_open();
}

void GameLogSink::StartNewFile() {
    out_.close();
    std::error_code error;
    std::filesystem::rename(file_, PreviousFile(file_), error);
    // When the move fails the file is emptied instead: the cap matters more than the old lines.
    if (error) std::filesystem::resize_file(file_, 0, error);
}
