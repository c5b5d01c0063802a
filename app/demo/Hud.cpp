#include "app/demo/Hud.h"

#include <array>

#include "app/demo/DemoCatalogue.h"
#include "engine/object/GameObject.h"

namespace joinery::demo {
namespace {

using engine::IconKind;
using engine::Vector2;

constexpr Vector2 ChipSize{200.0f, 56.0f};
constexpr float ChipIcon = 40.0f;
constexpr float Margin = 40.0f;
constexpr Vector2 HintSize{660.0f, 56.0f};
constexpr Vector2 WindowButtonSize{220.0f, 56.0f};

struct Counter {
    IconKind icon;
    std::string text;
};

// A rectangle whose top-right corner is `topRight` in from the canvas's top-right corner (or, with `bottom`, its
// bottom-right corner that far in from the canvas's bottom-right corner).
engine::RectTransform& PinRight(std::string name, engine::GameObject& canvas, Vector2 inset, Vector2 size,
                                bool bottom = false) {
    engine::RectTransform& rect = engine::RectTransform::Create(std::move(name), &canvas);
    const float y = bottom ? 0.0f : 1.0f;
    rect.SetAnchors({1, y}, {1, y});
    rect.SetPivot({1, y});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({-inset.x, bottom ? inset.y : -inset.y});
    return rect;
}

void Chip(const ThemedUi& ui, engine::GameObject& chip, const Counter& counter) {
    ui.Panel(chip, "panel", "chipRadius");
    const float pad = (ChipSize.y - ChipIcon) * 0.5f;
    ui.Icon(ThemedUi::Place("Icon", chip, {pad + 4, pad}, {ChipIcon, ChipIcon}).GetGameObject(), counter.icon, 64);
    const float left = pad + 4 + ChipIcon + ui.Look().SpacingOf("gap");
    engine::GameObject& text =
        ThemedUi::Place("Amount", chip, {left, 0}, {ChipSize.x - left - pad - 4, ChipSize.y}).GetGameObject();
    ui.Label(text, counter.text, "body", "text", engine::TextAnchor::MiddleCenter, true);
}

}  // namespace

void Hud::Build(const ThemedUi& ui, engine::GameObject& canvas, engine::UIView& window) {
    const std::array<Counter, 4> counters{{
        {IconKind::RUB, DemoCatalogue::Grouped(12450)},
        {IconKind::Gold, DemoCatalogue::Grouped(320)},
        {IconKind::Rb, DemoCatalogue::Grouped(15)},
        {IconKind::Xp, "Level 7"},
    }};
    const float gap = ui.Look().SpacingOf("padding");
    for (std::size_t i = 0; i < counters.size(); ++i) {
        const float right = Margin + static_cast<float>(counters.size() - 1 - i) * (ChipSize.x + gap);
        Chip(ui, PinRight("Counter", canvas, {right, Margin}, ChipSize).GetGameObject(), counters[i]);
    }

    engine::GameObject& hint = PinRight("Hint", canvas, {Margin, Margin}, HintSize, true).GetGameObject();
    ui.Panel(hint, "panel", "chipRadius");
    ui.Label(ThemedUi::Stretch("Text", hint).GetGameObject(),
             "Drag to move the view  \xC2\xB7  Wheel to zoom  \xC2\xB7  Tap a machine", "small", "textMuted",
             engine::TextAnchor::MiddleCenter);

    engine::GameObject& reopen =
        PinRight("Open Window", canvas, {Margin + HintSize.x + gap, Margin}, WindowButtonSize, true).GetGameObject();
    ui.Button(reopen, "Workshop", "buttonBlue").OnClick().AddListener([&window] { window.Show(); });
}

}  // namespace joinery::demo
