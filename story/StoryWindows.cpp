/*
 * Describes the layout of the main engineer's message window and registers it under the
 * controller's name. Register hands over only the function; each call of it builds a fresh tree of
 * parts from the theme it is given. The tree sets a portrait beside a header and a text, with two
 * rows of buttons below. Labels and captions are empty and the parts carry ids, so the layout
 * itself holds no message.
 */
#include "story/StoryWindows.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/form/WindowDescriptions.h"
#include "engine/look/FigureArt.h"
#include "story/MainEngineerMessageWindowController.h"
#include "ui/WindowController.h"

namespace StoryWindows {
namespace {

namespace form = engine::form;

constexpr float WindowWidth = 900.0f;
// The wider row takes two of these and a gap: 480 plus the gap, out of a window width of 900.
constexpr float ButtonWidth = 240.0f;
// The portrait at twice the figure's own size.
constexpr float PortraitScale = 2.0f;
// Fixed, so the described height of the text does not depend on the length of a message.
constexpr float TextHeight = 180.0f;

// Takes its arguments by value and moves them on, so callers can pass temporaries. Filling the
// width is what lets the centring place the buttons in the middle of the window rather than of
// their own row.
form::Part ButtonRow(std::string id, std::vector<form::Part> buttons, float gap) {
    return form::Row(std::move(buttons))
        .Id(std::move(id))
        .Gap(gap)
        .Align(engine::TextAnchor::MiddleCenter)
        .FillWidth();
}

}  // namespace

form::WindowDescription DescribeMainEngineerMessageWindow(const engine::Theme& theme) {
    // Spacings come from the theme, while the widths and the text height are the constants above;
    // a theme change moves only the former.
    const float pad = theme.SpacingOf("padding");
    const float gap = theme.SpacingOf("gap");
    const float buttonHeight = theme.SpacingOf("buttonHeight");
    const form::Backdrop none;
    form::WindowDescription window;
    window.category = std::string(WindowController::WINDOW_VIEW_CATEGORY_NAME);
    // Both button rows are always part of the tree; nothing here chooses between continue and
    // no/yes.
    window.root =
        form::Panel({
                        form::Row({
                                      form::Picture(none, 1.0f)
                                          .Id("engineer")
                                          .Size(static_cast<float>(engine::FigureArt::Size.width) * PortraitScale,
                                                static_cast<float>(engine::FigureArt::Size.height) * PortraitScale),
                                      form::Column({
                                                       form::Label("")
                                                           .Id("header")
                                                           .Text({"title", "text", true})
                                                           .Height(theme.SpacingOf("headerHeight"))
                                                           .FillWidth(),
                                                       form::Label("")
                                                           .Id("text")
                                                           .Text({"body", "text", false, 0, 1.15f})
                                                           .Height(TextHeight)
                                                           .FillWidth(),
                                                   })
                                          .Gap(gap)
                                          .FillWidth(),
                                  })
                            .Gap(pad)
                            .FillWidth(),
                        ButtonRow("continueButtons",
                                  {form::Button("", "buttonGreen").Id("continue").Size(ButtonWidth, buttonHeight)},
                                  gap),
                        ButtonRow("noYesButtons",
                                  {form::Button("", "buttonRed").Id("no").Size(ButtonWidth, buttonHeight),
                                   form::Button("", "buttonGreen").Id("yes").Size(ButtonWidth, buttonHeight)},
                                  gap),
                    })
            .Width(WindowWidth)
            .Pad(pad)
            .Gap(gap);
    return window;
}

void Register() {
    form::WindowDescriptions::Register(std::string(MainEngineerMessageWindowController::Name),
                                       &DescribeMainEngineerMessageWindow);
}

}  // namespace StoryWindows
