#include "trading/views/TradingWindows.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/form/WindowDescriptions.h"
#include "trading/views/TradingExitWindowController.h"
#include "ui/WindowController.h"

namespace TradingWindows {
namespace {

namespace form = engine::form;

constexpr float WindowWidth = 640.0f;
constexpr float ButtonWidth = 240.0f;
constexpr float CaptionWidth = 380.0f;

// A caption and its value on one line.
form::Part Figure(std::string id, float height) {
    return form::Row({form::Label("").Id(id + "Caption").Text({"body", "text", false}).Size(CaptionWidth, height),
                      form::Label("").Id(std::move(id)).Text({"body", "text", true}).Height(height).FillWidth()})
        .FillWidth();
}

}  // namespace

form::WindowDescription DescribeTradingExitWindow(const engine::Theme& theme) {
    const float pad = theme.SpacingOf("padding");
    const float gap = theme.SpacingOf("gap");
    const float buttonHeight = theme.SpacingOf("buttonHeight");
    const float lineHeight = theme.SpacingOf("headerHeight");
    form::WindowDescription window;
    window.category = std::string(WindowController::WINDOW_VIEW_CATEGORY_NAME);
    window.root = form::Panel({
                                  form::Label("").Id("header").Text({"title", "text", true}).Height(lineHeight).FillWidth(),
                                  Figure("doneOrders", lineHeight),
                                  Figure("doneProducts", lineHeight),
                                  Figure("reward", lineHeight),
                                  form::Row({form::Button("", "buttonRed").Id("exit").Size(ButtonWidth, buttonHeight),
                                             form::Button("", "buttonGreen").Id("close").Size(ButtonWidth, buttonHeight)})
                                      .Id("buttons")
                                      .Gap(gap)
                                      .Align(engine::TextAnchor::MiddleCenter)
                                      .FillWidth(),
                              })
                      .Width(WindowWidth)
                      .Pad(pad)
                      .Gap(gap);
    return window;
}

void Register() {
    form::WindowDescriptions::Register(std::string(TradingExitWindowController::Name), &DescribeTradingExitWindow);
}

}  // namespace TradingWindows
