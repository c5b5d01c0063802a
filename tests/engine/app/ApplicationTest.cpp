/*
 * Drives the frame loop without a window: a headless backend hands queued events and a fixed frame
 * delta to the application, and the tests read back time, a journal of phases, the recorded
 * drawing and the lifecycle events raised. World, input, lifecycle, preferences and journal are
 * global, so the fixture cleans them before and after each test. A scene is loaded before the
 * first step, and an event is queued before the step that should see it.
 */
#include "engine/app/Application.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/AppLifecycle.h"
#include "engine/app/HeadlessBackend.h"
#include "engine/app/Input.h"
#include "engine/log/CapturingSink.h"
#include "engine/object/ObjectWorld.h"
#include "engine/object/SceneManager.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Drawable.h"
#include "engine/routine/World.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// A fixed instant makes clock readings predictable: subtracting it from the current time leaves
// just the span that the frames added.
const DateTime Start(2024, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc);
// A quarter second has an exact binary form, so summing it brings no rounding error and totals can
// be compared closely.
constexpr float Delta = 0.25f;
constexpr Color Backdrop{0.2f, 0.1f, 0.05f, 1};

// Writes down what each frame phase saw, in the order the phases ran.
std::vector<std::string> journal;

class Recorder final : public Component {
protected:
    // The frame count differs each time, so every update leaves a changed preference behind for
    // the flush to pick up before drawing.
    void Update() override {
        journal.push_back("update " + std::to_string(Time::FrameCount()));
        Preferences::SetInt("frames", static_cast<int>(Time::FrameCount()));
    }
};

class Painter final : public Drawable {
public:
    // The journal entry shows whether the value stored by this frame's update was still pending
    // when drawing began.
    void Draw(Renderer& renderer) override {
        journal.push_back(std::string("draw ") + (Preferences::IsDirty() ? "dirty" : "flushed"));
        renderer.FillRect({1, 2, 3, 4}, Color::White());
    }
};

class ApplicationTest : public ::testing::Test {
protected:
    ApplicationTest() {
        Clean();
        // Files left by an interrupted run must go before the store opens, or old values could be
        // read back as this test's own.
        std::filesystem::remove_all(folder_);
        Preferences::Open(folder_);
        auto backend = std::make_unique<HeadlessBackend>(Start, Delta, PixelSize{320, 200});
        // The raw pointer is taken before the move, since the application owns the backend from
        // then on. It is valid only as long as app_ lives.
        backend_ = backend.get();
        app_ = std::make_unique<Application>(std::move(backend));
        app_->SetClearColor(Backdrop);
    }
    ~ApplicationTest() override {
        // The application, and the backend with it, goes before the global state is reset. The
        // store is closed before its folder is deleted.
        app_.reset();
        Clean();
        Preferences::Close();
        std::filesystem::remove_all(folder_);
    }

    static void Clean() {
        ResetWorld();
        Input::Reset();
        AppLifecycle::Reset();
        journal.clear();
    }

    static void LoadSceneWith(SceneManager::Builder build) {
        SceneManager::Register("test", std::move(build));
        SceneManager::LoadScene("test");
        // Ending the frame by hand settles the load outside the loop, so the first Step is frame 1
        // and already updates the scene's components.
        ObjectWorld::EndFrame();
    }

    std::filesystem::path folder_ = std::filesystem::path(::testing::TempDir()) / "joinery_application_test";
    HeadlessBackend* backend_ = nullptr;
    std::unique_ptr<Application> app_;
};

TEST_F(ApplicationTest, StepAdvancesFrameTimeAndTheClockByTheFixedDelta) {
    EXPECT_EQ(app_->Step(8), 8);

    EXPECT_EQ(app_->FramesRun(), 8);
    EXPECT_EQ(Time::FrameCount(), 8);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), Delta);
    // Frame time and the backend's clock are separate readings that have to agree: 8 frames of
    // 0.25 s make 2.0 s, or 2000 ms of UTC time.
    EXPECT_DOUBLE_EQ(Time::TimeSinceStart(), 2.0);
    EXPECT_EQ(Clock::Current().UtcNow() - Start, TimeSpan::FromMilliseconds(2000));
    EXPECT_DOUBLE_EQ(Clock::Current().MonotonicSeconds(), 2.0);
    EXPECT_EQ(backend_->PresentedFrames(), 8);
}

TEST_F(ApplicationTest, EachFrameRunsTimeThenWorldThenFlushThenDrawing) {
    LoadSceneWith([] {
        GameObject& object = GameObject::Create("recorder");
        object.AddComponent<Recorder>();
        object.AddComponent<Painter>();
    });
    app_->Step(2);

    // Each update makes the preferences dirty, yet each draw finds them flushed, so the write
    // falls between the two in every frame and not just at the end.
    EXPECT_EQ(journal, (std::vector<std::string>{"update 1", "draw flushed", "update 2", "draw flushed"}));
    EXPECT_FALSE(Preferences::IsDirty());
    EXPECT_EQ(Preferences::GetInt("frames"), 2);
}

TEST_F(ApplicationTest, TheRecordingHoldsTheLatestFrameOverTheClearColour) {
    LoadSceneWith([] { GameObject::Create("painter").AddComponent<Painter>(); });
    app_->Step(3);

    // Three frames ran but only two commands are left, so the recording starts anew with each
    // frame. The clear has to come first or it would cover the rectangle.
    const auto& commands = backend_->Recording().Commands();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(std::get<ClearCommand>(commands[0].operation).color, Backdrop);
    EXPECT_TRUE(std::holds_alternative<FillRectCommand>(commands[1].operation));
}

TEST_F(ApplicationTest, LifecycleEventsAreRaisedOnlyOnChange) {
    std::vector<std::string> raised;
    AppLifecycle::Pause().Subscribe([&](bool paused) { raised.push_back(paused ? "pause" : "resume"); });
    AppLifecycle::Focus().Subscribe([&](bool focused) { raised.push_back(focused ? "focus" : "blur"); });

    // The application starts unpaused and without focus. The first Resume and the second
    // FocusGained and Pause therefore change nothing, and six events raise only focus, pause and
    // blur.
    for (LifecycleEvent event : {LifecycleEvent::Resume, LifecycleEvent::FocusGained, LifecycleEvent::FocusGained,
                                 LifecycleEvent::Pause, LifecycleEvent::Pause, LifecycleEvent::FocusLost})
        backend_->Queue(event);
    app_->Step(1);
    EXPECT_TRUE(app_->IsPaused());
    EXPECT_FALSE(app_->HasFocus());

    backend_->Queue(LifecycleEvent::Resume);
    app_->Step(1);
    EXPECT_EQ(raised, (std::vector<std::string>{"focus", "pause", "blur", "resume"}));
    EXPECT_FALSE(app_->IsPaused());
    EXPECT_EQ(app_->FramesRun(), 2);  // a paused app keeps stepping
}

TEST_F(ApplicationTest, PlatformQuitStopsBeforeTheNextFrameAndQuitIsRaisedOnceAfterIt) {
    int quits = 0;
    AppLifecycle::Quit().Subscribe([&] {
        ++quits;
        Preferences::SetString("exit", "stamped");
    });
    app_->Step(2);
    backend_->Queue(LifecycleEvent::Quit);

    // The queued quit is noticed before the first of the five frames, so the step reports 0 frames
    // run. It only records the request; the quit handlers wait for the finish.
    EXPECT_EQ(app_->Step(5), 0);
    EXPECT_TRUE(app_->QuitRequested());
    EXPECT_EQ(quits, 0);

    app_->Run();  // already quitting: no frame, only the finish
    // Run has already finished the application, so this second finish must not call the handlers
    // again.
    app_->Finish();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(app_->FramesRun(), 2);
    EXPECT_FALSE(Preferences::IsDirty());  // what quit handlers store reaches the disk
    EXPECT_EQ(Preferences::GetString("exit"), "stamped");
}

// The game's quit: the frame that asks is finished and drawn, no frame follows, and the finish is a window's close.
class QuitAsker final : public Component {
public:
    // The default of 0 asks on no frame, because updates see frame counts from 1 upwards.
    int askAt = 0;

protected:
    void Update() override {
        if (Time::FrameCount() == askAt) AppLifecycle::RequestQuit();
    }
};

TEST_F(ApplicationTest, TheGamesQuitRequestEndsTheLoopAfterItsFrameAsAPlatformQuitDoes) {
    LoadSceneWith([] { GameObject::Create("asker").AddComponent<QuitAsker>().askAt = 3; });
    int quits = 0;
    AppLifecycle::Quit().Subscribe([&] { ++quits; });
    // The limit of 20 only keeps a failing test from running forever; the request in frame 3 is
    // what ends the loop.
    app_->Run(20);
    EXPECT_EQ(app_->FramesRun(), 3);
    EXPECT_EQ(quits, 1);
    // The count of requests stays at 1 after the loop has taken the request; only the pending one
    // is used up.
    EXPECT_EQ(AppLifecycle::QuitRequests(), 1);
    EXPECT_FALSE(AppLifecycle::TakeQuitRequest()) << "the loop took it";
}

TEST_F(ApplicationTest, ABoundQuitHandlerTakesTheRequestAndTheLoopGoesOnTillItEnds) {
    LoadSceneWith([] { GameObject::Create("asker").AddComponent<QuitAsker>().askAt = 2; });
    int handled = 0;
    {
        // The handler is in force while this binding lives. The request in frame 2 goes to it, so
        // all five frames run, and leaving the block unbinds it.
        AppLifecycle::QuitHandlerBinding binding = AppLifecycle::UseQuitHandler([&] { ++handled; });
        EXPECT_EQ(app_->Step(5), 5);
        EXPECT_EQ(handled, 1);
        EXPECT_EQ(AppLifecycle::QuitRequests(), 1);
    }
    AppLifecycle::RequestQuit();  // no handler any more: the loop takes it
    // A request that is pending before the step stops it ahead of its first frame, unlike one made
    // inside an update, whose frame is completed.
    EXPECT_EQ(app_->Step(5), 0);
    EXPECT_EQ(handled, 1);
}

TEST_F(ApplicationTest, RunStopsAfterTheFrameLimit) {
    int quits = 0;
    AppLifecycle::Quit().Subscribe([&] { ++quits; });
    app_->Run(30);
    EXPECT_EQ(app_->FramesRun(), 30);
    // Reaching the limit ends the run like any other quit, so the handlers are called once though
    // nothing asked to quit.
    EXPECT_EQ(quits, 1);
}

TEST_F(ApplicationTest, InputArrivesInItsFrameOnly) {
    backend_->Queue(InputEvent::Mouse(InputEvent::Type::MouseDown, {40, 50}));
    backend_->Queue(InputEvent::Typed("a"));
    app_->Step(1);
    ASSERT_EQ(Input::Events().size(), 2u);
    EXPECT_TRUE(Input::IsMouseButtonDown(MouseButton::Left));
    EXPECT_EQ(Input::MousePosition(), (Vector2{40, 50}));

    app_->Step(1);
    // The new frame drops the old events, but the button stays down because no MouseUp has
    // arrived.
    EXPECT_TRUE(Input::Events().empty());
    EXPECT_TRUE(Input::IsMouseButtonDown(MouseButton::Left));
}

TEST_F(ApplicationTest, AThrowingHandlerIsLoggedAndTheLoopGoesOn) {
    CapturingSink log;
    AppLifecycle::Pause().Subscribe([](bool) { throw std::runtime_error("save failed"); });
    backend_->Queue(LifecycleEvent::Pause);
    // The exception must not escape from Step: the frame that raised it and the one after both
    // count, and its message lands in the log.
    EXPECT_EQ(app_->Step(2), 2);
    EXPECT_TRUE(log.Contains("save failed"));
}

TEST(HeadlessBackendTest, InstallsItsClockForItsLifetimeAndRefusesBadDeltas) {
    {
        HeadlessBackend backend(Start);
        EXPECT_EQ(&Clock::Current(), &backend.Clock());
        EXPECT_EQ(Clock::Current().UtcNow(), Start);
        EXPECT_FLOAT_EQ(backend.FrameDelta(), 1.0f / 60.0f);
    }
    // The time is compared here rather than the clock's address, as the backend's clock was
    // destroyed at the end of the block.
    EXPECT_NE(Clock::Current().UtcNow(), Start);
    // A bad delta fails in the constructor, before any frame could advance time by it.
    EXPECT_THROW(HeadlessBackend(Start, -1.0f), std::invalid_argument);
    EXPECT_THROW(HeadlessBackend(Start, std::numeric_limits<float>::infinity()), std::invalid_argument);
}

}  // namespace
}  // namespace engine
