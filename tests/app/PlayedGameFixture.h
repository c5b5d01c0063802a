#pragma once
// The real game on a data folder of its own, started from its first scene the way `joinery --headless` starts it
// and played only through the UI probe: taps and drags on the screen, the main camera's projection for the scene.
// Long spans are crossed by moving the backend's clock and running the frames of one tick, which catches up on them.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/HeadlessBackend.h"
#include "engine/look/Theme.h"
#include "engine/math/Vector.h"
#include "engine/platform/TempFolder.h"
#include "engine/prefs/DataFolder.h"
#include "engine/ui/UiProbe.h"
#include "tests/support/EndTutorial.h"
#include "tests/support/GameTest.h"

namespace engine {
class GameObject;
}
class MachineController;

namespace joinery::testing {

class PlayedGameFixture : public GameTest {
protected:
    static constexpr engine::PixelSize ScreenSize{1920, 1080};

    PlayedGameFixture();
    void TearDown() override;

    // Privacy accepted as `--accept-privacy-policy` does, the two scenes registered, the first one loaded, and
    // frames run until the main scene's start sequence has run (and, with `newGame`, the new game has started).
    void Start(bool newGame);
    // The app's quit, as closing the window: the game saves.
    void Quit();
    // Quit, the world torn down as the process would end, and a start on the same data folder without a new game.
    void Restart();
    // Quit and the world torn down as in Restart, and the data folder changed to the other device's (a second one,
    // made on first use, or back to the first); the test starts it next.
    void SwitchDevice();

    // The frames that ran: fewer once the run has ended.
    int Frames(int count);
    // Frames enough for a window's show or hide to end.
    void Settle() { Frames(SettleFrames); }
    // The clock moved on by `seconds`, then the frames of one tick of the game, which catches up on that span.
    void Wait(double seconds);

    // A tap on a UI object, then the frames after it; false when the object is not on screen. The main engineer's
    // messages that came on the way are read first (ReadMessages), unless the tap is in his window, and so is the
    // bottom bar's explaining bubble (ReadBarBubble), unless the tap is on it.
    bool Tap(const engine::GameObject& object);
    // Each message of the main engineer on screen closed by its Continue, as a player reads them; a test that looks
    // at one does so before its next tap.
    void ReadMessages();
    // The bubble that explains the bottom bar, once a game, closed by its button when it shows: it darkens the
    // whole screen until then. A test that looks at it does so before its next tap.
    void ReadBarBubble();
    // A press and release at that point of the workshop, as the main camera shows it, after the messages and the
    // bar's bubble are read.
    void TapScene(engine::Vector3 world);
    void DragScene(engine::Vector3 world, engine::Vector2 offsetPixels);
    static engine::Vector2 ScreenPoint(engine::Vector3 world);
    // The middle of a machine's tap area, where a player taps it.
    static engine::Vector3 MachinePoint(const MachineController& machine);

    // The first-run tutorial played as a new player plays it, until it ends: the messages read, then a tap on the
    // control carrying the running lesson's arrow or pulse (the top window's first), or on the machine its scene
    // arrow marks; else a yes to what the marks led to (the placing strip, a purchase or a hire), and the clock moved
    // on while nothing is marked. Answers the lessons met, in order.
    std::vector<std::string> FollowTutorial();
    void BuyOrderNeeds();

    // What every start of the process reads before its scenes, as its deployment file; nothing by default.
    virtual void OnProcessStart() {}

    // Remembers every button showing under the canvases now that has no action.
    void AuditButtons();
    const std::set<std::string>& UnboundButtons() const { return unbound_; }

    engine::Theme theme;
    // The screen the next Start opens on.
    engine::PixelSize screen = ScreenSize;
    std::unique_ptr<engine::UiProbe> probe;
    engine::HeadlessBackend* backend = nullptr;

private:
    static constexpr int SettleFrames = 40;
    static constexpr int TickFrames = static_cast<int>(1.0f / engine::HeadlessBackend::DefaultFrameDelta) + 1;
    static constexpr int StartFrameLimit = 600;
    static constexpr int MaxMessagesInARow = 8;

    void Stop();

    engine::TempFolder data_;
    engine::DataFolder::Binding dataBinding_;
    std::unique_ptr<engine::Application> app_;
    // The second device's; its binding ends before the first one's.
    std::optional<engine::TempFolder> otherData_;
    std::optional<engine::DataFolder::Binding> otherBinding_;
    engine::DateTime startTime_ = engine::DateTime(2024, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc);
    std::set<std::string> unbound_;
};

}  // namespace joinery::testing
