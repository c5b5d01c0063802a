#include "core/utils/DebugQuor.h"

#include <filesystem>

#include "core/settings/BuildSettings.h"
#include "core/utils/GameLogSink.h"
#include "engine/prefs/DataFolder.h"

void DebugQuor::UseDefaultSink() {
    std::filesystem::path folder;
    try {
        folder = engine::DataFolder::Path();
    } catch (const std::exception& error) {
        LogError(std::string("The log stays on standard error: ") + error.what());
        return;
    }
    // Never destroyed: something may still log while static objects go at exit.
    static auto* sink = new GameLogSink(folder / LOG_FILE_NAME, MAX_LOG_FILE_BYTES,
                                        BuildSettings().BuildType() == BuildSettings::EBuildType::Debug);
    engine::Log::SetSink(sink);
}
