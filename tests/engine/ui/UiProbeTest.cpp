// What tests read of the UI through the probe, and gestures through the event system with frames between steps.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/IInteractable.h"
#include "engine/ui/ISpriteView.h"
#include "engine/ui/ITextSource.h"
#include "engine/ui/UiProbe.h"
#include "tests/engine/ui/UiTest.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// Drives the static reads and the gestures of UiProbe over a small tree built in the fixture: a
// canvas, a window, a button with a text child, and a title bar. Label, Switch and Picture are
// stubs that each implement one interface the probe reads, with fixed or settable answers. Reads
// go straight to the objects by name or path. Gestures go through the two callbacks given to a
// probe, one that takes each input and one that runs between inputs, so a test can count both.
class Label final : public Component, public ITextSource {
public:
    explicit Label(std::string text) : text_(std::move(text)) {}
    std::string ShownText() const override { return text_; }

private:
    std::string text_;
};

// Its answer is a plain field, so a test can switch a control off without bringing in a real
// widget.
class Switch final : public Component, public IInteractable {
public:
    bool IsInteractable() const override { return on; }
    bool on = true;
};

class Picture final : public Component, public ISpriteView {
public:
    std::string ShownSprite() const override { return "coin"; }
    float ShownFill() const override { return 0.25f; }
    bool IsGrayscale() const override { return false; }
};

class UiProbeTest : public UiTest {
protected:
    // The base class has already reset the world when `canvas` is initialised, so the tree built
    // here survives until the test ends. The button's corner is 100 + 10 on both axes, hence the
    // screen position (110, 110). The title covers y from 100 to 110 and so stays clear of the
    // button below it.
    UiProbeTest() : canvas(MakeCanvas("Canvas")) {
        Box& window = MakeBox("Window", canvas.GetGameObject(), {100, 100}, {400, 300});
        Box& button = MakeBox("Button", window.GetGameObject(), {10, 10}, {100, 40});
        button.SetColor({0, 1, 0, 1});
        button.GetGameObject().AddComponent<Listener>(journal);
        button.GetGameObject().AddComponent<Picture>();
        // The text sits on a child of the button, not on the button itself, so reading text by the
        // button's path has to look further down the tree.
        RectTransform& label = RectTransform::Create("Label", &button.GetGameObject());
        label.GetGameObject().AddComponent<Label>("Buy");
        MakeBox("Title", window.GetGameObject(), {0, 0}, {400, 10});
    }

    Canvas& canvas;
};

TEST_F(UiProbeTest, FindsByPathOrNameIncludingInactiveObjects) {
    EXPECT_EQ(UiProbe::Find("Canvas/Window/Button"), UiProbe::Find("Button"));
    ASSERT_NE(UiProbe::Find("Canvas/Window/Title"), nullptr);
    EXPECT_EQ(UiProbe::Find("Canvas/Window/Nothing"), nullptr);
    EXPECT_EQ(UiProbe::Find("Window/Button"), nullptr);  // a path starts at a root

    // Only the window is switched off. The button's own flag is untouched, so the false reading
    // below comes from its parent.
    UiProbe::Find("Window")->SetActive(false);
    ASSERT_NE(UiProbe::Find("Canvas/Window/Button"), nullptr);
    EXPECT_FALSE(UiProbe::IsActive("Canvas/Window/Button"));
    EXPECT_TRUE(UiProbe::IsActive("Canvas"));
    // An object that does not exist reads as inactive instead of failing.
    EXPECT_FALSE(UiProbe::IsActive("Missing"));
}

TEST_F(UiProbeTest, ReadsWhatThePlayerSees) {
    EXPECT_EQ(UiProbe::Text("Canvas/Window/Button"), "Buy");
    // The title has no text source on it or below it, which gives no value rather than an empty
    // string.
    EXPECT_EQ(UiProbe::Text("Canvas/Window/Title"), std::nullopt);
    EXPECT_EQ(UiProbe::Sprite("Button"), "coin");
    EXPECT_EQ(UiProbe::Fill("Button"), 0.25f);
    EXPECT_EQ(UiProbe::ColorOf("Button"), (Color{0, 1, 0, 1}));
    // The tint multiplies the graphic's own colour channel by channel: green 1 x 0.5 gives 0.5,
    // while red and blue stay 0.
    UiProbe::Find("Button")->GetComponent<Graphic>()->SetTint({0.5f, 0.5f, 0.5f, 1});
    EXPECT_EQ(UiProbe::ColorOf("Button"), (Color{0, 0.5f, 0, 1}));
    EXPECT_EQ(UiProbe::ScreenRect("Button"), (Rect{110, 110, 100, 40}));
    EXPECT_EQ(UiProbe::Sprite("Title"), std::nullopt);
}

TEST_F(UiProbeTest, AControlAboveThatIsSwitchedOffMakesTheObjectNotInteractable) {
    // The control is added to the window, the button's parent, so the readings that follow depend
    // on the probe checking ancestors too.
    Switch& windowSwitch = UiProbe::Find("Window")->AddComponent<Switch>();
    EXPECT_TRUE(UiProbe::IsInteractable("Canvas/Window/Button"));
    windowSwitch.on = false;
    EXPECT_FALSE(UiProbe::IsInteractable("Canvas/Window/Button"));
    // Back on first, so that the inactive window is the only reason left for the last reading.
    windowSwitch.on = true;
    UiProbe::Find("Window")->SetActive(false);
    EXPECT_FALSE(UiProbe::IsInteractable("Canvas/Window/Button"));
}

TEST_F(UiProbeTest, GesturesGoThroughTheDriverWithAFrameBetweenSteps) {
    std::vector<PointerInput::Kind> sent;
    int frames = 0;
    // The first callback records the kind of input before passing it on to the event system. The
    // second only counts and runs no real frame.
    UiProbe probe({[&](const PointerInput& input) {
                       sent.push_back(input.kind);
                       EventSystem::Current().ProcessPointer(input);
                   },
                   [&] { ++frames; }});

    EXPECT_TRUE(probe.Tap("Canvas/Window/Button"));
    EXPECT_THAT(journal, ElementsAre("Button.Enter", "Button.Down", "Button.Up", "Button.Click"));
    using Kind = PointerInput::Kind;
    EXPECT_THAT(sent, ElementsAre(Kind::Move, Kind::Down, Kind::Up));
    // Frames run between inputs and not after the last one: three inputs, two frames.
    EXPECT_EQ(frames, 2);

    sent.clear();
    frames = 0;
    EXPECT_TRUE(probe.Drag("Button", {0, 100}, 4));
    EXPECT_THAT(sent, ElementsAre(Kind::Move, Kind::Down, Kind::Move, Kind::Move, Kind::Move, Kind::Move, Kind::Up));
    // A drag in four steps sends a move, a press, four moves and a release. That is seven inputs
    // with six frames between them.
    EXPECT_EQ(frames, 6);
    // The drag starts at the button's centre, (110 + 50, 110 + 20) = (160, 130), and the offset of
    // 100 downwards ends it at (160, 230).
    EXPECT_EQ(EventSystem::Current().Pointer().position, (Vector2{160, 230}));

    // A target that is hidden or cannot be found makes the gesture return false before a single
    // input is sent.
    UiProbe::Find("Window")->SetActive(false);
    sent.clear();
    EXPECT_FALSE(probe.Tap("Canvas/Window/Button"));
    EXPECT_FALSE(probe.Scroll("Canvas/Window/Button", {0, 1}));
    EXPECT_FALSE(probe.Tap("Nowhere"));
    EXPECT_TRUE(sent.empty());
}

}  // namespace
}  // namespace engine::testing
