// The showcase screen as a player meets it, headless at 1920 x 1080: taps on the floor's machines, the window's tabs,
// list and close button, and the modal dialog that holds the camera and the floor while it is open.
#include "app/demo/UiDemo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/demo/DemoCatalogue.h"
#include "engine/app/Application.h"
#include "engine/app/HeadlessBackend.h"
#include "engine/app/HeadlessUiDriver.h"
#include "engine/app/Input.h"
#include "engine/form/Form.h"
#include "engine/form/ListView.h"
#include "engine/form/WindowDescriptions.h"
#include "engine/log/CapturingSink.h"
#include "engine/look/IsoArt.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/routine/World.h"
#include "engine/scene/Camera2D.h"
#include "engine/scene/SceneInput.h"
#include "engine/scene/Screen.h"
#include "engine/scene/TouchCamera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiProbe.h"
#include "engine/view/UIView.h"

namespace joinery::demo {
namespace {

using engine::UIView;
using Visibility = engine::UIView::VisibilityState;

const std::filesystem::path Assets = std::filesystem::path(JOINERY_SOURCE_DIR) / "assets";
// Long enough for any show or hide of the view kit to end.
constexpr int SettleFrames = 30;

class UiDemoTest : public ::testing::Test {
protected:
    UiDemoTest() : theme_(engine::Theme::Load(Assets / "theme.json")) {
        Clean();
        UiDemo::Register(theme_, Assets / "audio", false);
        engine::SceneManager::LoadScene(UiDemo::Name);
        auto backend = std::make_unique<engine::HeadlessBackend>(
            engine::DateTime(2024, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc),
            engine::HeadlessBackend::DefaultFrameDelta, engine::PixelSize{1920, 1080});
        backend_ = backend.get();
        app_ = std::make_unique<engine::Application>(std::move(backend));
        probe_ = std::make_unique<engine::UiProbe>(engine::HeadlessUiDriver(*app_, *backend_));
        app_->Step(2);
    }
    ~UiDemoTest() override {
        probe_.reset();
        app_.reset();
        Clean();
    }

    static void Clean() {
        engine::ResetWorld();
        engine::Input::Reset();
        engine::EventSystem::Reset();
        engine::SceneInput::Reset();
        engine::Screen::Reset();
        engine::form::WindowDescriptions::Clear();
    }

    // The built window of this name, and its parts by id.
    static engine::form::Form& Window(std::string_view name) {
        return *engine::UiProbe::Find("Canvas/" + std::string(name))->GetComponent<engine::form::Form>();
    }
    static engine::GameObject& Part(std::string_view window, std::string_view id) {
        return Window(window).GetObject(id);
    }
    static UIView& View(std::string_view window) { return *Window(window).View(); }
    static engine::form::ListView& List() { return Window("Workshop").Get<engine::form::ListView>("list"); }
    // A part of the live row that shows the list's entry `index`.
    static engine::GameObject& InRow(int index, std::string_view id) {
        engine::form::Form* row = List().RowAt(index);
        if (!row) throw std::out_of_range("row " + std::to_string(index) + " is not live");
        return row->GetObject(id);
    }
    static engine::TouchCamera& Gestures() {
        return *engine::UiProbe::Find("Main Camera")->GetComponent<engine::TouchCamera>();
    }

    // Halfway up the front edge of a one-tile-deep machine's box, which is inside its outline from any side.
    static engine::Vector2 OnMachine(std::string_view name) {
        const engine::Vector3 front = engine::UiProbe::Find(name)->GetTransform().Position();
        const float halfHeight = engine::IsoArt::BoxHeight({1, 1}) * 0.5f / engine::IsoArt::TileHeight;
        return engine::Camera2D::Main()->WorldToScreenPoint({front.x, front.y + halfHeight, 0.0f});
    }
    void TapAt(engine::Vector2 point) { probe_->Drag(point, point, 1); }
    void Settle() { app_->Step(SettleFrames); }

    engine::CapturingSink log_;
    engine::Theme theme_;
    engine::HeadlessBackend* backend_ = nullptr;
    std::unique_ptr<engine::Application> app_;
    std::unique_ptr<engine::UiProbe> probe_;
};

// A name the theme lacks, a sound that will not load or a hook that throws would each have said so by now.
TEST_F(UiDemoTest, TheScreenComesUpWithoutAWarning) {
    for (const engine::CapturingSink::Entry& entry : log_.entries)
        EXPECT_EQ(entry.level, engine::LogLevel::Info) << entry.message;
    EXPECT_EQ(View("Workshop").Visibility(), Visibility::Visible);
}

TEST_F(UiDemoTest, TappingAMachineLogsItsName) {
    TapAt(OnMachine("Drill press"));
    EXPECT_TRUE(log_.Contains("Tapped Drill press"));
    EXPECT_FALSE(log_.Contains("Tapped Band saw"));
    TapAt(OnMachine("Band saw"));
    EXPECT_TRUE(log_.Contains("Tapped Band saw"));
}

TEST_F(UiDemoTest, ATilesButtonOpensTheDialogWhichHoldsTheFloorUntilItCloses) {
    ASSERT_EQ(View("Dialog").Visibility(), Visibility::NotVisible);
    ASSERT_TRUE(probe_->Tap(InRow(1, "action")));
    Settle();
    EXPECT_EQ(View("Dialog").Visibility(), Visibility::Visible);
    EXPECT_EQ(Window("Dialog").Overlay()->Visibility(), Visibility::Visible);
    EXPECT_NE(engine::UiProbe::Text(Part("Dialog", "message"))->find("Drill press No. 2"), std::string::npos);
    EXPECT_FALSE(Gestures().CanMove());
    TapAt(OnMachine("Drill press"));  // on the dimmed floor
    EXPECT_FALSE(log_.Contains("Tapped"));

    ASSERT_TRUE(probe_->Tap(Part("Dialog", "cancel")));
    Settle();
    EXPECT_EQ(View("Dialog").Visibility(), Visibility::NotVisible);
    EXPECT_EQ(Window("Dialog").Overlay()->Visibility(), Visibility::NotVisible);
    EXPECT_FALSE(log_.Contains("Bought"));
    EXPECT_TRUE(Gestures().CanMove());
    TapAt(OnMachine("Drill press"));
    EXPECT_TRUE(log_.Contains("Tapped Drill press"));

    ASSERT_TRUE(probe_->Tap(Part("Workshop", "dialog")));
    Settle();
    ASSERT_TRUE(probe_->Tap(Part("Dialog", "buy")));
    Settle();
    EXPECT_TRUE(log_.Contains("Bought Band saw No. 1"));
    EXPECT_EQ(View("Dialog").Visibility(), Visibility::NotVisible);
}

TEST_F(UiDemoTest, TabsRefillTheListWhichScrollsOnAFewLiveRows) {
    EXPECT_EQ(engine::UiProbe::Text(InRow(0, "title")), "Band saw No. 1");
    ASSERT_TRUE(probe_->Tap(Part("Workshop", "staff")));
    EXPECT_EQ(engine::UiProbe::Text(InRow(0, "title")), "Anna Ivanova");
    // A view's worth of rows is live, not a row per entry.
    EXPECT_LT(List().LiveRows().size(), 12u);

    const float before = engine::UiProbe::ScreenRect(InRow(4, "title"))->y;
    ASSERT_TRUE(probe_->Scroll(Part("Workshop", "list"), {0, -3}));
    app_->Step(1);
    EXPECT_LT(engine::UiProbe::ScreenRect(InRow(4, "title"))->y, before);
    EXPECT_EQ(engine::UiProbe::Text(InRow(8, "title")), DemoCatalogue::Entry(DemoTab::Staff, 8).title);

    List().Scroll()->SetVerticalNormalizedPosition(0);
    app_->Step(1);
    EXPECT_EQ(engine::UiProbe::Text(InRow(DemoCatalogue::EntryCount - 1, "action")), "Hire");
}

TEST_F(UiDemoTest, TheWindowClosesAndTheHudBringsItBack) {
    ASSERT_TRUE(probe_->Tap(Part("Workshop", "close")));
    Settle();
    EXPECT_EQ(View("Workshop").Visibility(), Visibility::NotVisible);
    EXPECT_EQ(View("Workshop").Category(), "Windows");
    ASSERT_TRUE(probe_->Tap(Part("Hud", "open window")));
    Settle();
    EXPECT_EQ(View("Workshop").Visibility(), Visibility::Visible);
}

}  // namespace
}  // namespace joinery::demo
