/*
 * Builds the plain-data tree that describes a window. The free functions make a part of one kind
 * with its defaults, and the chained setters then adjust it. Each setter writes into the part it
 * is called on and hands that same object back, so a chain works on one part until its result
 * initialises another. Values are stored as given, without range checks, and a later call replaces
 * what an earlier one set in the same field.
 */
#include "engine/form/Part.h"

#include <utility>

namespace engine::form {
namespace {

// A new part is a Spacer by default, so the kind has to be set here; the other fields keep the
// defaults of the struct.
Part Make(PartKind kind) {
    Part part;
    part.kind = kind;
    return part;
}

// A braced list at the call site is copied into the vector, since initializer lists hold const
// elements; from here on the children are only moved.
Part Container(PartKind kind, std::vector<Part> children, TextAnchor align) {
    Part part = Make(kind);
    part.children = std::move(children);
    part.align = align;
    return part;
}

}  // namespace

// There is no default case, so a compiler that checks switches can report a kind left out. The
// return after the switch covers a value outside the enumeration.
const char* KindName(PartKind kind) {
    switch (kind) {
        case PartKind::Row: return "Row";
        case PartKind::Column: return "Column";
        case PartKind::Label: return "Label";
        case PartKind::Button: return "Button";
        case PartKind::Tab: return "Tab";
        case PartKind::Icon: return "Icon";
        case PartKind::Picture: return "Picture";
        case PartKind::Toggle: return "Toggle";
        case PartKind::Slider: return "Slider";
        case PartKind::Progress: return "Progress";
        case PartKind::Divider: return "Divider";
        case PartKind::Spacer: return "Spacer";
        case PartKind::List: return "List";
    }
    return "Part";
}

// The setters accept only an rvalue, so a named part needs std::move first. The result refers to
// the same object: initialise a Part from it, as a reference kept to a temporary dangles after the
// full expression.
Part&& Part::Id(std::string name) && {
    id = std::move(name);
    return std::move(*this);
}

Part&& Part::Size(float width, float height) && {
    preferredSize = {width, height};
    return std::move(*this);
}

// Changes one axis only: Size(56, 56) followed by Width(80) gives 80 x 56.
Part&& Part::Width(float width) && {
    preferredSize.x = width;
    return std::move(*this);
}

Part&& Part::Height(float height) && {
    preferredSize.y = height;
    return std::move(*this);
}

Part&& Part::MinSize(float width, float height) && {
    minSize = {width, height};
    return std::move(*this);
}

// Replaces both shares, so Fill(0, 1) after FillWidth drops the width share, while FillWidth after
// Fill(0, 1) keeps the height share.
Part&& Part::Fill(float width, float height) && {
    flexible = {width, height};
    return std::move(*this);
}

Part&& Part::Pad(RectOffset edges) && {
    padding = edges;
    return std::move(*this);
}

Part&& Part::Gap(float between) && {
    spacing = between;
    return std::move(*this);
}

Part&& Part::Align(TextAnchor anchor) && {
    align = anchor;
    return std::move(*this);
}

Part&& Part::On(Backdrop look) && {
    backdrop = std::move(look);
    return std::move(*this);
}

// Replaces the whole look: a field the caller leaves out goes back to the TextLook default, not to
// an earlier call's value.
Part&& Part::Text(TextLook look) && {
    textLook = std::move(look);
    return std::move(*this);
}

Part&& Part::Value(float amount) && {
    value = amount;
    return std::move(*this);
}

// Rows centre their children across, as a line of controls wants; columns stack from the top.
Part Row(std::vector<Part> children) { return Container(PartKind::Row, std::move(children), TextAnchor::MiddleLeft); }

Part Column(std::vector<Part> children) {
    return Container(PartKind::Column, std::move(children), TextAnchor::UpperLeft);
}

Part Panel(std::vector<Part> children) {
    return Column(std::move(children)).On({Backdrop::Style::Panel, "panel", "panelRadius"});
}

Part Label(std::string text) {
    Part part = Make(PartKind::Label);
    part.text = std::move(text);
    part.align = TextAnchor::MiddleLeft;
    return part;
}

Part Button(std::string caption, std::string color) {
    Part part = Make(PartKind::Button);
    part.text = std::move(caption);
    part.color = std::move(color);
    return part;
}

// The kind stays Button; the icon being set is what tells it from a button with a caption.
Part IconButton(IconKind icon, std::string color) {
    Part part = Button("", std::move(color));
    part.icon = icon;
    return part;
}

Part Tab(std::string caption) {
    Part part = Make(PartKind::Tab);
    part.text = std::move(caption);
    return part;
}

Part Icon(IconKind icon) {
    Part part = Make(PartKind::Icon);
    part.icon = icon;
    return part;
}

Part Picture(Backdrop frame, float share) {
    Part part = Make(PartKind::Picture);
    part.backdrop = std::move(frame);
    part.share = share;
    return part;
}

Part Toggle(bool on) { return Make(PartKind::Toggle).Value(on ? 1.0f : 0.0f); }

Part Slider(float value) { return Make(PartKind::Slider).Value(value); }

Part Progress(float share) { return Make(PartKind::Progress).Value(share); }

// The shares start at 0, so FillWidth leaves {1, 0}: the line stretches across but stays 2 high.
Part Divider() { return Make(PartKind::Divider).Height(2.0f).FillWidth(); }

Part Spacer() { return Make(PartKind::Spacer).Fill(); }

// The row is a template held as the only child; the gap between the rows is set separately with
// Gap.
Part List(Part row, float rowHeight) {
    Part part = Make(PartKind::List);
    part.rowHeight = rowHeight;
    part.children.push_back(std::move(row));
    return part;
}

}  // namespace engine::form
