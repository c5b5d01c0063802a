/*
 * Lays a display over the whole canvas, with sample counters above and a button and a hint below.
 * Describe fixes all texts and amounts when the layout is made, and Build changes none of them
 * afterwards: it only builds the registered description and connects the button to the window it
 * is given. The description has to be registered under Name before Build runs.
 */
#include "app/demo/Hud.h"

#include <array>
#include <string>

#include "app/demo/DemoCatalogue.h"
#include "engine/form/FormBuilder.h"

namespace joinery::demo {
namespace {

namespace form = engine::form;
using engine::IconKind;

// Of the 200 units across, the two insets, the icon and the gap take 12 + 12 + 40 + 12 = 76, which
// leaves 124 for the caption. A longer amount needs a wider chip.
constexpr engine::Vector2 ChipSize{200.0f, 56.0f};
constexpr float ChipIcon = 40.0f;
constexpr float ChipInset = 12.0f;
constexpr float Margin = 40.0f;
// As high as WindowButtonSize, so the hint and the button beside it line up along the bottom.
constexpr engine::Vector2 HintSize{660.0f, 56.0f};
constexpr engine::Vector2 WindowButtonSize{220.0f, 56.0f};

// The text is already formatted, which lets "Level 7" stand in the same row as the grouped
// amounts.
struct Counter {
    IconKind icon;
    std::string text;
};

// Shared by the counters and the hint, so a change here restyles both.
form::Backdrop Chip() { return {form::Backdrop::Style::Panel, "panel", "chipRadius"}; }

form::Part CounterChip(const Counter& counter) {
    return form::Row({
                         form::Icon(counter.icon).Size(ChipIcon, ChipIcon),
                         form::Label(counter.text)
                             .Text({"body", "text", true})
                             .Align(engine::TextAnchor::MiddleCenter)
                             .FillWidth(),
                     })
        .On(Chip())
        .Pad({ChipInset, ChipInset, 0, 0})
        .Gap(ChipInset)
        .Size(ChipSize.x, ChipSize.y);
}

}  // namespace

form::WindowDescription Hud::Describe(const engine::Theme& theme) {
    const std::array<Counter, 4> counters{{
        {IconKind::RUB, DemoCatalogue::Grouped(12450)},
        {IconKind::Gold, DemoCatalogue::Grouped(320)},
        {IconKind::Rb, DemoCatalogue::Grouped(15)},
        {IconKind::Xp, "Level 7"},
    }};
    std::vector<form::Part> chips;
    for (const Counter& counter : counters) chips.push_back(CounterChip(counter));
    // Taken from the theme's padding, not its "gap" spacing; it separates the chips above as well
    // as the button and the hint below.
    const float gap = theme.SpacingOf("padding");

    form::WindowDescription hud;
    hud.placement.fillWidth = true;
    hud.placement.fillHeight = true;
    hud.placement.margin = Margin;
    // The spacer takes the height left between the two rows, pushing the counters to the top and
    // the button to the bottom. That works only because the column fills the canvas.
    hud.root = form::Column({
                                form::Row(std::move(chips)).Id("counters").Gap(gap).Align(
                                    engine::TextAnchor::MiddleRight).FillWidth(),
                                form::Spacer(),
                                form::Row({
                                              form::Button("Workshop", "buttonBlue")
                                                  .Id("open window")
                                                  .Size(WindowButtonSize.x, WindowButtonSize.y),
                                              form::Row({
                                                            form::Label("Drag to move the view  \xC2\xB7  Wheel to "
                                                                        "zoom  \xC2\xB7  Tap a machine")
                                                                .Text({"small", "textMuted"})
                                                                .Align(engine::TextAnchor::MiddleCenter)
                                                                .FillWidth(),
                                                        })
                                                  .Id("hint")
                                                  .On(Chip())
                                                  .Size(HintSize.x, HintSize.y),
                                          })
                                    .Gap(gap)
                                    .Align(engine::TextAnchor::MiddleRight)
                                    .FillWidth(),
                            })
                   .Fill();
    return hud;
}

void Hud::Build(const engine::Theme& theme, engine::GameObject& canvas, form::Form& window) {
    form::Form* hud = form::FormBuilder(theme).Build(Name, canvas);
    // Without a display there is no button to wire, and the window is left as it is.
    if (!hud) return;
    // The listener keeps a handle, not a reference, and tests it at each press, so a press after
    // the window is gone does nothing.
    hud->Get<engine::UIButton>("open window").OnClick().AddListener([window = engine::Handle<form::Form>(window)] {
        if (window) window->Show();
    });
}

}  // namespace joinery::demo
