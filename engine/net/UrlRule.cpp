#include "engine/net/UrlRule.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace engine {
namespace {

constexpr std::string_view Https = "https://";
constexpr std::string_view Http = "http://";
constexpr std::array<std::string_view, 3> LoopbackHosts{"127.0.0.1", "localhost", "[::1]"};

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The host with its port, up to the first "/", "?" or "#"; user information before an "@" is dropped, since
// "http://127.0.0.1@example.com/" goes to example.com.
std::string_view Authority(std::string_view rest) {
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    return authority;
}

std::string_view HostOf(std::string_view authority) {
    if (authority.starts_with('[')) return authority.substr(0, authority.find(']') + 1);
    return authority.substr(0, authority.find(':'));
}

}  // namespace

bool UrlRule::IsAllowed(std::string_view url) {
    const std::string lower = Lower(url);
    const std::string_view text = lower;
    if (text.starts_with(Https)) return !Authority(text.substr(Https.size())).empty();
    if (!text.starts_with(Http)) return false;
    const std::string_view host = HostOf(Authority(text.substr(Http.size())));
    return std::ranges::find(LoopbackHosts, host) != LoopbackHosts.end();
}

}  // namespace engine
