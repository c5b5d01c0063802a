/*
 * Sends each message to the sink in force, or to a standard error sink when none is set.
 */
#include "engine/log/Log.h"

#include <cstdio>

#include "engine/log/BoundedSink.h"

namespace engine {
namespace {

class StderrSink final : public BoundedSink {
public:
    // Flushed here because the base destructor could no longer reach this class's WriteLine.
    ~StderrSink() override { Flush(); }

protected:
    void WriteLine(LogLevel level, std::string_view line) override {
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(ToString(level).size()), ToString(level).data(),
                     static_cast<int>(line.size()), line.data());
    }
};

StderrSink& DefaultSink() {
    static StderrSink sink;
    return sink;
}

LogSink* currentSink = nullptr;

}  // namespace

void Log::SetSink(LogSink* sink) {
    LogSink& leaving = Sink();
    currentSink = sink;
    // Compares resolved sinks, so setting the same one again flushes nothing. The old sink is
    // flushed after the switch and must still be alive.
    if (&leaving != &Sink()) leaving.Flush();
}

LogSink& Log::Sink() { return currentSink ? *currentSink : DefaultSink(); }

void Log::Write(LogLevel level, std::string_view message) { Sink().Write(level, message); }

std::string_view ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

}  // namespace engine
