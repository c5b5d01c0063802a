#pragma once
// The game's log: warnings and errors go to a file, every message to standard error when asked (debug builds).
// The file never grows past its cap by more than one line (lines are capped, BoundedSink.h): when the next line
// would pass it, the file is moved aside (replacing the one moved aside before) and a new one begins. When the
// file cannot be written, warnings and errors go to standard error instead, so that none is lost. A symbolic link
// in the place of the file or of the one moved aside is never followed: the sink says so once on standard error
// and keeps to standard error from then on.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/log/BoundedSink.h"
#include "engine/platform/FileDescriptor.h"
#include "engine/platform/SafeFolder.h"

class GameLogSink final : public engine::BoundedSink {
public:
    GameLogSink(std::filesystem::path file, std::uintmax_t maxFileBytes, bool echoEverything);
    ~GameLogSink() override;
    GameLogSink(const GameLogSink&) = delete;
    GameLogSink& operator=(const GameLogSink&) = delete;

    // Where a full file goes: "joinery.log" becomes "joinery.old.log".
    static std::filesystem::path PreviousFile(const std::filesystem::path& file);

protected:
    void WriteLine(engine::LogLevel level, std::string_view message) override;

private:
    // False when the file cannot be written.
    bool Append(std::string_view line);
    bool EnsureOpen();
    void StartNewFile();
    // Gives up on the file for good, saying why once.
    void Refuse(std::string_view reason);

    std::filesystem::path file_;
    std::uintmax_t maxFileBytes_;
    bool echoEverything_;
    std::optional<engine::SafeFolder> folder_;
    engine::FileDescriptor out_;
    std::uintmax_t fileBytes_ = 0;
    bool refused_ = false;
};
