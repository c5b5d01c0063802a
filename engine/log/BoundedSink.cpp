#include "engine/log/BoundedSink.h"

#include <utility>

namespace engine {
namespace {

constexpr std::string_view Ellipsis = "\xE2\x80\xA6";

bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

void BoundedSink::Write(LogLevel level, std::string_view message) {
    std::string line = Cut(message, MaxLineBytes);
    if (lastLevel_ == level && line == lastLine_) {
        ++repeats_;
        return;
    }
    Flush();
    WriteLine(level, line);
    lastLevel_ = level;
    lastLine_ = std::move(line);
}

// Ends the run, so the count never stands between two copies of the message.
void BoundedSink::Flush() {
    const std::optional<LogLevel> level = std::exchange(lastLevel_, std::nullopt);
    lastLine_.clear();
    const std::uint64_t count = std::exchange(repeats_, 0);
    if (level && count > 0) WriteLine(*level, RepeatsLine(count));
}

std::string BoundedSink::Cut(std::string_view message, std::size_t maxBytes) {
    if (message.size() <= maxBytes) return std::string(message);
    std::size_t end = maxBytes;
    // A UTF-8 sequence is at most four bytes, so at most three steps back reach its first byte.
    for (int step = 0; step < 3 && end > 0 && IsContinuationByte(message[end]); ++step) --end;
    std::string cut(message.substr(0, end));
    cut += Ellipsis;
    cut += " [cut, " + std::to_string(message.size() - end) + " bytes]";
    return cut;
}

std::string BoundedSink::RepeatsLine(std::uint64_t count) {
    return "(repeated " + std::to_string(count) + (count == 1 ? " more time)" : " more times)");
}

}  // namespace engine
