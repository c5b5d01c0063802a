// The tiles of the shop's row and of the products window's column stand in line on every screen the windows are
// checked at: each tile's body passes the form check inside its tile, the tiles of a row share their top and height
// and hold each part at the same height, those of a column share their left edge and width, and none reaches outside
// its list's view across the list.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/form/FormCheck.h"
#include "tests/windows/GameWindowsFixture.h"
#include "ui/content/WindowContentScrollHController.h"
#include "ui/content/WindowContentScrollVController.h"

namespace windows::testing {
namespace {

using Type = WindowDefaultController::DefaultWindowType;

std::string Where(const engine::Rect& rect) {
    return fmt::format("({0},{1} {2}x{3})", rect.x, rect.y, rect.width, rect.height);
}

// The shown parts of a tile's body by id, each as its top below the tile's top and its height.
std::map<std::string, std::pair<float, float>> PartLines(const engine::form::Form& body, const engine::Rect& tile) {
    std::map<std::string, std::pair<float, float>> lines;
    for (const engine::form::Form::Entry& part : body.Parts()) {
        const engine::RectTransform* rect = part.rect.Get();
        if (part.id.empty() || !rect || !rect->GetGameObject().ActiveInHierarchy()) continue;
        const engine::Rect at = rect->ScreenRect();
        lines[part.id] = {at.y - tile.y, at.height};
    }
    return lines;
}

class ListTilesInLineTest : public GameWindowsFixture, public ::testing::WithParamInterface<engine::PixelSize> {
protected:
    ListTilesInLineTest() : GameWindowsFixture(true, GetParam()) {
        Singleton::Instance().orderItemRepository = std::make_shared<OrderItemRepository>();
        wallet().SetLvl(3);
        wallet().SetMoneyRUB(250000);
        for (int i = 0; i < 2; ++i) Machine();
    }

    // Every fault of the live tiles of the window's shown lists; none when they stand in line.
    static std::vector<std::string> Faults(const WindowDefaultController& window) {
        std::vector<std::string> faults;
        int lists = 0;
        for (WindowContentScrollController* list :
             window.GetGameObject().GetComponentsInChildren<WindowContentScrollController>(false)) {
            const engine::RectTransform* view = list->ScrollViewRectTransform();
            if (!view) continue;
            ++lists;
            const engine::Rect shown = view->ScreenRect();
            const bool row = dynamic_cast<WindowContentScrollHController*>(list) != nullptr;
            std::optional<engine::Rect> first;
            std::map<std::string, std::pair<float, float>> firstLines;
            for (const UITileGameObject& tile : list->uiTileList) {
                const engine::GameObject* object = tile.gameObject.Get();
                if (!object || !object->ActiveInHierarchy()) continue;
                const engine::Rect rect = engine::RectTransform::Of(*object)->ScreenRect();
                const std::string name = fmt::format("tile {0} {1}", tile.index, Where(rect));
                const auto* body = object->GetComponentInChildren<engine::form::Form>();
                if (!body) {
                    faults.push_back(name + " has no body");
                    continue;
                }
                for (std::string& fault : engine::form::FormCheck::Layout(*body, rect))
                    faults.push_back(name + ": " + fault);
                // Along a row, the same part of each tile stands at the same height, whatever each one hides.
                if (row) {
                    const auto lines = PartLines(*body, rect);
                    if (!first) firstLines = lines;
                    for (const auto& [id, line] : lines) {
                        const auto same = firstLines.find(id);
                        if (same != firstLines.end() && (std::abs(line.first - same->second.first) > 0.5f ||
                                                         std::abs(line.second - same->second.second) > 0.5f))
                            faults.push_back(fmt::format("{0}: '{1}' stands {2} below the tile's top, in the first "
                                                         "tile {3}",
                                                         name, id, line.first, same->second.first));
                    }
                }
                const float slack = engine::form::FormCheck::Slack;
                const float start = row ? rect.y : rect.x, end = row ? rect.YMax() : rect.XMax();
                if (start < (row ? shown.y : shown.x) - slack || end > (row ? shown.YMax() : shown.XMax()) + slack)
                    faults.push_back(name + " reaches outside its list's view " + Where(shown));
                if (!first) first = rect;
                const bool inLine = row ? std::abs(rect.y - first->y) <= slack &&
                                              std::abs(rect.height - first->height) <= slack
                                        : std::abs(rect.x - first->x) <= slack &&
                                              std::abs(rect.width - first->width) <= slack;
                if (!inLine) faults.push_back(name + " is out of line with the list's first tile " + Where(*first));
            }
            if (!first) faults.push_back("a list shows no tile");
        }
        if (lists == 0) faults.push_back("no list is shown");
        return faults;
    }
};

TEST_P(ListTilesInLineTest, TheShopsAndTheProductsWindowsTilesStandInLine) {
    for (int tab = 0; tab < 2; ++tab) {  // machines, then staff to hire
        hub->ShowDefaultWindow(static_cast<int>(Type::Shop), tab);
        Frames();
        EXPECT_EQ(Faults(*hub->windowControllerMachineShop), std::vector<std::string>{}) << "tab " << tab;
        UIManager::CloseAllWindows(false, Type::Shop, false);
        Frames();
    }
    hub->ShowDefaultWindow(static_cast<int>(Type::OrderList), 0);
    Frames();
    EXPECT_EQ(Faults(*hub->windowControllerProduct), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Screens, ListTilesInLineTest, ::testing::ValuesIn(engine::form::FormCheck::Screens),
                         [](const ::testing::TestParamInfo<engine::PixelSize>& info) {
                             return fmt::format("{0}x{1}", info.param.width, info.param.height);
                         });

}  // namespace
}  // namespace windows::testing
