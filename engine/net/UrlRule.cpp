/*
 * Judges addresses by their parsed scheme and host, and makes refused ones fit for a log line.
 */
#include "engine/net/UrlRule.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace engine {
namespace {

constexpr std::array<std::string_view, 3> LoopbackHosts{"127.0.0.1", "localhost", "[::1]"};
constexpr std::size_t PrintedLength = 200;

}  // namespace

bool UrlRule::IsAllowed(std::string_view url) {
    const std::optional<ParsedUrl> parsed = ParsedUrl::Parse(url);
    return parsed && IsAllowed(*parsed);
}

bool UrlRule::IsAllowed(const ParsedUrl& url) {
    if (url.Scheme() == "https") return true;
    return url.Scheme() == "http" && IsLoopback(url);
}

bool UrlRule::IsLoopback(const ParsedUrl& url) {
    // The whole host must match, so "localhost.example.com" is not loopback.
    return std::ranges::find(LoopbackHosts, url.Host()) != LoopbackHosts.end();
}

std::string UrlRule::Printable(std::string_view url) {
    std::string printed;
    for (const char character : url.substr(0, PrintedLength)) {
        const auto c = static_cast<unsigned char>(character);
        if (c >= 0x20 && c != 0x7F) {
            printed += character;
            continue;
        }
        // Room for a backslash, "x", two digits and the closing NUL: a line feed becomes "\x0A".
        // Bytes from 0x80 up pass unchanged, which keeps UTF-8 text whole.
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
        printed += escaped;
    }
    if (url.size() > PrintedLength) printed += "...";
    return printed;
}

}  // namespace engine
