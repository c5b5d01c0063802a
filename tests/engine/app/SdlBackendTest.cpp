/*
 * Opens a real SDL backend with a small window and checks opening, frame capture, the quit event,
 * screen saver control and frame timing. The fixture opens a new backend for each test and leaves
 * it null on failure, which is why the tests assert it before use. Two tests hold only for the
 * offscreen driver and are skipped when another one runs.
 */
#include "engine/app/SdlBackend.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <string_view>

#include "engine/log/CapturingSink.h"
#include "engine/scene/ScreenSleep.h"

namespace engine {
namespace {

// Needs no display: the offscreen driver (set by the test runner unless the caller chose another) draws in memory.
class SdlBackendTest : public ::testing::Test {
protected:
    // The final 0 keeps a driver already set in the environment. This runs before the first
    // backend opens, because SDL reads the variable when video starts.
    static void SetUpTestSuite() { SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0); }

    SdlBackendTest() : backend_(SdlBackend::Open(Offscreen()).backend) {}

    static WindowSettings Offscreen() { return {.title = "test", .size = {64, 48}, .offscreenAllowed = true}; }

    std::unique_ptr<SdlBackend> backend_;
};

TEST_F(SdlBackendTest, DrawsInSoftwareWithoutADisplay) {
    ASSERT_NE(backend_, nullptr);
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen") GTEST_SKIP() << "a display is available";
    EXPECT_TRUE(backend_->IsSoftware());
}

TEST_F(SdlBackendTest, AWindowToPlayInIsRefusedQuietlyWhenOnlyTheOffscreenDriverRuns) {
    ASSERT_NE(backend_, nullptr);
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen") GTEST_SKIP() << "a display is available";
    CapturingSink log;
    WindowSettings settings = Offscreen();
    // The settings differ from the fixture's in this flag alone, so the refusal can have no other
    // cause.
    settings.offscreenAllowed = false;
    const SdlBackend::Opened opened = SdlBackend::Open(settings);
    EXPECT_EQ(opened.backend, nullptr);
    EXPECT_EQ(opened.failure, WindowFailure::NoDisplay);
    EXPECT_TRUE(log.entries.empty()) << "the caller alone says that there is no display";
}

TEST_F(SdlBackendTest, CapturesTheFrameBeforePresentingItOnce) {
    ASSERT_NE(backend_, nullptr);
    Renderer& renderer = backend_->BeginFrame();
    EXPECT_EQ(renderer.ScreenSize(), (PixelSize{64, 48}));
    renderer.Clear(Color::Black());
    renderer.FillRect({0, 0, 32, 48}, Color{0, 0, 1, 1});
    // The request has to come before Present, since SDL does not guarantee the back buffer's
    // contents afterwards.
    backend_->CaptureNextFrame();
    backend_->Present();

    std::optional<Image> frame = backend_->TakeCapture();
    ASSERT_TRUE(frame && frame->IsValid());
    // The rectangle covers x 0..32 of 64, so x 10 is blue and x 50 still shows the black clear.
    EXPECT_EQ(frame->At(10, 10), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(frame->At(50, 10), (Pixel{0, 0, 0, 255}));
    // Taking the capture hands it over, so a second take finds nothing.
    EXPECT_FALSE(backend_->TakeCapture());

    backend_->BeginFrame().Clear(Color::White());
    backend_->Present();
    EXPECT_FALSE(backend_->TakeCapture());  // only when asked
}

TEST_F(SdlBackendTest, ReportsWindowCloseAsQuit) {
    ASSERT_NE(backend_, nullptr);
    std::vector<PlatformEvent> events;
    backend_->PollEvents(events);  // whatever opening the window reported
    events.clear();

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    backend_->PollEvents(events);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(std::get<LifecycleEvent>(events[0]), LifecycleEvent::Quit);
}

TEST_F(SdlBackendTest, KeepsTheScreenAwakeOnlyWhileTheGameAsks) {
    ASSERT_NE(backend_, nullptr);
    // The sleep setting is global, so it is put back when the test leaves its scope, however that
    // happens.
    struct ScreenBack {
        ~ScreenBack() { ScreenSleep::Reset(); }
    } screenBack;
    std::vector<PlatformEvent> events;
    backend_->PollEvents(events);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled()) << "until the game asks, the system decides";

    ScreenSleep::SetTimeout(SleepTimeout::NeverSleep);
    // A new setting reaches SDL only when the backend polls, so each change needs a poll before
    // the check.
    backend_->PollEvents(events);
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());

    ScreenSleep::SetTimeout(SleepTimeout::SystemSetting);
    backend_->PollEvents(events);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
}

TEST_F(SdlBackendTest, FrameDeltaStartsAtOneSixtiethAndStaysBounded) {
    ASSERT_NE(backend_, nullptr);
    // The first call has no earlier frame to measure from and gives the nominal step.
    EXPECT_FLOAT_EQ(backend_->NextFrameDelta(), 1.0f / 60.0f);
    // The second call measures real time, so only its range can be checked. The upper bound keeps
    // a long stall from becoming one huge step.
    const float next = backend_->NextFrameDelta();
    EXPECT_GE(next, 0.0f);
    EXPECT_LE(next, 0.25f);
}

}  // namespace
}  // namespace engine
