#pragma once
// The engine's log: one sink receives every message. The game's logging facade writes through it.
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view message) = 0;
};

class Log {
public:
    // The sink is not owned; nullptr restores the default sink (standard error).
    static void SetSink(LogSink* sink);
    static LogSink& Sink();

    static void Write(LogLevel level, std::string_view message);
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
};

std::string_view ToString(LogLevel level);

}  // namespace engine
