#pragma once
// The game's log: warnings and errors go to a file, every message to standard error when asked (debug builds).
// The file never grows past its cap by more than one line: when the next line would pass it, the file is moved
// aside (replacing the one moved aside before) and a new one begins. When the file cannot be written, warnings
// and errors go to standard error instead, so that none is lost.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/log/Log.h"

class GameLogSink final : public engine::LogSink {
public:
    GameLogSink(std::filesystem::path file, std::uintmax_t maxFileBytes, bool echoEverything);

    void Write(engine::LogLevel level, std::string_view message) override;

    // Where a full file goes: "joinery.log" becomes "joinery.old.log".
    static std::filesystem::path PreviousFile(const std::filesystem::path& file);

private:
    // False when the file cannot be written.
    bool Append(std::string_view line);
    bool EnsureOpen();
    void StartNewFile();

    std::filesystem::path file_;
    std::uintmax_t maxFileBytes_;
    bool echoEverything_;
    std::ofstream out_;
    std::uintmax_t fileBytes_ = 0;
};
