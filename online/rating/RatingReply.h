#pragma once
// The answers of "rating.php": "<status>@<payload>", status "0" carrying an error code and any other status the
// payload of its method. A positions payload is five fields split by "|": efficiency, gold profit, RUB profit, a
// field the client ignores, overall. Positions are bounded: each a non-negative 32-bit integer, else the reply is
// malformed.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace RatingReply {

inline constexpr char RESPONSE_SPLITTER = '@';
inline constexpr char RESPONSE_FIELD_SPLITTER = '|';
inline constexpr std::size_t RATING_RESPONSE_LEN = 5;
inline constexpr std::string_view PLAYER_NAME_CHANGE_RESPONSE_ERROR = "0";
inline constexpr std::string_view ERROR_CODE_DATABASE = "1";
inline constexpr std::string_view ERROR_CODE_NAME_DUPLICATE = "2";
inline constexpr std::string_view ERROR_CODE_REQUEST_INCORRECT_DATA = "3";
inline constexpr std::string_view ERROR_CODE_PLAYER_IS_NOT_FOUND = "5";

struct Reply {
    std::string status;
    std::string payload;
    bool IsError() const { return status == PLAYER_NAME_CHANGE_RESPONSE_ERROR; }
    bool IsPlayerNotFound() const { return IsError() && payload == ERROR_CODE_PLAYER_IS_NOT_FOUND; }
};

struct Positions {
    std::int32_t efficiency = 0;
    std::int32_t profitGold = 0;
    std::int32_t profitRub = 0;
    std::int32_t overall = 0;
};

// Every part between splitters, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char splitter);
// At least 3 characters, "@" second, and at least two parts after splitting at "@" (the first two are kept).
std::optional<Reply> Parse(std::string_view body);
// Exactly five fields, each a non-negative 32-bit integer in plain decimal digits.
std::optional<Positions> ParsePositions(std::string_view payload);
// A non-negative 32-bit integer in plain decimal digits (a leading "+" or "-", blanks and empty text refused).
std::optional<std::int32_t> ParsePosition(std::string_view text);
// The label of an error code: "LBLX0157", "LBLX0158", "LBLX0159", else "LBLX0161".
std::string_view ErrorLabel(std::string_view code);

}  // namespace RatingReply
