/*
 * Builds a part tree depth first: Fill records a part in the Form, sizes it, paints it, and then
 * goes down into its children if it is a row or column. The window builds wrap that walk: the one
 * taking a description adds overlay, placement, view and sorting order around it, and the one
 * taking a name looks the description up and guards both describing and building. A list is
 * different, as its first child becomes the row that its ListView repeats, and no entry for it
 * goes into this Form.
 */
#include "engine/form/FormBuilder.h"

#include <algorithm>
#include <utility>

#include "engine/form/ListView.h"
#include "engine/form/PictureFit.h"
#include "engine/form/ThemedControls.h"
#include "engine/form/WindowDescriptions.h"
#include "engine/log/Log.h"
#include "engine/log/RunGuarded.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine::form {
namespace {

// The overlay only fades: a growing dimmer would show its edges.
constexpr ViewAnimation OverlayShow{0.2f, Ease::OutQuad, true, 1.0f};
constexpr ViewAnimation OverlayHide{0.15f, Ease::InQuad, true, 1.0f};
constexpr int IconPixels = 64;

// A part is never smaller than the size it is given unless it is given a minimum too, and it grows only by its own
// fill: what it holds (a label that fills, a button's caption) never makes it take spare room.
void Size(const Part& part, GameObject& object) {
    // A negative minimum means none was given, and the preferred size stands in: -1 with a
    // preferred 200 gives 200, while a minimum of 0 stays 0 and lets the part shrink away.
    const auto least = [](float min, float preferred) { return min >= 0 ? min : preferred; };
    auto& element = object.AddComponent<LayoutElement>();
    element.SetMinWidth(least(part.minSize.x, part.preferredSize.x));
    element.SetMinHeight(least(part.minSize.y, part.preferredSize.y));
    element.SetPreferredWidth(part.preferredSize.x);
    element.SetPreferredHeight(part.preferredSize.y);
    element.SetFlexibleWidth(std::max(part.flexible.x, 0.0f));
    element.SetFlexibleHeight(std::max(part.flexible.y, 0.0f));
}

// Children take their own sizes along both axes; fill is theirs to ask for.
void Arrange(const Part& part, GameObject& object) {
    // The cast gives both branches the shared base type, since the two group types have no common
    // type of their own; the settings below then serve rows and columns alike.
    HorizontalOrVerticalLayoutGroup& group =
        part.kind == PartKind::Row ? static_cast<HorizontalOrVerticalLayoutGroup&>(
                                         object.AddComponent<HorizontalLayoutGroup>())
                                   : object.AddComponent<VerticalLayoutGroup>();
    group.SetPadding(part.padding);
    group.SetSpacing(part.spacing);
    group.SetChildAlignment(part.align);
    group.SetChildForceExpandWidth(false);
    group.SetChildForceExpandHeight(false);
}

// One axis of a window's place: the anchors, pivot, size and position along it, as fractions from the bottom or
// left as the engine counts them.
struct AxisPlace {
    float anchorMin, anchorMax, pivot, size, position;
};

// A filled axis is anchored to both edges, so its size is relative to the parent: a margin of 20
// gives -40, which is 1880 in a parent 1920 wide. Otherwise the anchor is also the pivot, so 1
// puts the far edge of the window on the far edge of the parent, and the size of 0 is left for the
// fitter to set. The margin has no effect there.
AxisPlace PlaceAlong(bool fill, float margin, float anchor, float offset) {
    if (fill) return {0.0f, 1.0f, 0.5f, -2.0f * margin, 0.0f};
    return {anchor, anchor, anchor, 0.0f, offset};
}

void PlaceWindow(RectTransform& rect, const Placement& p) {
    // The placement counts y downwards; the engine upwards.
    const AxisPlace x = PlaceAlong(p.fillWidth, p.margin, p.anchor.x, p.offset.x);
    // An anchor of 0.25 from the top becomes 0.75 from the bottom, and an offset of 10 downwards
    // becomes -10.
    const AxisPlace y = PlaceAlong(p.fillHeight, p.margin, 1.0f - p.anchor.y, -p.offset.y);
    rect.SetAnchors({x.anchorMin, y.anchorMin}, {x.anchorMax, y.anchorMax});
    rect.SetPivot({x.pivot, y.pivot});
    rect.SetSizeDelta({x.size, y.size});
    rect.SetAnchoredPosition({x.position, y.position});
    // A filled axis has its size from the anchors and is kept from the fitter; with both filled
    // there is nothing to fit.
    if (p.fillWidth && p.fillHeight) return;
    auto& fitter = rect.GetGameObject().AddComponent<ContentSizeFitter>();
    if (!p.fillWidth) fitter.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    if (!p.fillHeight) fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
}

}  // namespace

GameObject& FormBuilder::MakeCanvas(std::string name) {
    GameObject& canvas = GameObject::Create(std::move(name));
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<CanvasScaler>().SetMatchWidthOrHeight(CanvasMatch);
    return canvas;
}

Form& FormBuilder::Build(const Part& root, GameObject& parent, std::string name) const {
    RectTransform& rect = RectTransform::Create(std::move(name), &parent);
    Form& form = rect.GetGameObject().AddComponent<Form>();
    Fill(root, rect, form, -1, 0);
    return form;
}

Form& FormBuilder::Build(const WindowDescription& description, std::string name, GameObject& canvas) const {
    // The overlay is made first, while `name` still holds its text: the next statement moves it
    // away. Its order is one below the window's, so a window at 10 has its overlay at 9.
    UIView* overlay = description.modal ? &MakeOverlay(name + " Overlay", canvas, description.order - 1) : nullptr;
    Form& form = Build(description.root, canvas, std::move(name));
    GameObject& window = form.GetGameObject();
    PlaceWindow(*RectTransform::Of(window), description.placement);
    auto& view = window.AddComponent<UIView>();
    view.SetCategory(description.category);
    view.GetCanvas().SetOverrideSorting(true);
    view.GetCanvas().SetSortingOrder(description.order);
    form.overlay_ = overlay;
    return form;
}

Form* FormBuilder::Build(std::string_view name, GameObject& canvas) const {
    const WindowDescriptions::Describe* describe = WindowDescriptions::Find(name);
    if (!describe) {
        Log::Error("FormBuilder: no window is described as '" + std::string(name) + "'");
        return nullptr;
    }
    Form* built = nullptr;
    // `built` is set once the whole build has returned, so an exception from describing or
    // building leaves it nullptr.
    RunGuarded([&] { built = &Build((*describe)(ui_.Look()), std::string(name), canvas); },
               [&] { return "Building window '" + std::string(name) + "'"; });
    return built;
}

void FormBuilder::Fill(const Part& part, RectTransform& rect, Form& form, int parent, int depth) const {
    GameObject& object = rect.GetGameObject();
    // Added ahead of its children, which need this index as their parent; a parent's index is
    // therefore lower than its children's.
    const int index = form.Add(part.id, part.kind, rect, parent);
    Size(part, object);
    Paint(part, object);
    if (part.kind != PartKind::Row && part.kind != PartKind::Column) return;
    // The root is at depth 0, so a part at depth 32 is still made and painted, and what it holds
    // is left out.
    if (depth >= MaxDepth && !part.children.empty()) {
        Log::Error("FormBuilder: left out the parts of '" + object.Name() + "', nested deeper than " +
                   std::to_string(MaxDepth));
        return;
    }
    for (const Part& child : part.children) {
        const std::string childName = child.id.empty() ? KindName(child.kind) : child.id;
        Fill(child, RectTransform::Create(childName, &object), form, index, depth + 1);
    }
}

void FormBuilder::Paint(const Part& part, GameObject& object) const {
    switch (part.kind) {
        case PartKind::Row:
        case PartKind::Column:
            PaintBackdrop(part.backdrop, object);
            Arrange(part, object);
            return;
        case PartKind::Label: ui_.Label(object, part.text, part.textLook, part.align); return;
        case PartKind::Button:
            if (part.icon)
                ui_.IconButton(object, *part.icon, part.color);
            else
                ui_.Button(object, part.text, part.color);
            return;
        case PartKind::Tab: ui_.Tab(object, part.text); return;
        case PartKind::Icon: ui_.Icon(object, part.icon.value_or(IconKind::Close), IconPixels); return;
        case PartKind::Picture: {
            PaintBackdrop(part.backdrop, object);
            // The picture gets a child object of its own, so its image stays apart from the
            // backdrop painted on the part.
            GameObject& picture = RectTransform::Create("Picture", &object).GetGameObject();
            picture.AddComponent<UiImage>().SetRaycastTarget(false);
            picture.AddComponent<PictureFit>().SetShare(part.share);
            return;
        }
        // Exactly 0.5 leaves the box unchecked.
        case PartKind::Toggle: ThemedControls::CheckBox(ui_, object, part.value > 0.5f); return;
        case PartKind::Slider: ThemedControls::Slider(ui_, object, part.value); return;
        case PartKind::Progress: ThemedControls::ProgressBar(ui_, object, part.value); return;
        case PartKind::Divider: ui_.Rounded(object, "divider", "dividerRadius"); return;
        case PartKind::Spacer: return;
        case PartKind::List:
            // Without a row the object keeps its size but gets no ListView, so looking for one on
            // it finds nothing.
            if (part.children.empty()) {
                Log::Error("FormBuilder: list '" + object.Name() + "' has no row to repeat");
                return;
            }
            // The first child is the row; children after it are ignored.
            object.AddComponent<ListView>().Build(ui_, part.children.front(), part.rowHeight, part.spacing);
            return;
    }
}

void FormBuilder::PaintBackdrop(const Backdrop& backdrop, GameObject& object) const {
    switch (backdrop.style) {
        case Backdrop::Style::None: return;
        case Backdrop::Style::Panel: ui_.Panel(object, backdrop.color, backdrop.radius); return;
        case Backdrop::Style::Flat: ui_.Rounded(object, backdrop.color, backdrop.radius); return;
    }
}

UIView& FormBuilder::MakeOverlay(std::string name, GameObject& canvas, int order) const {
    GameObject& overlay = ThemedUi::Stretch(std::move(name), canvas).GetGameObject();
    overlay.AddComponent<UiImage>().SetColor(ui_.Look().ColorOf("overlay"));
    auto& view = overlay.AddComponent<UIView>();
    view.GetCanvas().SetOverrideSorting(true);
    view.GetCanvas().SetSortingOrder(order);
    view.SetShowAnimation(OverlayShow);
    view.SetHideAnimation(OverlayHide);
    return view;
}

}  // namespace engine::form
