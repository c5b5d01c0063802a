#include "engine/app/DesktopServices.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 3> OpenableSchemes{"http://", "https://", "mailto:"};

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

bool DesktopServices::OpenUrl(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("Only web and mail links are opened, not: " + url);
        return false;
    }
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning("The link cannot be opened (" + std::string(SDL_GetError()) + "): " + url);
    return false;
}

bool DesktopServices::IsOpenableUrl(std::string_view url) {
    return std::any_of(OpenableSchemes.begin(), OpenableSchemes.end(),
                       [url](std::string_view scheme) { return StartsWithIgnoringCase(url, scheme); });
}

}  // namespace engine
