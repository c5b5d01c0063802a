#include "engine/net/HttpForm.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(HttpFormTest, EncodesFieldsInTheOrderTheyWereAdded) {
    HttpForm form;
    form.Add("Zeta", "1").Add("Alpha", 2).Add("Zeta", "again");
    EXPECT_EQ(form.Encode(), "Zeta=1&Alpha=2&Zeta=again");
    EXPECT_EQ(HttpForm().Encode(), "");
}

TEST(HttpFormTest, EscapesEverythingButUnreservedCharacters) {
    struct Case {
        const char* text;
        const char* escaped;
    };
    const Case cases[] = {
        {"2024-02-01 10:00:05", "2024-02-01+10%3A00%3A05"},
        {"a&b=c", "a%26b%3Dc"},
        {"100%+", "100%25%2B"},
        {"Az09-_.~", "Az09-_.~"},
        {"Заказ", "%D0%97%D0%B0%D0%BA%D0%B0%D0%B7"},
    };
    for (const Case& c : cases) EXPECT_EQ(HttpForm::EscapeComponent(c.text), c.escaped) << c.text;
}

}  // namespace
}  // namespace engine
