#pragma once
// Which addresses the game may talk to: https:// anywhere, plain http:// only to this machine (a local test server).
// Everything else would send the player's data readable on the wire.
#include <string_view>

namespace engine {

class UrlRule {
public:
    // Scheme and host compare without regard to case; the loopback hosts are 127.0.0.1, localhost and [::1].
    static bool IsAllowed(std::string_view url);
};

}  // namespace engine
