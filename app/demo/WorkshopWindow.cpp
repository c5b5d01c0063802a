/*
 * Describes the main window as a tree of parts, then brings the built window to life. Describe
 * stacks header, tabs, list and footer; Build has the form made by title, finds its parts by id
 * and attaches listeners and the list and tab components. The ids tie the two halves together, so
 * one changed in a part must change in the wiring too. The footer's figures are set once during
 * wiring and afterwards by the callbacks that move their bar or slider.
 */
#include "app/demo/WorkshopWindow.h"

#include <cmath>
#include <string>

#include "app/demo/ItemList.h"
#include "app/demo/TabStrip.h"
#include "engine/audio/Music.h"
#include "engine/form/FormBuilder.h"
#include "engine/form/ThemedControls.h"
#include "engine/object/GameObject.h"
#include "engine/tween/Tweens.h"

namespace joinery::demo {
namespace {

namespace form = engine::form;
using engine::TextAnchor;

// With the 40-unit margin the window covers 40 to 880 across the reference screen. The rest, 880
// to 1920, has its middle at 1400, the x of FloorCentre in the demo's scene, so a new width calls
// for a new centre there.
constexpr float Width = 840.0f;
constexpr engine::Vector2 Margin{40.0f, 40.0f};
constexpr int WindowOrder = 10;
constexpr float CloseSize = 56.0f;
constexpr float RowHeight = 44.0f;
constexpr float CheckSize = 40.0f;
constexpr float LabelWidth = 210.0f;
constexpr float MusicLabelWidth = 90.0f;
constexpr float ValueWidth = 72.0f;
constexpr float BarHeight = 16.0f;
constexpr float FooterButtonWidth = 250.0f;
// Both the share shown at first and the one a collect run ends on.
constexpr float StartProgress = 0.64f;
constexpr float CollectSeconds = 0.6f;
constexpr float RefillSeconds = 2.5f;

const form::TextLook Figure{"body", "text", true};

// Rounds before cutting to an integer: 0.647 reads 65%, where a cast alone would give 64%.
std::string Percent(float share) { return std::to_string(static_cast<int>(std::lround(share * 100.0f))) + "%"; }

form::Part Header(const engine::Theme& theme) {
    return form::Column({
                            form::Row({
                                          form::Label(WorkshopWindow::Title)
                                              .Id("title")
                                              .Text({"title", "text", true})
                                              .FillWidth(),
                                          form::IconButton(engine::IconKind::Close, "buttonRed")
                                              .Id("close")
                                              .Size(CloseSize, CloseSize),
                                      })
                                .Height(theme.SpacingOf("headerHeight"))
                                .FillWidth(),
                            form::Divider(),
                        })
        .FillWidth();
}

form::Part Labelled(std::string text, float width) { return form::Label(std::move(text)).Width(width); }

// Starts empty and is filled by WireFooter. The fixed width keeps the bar or slider beside it from
// changing length when the figure goes from 9% to 10%.
form::Part Value(std::string id) {
    return form::Label("").Id(std::move(id)).Text(Figure).Align(TextAnchor::MiddleRight).Width(ValueWidth);
}

// Progress, then a check box beside a slider, then the buttons.
form::Part Footer(const engine::Theme& theme) {
    const float gap = theme.SpacingOf("gap");
    const float buttonHeight = theme.SpacingOf("buttonHeight");
    // In each row one part takes the width left over. Beside the slider, 40 + 210 + 90 + 72 = 412
    // units and four gaps are spoken for; in the last row the spacer takes the rest and keeps the
    // buttons at the right.
    return form::Column({
                            form::Divider(),
                            form::Row({
                                          Labelled("Order progress", LabelWidth),
                                          form::Progress(StartProgress).Id("progress").Height(BarHeight).FillWidth(),
                                          Value("progress value"),
                                      })
                                .Gap(gap)
                                .Height(RowHeight)
                                .FillWidth(),
                            form::Row({
                                          form::Toggle(true).Id("sound").Size(CheckSize, CheckSize),
                                          Labelled("Sound effects", LabelWidth),
                                          Labelled("Music", MusicLabelWidth),
                                          form::Slider(0).Id("music").Height(RowHeight).FillWidth(),
                                          Value("music value"),
                                      })
                                .Gap(gap)
                                .Height(RowHeight)
                                .FillWidth(),
                            form::Row({
                                          form::Spacer(),
                                          form::Button("Collect all", "buttonGreen")
                                              .Id("collect")
                                              .Size(FooterButtonWidth, buttonHeight),
                                          form::Button("Buy a machine", "buttonBlue")
                                              .Id("dialog")
                                              .Size(FooterButtonWidth, buttonHeight),
                                      })
                                .Gap(gap)
                                .FillWidth(),
                        })
        .Gap(2 * gap)
        .FillWidth();
}

// The bar runs full, then empties and fills back up to where it was, its figure following.
void Collect(engine::GameObject& bar, engine::Text& figure) {
    const auto show = [&bar, &figure](float share) {
        form::ThemedControls::SetProgress(bar, share);
        figure.SetText(Percent(share));
    };
    engine::Tweens::Kill(bar);
    // Starts from the share now on the bar, so a click in mid-run carries on from there; from 64%
    // it takes 0.6 seconds to reach 100%. The link ties the tween to the bar, which `show` holds
    // only by reference.
    engine::Tweens::Value(form::ThemedControls::Progress(bar), 1.0f, CollectSeconds, show)
        .SetLink(bar)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([&bar, show] {
            // Begins once the bar is full, so the two stages of a run do not overlap: the bar
            // drops to 0 and climbs to 64% in 2.5 seconds. `show` is copied into the callback
            // because Collect has returned by then.
            engine::Tweens::Value(0.0f, StartProgress, RefillSeconds, show).SetLink(bar).SetEase(
                engine::Ease::InOutQuad);
        });
}

void WireFooter(const form::Form& window, DemoSounds& sounds, std::function<void()> openDialog) {
    engine::GameObject& bar = window.GetObject("progress");
    engine::Text& figure = window.Get<engine::Text>("progress value");
    figure.SetText(Percent(form::ThemedControls::Progress(bar)));

    window.Get<engine::Toggle>("sound").OnValueChanged().AddListener<&DemoSounds::SetEffectsOn>(sounds);
    engine::Text& volume = window.Get<engine::Text>("music value");
    engine::Slider& music = window.Get<engine::Slider>("music");
    // Shows the volume already in force, silently and before the listener is added, so building
    // the window does not set the volume again.
    music.SetValueWithoutNotify(engine::Music::Volume());
    volume.SetText(Percent(music.Value()));
    music.OnValueChanged().AddListener([&volume](float share) {
        DemoSounds::SetMusicVolume(share);
        volume.SetText(Percent(share));
    });

    window.Get<engine::UIButton>("dialog").OnClick().AddListener(std::move(openDialog));
    window.Get<engine::UIButton>("collect").OnClick().AddListener([&bar, &figure] { Collect(bar, figure); });
}

}  // namespace

form::WindowDescription WorkshopWindow::Describe(const engine::Theme& theme) {
    const float pad = theme.SpacingOf("padding");
    form::WindowDescription window;
    window.placement.anchor = {0, 0};
    window.placement.offset = {Margin.x, 0};
    window.placement.fillHeight = true;
    window.placement.margin = Margin.y;
    window.order = WindowOrder;
    window.category = "Windows";
    window.root = form::Panel({
                                  Header(theme),
                                  TabStrip::Describe(theme),
                                  ItemList::Describe(theme),
                                  Footer(theme),
                              })
                      .Width(Width)
                      .Pad({pad, pad, 0, pad})
                      .Gap(2 * theme.SpacingOf("gap"));
    return window;
}

form::Form* WorkshopWindow::Build(const engine::Theme& theme, engine::GameObject& canvas, DemoSounds& sounds,
                                  std::function<void(const DemoEntry&)> confirm) {
    // Only the title is handed over, so the description has to be registered beforehand. Null
    // means no window was made, and the caller then adds no counters.
    form::Form* window = form::FormBuilder(theme).Build(Title, canvas);
    if (!window) return nullptr;
    window->Get<engine::UIButton>("close").OnClick().AddListener([window] { window->Hide(); });
    // `confirm` is copied here and moved into the list further down; the other way round, this
    // button would get a moved-from function.
    WireFooter(*window, sounds, [confirm] { confirm(DemoCatalogue::Entry(DemoTab::Machines, 0)); });
    auto& list = window->GetObject(ItemList::PartId).AddComponent<ItemList>();
    list.Build(theme, sounds, std::move(confirm));
    // Comes last because the tabs are given the list and refill it, so it has to be built by then.
    window->GetObject(TabStrip::PartId).AddComponent<TabStrip>().Build(theme, *window, list);
    return window;
}

}  // namespace joinery::demo
