/*
 * Writes and reads date-time text by first splitting the pattern into tokens. Both directions
 * share Tokenize, so they accept the same spellings, but Format throws on a bad pattern while
 * TryParseExact returns nullopt. Formatting walks the tokens and appends to a string. Parsing
 * walks them with one position in the text, collects the numbers by field, and leaves the check of
 * their ranges to the DateTime constructor.
 */
#include "engine/time/DateTimeFormat.h"

#include <array>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

// The values before Literal index the parse slots, so Literal must stay last: its value is the
// number of real fields.
enum class Field : std::uint8_t { Year, Month, Day, Hour, Minute, Second, Millisecond, Literal };
constexpr std::size_t FieldCount = static_cast<std::size_t>(Field::Literal);

struct Token {
    Field field;
    int width;     // digits of a field
    char literal;  // the character of a Literal
};

struct TokenSpelling {
    char letter;
    int width;
    Field field;
};

// Case matters: MM is the month and mm the minute. The array length is tied to FieldCount.
constexpr std::array<TokenSpelling, FieldCount> Spellings = {{
    {'y', 4, Field::Year},
    {'M', 2, Field::Month},
    {'d', 2, Field::Day},
    {'H', 2, Field::Hour},
    {'m', 2, Field::Minute},
    {'s', 2, Field::Second},
    {'f', 3, Field::Millisecond},
}};

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// nullopt when a run of letters is not one of the spellings.
std::optional<std::vector<Token>> Tokenize(std::string_view pattern) {
    std::vector<Token> tokens;
    for (std::size_t i = 0; i < pattern.size();) {
        char c = pattern[i];
        if (!IsAsciiLetter(c)) {
            // Anything but an ASCII letter is literal, digits and spaces included. A multi-byte
            // UTF-8 character becomes one token per byte, which still writes and matches
            // correctly.
            tokens.push_back({Field::Literal, 0, c});
            ++i;
            continue;
        }
        // A token ends where the letter changes, so yyyyMMdd needs no separators and splits into
        // runs of 4, 2 and 2.
        std::size_t end = pattern.find_first_not_of(c, i);
        int run = static_cast<int>((end == std::string_view::npos ? pattern.size() : end) - i);
        const TokenSpelling* match = nullptr;
        for (const auto& spelling : Spellings) {
            // The width must match exactly: yy or a lone T finds no entry and rejects the whole
            // pattern.
            if (spelling.letter == c && spelling.width == run) match = &spelling;
        }
        if (!match) return std::nullopt;
        tokens.push_back({match->field, run, '\0'});
        i += static_cast<std::size_t>(run);
    }
    return tokens;
}

int FieldValue(DateTime value, Field field) {
    switch (field) {
        case Field::Year: return value.Year();
        case Field::Month: return value.Month();
        case Field::Day: return value.Day();
        case Field::Hour: return value.Hour();
        case Field::Minute: return value.Minute();
        case Field::Second: return value.Second();
        case Field::Millisecond: return value.Millisecond();
        case Field::Literal: break;
    }
    return 0;
}

// Writes the last `width` digits, zero-padded on the left.
void AppendPadded(std::string& out, int number, int width) {
    std::size_t start = out.size();
    out.append(static_cast<std::size_t>(width), '0');
    // Fills from the right, so 7 with width 2 becomes 07. DateTime's ranges keep each field within
    // its width, so no leading digit is lost.
    for (std::size_t i = out.size(); i > start; number /= 10) out[--i] = static_cast<char>('0' + number % 10);
}

// Exactly `width` ASCII digits at `pos`, which moves past them.
std::optional<int> ReadDigits(std::string_view text, std::size_t& pos, int width) {
    // The unsigned subtraction relies on pos never exceeding the text size; it holds because pos
    // only moves past characters that were present.
    if (text.size() - pos < static_cast<std::size_t>(width)) return std::nullopt;
    int number = 0;
    for (int i = 0; i < width; ++i, ++pos) {
        char c = text[pos];
        // Signs and spaces fail here too. pos stays at the bad character, and the caller gives up
        // the whole parse.
        if (c < '0' || c > '9') return std::nullopt;
        number = number * 10 + (c - '0');
    }
    return number;
}

}  // namespace

std::string DateTimeFormat::Format(DateTime value, std::string_view pattern) {
    auto tokens = Tokenize(pattern);
    if (!tokens) throw std::invalid_argument("Invalid date-time pattern: " + std::string(pattern));
    std::string out;
    for (const Token& token : *tokens) {
        if (token.field == Field::Literal) {
            out.push_back(token.literal);
        } else {
            AppendPadded(out, FieldValue(value, token.field), token.width);
        }
    }
    return out;
}

std::optional<DateTime> DateTimeFormat::TryParseExact(std::string_view text, std::string_view pattern) {
    auto tokens = Tokenize(pattern);
    if (!tokens) return std::nullopt;

    // An empty slot means the field has not been read, which keeps it distinct from a field read
    // as 0.
    std::array<std::optional<int>, FieldCount> values{};
    std::size_t pos = 0;
    for (const Token& token : *tokens) {
        if (token.field == Field::Literal) {
            if (pos >= text.size() || text[pos] != token.literal) return std::nullopt;
            ++pos;
            continue;
        }
        auto& slot = values[static_cast<std::size_t>(token.field)];
        if (slot) return std::nullopt;  // a field given twice is ambiguous
        slot = ReadDigits(text, pos, token.width);
        if (!slot) return std::nullopt;
    }
    // Text left over after the last token is a mismatch.
    if (pos != text.size()) return std::nullopt;

    auto get = [&values](Field field) { return values[static_cast<std::size_t>(field)]; };
    // The date parts have no default, so a pattern with time tokens alone never parses.
    if (!get(Field::Year) || !get(Field::Month) || !get(Field::Day)) return std::nullopt;
    try {
        // Correct digits can still be out of range: hour 24 or year 0000 makes the constructor
        // throw, which becomes nullopt.
        return DateTime(*get(Field::Year), *get(Field::Month), *get(Field::Day), get(Field::Hour).value_or(0),
                        get(Field::Minute).value_or(0), get(Field::Second).value_or(0),
                        get(Field::Millisecond).value_or(0));
    } catch (const std::out_of_range&) {
        return std::nullopt;  // digits in place but no such moment, like 2021-02-30
    }
}

}  // namespace engine
