/*
 * Has libcurl parse the address, then keeps the handle together with lower-case copies of its
 * scheme and host for the rule to compare.
 */
#include "engine/net/ParsedUrl.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::optional<std::string> Part(CURLU* handle, CURLUPart part) {
    char* text = nullptr;
    // libcurl allocates the text, so it is copied and then given back with curl_free.
    if (curl_url_get(handle, part, &text, 0) != CURLUE_OK || !text) return std::nullopt;
    std::string copy(text);
    curl_free(text);
    return copy;
}

}  // namespace

void ParsedUrl::Cleanup::operator()(Curl_URL* handle) const { curl_url_cleanup(handle); }

std::optional<ParsedUrl> ParsedUrl::Parse(std::string_view text) {
    if (text.empty() || text.size() > MaxLength) return std::nullopt;
    if (std::ranges::any_of(text, [](char c) { return IsControl(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    Owned handle(curl_url());
    if (!handle) return std::nullopt;
    // The copy supplies the closing NUL a string_view may lack. With no flags set, libcurl does
    // not guess a scheme, so "example.com/x" is refused.
    if (curl_url_set(handle.get(), CURLUPART_URL, std::string(text).c_str(), 0) != CURLUE_OK) return std::nullopt;
    std::optional<std::string> scheme = Part(handle.get(), CURLUPART_SCHEME);
    std::optional<std::string> host = Part(handle.get(), CURLUPART_HOST);
    if (!scheme || !host || host->empty()) return std::nullopt;
    return ParsedUrl(std::move(handle), Lower(std::move(*scheme)), Lower(std::move(*host)));
}

}  // namespace engine
