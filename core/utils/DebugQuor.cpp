#include "core/utils/DebugQuor.h"

#include <filesystem>

#include "core/settings/BuildSettings.h"
#include "core/utils/GameLogSink.h"
#include "engine/prefs/DataFolder.h"

namespace {

// A plain pointer, never destroyed at exit: something may still log while static objects go.
GameLogSink*& DefaultSink() {
    static GameLogSink* sink = nullptr;
    return sink;
}

}  // namespace

void DebugQuor::UseDefaultSink() {
    std::filesystem::path folder;
    try {
        folder = engine::DataFolder::Path();
    } catch (const std::exception& error) {
        LogError(std::string("The log stays on standard error: ") + error.what());
        return;
    }
    // A file opened before closes first: the data folder may have changed since.
    ResetStatics();
    DefaultSink() = new GameLogSink(folder / LOG_FILE_NAME, MAX_LOG_FILE_BYTES,
                                    BuildSettings().BuildType() == BuildSettings::EBuildType::Debug);
    engine::Log::SetSink(DefaultSink());
}

void DebugQuor::ResetStatics() {
    GameLogSink*& sink = DefaultSink();
    if (!sink) return;
    if (&engine::Log::Sink() == sink) engine::Log::SetSink(nullptr);
    delete sink;
    sink = nullptr;
}
