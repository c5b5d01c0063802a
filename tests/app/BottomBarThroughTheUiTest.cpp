// The bottom action bar over the factory the first-run tutorial leaves, at every screen the windows are checked at:
// shown, neither the bar nor its explaining bubble covers a machine nor the bar another part of the main screen, so
// once the bubble is read every machine still takes its taps; the bar's buttons are bound.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/lang/LangManager.h"
#include "economy/PayableServiceItemDescription.h"
#include "engine/form/Form.h"
#include "engine/form/FormCheck.h"
#include "engine/object/ObjectFind.h"
#include "engine/scene/PolygonCollider2D.h"
#include "engine/ui/UiProbe.h"
#include "factory/MachineController.h"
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
    const auto span = [](Vector2 axis, const auto& points) {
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

std::string Describe(const Rect& rect) {
    return fmt::format("({0:.0f},{1:.0f} {2:.0f}x{3:.0f})", rect.x, rect.y, rect.width, rect.height);
}

class BottomBarThroughTheUiTest : public PlayedFactoryFixture, public ::testing::WithParamInterface<engine::PixelSize> {
protected:
    static BotButtonsController& Bar() { return *BotButtonsController::Instance(); }
    // A machine's tap area on the screen, as the main camera shows it now.
    static std::vector<Vector2> TapArea(const MachineController& view) {
        std::vector<Vector2> area;
        const engine::Vector3 at = view.GetTransform().Position();
        for (const Vector2 point : view.GetComponent<engine::PolygonCollider2D>()->Points())
            area.push_back(ScreenPoint({at.x + point.x, at.y + point.y, at.z}));
        return area;
    }
    // Every machine of the shown workshop with its view.
    static std::vector<MachineController*> Machines() {
        std::vector<MachineController*> views;
        for (const auto& machine : Singleton::Instance().workshopState->machinesInsideList)
            if (auto* view = machine->GetController<MachineController>(true)) views.push_back(view);
        return views;
    }
    // The parts named lie on no machine's tap area.
    static void ExpectNoMachineUnder(const std::vector<std::pair<std::string, Rect>>& parts) {
        for (const MachineController* view : Machines()) {
            const std::vector<Vector2> area = TapArea(*view);
            std::string outline;
            for (const Vector2 corner : area) outline += fmt::format(" ({0:.0f},{1:.0f})", corner.x, corner.y);
            for (const auto& [name, rect] : parts)
                EXPECT_FALSE(Overlap(rect, area)) << name << " " << Describe(rect) << " covers "
                                                  << view->GetGameObject().Name() << " at" << outline;
        }
    }
};

TEST_P(BottomBarThroughTheUiTest, NeitherTheBarNorItsBubbleCoversAMachineOfTheTutorialsFactory) {
    screen = GetParam();
    ASSERT_NO_FATAL_FAILURE(Start(true));
    FollowTutorial();
    ASSERT_NO_FATAL_FAILURE(CloseLevelWindow());
    const std::vector<MachineController*> views = Machines();
    ASSERT_GE(views.size(), 2u) << "the tutorial places machines";

    // Profit waits on every machine, from level 4: the bar slides up and its bubble explains it, both off every
    // machine as the tutorial leaves the camera.
    Wallet().SetLvl(std::max(Wallet().Lvl(), BotButtonsController::START_LVL));
    ASSERT_NO_FATAL_FAILURE(CloseLevelWindow());
    for (const auto& machine : Singleton::Instance().workshopState->machinesInsideList) machine->profitRub = 100.0f;
    Settle();
    ASSERT_TRUE(Bar().CurrentActiveStatus()) << "profit waits, so the bar is up";
    for (const auto* button : {&Bar().overhaulAllMachinesButton, &Bar().getAllProfitButton,
                               &Bar().repaireAllMachinesButton, &Bar().payAllSalaryButton})
        EXPECT_TRUE((*button)->GetGameObject().ActiveInHierarchy());
    InfoCloudDialog& bubble = *InfoCloudDialog::Instance();
    Settle();
    ASSERT_TRUE(bubble.IsActive()) << "the bubble explains the bar";
    EXPECT_EQ(bubble.titleText->GetText(), LangManager::Translate(BotButtonsController::INFO_TITLE_LABEL));
    const auto bar = engine::UiProbe::ScreenRect(Bar().GetGameObject());
    const auto cloud = engine::UiProbe::ScreenRect(bubble.GetGameObject());
    ASSERT_TRUE(bar && cloud);
    ExpectNoMachineUnder({{"the bar", *bar}, {"its bubble", *cloud}});

    // The bubble darkens the screen until it is closed, once a game; then every machine collects by a tap while
    // the bar shows, and the bar lies on no other part of the main screen.
    ASSERT_TRUE(TapChecked(bubble.closeButton->GetGameObject()));
    EXPECT_TRUE(GameDataManager::Instance()->botButtonsInfoShown);
    for (MachineController* view : views) {
        const double before = Wallet().MoneyRUB();
        TapScene(MachinePoint(*view));
        EXPECT_GT(Wallet().MoneyRUB(), before) << view->GetGameObject().Name() << " took no tap";
        ASSERT_NO_FATAL_FAILURE(CloseLevelWindow());
    }
    EXPECT_FALSE(bubble.IsActive()) << "it explains the bar once";
    for (const engine::form::Form* form : engine::FindObjectsOfType<engine::form::Form>()) {
        const engine::GameObject& object = form->GetGameObject();
        if (&object == &Bar().GetGameObject() || !object.ActiveInHierarchy()) continue;
        const auto other = engine::UiProbe::ScreenRect(object);
        if (!other) continue;
        const Rect common = other->Intersect(*bar);
        EXPECT_FALSE(common.width > engine::form::FormCheck::Slack && common.height > engine::form::FormCheck::Slack)
            << "the bar covers " << object.Name() << " " << Describe(*other);
    }

    // Its collect-all offers to take the profit that came meanwhile.
    for (const auto& machine : Singleton::Instance().workshopState->machinesInsideList) machine->profitRub = 100.0f;
    Settle();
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
