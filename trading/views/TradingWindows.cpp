/*
 * Builds two window layouts from the theme's spacings and registers their builders. Each builder
 * returns a tree of panels, rows, labels, icons and buttons in which the texts are left empty and
 * the parts to be filled carry ids. An id renamed here has to be renamed in the code that looks it
 * up as well. Register has to run before either window is asked for by name.
 */
#include "trading/views/TradingWindows.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/form/WindowDescriptions.h"
#include "trading/views/TradingEduMessage.h"
#include "trading/views/TradingExitWindowController.h"
#include "ui/WindowController.h"

namespace TradingWindows {
namespace {

namespace form = engine::form;

// Two buttons take 2 * 240 = 480 of the 640 window, which leaves 160 for the gap and the padding,
// and in the offers row for the icon and the label too.
constexpr float WindowWidth = 640.0f;
constexpr float ButtonWidth = 240.0f;
// The caption keeps 380 of 640, so the value beside it gets at most 260, less the padding.
constexpr float CaptionWidth = 380.0f;
constexpr float MessageWidth = 520.0f;
// Also the side of the education message's close button.
constexpr float ArrowSize = 48.0f;

// A caption and its value on one line.
form::Part Figure(std::string id, float height) {
    // The caption's id is built before id is moved from: elements of a braced list are evaluated
    // left to right. Figure("reward", h) gives the ids rewardCaption and reward.
    return form::Row({form::Label("").Id(id + "Caption").Text({"body", "text", false}).Size(CaptionWidth, height),
                      form::Label("").Id(std::move(id)).Text({"body", "text", true}).Height(height).FillWidth()})
        .FillWidth();
}

}  // namespace

form::WindowDescription DescribeTradingExitWindow(const engine::Theme& theme) {
    const float pad = theme.SpacingOf("padding");
    const float gap = theme.SpacingOf("gap");
    const float buttonHeight = theme.SpacingOf("buttonHeight");
    // The theme's header height also serves as the height of the figure lines.
    const float lineHeight = theme.SpacingOf("headerHeight");
    form::WindowDescription window;
    window.category = std::string(WindowController::WINDOW_VIEW_CATEGORY_NAME);
    window.root = form::Panel({
                                  form::Label("").Id("header").Text({"title", "text", true}).Height(lineHeight).FillWidth(),
                                  Figure("doneOrders", lineHeight),
                                  Figure("doneProducts", lineHeight),
                                  Figure("reward", lineHeight),
                                  // The advert offers: a doubled reward, and fresh hearts after a game over with
                                  // the faces of its wait for an advert.
                                  form::Row({form::Button("", "buttonBlue").Id("x2Advert").Size(ButtonWidth, buttonHeight),
                                             form::Icon(engine::IconKind::Check).Id("advertReady").Size(buttonHeight * 0.6f,
                                                                                                         buttonHeight * 0.6f),
                                             form::Button("", "buttonGreen").Id("addHP").Size(ButtonWidth, buttonHeight),
                                             form::Label("").Id("advertLoading").Text({"body", "text", false}).Height(buttonHeight)})
                                      .Id("offers")
                                      .Gap(gap)
                                      .Align(engine::TextAnchor::MiddleCenter)
                                      .FillWidth(),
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

// The arrows stand in the box's corners; the one facing the target shows.
form::WindowDescription DescribeTradingEduMessage(const engine::Theme& theme) {
    const float pad = theme.SpacingOf("padding");
    const float gap = theme.SpacingOf("gap");
    const float lineHeight = theme.SpacingOf("headerHeight");
    // Called once for the row above the text and once for the row below it; the spacer pushes the
    // two icons to opposite ends.
    const auto arrows = [&](std::string_view left, std::string_view right) {
        return form::Row({form::Icon(engine::IconKind::Pointer).Id(std::string(left)).Size(ArrowSize, ArrowSize),
                          form::Spacer(),
                          form::Icon(engine::IconKind::Pointer).Id(std::string(right)).Size(ArrowSize, ArrowSize)})
            .Height(ArrowSize)
            .FillWidth();
    };
    form::WindowDescription window;
    window.category = std::string(WindowController::WINDOW_VIEW_CATEGORY_NAME);
    // The text label is two header heights tall: a header height of 40 gives 80.
    window.root =
        form::Panel({arrows("arrowTopLeft", "arrowTopRight"),
                     form::Row({form::Label("").Id("text").Text({"body", "text", false}).Height(lineHeight * 2.0f).FillWidth(),
                                form::IconButton(engine::IconKind::Close, "buttonRed").Id("close").Size(ArrowSize, ArrowSize)})
                         .Gap(gap)
                         .FillWidth(),
                     form::Label("").Id("tapToClose").Text({"small", "textMuted", false}).Height(lineHeight).FillWidth(),
                     arrows("arrowBottomLeft", "arrowBottomRight")})
            .Width(MessageWidth)
            .Pad(pad)
            .Gap(gap);
    return window;
}

// The builders are passed as functions and not called, so no theme is needed here. Each is filed
// under its controller's own Name.
void Register() {
    form::WindowDescriptions::Register(std::string(TradingExitWindowController::Name), &DescribeTradingExitWindow);
    form::WindowDescriptions::Register(std::string(TradingEduMessage::Name), &DescribeTradingEduMessage);
}

}  // namespace TradingWindows
