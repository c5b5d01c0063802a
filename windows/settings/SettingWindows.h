#pragma once
// The settings window with its language buttons, and the settings strip of the main screen.
#include <string_view>
#include <vector>

#include "core/lang/SystemLanguage.h"
#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"

namespace SettingWindows {

inline constexpr std::string_view SettingWindow = "SettingWindow";
inline constexpr std::string_view SettingStrip = "SettingStrip";
// A language's own name and its waiting-screen message, read from that language's table.
inline constexpr std::string_view LANGUAGE_NAME_LABEL = "LANGUAGE_NAME";
inline constexpr std::string_view LANGUAGE_CHANGING_LABEL = "LANGUAGE_CHANGING";

struct OfferedLanguage {
    SystemLanguage language;
    std::string name;     // in the language itself
    std::string message;  // the waiting screen's, in the language itself
};

// English, and every other language whose table names it other than English's does: a table copied from the
// English one has no texts of its own yet.
std::vector<OfferedLanguage> OfferedLanguages();

void Register();
// Builds the window, closed, and the strip on the canvas.
void Build(const engine::Theme& theme, engine::GameObject& canvas);

}  // namespace SettingWindows
