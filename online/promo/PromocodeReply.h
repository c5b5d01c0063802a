#pragma once
// What "promocode.php" answered, read from its text: "1@<unused>@<currency>@<amount>[@<purchase id>]" accepts the
// code ("1" Gold, "2" Rb, any other currency RUB); any other text rejects it. An accepted reply whose amount is not
// a whole number from 1 up, or whose purchase id is longer than a store's, cannot be processed.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/utils/GameEnums.h"

struct PromocodeReply {
    enum class Kind { Accepted, Rejected, Unreadable };
    // Matches the store's bound, as both ids land in the same purchase log.
    static constexpr std::size_t MAX_PURCH_ID_LENGTH = 256;

    Kind kind = Kind::Rejected;
    Currency currency = Currency::RUB;
    std::int32_t amount = 0;
    // Empty when the code carries none.
    std::string purchId;

    static PromocodeReply Read(std::string_view text);
};
