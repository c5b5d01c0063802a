#pragma once
// Where the game's own requests may go. The server's answers replace the whole saved game and the credit
// currency, and the requests carry the device identifier, so only https:// bases (certificates checked by the
// transport) or this machine (a local test server) are used. An unset base means the deployment has no server:
// the online requests are off.
#include <string>
#include <string_view>

class ServerAddress {
public:
    // `base` followed by `script`, or "" when the base is unset or refused. The reason is logged once each time
    // the base becomes unusable, not on every request.
    static std::string Join(std::string_view base, std::string_view script);
    static bool IsUsable(std::string_view base);
    // Nothing reported yet, as at start-up; ResetCoreState calls it.
    static void ResetStatics();
};
