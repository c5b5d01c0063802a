#pragma once
// The engine's log: one sink receives every message. The game's logging facade writes through it. Sinks that keep
// lines derive from BoundedSink (BoundedSink.h), which caps each line and folds repeats.
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view message) = 0;
    // Writes out whatever the sink still holds back.
    virtual void Flush() {}
};

class Log {
public:
    // The sink is not owned; nullptr restores the default sink (standard error). The sink leaving is flushed.
    static void SetSink(LogSink* sink);
    static LogSink& Sink();

    static void Write(LogLevel level, std::string_view message);
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    // Flushes the sink in force; the game calls it before it ends.
    static void Flush() { Sink().Flush(); }
};

std::string_view ToString(LogLevel level);

}  // namespace engine
