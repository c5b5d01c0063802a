// What the promo-code server's reply text means: accepted with a currency, an amount and maybe a purchase id,
// rejected, or accepted but not to be processed.
#include "online/promo/PromocodeReply.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Feeds reply texts to PromocodeReply::Read and checks how it sorts them. The text is split at
// "@": the first field accepts or rejects, the third picks the currency, the fourth is the amount
// and an optional fifth is the purchase id. A text that is not an acceptance, or is too short for
// one, is Rejected; an acceptance with a bad amount or an overlong id is Unreadable.
TEST(PromocodeReplyTest, TheTextDecidesTheCurrencyTheAmountAndThePurchaseId) {
    using Kind = PromocodeReply::Kind;
    struct Case {
        std::string text;
        Kind kind;
        Currency currency;
        std::int32_t amount;
        std::string purchId;
    };
    // "1@x@2@2147483647" is the largest 32-bit amount and passes, while one more is Unreadable.
    // "1@x@2" lacks the amount field and is Rejected, but "1@x@2@" has it, empty, and is
    // Unreadable. A currency of 7 or none gives RUB.
    const Case cases[] = {
        {"1@any text@2@50", Kind::Accepted, Currency::Rb, 50, ""},
        {"1@@1@7", Kind::Accepted, Currency::Gold, 7, ""},
        {"1@x@7@50", Kind::Accepted, Currency::RUB, 50, ""},
        {"1@x@@50", Kind::Accepted, Currency::RUB, 50, ""},
        {"1@x@2@50@order-9", Kind::Accepted, Currency::Rb, 50, "order-9"},
        {"1@x@2@2147483647", Kind::Accepted, Currency::Rb, 2147483647, ""},
        {"1@x@2@" + std::to_string(1) + "@" + std::string(PromocodeReply::MAX_PURCH_ID_LENGTH, 'p'), Kind::Accepted,
         Currency::Rb, 1, std::string(PromocodeReply::MAX_PURCH_ID_LENGTH, 'p')},
        {"0@x@2@50", Kind::Rejected, Currency::RUB, 0, ""},
        {"1@x@2", Kind::Rejected, Currency::RUB, 0, ""},
        {"1@2", Kind::Rejected, Currency::RUB, 0, ""},
        {"", Kind::Rejected, Currency::RUB, 0, ""},
        {"<html>500</html>", Kind::Rejected, Currency::RUB, 0, ""},
        {"11@x@2@50", Kind::Rejected, Currency::RUB, 0, ""},
        {"1@x@2@fifty", Kind::Unreadable, Currency::RUB, 0, ""},
        {"1@x@2@0", Kind::Unreadable, Currency::RUB, 0, ""},
        {"1@x@2@-50", Kind::Unreadable, Currency::RUB, 0, ""},
        {"1@x@2@2147483648", Kind::Unreadable, Currency::RUB, 0, ""},
        {"1@x@2@5.5", Kind::Unreadable, Currency::RUB, 0, ""},
        {"1@x@2@", Kind::Unreadable, Currency::RUB, 0, ""},
        {"1@x@2@50@" + std::string(PromocodeReply::MAX_PURCH_ID_LENGTH + 1, 'p'), Kind::Unreadable, Currency::RUB, 0,
         ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.text.substr(0, 40));
        const PromocodeReply reply = PromocodeReply::Read(each.text);
        EXPECT_EQ(reply.kind, each.kind);
        // Currency, amount and id are compared for accepted replies only, so the values in the
        // other rows are fillers.
        if (each.kind != Kind::Accepted) continue;
        EXPECT_EQ(reply.currency, each.currency);
        EXPECT_EQ(reply.amount, each.amount);
        EXPECT_EQ(reply.purchId, each.purchId);
    }
}

}  // namespace
