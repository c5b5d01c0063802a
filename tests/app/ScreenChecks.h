#pragma once
// What a player would see wrong on a screen as it stands: a window that does not fit a screen (FormCheck's rules,
// on the live windows laid out again at that size), a label key shown instead of its text, and text cut off by its
// rectangle. Each fault is one line naming
// the object by its path.
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace engine {
class GameObject;
class Text;
namespace form {
class Form;
}
}  // namespace engine

namespace joinery::testing {

class ScreenChecks {
public:
    // Half a canvas unit either way is rounding.
    static constexpr float Slack = 0.5f;

    // The texts active under `root`.
    static std::vector<std::string> Texts(const engine::GameObject& root);
    // A label key: "LBL" or "TR_ID" and letters, digits or underscores, or any key of the language table in force.
    static bool IsLabelKey(const std::string& shown);
    // Lines dropped below its rectangle, or a line wider than a rectangle it wraps in.
    static bool IsCutOff(const engine::Text& text);
    // The windows' parts laid out on a screen of that size, each window held to the screen; the screen and the
    // layout as they were afterwards.
    static std::vector<std::string> Fit(const std::vector<const engine::form::Form*>& windows,
                                        engine::PixelSize screen);
};

}  // namespace joinery::testing
