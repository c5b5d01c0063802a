/*
 * Builds the body of a form POST by escaping each name and value byte by byte and joining them as
 * pairs.
 */
#include "engine/net/HttpForm.h"

#include <cctype>

namespace engine {
namespace {

constexpr char HexDigits[] = "0123456789ABCDEF";

bool IsUnreserved(unsigned char c) { return std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~'; }

}  // namespace

HttpForm& HttpForm::Add(std::string name, std::string value) {
    fields_.emplace_back(std::move(name), std::move(value));
    return *this;
}

std::string HttpForm::Encode() const {
    std::string body;
    for (const auto& [name, value] : fields_) {
        // Empty only before the first field, since even an empty name leaves a "=" behind.
        if (!body.empty()) body += '&';
        body += EscapeComponent(name);
        body += '=';
        body += EscapeComponent(value);
    }
    return body;
}

std::string HttpForm::EscapeComponent(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char character : text) {
        // A plain char may be negative, which would break both isalnum and the table index below.
        // Byte 0xC3 gives 12 and 3, so "%C3".
        const auto c = static_cast<unsigned char>(character);
        if (IsUnreserved(c)) {
            escaped += character;
        } else if (c == ' ') {
            escaped += '+';
        } else {
            escaped += '%';
            escaped += HexDigits[c >> 4];
            escaped += HexDigits[c & 0x0F];
        }
    }
    return escaped;
}

}  // namespace engine
