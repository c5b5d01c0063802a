#pragma once
// The base of every sink that keeps lines somewhere (standard error, the game's log file). No line is longer than
// MaxLineBytes: a longer message is cut, without splitting a UTF-8 sequence, and marked with what was left out. A
// message that comes again and again is written once; the count of its repeats follows as one line when another
// message comes, or at Flush. A derived sink calls Flush in its destructor, so that no count is lost.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/log/Log.h"

namespace engine {

class BoundedSink : public LogSink {
public:
    static constexpr std::size_t MaxLineBytes = 8 * 1024;

    void Write(LogLevel level, std::string_view message) final;
    void Flush() final;

    // The message when it fits in maxBytes, else its first bytes up to a whole UTF-8 sequence and
    // "… [cut, N bytes]" naming how many were left out.
    static std::string Cut(std::string_view message, std::size_t maxBytes);
    // The line that stands for `count` repeats of the line before it.
    static std::string RepeatsLine(std::uint64_t count);

protected:
    // One line to keep, already cut and with its repeats folded.
    virtual void WriteLine(LogLevel level, std::string_view line) = 0;

private:
    std::optional<LogLevel> lastLevel_;
    std::string lastLine_;
    std::uint64_t repeats_ = 0;
};

}  // namespace engine
