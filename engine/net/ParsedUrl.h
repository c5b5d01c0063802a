#pragma once
// An address as libcurl itself reads it. The address rule judges these parts, and the transfer is handed this same
// parsed handle, so no second reading of the text can reach a host other than the one judged.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

struct Curl_URL;

namespace engine {

class ParsedUrl {
public:
    // Longer addresses are refused: no address of the game's servers comes near it.
    static constexpr std::size_t MaxLength = 8 * 1024;

    // Nothing for text that is too long, holds a NUL or another control byte (libcurl reads a C string and would
    // stop at a NUL that the rule reads past), or that libcurl cannot read as an address with a scheme and a host.
    static std::optional<ParsedUrl> Parse(std::string_view text);

    // Both in lower case; an IPv6 host keeps its brackets, an IPv4 host is in dotted form ("127.1" reads
    // "127.0.0.1"), percent escapes in the host are decoded.
    const std::string& Scheme() const { return scheme_; }
    const std::string& Host() const { return host_; }
    // For CURLOPT_CURLU; stays owned by this object, which must outlive the transfer.
    Curl_URL* Handle() const { return handle_.get(); }

private:
    struct Cleanup {
        void operator()(Curl_URL* handle) const;
    };
    using Owned = std::unique_ptr<Curl_URL, Cleanup>;

    ParsedUrl(Owned handle, std::string scheme, std::string host)
        : handle_(std::move(handle)), scheme_(std::move(scheme)), host_(std::move(host)) {}

    Owned handle_;
    std::string scheme_;
    std::string host_;
};

}  // namespace engine
