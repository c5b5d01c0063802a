/*
 * Runs the whole game headless on a temporary data folder and turns taps, drags and waits into
 * application frames. Start opens the preferences, registers the scenes, then builds the backend,
 * the application and the probe on top of them, in that order; Stop takes them down in reverse and
 * keeps the clock's time, so the next Start carries on from it. Quit has to come before Stop when
 * the run should end as a closed window does. Taps and drags first clear the engineer's messages
 * and the bar's bubble, then run the settling frames, so the caller sees the result with its
 * animations done.
 */
#include "tests/app/PlayedGameFixture.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app/GameScenes.h"
#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/preload/PreloaderController.h"
#include "core/utils/AssetFolder.h"
#include "engine/app/HeadlessUiDriver.h"
#include "engine/app/PlatformEvent.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectFind.h"
#include "engine/object/SceneManager.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/Camera2D.h"
#include "engine/scene/PolygonCollider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/view/UIButton.h"
#include "factory/CamController.h"
#include "factory/MachineController.h"
#include "story/MainEngineerMessageWindowController.h"
#include "ui/InfoCloudDialog.h"
#include "ui/WindowController.h"
#include "windows/hud/BotButtonsController.h"
#include "tests/app/ButtonBindings.h"

namespace joinery::testing {

// The binding is initialised after data_ because it is declared after it, and for the same reason
// it is destroyed before the folder it points to.
PlayedGameFixture::PlayedGameFixture()
    : theme(engine::Theme::Load(AssetFolder::Path() / "theme.json")), dataBinding_(engine::DataFolder::Use(data_.Path())) {}

void PlayedGameFixture::TearDown() {
    Stop();
    // Before the folder goes, so that nothing is written into it afterwards.
    engine::Preferences::Close();
    GameTest::TearDown();
}

void PlayedGameFixture::Start(bool newGame) {
    engine::Preferences::Open(engine::DataFolder::Path());
    // Set on each start, before the first scene loads, so that the run is not held up by the
    // policy prompt.
    engine::Preferences::SetInt(PreloaderController::PRIVACY_POLICY_PREFS_KEY, 1);
    OnProcessStart();
    GameScenes::Register(theme, newGame);
    engine::SceneManager::LoadScene(GameScenes::FirstScene);
    auto headless = std::make_unique<engine::HeadlessBackend>(startTime_, engine::HeadlessBackend::DefaultFrameDelta,
                                                              screen);
    // The raw pointer is taken before the move: from then on the application owns the backend, and
    // this pointer is good only until app_ is reset.
    backend = headless.get();
    app_ = std::make_unique<engine::Application>(std::move(headless));
    probe = std::make_unique<engine::UiProbe>(engine::HeadlessUiDriver(*app_, *backend));
    // The main scene's components start on its first frame, the start sequence and a new game with them.
    int frames = 0;
    while (engine::SceneManager::GetActiveScene().Name() != Singleton::WORKSHOP_SCENE_NAME && frames < StartFrameLimit)
        frames += app_->Step(1);
    // The count has to stay below the limit, so a scene that appears only with frame 600 fails as
    // well.
    ASSERT_LT(frames, StartFrameLimit) << "the main scene was never loaded";
    Frames(2);
    ASSERT_NE(GameManager::Instance(), nullptr);
}

void PlayedGameFixture::Quit() {
    // The event is only queued here; the step after it lets the application handle it before
    // Finish ends the run. Needs a started game, as neither pointer is checked.
    backend->Queue(engine::LifecycleEvent::Quit);
    app_->Step(1);
    app_->Finish();
}

void PlayedGameFixture::Stop() {
    if (!app_) return;
    // Read while the backend still exists, since it goes with app_. The probe goes before both
    // because its driver refers to them.
    startTime_ = backend->Clock().UtcNow();
    probe.reset();
    app_.reset();
    backend = nullptr;
}

void PlayedGameFixture::Restart() {
    Quit();
    Stop();
    // What the process keeps on disk comes back; what it held in memory does not.
    engine::Preferences::Close();
    ResetAll();
    Start(false);
}

void PlayedGameFixture::SwitchDevice() {
    Quit();
    Stop();
    engine::Preferences::Close();
    ResetAll();
    // The first call makes the second folder and binds it, the second call drops that binding, and
    // a third binds the same second folder again with whatever was saved there, because otherData_
    // is kept.
    if (otherBinding_) {
        otherBinding_.reset();
        return;
    }
    if (!otherData_) otherData_.emplace();
    otherBinding_.emplace(engine::DataFolder::Use(otherData_->Path()));
}

int PlayedGameFixture::Frames(int count) { return app_->Step(count); }

void PlayedGameFixture::Wait(double seconds) {
    // The clock moves first, so the tick within the following frames meets the whole span at once.
    backend->Clock().AdvanceSeconds(seconds);
    // The tick waits a second of frame time between its runs and then catches up on the clock.
    Frames(TickFrames);
}

namespace {

// The main engineer's window when it is open on top; a window opened over it (the level-up) goes first.
MainEngineerMessageWindowController* ShownMessage() {
    MainEngineerMessageWindowController* window = MainEngineerMessageWindowController::Instance();
    // Null when another window covers his, so that nobody taps a Continue that is out of reach.
    return window && window->IsActive() && WindowController::TopWindow() == window ? window : nullptr;
}

bool IsInside(const engine::GameObject& object, const engine::GameObject& ancestor) {
    // The walk begins at the object itself, so an object counts as inside itself.
    for (const engine::GameObject* at = &object; at; at = at->Parent())
        if (at == &ancestor) return true;
    return false;
}

}  // namespace

void PlayedGameFixture::ReadMessages() {
    for (int message = 0; message < MaxMessagesInARow; ++message) {
        // Looked up again on each pass, as closing one message can bring the next. A missing
        // Continue or a failed tap ends the reading instead of repeating it.
        MainEngineerMessageWindowController* window = ShownMessage();
        if (!window) return;
        const engine::GameObject* buttons = window->continueButtonGO.Get();
        const engine::UIButton* next =
            buttons && buttons->ActiveInHierarchy() ? buttons->GetComponentInChildren<engine::UIButton>() : nullptr;
        // Goes to the probe directly: Tap calls ReadMessages itself and would recurse.
        if (!next || !probe->Tap(next->GetGameObject())) return;
        Settle();
    }
}

void PlayedGameFixture::ReadBarBubble() {
    InfoCloudDialog* bubble = InfoCloudDialog::Instance();
    // Other hints can use the same dialog; the title tells the bar's bubble from them, and those
    // are left open.
    if (!bubble || !bubble->IsActive() ||
        bubble->titleText->GetText() != LangManager::Translate(BotButtonsController::INFO_TITLE_LABEL))
        return;
    probe->Tap(bubble->closeButton->GetGameObject());
    Settle();
}

bool PlayedGameFixture::Tap(const engine::GameObject& object) {
    if (const MainEngineerMessageWindowController* window = ShownMessage();
        window && !IsInside(object, window->GetGameObject()))
        ReadMessages();
    if (const InfoCloudDialog* bubble = InfoCloudDialog::Instance();
        bubble && !IsInside(object, bubble->GetGameObject()))
        ReadBarBubble();
    const bool tapped = probe->Tap(object);
    Settle();
    return tapped;
}

engine::Vector2 PlayedGameFixture::ScreenPoint(engine::Vector3 world) {
    const engine::Camera2D* camera = CamController::MainCam();
    return camera ? camera->WorldToScreenPoint(world) : engine::Vector2{};
}

engine::Vector3 PlayedGameFixture::MachinePoint(const MachineController& machine) {
    const auto* area = machine.GetComponent<engine::PolygonCollider2D>();
    const engine::Vector3 at = machine.GetTransform().Position();
    // Without a tap area the machine's own position serves. Otherwise the average of the corner
    // points is added to it: corners (0,0), (2,0), (2,2), (0,2) on a machine at (10,5) give
    // (11,6).
    if (!area || area->Points().empty()) return at;
    engine::Vector2 sum;
    for (const engine::Vector2 point : area->Points()) sum = sum + point;
    const float n = static_cast<float>(area->Points().size());
    return {at.x + sum.x / n, at.y + sum.y / n, at.z};
}

void PlayedGameFixture::TapScene(engine::Vector3 world) {
    ReadMessages();
    ReadBarBubble();
    // Projected only after the reading, whose frames may have moved the camera.
    const engine::Vector2 at = ScreenPoint(world);
    probe->Drag(at, at, 1);
    Settle();
}

void PlayedGameFixture::DragScene(engine::Vector3 world, engine::Vector2 offsetPixels) {
    ReadMessages();
    ReadBarBubble();
    const engine::Vector2 from = ScreenPoint(world);
    probe->Drag(from, from + offsetPixels, 12);
    Settle();
}

void PlayedGameFixture::AuditButtons() {
    for (const engine::Canvas* canvas : engine::FindObjectsOfType<engine::Canvas>()) {
        const engine::GameObject& root = canvas->GetGameObject();
        // Only canvases at the top of the hierarchy are searched. The set keeps a path once,
        // however many audits meet it.
        if (root.Parent()) continue;
        for (std::string& path : ButtonBindings::Unbound(root)) unbound_.insert(std::move(path));
    }
}

}  // namespace joinery::testing
