#pragma once
// The desktop's browser and mail program, through SDL (never through a shell). The clipboard is engine::Clipboard.
#include <string>
#include <string_view>

namespace engine {

class DesktopServices {
public:
    // Web and mail links only: links may come from the server's configuration, and other schemes could start any
    // program the desktop has registered for them. A refused or failed link is logged and answers false.
    static bool OpenUrl(const std::string& url);
    // "http://", "https://" or "mailto:" in any case.
    static bool IsOpenableUrl(std::string_view url);
};

}  // namespace engine
