/*
 * Joins a base address and a script name once the base passes the URL rule, and remembers the last
 * refused base so that repeated requests do not fill the log. That memory is one static value
 * shared by all callers of Join.
 */
#include "core/server/ServerAddress.h"

#include <fmt/format.h>

#include <optional>

#include "core/utils/DebugQuor.h"
#include "engine/net/UrlRule.h"

namespace {

// The unusable base reported last; a usable one clears it, so the next unusable base is reported again.
std::optional<std::string>& LastReported() {
    static std::optional<std::string> base;
    return base;
}

void ReportOnce(std::string_view base) {
    // An empty optional equals no string, not even "", so an unset base is still reported the
    // first time.
    if (LastReported() == base) return;
    LastReported() = std::string(base);
    if (base.empty()) {
        DebugQuor::LogWarning("No server address is configured: online requests are off");
    } else {
        DebugQuor::LogError(
            fmt::format("Server address refused, requests go only to https:// or to this machine: {0}",
                        engine::UrlRule::Printable(base)));
    }
}

}  // namespace

void ServerAddress::ResetStatics() { LastReported().reset(); }

bool ServerAddress::IsUsable(std::string_view base) { return !base.empty() && engine::UrlRule::IsAllowed(base); }

std::string ServerAddress::Join(std::string_view base, std::string_view script) {
    if (!IsUsable(base)) {
        ReportOnce(base);
        return {};
    }
    LastReported().reset();
    // No slash is put between the parts: a base ending in "/api" with "datetime.php" would end in
    // "/apidatetime.php".
    return std::string(base) + std::string(script);
}
