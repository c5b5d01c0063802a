/*
 * Passes links to the bound opener after checking them against a fixed list of schemes. Without an
 * opener an accepted link is only logged.
 */
#include "engine/app/DesktopServices.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 3> OpenableSchemes{"http://", "https://", "mailto:"};

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    // The length test keeps std::equal from reading past the end of a text shorter than the
    // prefix.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // std::tolower is undefined for negative values, which plain char can hold for
               // non-ASCII bytes, hence the casts.
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

DesktopServices::Binding DesktopServices::Use(UrlOpener& opener) {
    // Takes the current opener first, so it can be restored when the binding ends.
    Binding binding(bound_);
    Set(&opener);
    return binding;
}

bool DesktopServices::OpenUrl(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("Only web and mail links are opened, not: " + url);
        return false;
    }
    if (bound_) return bound_->Open(url);
    Log::Info("No desktop to open the link in: " + url);
    return false;
}

bool DesktopServices::IsOpenableUrl(std::string_view url) {
    return std::any_of(OpenableSchemes.begin(), OpenableSchemes.end(),
                       [url](std::string_view scheme) { return StartsWithIgnoringCase(url, scheme); });
}

}  // namespace engine
