// The joinery executable: reads the command line, opens the data folder and a backend, and runs the frame loop
// over the game or a showcase screen. Closing the window, SIGINT and SIGTERM all end the run as a quit, which saves.
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameScenes.h"
#include "app/NewGameOnStart.h"
#include "app/SimulateCommand.h"
#include "app/WindowsDemo.h"
#include "app/demo/UiDemo.h"
#include "core/preload/PreloaderController.h"
#include "core/settings/DeploymentSettings.h"
#include "core/settings/RemoteConfigService.h"
#include "core/utils/AssetFolder.h"
#include "core/utils/DebugQuor.h"
#include "engine/app/Application.h"
#include "engine/app/HeadlessBackend.h"
#include "engine/app/LaunchOptions.h"
#include "engine/app/SdlBackend.h"
#include "engine/log/Log.h"
#include "engine/look/ProceduralSprites.h"
#include "engine/look/Theme.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpTransport.h"
#include "engine/object/SceneManager.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/DataFolderLock.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/PngFile.h"
#include "engine/routine/World.h"
#include "engine/time/SystemClock.h"
#include "engine/time/Time.h"

namespace {

constexpr int ExitOk = 0;
constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;
// Frames drawn before a showcase's screenshot is kept, so that everything started on the first frame has settled.
constexpr int ScreenshotFrames = 3;
// The longest a game's screenshot waits for the main scene, in seconds of play: unpaced, frames come at any rate.
constexpr double MainSceneWaitLimit = 60.0;
constexpr std::string_view UiDemo = "ui";
constexpr std::string_view WindowsDemo = "windows";
// Showcase screenshots are judged at the size the interface is laid out for.
constexpr engine::PixelSize DemoScreenshotSize{1920, 1080};
// Said instead of running on with a window nobody can see.
constexpr const char* NoDisplayHint =
    "joinery: no display found; use --headless to run without a window, or --screenshot FILE.png to draw a frame\n";

// Set by the signal handler, acted on by the frame loop on the main thread.
volatile std::sig_atomic_t quitSignal = 0;

extern "C" void OnQuitSignal(int) { quitSignal = 1; }

void InstallQuitSignals() {
    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);
}

// Frame by frame, so a signal ends the run between two frames the way closing the window does.
void RunFrames(engine::Application& app, std::optional<int> maxFrames) {
    for (int frame = 0; !maxFrames || frame < *maxFrames; ++frame) {
        if (quitSignal) app.RequestQuit();
        if (app.Step(1) == 0) break;
    }
    app.Finish();
}

// Held for the whole run: a second copy on the same folder would overwrite the saves of the first. False when
// another copy runs there, which is said; a lock that cannot be had for another reason is logged and the run goes on.
bool LockDataFolder(std::optional<engine::DataFolderLock>& lock) {
    try {
        const std::filesystem::path folder = engine::DataFolder::Path();
        lock = engine::DataFolderLock::Take(folder);
        if (lock) return true;
        std::fprintf(stderr, "joinery: %s\n", engine::DataFolderLock::InUse(folder).c_str());
        return false;
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("The data folder is not locked against a second copy: ") + error.what());
        return true;
    }
}

void OpenPreferences() {
    try {
        engine::Preferences::Open(engine::DataFolder::Path());
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Preferences stay in memory: ") + error.what());
    }
}

// The game's log file, its deployment and remote settings, and the request time-outs of the deployment.
void ConfigureGame(const engine::LaunchOptions& options) {
    DebugQuor::UseDefaultSink();
    if (AssetFolder::Path().empty())
        DebugQuor::LogError("No folder of game files was found, neither installed nor in the source tree");
    else
        DebugQuor::Log("Game files from " + AssetFolder::Path().string());
    DeploymentSettings::Load(options.deployment.value_or(DeploymentSettings::DefaultFile()));
    RemoteConfigService::Instance().UseDocument(options.remoteConfig);
    const engine::HttpClientOptions timeouts = DeploymentSettings::Current().RequestOptions();
    engine::HttpTransport::Install(std::make_shared<engine::HttpClient>(timeouts));
}

// With --frames the picture is the last of that many frames, so a scene loaded in the background can be shown.
// Without, a game whose privacy policy is accepted is pictured in the first frame laid out after its main scene
// started (a saved game shows its factory, a new game its first screen); otherwise, as a showcase, after a few.
int RunWithScreenshot(engine::Application& app, engine::SdlBackend& window, const std::filesystem::path& file,
                      std::optional<int> frames, bool mainScene) {
    if (frames || !mainScene) {
        app.Step(frames.value_or(ScreenshotFrames) - 1);
    } else {
        while (!joinery::GameScenes::MainSceneStarted()) {
            if (engine::Time::UnscaledTimeSinceStart() > MainSceneWaitLimit || app.Step(1) == 0) {
                engine::Log::Error("The main scene did not start within " + std::to_string(MainSceneWaitLimit) +
                                   " s of play; no screenshot of it was written to " + file.string());
                app.Finish();
                return ExitFailure;
            }
        }
    }
    window.CaptureNextFrame();
    const bool drawn = app.Step(1) == 1;
    app.Finish();
    const std::optional<engine::Image> frame = window.TakeCapture();
    if (!drawn || !frame || !engine::PngFile::Save(*frame, file)) {
        engine::Log::Error("No screenshot was written to " + file.string());
        return ExitFailure;
    }
    // Said on the standard output too: which frame was pictured is what a start-up measurement reads.
    const std::string written =
        "Screenshot of frame " + std::to_string(engine::Time::FrameCount()) + " written to " + file.string();
    engine::Log::Info(written);
    std::printf("%s\n", written.c_str());
    return ExitOk;
}

int Run(const engine::LaunchOptions& options) {
    // Declared before the backend: its renderer keeps textures made from these pictures and needs them to the end.
    engine::ProceduralSprites sprites;
    const std::filesystem::path assets = AssetFolder::Path();
    const engine::Theme theme = engine::Theme::Load(assets / "theme.json");

    std::unique_ptr<engine::Backend> backend;
    engine::SdlBackend* window = nullptr;
    if (options.headless) {
        backend = std::make_unique<engine::HeadlessBackend>(engine::SystemClock().UtcNow());
    } else {
        engine::WindowSettings settings;
        if (options.demo && options.screenshot) settings.size = DemoScreenshotSize;
        settings.offscreenAllowed = options.screenshot.has_value();
        engine::SdlBackend::Opened sdl = engine::SdlBackend::Open(settings, &sprites);
        if (!sdl.backend) {
            if (sdl.failure == engine::WindowFailure::NoDisplay) std::fputs(NoDisplayHint, stderr);
            return ExitFailure;
        }
        window = sdl.backend.get();
        backend = std::move(sdl.backend);
    }

    // --data-dir for the whole run; without it the empty path keeps the user's folder.
    const engine::DataFolder::Binding dataFolder = engine::DataFolder::Use(options.dataFolder.value_or(""));
    std::optional<engine::DataFolderLock> lock;
    if (!LockDataFolder(lock)) return ExitFailure;
    OpenPreferences();
    ConfigureGame(options);
    std::string_view scene = joinery::GameScenes::FirstScene;
    if (options.demo && *options.demo == WindowsDemo) {
        joinery::WindowsDemo::Register(theme);
        scene = joinery::WindowsDemo::Name;
    } else if (options.demo) {
        joinery::demo::UiDemo::Register(theme, assets / "audio", options.screenshot.has_value());
        scene = joinery::demo::UiDemo::Name;
    } else {
        if (options.acceptPrivacyPolicy)
            engine::Preferences::SetInt(PreloaderController::PRIVACY_POLICY_PREFS_KEY, 1);
        if (options.newGame) joinery::NewGameOnStart::TakeStock();
        joinery::GameScenes::Register(theme, options.newGame);
    }
    engine::SceneManager::LoadScene(scene);

    engine::Application app(std::move(backend));
    app.SetClearColor(theme.ColorOf("background"));
    InstallQuitSignals();
    int status = ExitOk;
    if (options.screenshot)
        status = RunWithScreenshot(app, *window, *options.screenshot, options.frames,
                                   !options.demo && engine::Preferences::GetInt(
                                                        PreloaderController::PRIVACY_POLICY_PREFS_KEY, 0) == 1);
    else
        RunFrames(app, options.frames);
    // Objects go (their OnDestroy runs) while the engine is whole, not among static destructors.
    engine::ResetWorld();
    engine::Preferences::Close();
    // A count of repeats held back by the log belongs in it too.
    engine::Log::Flush();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string program = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "joinery";
    const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
    if (const std::optional<int> simulated = joinery::SimulateCommand::RunIfAsked(program, arguments))
        return *simulated;
    std::string error;
    const std::optional<engine::LaunchOptions> options = engine::LaunchOptions::Parse(arguments, error);
    if (!options) {
        std::fprintf(stderr, "%s: %s\nTry '%s --help'.\n", program.c_str(), error.c_str(), program.c_str());
        return ExitUsage;
    }
    if (options->help) {
        std::fputs(engine::LaunchOptions::Usage(program).c_str(), stdout);
        std::fputs(joinery::SimulateCommand::Usage(program).c_str(), stdout);
        return ExitOk;
    }
    if (options->demo && *options->demo != UiDemo && *options->demo != WindowsDemo) {
        std::fprintf(stderr, "%s: unknown demo \"%s\" (there are: %s, %s)\n", program.c_str(),
                     options->demo->c_str(), std::string(UiDemo).c_str(), std::string(WindowsDemo).c_str());
        return ExitUsage;
    }
    return Run(*options);
}
