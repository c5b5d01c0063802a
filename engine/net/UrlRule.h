#pragma once
// Which addresses the game may talk to: https:// anywhere, plain http:// only to this machine (a local test server).
// Everything else would send the player's data readable on the wire. The rule judges the address as libcurl reads
// it (ParsedUrl), so text that libcurl would read differently is refused rather than guessed at.
#include <string>
#include <string_view>

#include "engine/net/ParsedUrl.h"

namespace engine {

class UrlRule {
public:
    // Scheme and host compare without regard to case; the loopback hosts are 127.0.0.1, localhost and [::1].
    static bool IsAllowed(std::string_view url);
    static bool IsAllowed(const ParsedUrl& url);
    static bool IsLoopback(const ParsedUrl& url);

    // The address as a log line may show it: cut to a readable length, control bytes as "\xNN".
    static std::string Printable(std::string_view url);
};

}  // namespace engine
