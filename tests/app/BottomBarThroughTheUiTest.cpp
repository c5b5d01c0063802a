// The bottom action bar played from a new game at every screen the windows are checked at: shown, it lies clear of
// the starting workshop's floor as the camera opens on it (so it covers no machine standing there) and of every other
// part of the main screen; from level 4 with profit waiting it slides up with its four buttons, clear of the machine
// bought, which still collects by a tap; its bubble explains it once, and its collect-all opens its offer.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/lang/LangManager.h"
#include "economy/PayableServiceItemDescription.h"
#include "engine/form/Form.h"
#include "engine/form/FormCheck.h"
#include "engine/object/ObjectFind.h"
#include "engine/ui/UiProbe.h"
#include "engine/scene/PolygonCollider2D.h"
#include "factory/MachineController.h"
#include "factory/Workshop.h"
#include "factory/WorkshopFloor.h"
#include "tests/app/PlayedFactoryFixture.h"
#include "ui/EntityInfoWindowController.h"
#include "ui/InfoCloudDialog.h"
#include "windows/hud/BotButtonsController.h"

namespace joinery::testing {
namespace {

using engine::Rect;
using engine::Vector2;

// Whether a rectangle and a convex polygon share more than an edge: no axis of either separates them.
bool Overlap(const Rect& rect, const std::vector<Vector2>& polygon) {
    const std::array<Vector2, 4> corners{{{rect.x, rect.y}, {rect.XMax(), rect.y}, {rect.XMax(), rect.YMax()},
                                          {rect.x, rect.YMax()}}};
    std::vector<Vector2> axes{{1.0f, 0.0f}, {0.0f, 1.0f}};
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vector2 edge = polygon[(i + 1) % polygon.size()] - polygon[i];
        axes.push_back({-edge.y, edge.x});
    }
    const auto span = [](Vector2 axis, auto&& points) {
        float low = 1e30f;
        float high = -1e30f;
        for (const Vector2 point : points) {
            const float at = axis.x * point.x + axis.y * point.y;
            low = std::min(low, at);
            high = std::max(high, at);
        }
        return std::pair{low, high};
    };
    for (const Vector2 axis : axes) {
        const auto [rectLow, rectHigh] = span(axis, corners);
        const auto [polyLow, polyHigh] = span(axis, polygon);
        if (rectHigh <= polyLow || polyHigh <= rectLow) return false;
    }
    return true;
}

class BottomBarThroughTheUiTest : public PlayedFactoryFixture, public ::testing::WithParamInterface<engine::PixelSize> {
protected:
    static BotButtonsController& Bar() { return *BotButtonsController::Instance(); }
    // The floor's outline on the screen, its four corners in turn.
    static std::vector<Vector2> Floor() {
        const auto& workshop = *Singleton::Instance().workshop;
        const auto x = static_cast<float>(workshop.GetLenX());
        const auto y = static_cast<float>(workshop.GetLenY());
        std::vector<Vector2> outline;
        for (const Vector2 corner : {Vector2{0.0f, 0.0f}, Vector2{x, 0.0f}, Vector2{x, y}, Vector2{0.0f, y}}) {
            const engine::Vector3 world = WorkshopFloor::CornerPos(corner.x, corner.y);
            outline.push_back(ScreenPoint(world));
        }
        return outline;
    }
    // The other parts of the main screen on show: every form standing on a canvas of its own.
    static std::vector<const engine::form::Form*> OtherShownForms() {
        std::vector<const engine::form::Form*> shown;
        for (const engine::form::Form* form : engine::FindObjectsOfType<engine::form::Form>()) {
            const engine::GameObject& object = form->GetGameObject();
            if (&object == &Bar().GetGameObject() || !object.ActiveInHierarchy()) continue;
            shown.push_back(form);
        }
        return shown;
    }
};

TEST_P(BottomBarThroughTheUiTest, ShownItCoversNoMachineNorControlAndItsButtonsWork) {
    screen = GetParam();
    ASSERT_NO_FATAL_FAILURE(Start(true));
    EndTutorial();
    Settle();
    // As the camera opens on the workshop, the shown bar lies off the floor, so no machine can stand under it, and
    // off every other part of the main screen.
    Bar().ShowFast();
    const auto bar = engine::UiProbe::ScreenRect(Bar().GetGameObject());
    ASSERT_TRUE(bar);
    std::string outline;
    for (const Vector2 corner : Floor()) outline += fmt::format(" ({0:.0f},{1:.0f})", corner.x, corner.y);
    EXPECT_FALSE(Overlap(*bar, Floor())) << fmt::format("the bar ({0},{1} {2}x{3}) lies on the floor{4}", bar->x,
                                                        bar->y, bar->width, bar->height, outline);
    for (const engine::form::Form* form : OtherShownForms()) {
        const auto other = engine::UiProbe::ScreenRect(form->GetGameObject());
        if (!other) continue;
        const Rect common = other->Intersect(*bar);
        EXPECT_FALSE(common.width > engine::form::FormCheck::Slack && common.height > engine::form::FormCheck::Slack)
            << "the bar covers " << form->GetGameObject().Name();
    }

    // From level 4 with profit waiting it slides up with its four buttons, clear of the machine the camera went to.
    ASSERT_NO_FATAL_FAILURE(BuyMachine());
    MachineController& view = *machine->GetController<MachineController>(true);
    Wallet().SetLvl(BotButtonsController::START_LVL);
    machine->profitRub = 400.0f;
    Settle();
    ASSERT_TRUE(Bar().CurrentActiveStatus()) << "profit waits, so the bar is up";
    for (const auto* button : {&Bar().overhaulAllMachinesButton, &Bar().getAllProfitButton,
                               &Bar().repaireAllMachinesButton, &Bar().payAllSalaryButton})
        EXPECT_TRUE((*button)->GetGameObject().ActiveInHierarchy());
    std::vector<Vector2> tapArea;
    const engine::Vector3 at = view.GetTransform().Position();
    for (const Vector2 point : view.GetComponent<engine::PolygonCollider2D>()->Points())
        tapArea.push_back(ScreenPoint({at.x + point.x, at.y + point.y, at.z}));
    EXPECT_FALSE(Overlap(*engine::UiProbe::ScreenRect(Bar().GetGameObject()), tapArea));

    // The bubble that explains the bar, once a game.
    InfoCloudDialog& bubble = *InfoCloudDialog::Instance();
    ASSERT_TRUE(bubble.IsActive());
    EXPECT_EQ(bubble.titleText->GetText(), LangManager::Translate(BotButtonsController::INFO_TITLE_LABEL));
    ASSERT_TRUE(TapChecked(bubble.closeButton->GetGameObject()));
    EXPECT_TRUE(GameDataManager::Instance()->botButtonsInfoShown);

    // The machine collects by a tap while the bar shows.
    const double before = Wallet().MoneyRUB();
    AuditButtons();
    TapScene(view.FocusCameraPos());
    EXPECT_EQ(Wallet().MoneyRUB(), before + 400.0);
    ASSERT_NO_FATAL_FAILURE(CloseLevelWindow());

    // More profit, and the bar's collect-all offers to take it.
    machine->profitRub = 400.0f;
    Settle();
    ASSERT_TRUE(Bar().getAllProfitButton->Interactable());
    ASSERT_TRUE(TapChecked(Bar().getAllProfitButton->GetGameObject()));
    EntityInfoWindowController& info = *EntityInfoWindowController::Instance();
    ASSERT_TRUE(info.IsActive());
    const auto offer = std::dynamic_pointer_cast<PayableServiceItemDescription>(info.itemDescription);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->Type(), PayableServiceItemDescription::ServiceType::GetAllProfit);
    AuditButtons();
    std::string unbound;
    for (const std::string& path : UnboundButtons()) unbound += "\n  " + path;
    EXPECT_TRUE(UnboundButtons().empty()) << "buttons that do nothing:" << unbound;
}

INSTANTIATE_TEST_SUITE_P(Screens, BottomBarThroughTheUiTest, ::testing::ValuesIn(engine::form::FormCheck::Screens),
                         [](const ::testing::TestParamInfo<engine::PixelSize>& info) {
                             return fmt::format("{0}x{1}", info.param.width, info.param.height);
                         });

}  // namespace
}  // namespace joinery::testing
