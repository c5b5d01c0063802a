#pragma once
// Whether a window fits a screen. Built and laid out on a canvas of that size, every part must lie inside the part
// it is in (the window inside the screen), no two parts in the same row, column or list may overlap, and a row's
// items stand in line: each hangs from the row's top, centres on its middle or sits on its bottom, as the row aligns
// them, and cards of one shape side by side in a row (rows or columns holding the same kinds of parts) reach from
// the same top to the same bottom. A list's rows scroll, so they are held to the list's content rather than its view; the parts of each row to
// that row. Rectangles that only touch do not overlap, and half a pixel either way is rounding.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/form/Form.h"
#include "engine/form/WindowDescription.h"
#include "engine/look/Theme.h"
#include "engine/math/Rect.h"
#include "engine/render/Image.h"

namespace engine::form {

class FormCheck {
public:
    // A small landscape phone-sized screen, the reference screen and a wide one.
    static constexpr std::array<PixelSize, 3> Screens{{{1280, 720}, {1920, 1080}, {2340, 1080}}};
    static constexpr float Slack = 0.5f;  // screen pixels

    // One line per id that more than one part carries. A list's row is a form of its own and is checked apart.
    static std::vector<std::string> DuplicateIds(const Part& root);
    // One line per fault of a built form as laid out now, its root held to `bounds` (screen pixels).
    static std::vector<std::string> Layout(const Form& form, const Rect& bounds);
    // Builds the window on its own canvas the size of `screen`, lays it out with its lists full of blank rows, checks
    // it and takes it down again. Each fault reads "<name> at 1280x720: ...".
    static std::vector<std::string> Window(const WindowDescription& description, std::string_view name,
                                           const Theme& theme, PixelSize screen);
    // Every registered description: its ids, and its fit to each of Screens.
    static std::vector<std::string> Registered(const Theme& theme);
};

}  // namespace engine::form
