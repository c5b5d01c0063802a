#include "app/demo/WorkshopWindow.h"

#include <cmath>
#include <string>

#include "app/demo/ItemList.h"
#include "app/demo/TabStrip.h"
#include "app/demo/ThemedControls.h"
#include "engine/audio/Music.h"
#include "engine/object/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"

namespace joinery::demo {
namespace {

using engine::Vector2;

constexpr int WindowOrder = 10;
constexpr float TabWidth = 180.0f;
constexpr float CloseSize = 56.0f;
constexpr float RowHeight = 44.0f;
constexpr float CheckSize = 40.0f;
constexpr float LabelWidth = 210.0f;
constexpr float ValueWidth = 72.0f;
constexpr float FooterButtonWidth = 250.0f;
constexpr float DividerHeight = 2.0f;
constexpr float StartProgress = 0.64f;
constexpr float CollectSeconds = 0.6f;
constexpr float RefillSeconds = 2.5f;

std::string Percent(float share) { return std::to_string(static_cast<int>(std::lround(share * 100.0f))) + "%"; }

class Layout {
public:
    Layout(const ThemedUi& ui, engine::GameObject& window, Vector2 size)
        : ui_(ui), window_(window), size_(size), pad_(ui.Look().SpacingOf("padding")) {}

    float Pad() const { return pad_; }
    float Inner() const { return size_.x - 2 * pad_; }
    // A row `top` down from the window's top, `left` in from the padding, `width` wide (the rest of the row when
    // negative).
    engine::GameObject& Area(std::string name, float top, float height, float left = 0, float width = -1) const {
        const Vector2 size{width < 0 ? Inner() - left : width, height};
        return ThemedUi::Place(std::move(name), window_, {pad_ + left, top}, size).GetGameObject();
    }
    void Divider(float top) const { ui_.Rounded(Area("Divider", top, DividerHeight), "divider", "dividerRadius"); }

private:
    const ThemedUi& ui_;
    engine::GameObject& window_;
    Vector2 size_;
    float pad_;
};

void BuildHeader(const ThemedUi& ui, const Layout& layout, engine::UIView& view) {
    const float header = ui.Look().SpacingOf("headerHeight");
    ui.Label(layout.Area("Title", 0, header, 0, layout.Inner() - CloseSize), WorkshopWindow::Title, "title", "text",
             engine::TextAnchor::MiddleLeft, true);
    engine::GameObject& close =
        layout.Area("Close", (header - CloseSize) * 0.5f, CloseSize, layout.Inner() - CloseSize, CloseSize);
    ui.IconButton(close, engine::IconKind::Close, "buttonRed").OnClick().AddListener([&view] { view.Hide(); });
    layout.Divider(header);
}

// The bar runs full, then empties and fills back up to where it was, its figure following.
void Collect(engine::RectTransform& fill, engine::Text& figure) {
    const auto show = [&fill, &figure](float share) {
        ThemedControls::SetProgress(fill, share);
        figure.SetText(Percent(share));
    };
    engine::Tweens::Kill(fill);
    engine::Tweens::Value(fill.AnchorMax().x, 1.0f, CollectSeconds, show)
        .SetLink(fill)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([&fill, show] {
            engine::Tweens::Value(0.0f, StartProgress, RefillSeconds, show)
                .SetLink(fill)
                .SetEase(engine::Ease::InOutQuad);
        });
}

// Progress, then a check box beside a slider, then the buttons; returns the footer's height.
float BuildFooter(const ThemedUi& ui, const Layout& layout, float bottom, DemoSounds& sounds,
                  std::function<void()> openDialog) {
    const engine::Theme& theme = ui.Look();
    const float gap = theme.SpacingOf("gap");
    const float buttonHeight = theme.SpacingOf("buttonHeight");
    const float top = bottom - buttonHeight - 2 * (RowHeight + gap + gap);
    const auto label = [&](std::string name, std::string text, float y, float left, float width,
                           engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft) -> engine::Text& {
        return ui.Label(layout.Area(std::move(name), y, RowHeight, left, width), std::move(text), "body", "text",
                        alignment);
    };

    label("Progress Label", "Order progress", top, 0, LabelWidth);
    const float barWidth = layout.Inner() - LabelWidth - ValueWidth - 2 * gap;
    engine::GameObject& bar = layout.Area("Progress", top + RowHeight * 0.5f - 8, 16, LabelWidth + gap, barWidth);
    engine::RectTransform& fill = ThemedControls::ProgressBar(ui, bar, StartProgress);
    engine::Text& figure = label("Progress Value", Percent(StartProgress), top, layout.Inner() - ValueWidth,
                                 ValueWidth, engine::TextAnchor::MiddleRight);
    figure.SetFont(engine::Font::BoldFamily);

    const float second = top + RowHeight + gap + gap;
    engine::GameObject& box = layout.Area("Sound", second + (RowHeight - CheckSize) * 0.5f, CheckSize, 0, CheckSize);
    ThemedControls::CheckBox(ui, box, true).OnValueChanged().AddListener<&DemoSounds::SetEffectsOn>(sounds);
    label("Sound Label", "Sound effects", second, CheckSize + gap, LabelWidth);

    const float sliderLeft = CheckSize + gap + LabelWidth + gap;
    label("Music Label", "Music", second, sliderLeft, 90);
    const float sliderWidth = layout.Inner() - sliderLeft - 90 - ValueWidth - 2 * gap;
    engine::Text& volume = label("Music Value", "", second, layout.Inner() - ValueWidth, ValueWidth,
                                 engine::TextAnchor::MiddleRight);
    volume.SetFont(engine::Font::BoldFamily);
    engine::GameObject& music = layout.Area("Music", second, RowHeight, sliderLeft + 90 + gap, sliderWidth);
    engine::Slider& slider = ThemedControls::Slider(ui, music, engine::Music::Volume());
    volume.SetText(Percent(slider.Value()));
    slider.OnValueChanged().AddListener([&volume](float share) {
        DemoSounds::SetMusicVolume(share);
        volume.SetText(Percent(share));
    });

    const float third = bottom - buttonHeight;
    engine::GameObject& dialog =
        layout.Area("Dialog", third, buttonHeight, layout.Inner() - FooterButtonWidth, FooterButtonWidth);
    ui.Button(dialog, "Buy a machine", "buttonBlue").OnClick().AddListener(std::move(openDialog));
    engine::GameObject& collect = layout.Area("Collect", third, buttonHeight,
                                              layout.Inner() - 2 * FooterButtonWidth - gap, FooterButtonWidth);
    ui.Button(collect, "Collect all", "buttonGreen").OnClick().AddListener([&fill, &figure] {
        Collect(fill, figure);
    });
    layout.Divider(top - gap - DividerHeight);
    return bottom - top;
}

}  // namespace

engine::UIView& WorkshopWindow::Build(const ThemedUi& ui, engine::GameObject& canvas, Vector2 topLeft, Vector2 size,
                                      DemoSounds& sounds, std::function<void(const DemoEntry&)> confirm) {
    engine::GameObject& window = ThemedUi::Place(Title, canvas, topLeft, size).GetGameObject();
    auto& view = window.AddComponent<engine::UIView>();
    view.SetCategory("Windows");
    view.GetCanvas().SetOverrideSorting(true);
    view.GetCanvas().SetSortingOrder(WindowOrder);
    ui.Panel(window, "panel", "panelRadius");

    const engine::Theme& theme = ui.Look();
    const Layout layout(ui, window, size);
    BuildHeader(ui, layout, view);

    const float gap = theme.SpacingOf("gap");
    const float tabsTop = theme.SpacingOf("headerHeight") + DividerHeight + gap + gap;
    const float bottom = size.y - layout.Pad();
    const float footer = BuildFooter(ui, layout, bottom, sounds, [confirm] {
        confirm(DemoCatalogue::Entry(DemoTab::Machines, 0));
    });
    const float listTop = tabsTop + theme.SpacingOf("tabHeight") + gap + gap;
    engine::GameObject& listObject =
        layout.Area("List", listTop, bottom - footer - 2 * gap - DividerHeight - listTop);
    auto& list = listObject.AddComponent<ItemList>();
    list.Build(ui, std::move(confirm));
    layout.Area("Tabs", tabsTop, theme.SpacingOf("tabHeight")).AddComponent<TabStrip>().Build(ui, list, TabWidth);
    return view;
}

}  // namespace joinery::demo
