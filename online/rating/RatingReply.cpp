/*
 * Turns the text of a server answer into typed values. Parse separates status from payload,
 * ParsePositions converts a positions payload by way of Split and ParsePosition, and ErrorLabel
 * picks the text label for an error payload. Malformed text gives nullopt, not a partly filled
 * result.
 */
#include "online/rating/RatingReply.h"

#include <charconv>
#include <vector>

namespace RatingReply {

// The parts are views into text and must not outlive it. "a||b" split at '|' gives "a", "" and
// "b"; empty text gives one empty part.
std::vector<std::string_view> Split(std::string_view text, char splitter) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(splitter, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

std::optional<Reply> Parse(std::string_view body) {
    if (body.size() < 3 || body[1] != RESPONSE_SPLITTER) return std::nullopt;
    const std::vector<std::string_view> parts = Split(body, RESPONSE_SPLITTER);
    if (parts.size() < 2) return std::nullopt;
    return Reply{std::string(parts[0]), std::string(parts[1])};
}

std::optional<std::int32_t> ParsePosition(std::string_view text) {
    // from_chars would accept a leading "-", so the first character is checked here; the end check
    // below refuses "12a".
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<Positions> ParsePositions(std::string_view payload) {
    const std::vector<std::string_view> fields = Split(payload, RESPONSE_FIELD_SPLITTER);
    if (fields.size() != RATING_RESPONSE_LEN) return std::nullopt;
    std::int32_t values[RATING_RESPONSE_LEN] = {};
    for (std::size_t i = 0; i < RATING_RESPONSE_LEN; ++i) {
        const std::optional<std::int32_t> value = ParsePosition(fields[i]);
        if (!value) return std::nullopt;
        values[i] = *value;
    }
    // The fourth value is dropped, yet it had to parse like the others.
    return Positions{values[0], values[1], values[2], values[4]};
}

std::string_view ErrorLabel(std::string_view code) {
    if (code == ERROR_CODE_DATABASE) return "LBLX0157";
    if (code == ERROR_CODE_NAME_DUPLICATE) return "LBLX0158";
    if (code == ERROR_CODE_REQUEST_INCORRECT_DATA) return "LBLX0159";
    return "LBLX0161";
}

}  // namespace RatingReply
