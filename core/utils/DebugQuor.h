#pragma once
// The game's logging facade. Every handled failure and diagnostic of the game goes through it to the engine's log
// sink, which tests capture; UseDefaultSink sends it to the game's log file.
#include <fmt/format.h>

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/log/Log.h"

class DebugQuor {
public:
    static constexpr std::string_view LOG_FILE_NAME = "joinery.log";
    static constexpr std::uintmax_t MAX_LOG_FILE_BYTES = 1024 * 1024;

    // Any value: text as it is, an exception as its message, anything else as fmt writes it.
    template <class T>
    static void Log(const T& message) {
        engine::Log::Info(Text(message));
    }
    template <class T>
    static void LogWarning(const T& message) {
        engine::Log::Warning(Text(message));
    }
    template <class T>
    static void LogError(const T& message) {
        engine::Log::Error(Text(message));
    }

    // Warnings and errors to LOG_FILE_NAME in the data folder in force, kept under MAX_LOG_FILE_BYTES; in debug
    // builds every message to standard error as well. When the data folder cannot be had, the sink in force stays.
    static void UseDefaultSink();
    // Closes the log file and, when it was the sink in force, goes back to the engine's default sink, so that the
    // next UseDefaultSink opens the file in the data folder then in force; ResetCoreState calls it.
    static void ResetStatics();

private:
    template <class T>
    static std::string Text(const T& message) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(message));
        } else if constexpr (std::is_base_of_v<std::exception, T>) {
            return message.what();
        } else {
            return fmt::format("{}", message);
        }
    }
};
