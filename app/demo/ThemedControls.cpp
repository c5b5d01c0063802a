/*
 * Builds controls by adding theme-coloured images and child rectangles to the object given, then,
 * except for the progress bar, a widget component that is told which of those parts to move or
 * tint. The widget is returned, or for the progress bar its fill, which SetProgress takes later.
 * Within a builder the parts come first, the links next and the starting value, where there is
 * one, last.
 */
#include "app/demo/ThemedControls.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/widgets/Outline.h"

namespace joinery::demo {
namespace {

constexpr float CheckInset = 6.0f;
constexpr float TrackHeight = 12.0f;
constexpr float HandleSize = 34.0f;
constexpr engine::Color KnobRim{0.23f, 0.16f, 0.12f, 0.3f};

// A rectangle that lies exactly on its anchors, which the control moves.
engine::RectTransform& OnAnchors(std::string name, engine::GameObject& parent) {
    // With no inset the offsets are zero and the anchors alone decide the rectangle, so a control
    // can resize it by moving an anchor.
    return ThemedUi::Stretch(std::move(name), parent);
}

// A track of TrackHeight across the middle of the object.
engine::RectTransform& Track(const ThemedUi& ui, engine::GameObject& object) {
    engine::RectTransform& track = engine::RectTransform::Create("Track", &object);
    // Both anchors sit at half height, so the width follows the object while the height is the
    // size delta alone, 12 units.
    track.SetAnchors({0, 0.5f}, {1, 0.5f});
    track.SetSizeDelta({0, TrackHeight});
    ui.Rounded(track.GetGameObject(), "track", "trackRadius");
    return track;
}

}  // namespace

engine::RectTransform& ThemedControls::ProgressBar(const ThemedUi& ui, engine::GameObject& object, float share) {
    ui.Rounded(object, "track", "trackRadius");
    engine::RectTransform& fill = OnAnchors("Fill", object);
    ui.Rounded(fill.GetGameObject(), "progress", "trackRadius").SetRaycastTarget(false);
    SetProgress(fill, share);
    return fill;
}

void ThemedControls::SetProgress(engine::RectTransform& fill, float share) {
    // The fill has no offsets, so its right anchor is the drawn share: 0.64 covers 64% of the bar,
    // and 1.3 is held to 1 instead of running past the track.
    fill.SetAnchors({0, 0}, {std::clamp(share, 0.0f, 1.0f), 1});
}

engine::Toggle& ThemedControls::CheckBox(const ThemedUi& ui, engine::GameObject& object, bool on) {
    engine::UiImage& box = ui.Rounded(object, "track", "controlRadius");
    engine::RectTransform& mark = ThemedUi::Stretch("Check", object, {CheckInset, CheckInset, CheckInset, CheckInset});
    engine::UiImage& check = ui.Icon(mark.GetGameObject(), engine::IconKind::Check, 64);
    check.SetColor(ui.Look().ColorOf("toggleOn"));
    auto& toggle = object.AddComponent<engine::Toggle>();
    toggle.SetTargetGraphic(&box);
    toggle.SetGraphic(&check);
    // Set after the mark is linked, and silently, so building a box does not count as a change.
    toggle.SetIsOnWithoutNotify(on);
    return toggle;
}

engine::Slider& ThemedControls::Slider(const ThemedUi& ui, engine::GameObject& object, float value) {
    engine::RectTransform& track = Track(ui, object);
    engine::RectTransform& fill = OnAnchors("Fill", track.GetGameObject());
    ui.Rounded(fill.GetGameObject(), "sliderFill", "trackRadius").SetRaycastTarget(false);
    engine::RectTransform& handle = engine::RectTransform::Create("Handle", &track.GetGameObject());
    // The height is what the knob adds to the track it is stretched across: 12 + 22 = 34, as tall
    // as it is wide.
    handle.SetSizeDelta({HandleSize, HandleSize - TrackHeight});
    engine::UiImage& knob = ui.Rounded(handle.GetGameObject(), "handle", "handleRadius");
    // A white knob needs a rim to stand out from a light panel.
    auto& rim = handle.GetGameObject().AddComponent<engine::Outline>();
    rim.SetEffectColor(KnobRim);
    rim.SetEffectDistance({1.5f, -1.5f});
    auto& slider = object.AddComponent<engine::Slider>();
    slider.SetFillRect(&fill);
    slider.SetHandleRect(&handle);
    slider.SetTargetGraphic(&knob);
    slider.SetValueWithoutNotify(value);
    return slider;
}

engine::Scrollbar& ThemedControls::VerticalScrollbar(const ThemedUi& ui, engine::GameObject& object) {
    ui.Rounded(object, "track", "scrollbarRadius");
    engine::RectTransform& handle = OnAnchors("Handle", object);
    engine::UiImage& grip = ui.Rounded(handle.GetGameObject(), "scrollbar", "scrollbarRadius");
    auto& bar = object.AddComponent<engine::Scrollbar>();
    bar.SetDirection(engine::SliderDirection::BottomToTop);
    bar.SetHandleRect(&handle);
    bar.SetTargetGraphic(&grip);
    return bar;
}

}  // namespace joinery::demo
