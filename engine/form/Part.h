#pragma once
// A window is described, not placed: a tree of parts, plain data made by a function, that FormBuilder turns into
// objects laid out by the engine's layout groups. Rows and columns place their children along an axis; any part may
// carry an id (to find what was built), minimum and preferred sizes, and a share of the spare room (fill):
//     Column({
//         Row({Label("Workshop").Id("title").FillWidth(),
//              IconButton(IconKind::Close, "buttonRed").Id("close").Size(56, 56)}).FillWidth().Height(76),
//         List(Tile(), 92).Id("list").Fill(),
//     }).Pad(24).Gap(12)
// Sizes are canvas units of the 1920 x 1080 reference screen; colours, font sizes and radii are names in the theme.
#include <optional>
#include <string>
#include <vector>

#include "engine/look/SpriteName.h"
#include "engine/math/RectOffset.h"
#include "engine/math/Vector.h"
#include "engine/ui/TextAnchor.h"

namespace engine::form {

enum class PartKind { Row, Column, Label, Button, Tab, Icon, Picture, Toggle, Slider, Progress, Divider, Spacer, List };

const char* KindName(PartKind kind);

// What a row, a column or a picture is drawn on.
struct Backdrop {
    enum class Style { None, Panel, Flat };  // Panel is raised with a soft shadow; Flat is a plain rounded shape
    Style style = Style::None;
    std::string color;
    std::string radius;
};

struct TextLook {
    std::string size = "body";
    std::string color = "text";
    bool bold = false;
    int shrinkTo = 0;  // above 0, the text shrinks as far as this size to fit its rectangle
    float lineSpacing = 1.0f;
};

struct Part {
    PartKind kind = PartKind::Spacer;
    std::string id;
    // -1 leaves a size to the part's contents. A preferred size is the least size too unless a minimum is given.
    // Fill shares out the room left after the preferred sizes; a part fills only as its own fill says.
    Vector2 minSize{-1.0f, -1.0f};
    Vector2 preferredSize{-1.0f, -1.0f};
    Vector2 flexible{0.0f, 0.0f};
    RectOffset padding;  // rows and columns
    float spacing = 0.0f;  // between the children of a row or a column, between a list's rows
    // Where a row's or a column's children sit in spare room; where a label's text sits.
    TextAnchor align = TextAnchor::UpperLeft;
    Backdrop backdrop;
    std::string text;  // a label's text, a button's or a tab's caption
    TextLook textLook;
    std::string color;  // a button's face
    std::optional<IconKind> icon;  // an icon, or an icon button's mark
    float value = 0.0f;  // a toggle's state (on above 0.5), a slider's value, a progress bar's share
    float share = 1.0f;  // of a picture's frame, what its longer side takes
    float rowHeight = 0.0f;  // a list's
    std::vector<Part> children;  // a row's or a column's; a list's one row, repeated

    Part&& Id(std::string name) &&;
    Part&& Size(float width, float height) &&;
    Part&& Width(float width) &&;
    Part&& Height(float height) &&;
    Part&& MinSize(float width, float height) &&;
    Part&& Fill(float width = 1.0f, float height = 1.0f) &&;
    Part&& FillWidth() && { return std::move(*this).Fill(1.0f, flexible.y); }
    Part&& Pad(RectOffset edges) &&;
    Part&& Pad(float all) && { return std::move(*this).Pad(RectOffset{all, all, all, all}); }
    Part&& Gap(float between) &&;
    Part&& Align(TextAnchor anchor) &&;
    Part&& On(Backdrop look) &&;
    Part&& Text(TextLook look) &&;
    Part&& Value(float amount) &&;
};

Part Row(std::vector<Part> children);
Part Column(std::vector<Part> children);
// A column on a raised panel in the panel colour.
Part Panel(std::vector<Part> children);
Part Label(std::string text);
// A raised button in a theme colour with a white caption, or a white mark.
Part Button(std::string caption, std::string color);
Part IconButton(IconKind icon, std::string color);
// A flat tab; ThemedUi::SelectTab shows which one is chosen.
Part Tab(std::string caption);
Part Icon(IconKind icon);
// A sprite set by code (PictureFit::Show), kept in proportion inside a frame drawn as `frame`.
Part Picture(Backdrop frame, float share);
Part Toggle(bool on);
Part Slider(float value);
Part Progress(float share);
// A thin line across a column.
Part Divider();
// Empty room; by default it takes a share of the spare room both ways.
Part Spacer();
// A scrolling list of `row`, each `rowHeight` high; a few live rows are reused as it scrolls (ListView).
Part List(Part row, float rowHeight);

}  // namespace engine::form
