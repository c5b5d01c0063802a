/*
 * Turns the server's text answer to a promo code into a typed reply. Read splits the text at "@",
 * checks the leading "1", and then fills in amount, purchase id and currency through the small
 * helpers. The kind tells the caller how far the reading got.
 */
#include "online/promo/PromocodeReply.h"

#include <charconv>
#include <limits>
#include <vector>

namespace {

// "1@@@" is the shortest text that splits into four parts.
constexpr std::size_t SHORTEST_ACCEPTED = 4;
constexpr std::size_t ACCEPTED_PARTS = 4;

// Empty fields are kept, so positions stay fixed: "1@@2@50" gives "1", "", "2" and "50". An empty
// text gives one empty part.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, from)) {
        parts.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    parts.push_back(text.substr(from));
    return parts;
}

Currency CurrencyOf(std::string_view part) {
    if (part == "1") return Currency::Gold;
    if (part == "2") return Currency::Rb;
    return Currency::RUB;
}

// 0 for anything but a whole number from 1 to the largest 32-bit one.
std::int32_t AmountOf(std::string_view part) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // The end test refuses trailing characters: "50x" parses as 50 but stops before the x, so it
    // counts as 0.
    if (error != std::errc() || end != part.data() + part.size() || part.empty()) return 0;
    if (value < 1 || value > std::numeric_limits<std::int32_t>::max()) return 0;
    return static_cast<std::int32_t>(value);
}

}  // namespace

// "1@x@2@50@A7" is accepted as 50 Rb with purchase id "A7"; parts after the fifth are ignored.
PromocodeReply PromocodeReply::Read(std::string_view text) {
    PromocodeReply reply;
    if (text.size() < SHORTEST_ACCEPTED) return reply;
    const std::vector<std::string_view> parts = Split(text, '@');
    if (parts.size() < ACCEPTED_PARTS || parts[0] != "1") return reply;
    // Set before the checks, so an early return from here on reports Unreadable and not Rejected.
    reply.kind = Kind::Unreadable;
    reply.amount = AmountOf(parts[3]);
    if (reply.amount == 0) return reply;
    if (parts.size() > ACCEPTED_PARTS) {
        if (parts[4].size() > MAX_PURCH_ID_LENGTH) return reply;
        reply.purchId = std::string(parts[4]);
    }
    reply.currency = CurrencyOf(parts[2]);
    reply.kind = Kind::Accepted;
    return reply;
}
