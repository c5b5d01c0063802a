#pragma once
// What a player would see wrong on a screen as it stands: a window that does not fit the screen (FormCheck's
// rules), a label key shown instead of its text, and text cut off by its rectangle. Each fault is one line naming
// the object by its path.
#include <string>
#include <vector>

#include "engine/math/Rect.h"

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
    // The window's parts as laid out now, the window held to the screen.
    static std::vector<std::string> Fit(const engine::form::Form& window, const engine::Rect& screen);
};

}  // namespace joinery::testing
