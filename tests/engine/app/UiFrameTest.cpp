// The UI inside the frame loop: mouse input reaches the event system before the world updates, a probe plays the
// mouse through the backend, and the UI is drawn over the scene.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/HeadlessUiDriver.h"
#include "engine/app/Input.h"
#include "engine/render/Drawable.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/KeyCode.h"
#include "engine/ui/UiProbe.h"
#include "tests/engine/app/HeadlessFrameTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// Shared log that ties the parts together: Panel's handlers and its Update append to it as they
// are called, so the order of entries is the order in which a frame delivered input and updates.
// It outlives each fixture, which is why the constructor clears it and a test clears it again once
// the frames it doesn't care about have run.
std::vector<std::string> journal;

class Panel final : public Graphic,
                    public IPointerDownHandler,
                    public IPointerClickHandler,
                    public ISelectHandler,
                    public IKeyDownHandler,
                    public ITextInputHandler {
public:
    void Draw(Renderer& renderer, const UiDrawArea& area) override {
        renderer.FillRect(area.screenRect, Color::White());
    }
    // Logs before selecting, because SetSelectedGameObject calls OnSelect during this call: the
    // entries come out as "down", "select". The selection is also what lets the key and text
    // events that follow reach this panel.
    void OnPointerDown(PointerEventData&) override {
        journal.push_back("down");
        EventSystem::Current().SetSelectedGameObject(&GetGameObject());
    }
    void OnPointerClick(PointerEventData&) override { journal.push_back("click"); }
    void OnSelect() override { journal.push_back("select"); }
    void OnKeyDown(const KeyEventData& key) override { journal.push_back("key " + std::to_string(key.key)); }
    void OnTextInput(std::string_view text) override { journal.push_back("text " + std::string(text)); }

protected:
    void Update() override { journal.push_back("update"); }
};

// Fills in black where Panel fills in white, so a recorded fill shows by its colour who drew it.
class Scenery final : public Drawable {
public:
    void Draw(Renderer& renderer) override { renderer.FillRect({0, 0, 1, 1}, Color::Black()); }
};

class UiFrameTest : public HeadlessFrameTest {
protected:
    UiFrameTest() {
        journal.clear();
        AddPanel<Panel>();
        GameObject::Create("Scenery").AddComponent<Scenery>();
    }
};

TEST_F(UiFrameTest, MouseInputReachesTheUiBeforeTheWorldUpdates) {
    // This frame adds an "update" of its own; the clear after it leaves the journal to the frame
    // under test.
    app_->Step(1);
    journal.clear();
    // The canvas covers the 640 x 360 screen; the panel sits in its middle.
    backend_->Queue(InputEvent::Mouse(InputEvent::Type::MouseDown, {320, 180}));
    backend_->Queue(InputEvent::Mouse(InputEvent::Type::MouseUp, {320, 180}));
    backend_->Queue(InputEvent::Key(InputEvent::Type::KeyDown, KeyCode::Backspace));
    backend_->Queue(InputEvent::Typed("ж"));
    // All four queued events are handled within this one frame, hence the single "update", and it
    // comes last. Backspace is logged by its numeric code, 8.
    app_->Step(1);
    EXPECT_THAT(journal, ElementsAre("down", "select", "click", "key 8", "text ж", "update"));
    EXPECT_TRUE(EventSystem::Current().WantsTextInput());
}

TEST_F(UiFrameTest, AProbeTapsThroughTheBackendOneFrameAtATime) {
    UiProbe probe(HeadlessUiDriver(*app_, *backend_));
    app_->Step(1);
    journal.clear();
    // Press and release go into separate frames, so an "update" stands between "down" and "click".
    // Those two frames and the one stepped above make the 3 counted below.
    EXPECT_TRUE(probe.Tap("Canvas/Panel"));
    EXPECT_THAT(journal, ElementsAre("down", "select", "update", "click", "update"));
    EXPECT_EQ(app_->FramesRun(), 3);
}

TEST_F(UiFrameTest, EscapeAndThePhonesBackKeyAreTheBackActionOncePerPress) {
    int backs = 0;
    const EventToken token = EventSystem::Current().BackPressed().Subscribe([&backs] { ++backs; });
    backend_->Queue(InputEvent::Key(InputEvent::Type::KeyDown, KeyCode::Escape));
    // The repeat adds nothing, nor do the release and Return: Escape's first press and Back give
    // the 2 expected.
    backend_->Queue(InputEvent::Key(InputEvent::Type::KeyDown, KeyCode::Escape, true));  // held: repeats
    backend_->Queue(InputEvent::Key(InputEvent::Type::KeyUp, KeyCode::Escape));
    backend_->Queue(InputEvent::Key(InputEvent::Type::KeyDown, KeyCode::Back));
    backend_->Queue(InputEvent::Key(InputEvent::Type::KeyDown, KeyCode::Return));
    app_->Step(1);
    // The handler holds a reference to the local counter, so it has to be gone before the test
    // returns.
    EventSystem::Current().BackPressed().Unsubscribe(token);
    EXPECT_EQ(backs, 2);
}

TEST_F(UiFrameTest, TheUiIsDrawnOverTheScene) {
    app_->Step(1);
    const std::vector<FillRectCommand> fills = backend_->Recording().OfType<FillRectCommand>();
    // Fatal on a mismatch, since both entries are indexed next. Recording order is drawing order:
    // scene first, then the panel.
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0].color, Color::Black());
    // The panel is 200 x 100 and centred on 640 x 360: (640 - 200) / 2 = 220 and (360 - 100) / 2 =
    // 130.
    EXPECT_EQ(fills[1].rect, (Rect{220, 130, 200, 100}));
}

}  // namespace
}  // namespace engine
