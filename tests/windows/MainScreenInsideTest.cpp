// Nothing the main screen shows lies partly outside the screen, at every screen the windows are checked at: each
// shown picture or text is wholly inside, or wholly outside as a bar slid away is.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/form/FormCheck.h"
#include "engine/object/ObjectFind.h"
#include "engine/ui/Graphic.h"
#include "tests/windows/GameWindowsFixture.h"
#include "windows/HudWindows.h"
#include "windows/hud/BotButtonsController.h"

namespace windows::testing {
namespace {

// Runs once for each screen size the form check knows, building the fixture's windows and the main
// screen's own bars at that size. PartlyOutside then goes over the shown graphics and lists those
// that cross the screen's edge. The test calls it twice, with the bottom bar slid away and with it
// shown.
class MainScreenInsideTest : public GameWindowsFixture, public ::testing::WithParamInterface<engine::PixelSize> {
protected:
    MainScreenInsideTest() : GameWindowsFixture(true, GetParam()) {
        HudWindows::Register();
        HudWindows::Build(theme, *canvas, *hub);
    }

    static std::vector<std::string> PartlyOutside(engine::PixelSize screen) {
        const float slack = engine::form::FormCheck::Slack;
        const engine::Rect bounds{0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
        std::vector<std::string> faults;
        for (const engine::Graphic* graphic : engine::FindObjectsOfType<engine::Graphic>()) {
            const engine::GameObject& object = graphic->GetGameObject();
            const engine::RectTransform* rect = object.GetComponent<engine::RectTransform>();
            // Hidden graphics and objects without a rectangle have no place on the screen to
            // judge.
            if (!rect || !graphic->IsActiveAndEnabled()) continue;
            const engine::Rect at = rect->ScreenRect();
            const engine::Rect common = at.Intersect(bounds);
            // With a slack well under 50, a picture 200 wide at x = -50 overlaps the screen by 150
            // and is not inside, so it is a fault. At x = -200 it has no overlap and passes as
            // slid away.
            const bool touches = common.width > slack && common.height > slack;
            const bool inside = at.x >= -slack && at.y >= -slack && at.XMax() <= bounds.XMax() + slack &&
                                at.YMax() <= bounds.YMax() + slack;
            if (touches && !inside)
                faults.push_back(fmt::format("'{0}' ({1},{2} {3}x{4})", object.Name(), at.x, at.y, at.width,
                                             at.height));
        }
        return faults;
    }
};

TEST_P(MainScreenInsideTest, NothingShownLiesPartlyOutsideTheScreen) {
    wallet().SetLvl(5);
    // The frames give the layout and the bottom bar's slide time to come to rest before anything
    // is measured.
    Frames(120);
    EXPECT_EQ(PartlyOutside(GetParam()), std::vector<std::string>{}) << "the bottom bar slid away";
    BotButtonsController::Instance()->ShowFast();  // until the next frame slides it away again
    EXPECT_EQ(PartlyOutside(GetParam()), std::vector<std::string>{}) << "the bottom bar shown";
}

INSTANTIATE_TEST_SUITE_P(Screens, MainScreenInsideTest, ::testing::ValuesIn(engine::form::FormCheck::Screens),
                         [](const ::testing::TestParamInfo<engine::PixelSize>& info) {
                             // The name is made of digits and an x because the test framework
                             // accepts just letters, digits and underscores there.
                             return fmt::format("{0}x{1}", info.param.width, info.param.height);
                         });

}  // namespace
}  // namespace windows::testing
