/*
 * Records log messages by standing in as the log's sink between construction and destruction, then
 * puts back the sink it found. Nested ones must therefore end in reverse order.
 */
#pragma once
// A sink that keeps every message, for tests; installs itself for its lifetime.
#include <string>
#include <vector>

#include "engine/log/Log.h"

namespace engine {

class CapturingSink final : public LogSink {
public:
    struct Entry {
        LogLevel level;
        std::string message;
    };

    // Sink() gives the default sink's address when none is set, so previous_ is never null.
    CapturingSink() : previous_(&Log::Sink()) { Log::SetSink(this); }
    ~CapturingSink() override { Log::SetSink(previous_); }
    CapturingSink(const CapturingSink&) = delete;
    CapturingSink& operator=(const CapturingSink&) = delete;

    void Write(LogLevel level, std::string_view message) override { entries.push_back({level, std::string(message)}); }

    bool Contains(std::string_view fragment) const {
        for (const auto& e : entries)
            if (e.message.find(fragment) != std::string::npos) return true;
        return false;
    }

    std::vector<Entry> entries;

private:
    LogSink* previous_;
};

}  // namespace engine
