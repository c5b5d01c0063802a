/*
 * Assembles controls on an object the caller supplies: the themed images and child rectangles are
 * made first, then the widget component is added and pointed at those it drives. A progress bar
 * has no such component; its state is the right anchor of its fill, which one function writes and
 * another reads back. Starting values of check boxes and sliders are set without notifying
 * listeners.
 */
#include "engine/form/ThemedControls.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/widgets/Outline.h"

namespace engine::form {
namespace {

constexpr float CheckInset = 6.0f;
constexpr float TrackHeight = 12.0f;
constexpr float HandleSize = 34.0f;
constexpr Color KnobRim{0.23f, 0.16f, 0.12f, 0.3f};
// ProgressBar creates its fill under this name and the two functions after it search by it, so all
// three must use the same one.
constexpr const char* FillName = "Fill";

// A rectangle that lies exactly on its anchors, which the control moves.
RectTransform& OnAnchors(std::string name, GameObject& parent) { return ThemedUi::Stretch(std::move(name), parent); }

// A track of TrackHeight across the middle of the object.
RectTransform& Track(const ThemedUi& ui, GameObject& object) {
    RectTransform& track = RectTransform::Create("Track", &object);
    track.SetAnchors({0, 0.5f}, {1, 0.5f});
    // The anchors meet at half height, so the second value is the full height; across they span
    // the parent, so 0 keeps its whole width.
    track.SetSizeDelta({0, TrackHeight});
    ui.Rounded(track.GetGameObject(), "track", "trackRadius");
    return track;
}

}  // namespace

void ThemedControls::ProgressBar(const ThemedUi& ui, GameObject& bar, float share) {
    ui.Rounded(bar, "track", "trackRadius");
    RectTransform& fill = OnAnchors(FillName, bar);
    ui.Rounded(fill.GetGameObject(), "progress", "trackRadius").SetRaycastTarget(false);
    // Comes after the fill is created, because SetProgress looks it up among the children.
    SetProgress(bar, share);
}

// A share of 0.25 anchors the fill from 0 to 0.25 of the width, so it keeps its proportion when
// the bar is resized. An object without a fill is left unchanged.
void ThemedControls::SetProgress(GameObject& bar, float share) {
    GameObject* fill = bar.FindChild(FillName);
    if (RectTransform* rect = fill ? RectTransform::Of(*fill) : nullptr)
        rect->SetAnchors({0, 0}, {std::clamp(share, 0.0f, 1.0f), 1});
}

float ThemedControls::Progress(const GameObject& bar) {
    const GameObject* fill = bar.FindChild(FillName);
    const RectTransform* rect = fill ? RectTransform::Of(*fill) : nullptr;
    return rect ? rect->AnchorMax().x : 0.0f;
}

engine::Toggle& ThemedControls::CheckBox(const ThemedUi& ui, GameObject& object, bool on) {
    UiImage& box = ui.Rounded(object, "track", "controlRadius");
    // The mark is inset on all sides: a box of 40 x 40 leaves it 28 x 28.
    RectTransform& mark = ThemedUi::Stretch("Check", object, {CheckInset, CheckInset, CheckInset, CheckInset});
    UiImage& check = ui.Icon(mark.GetGameObject(), IconKind::Check, 64);
    check.SetColor(ui.Look().ColorOf("toggleOn"));
    auto& toggle = object.AddComponent<engine::Toggle>();
    toggle.SetTargetGraphic(&box);
    toggle.SetGraphic(&check);
    toggle.SetIsOnWithoutNotify(on);
    return toggle;
}

engine::Slider& ThemedControls::Slider(const ThemedUi& ui, GameObject& object, float value) {
    RectTransform& track = Track(ui, object);
    RectTransform& fill = OnAnchors(FillName, track.GetGameObject());
    ui.Rounded(fill.GetGameObject(), "sliderFill", "trackRadius").SetRaycastTarget(false);
    RectTransform& handle = RectTransform::Create("Handle", &track.GetGameObject());
    // The height is given as the excess over the track: with anchors spanning the track's height,
    // 12 + 22 = 34, as tall as the knob is wide.
    handle.SetSizeDelta({HandleSize, HandleSize - TrackHeight});
    UiImage& knob = ui.Rounded(handle.GetGameObject(), "handle", "handleRadius");
    // A white knob needs a rim to stand out from a light panel.
    auto& rim = handle.GetGameObject().AddComponent<Outline>();
    rim.SetEffectColor(KnobRim);
    rim.SetEffectDistance({1.5f, -1.5f});
    auto& slider = object.AddComponent<engine::Slider>();
    slider.SetFillRect(&fill);
    slider.SetHandleRect(&handle);
    slider.SetTargetGraphic(&knob);
    slider.SetValueWithoutNotify(value);
    return slider;
}

// The object itself is both the painted track and the owner of the component, so the handle is its
// direct child.
Scrollbar& ThemedControls::VerticalScrollbar(const ThemedUi& ui, GameObject& object) {
    ui.Rounded(object, "track", "scrollbarRadius");
    RectTransform& handle = OnAnchors("Handle", object);
    UiImage& grip = ui.Rounded(handle.GetGameObject(), "scrollbar", "scrollbarRadius");
    auto& bar = object.AddComponent<Scrollbar>();
    bar.SetDirection(SliderDirection::BottomToTop);
    bar.SetHandleRect(&handle);
    bar.SetTargetGraphic(&grip);
    return bar;
}

}  // namespace engine::form
