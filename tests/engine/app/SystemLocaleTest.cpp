// The desktop's preferred languages as SDL reads them from the environment.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/app/SystemLocale.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// Sets the two variables SDL reads on this system and puts the previous values back afterwards.
class LanguageEnvironment {
public:
    LanguageEnvironment(const char* language, const char* lang) {
        Set("LANGUAGE", language);
        Set("LANG", lang);
    }
    ~LanguageEnvironment() {
        Set("LANGUAGE", savedLanguage_ ? savedLanguage_->c_str() : nullptr);
        Set("LANG", savedLang_ ? savedLang_->c_str() : nullptr);
    }

private:
    static std::optional<std::string> Read(const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    static void Set(const char* name, const char* value) {
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }

    std::optional<std::string> savedLanguage_ = Read("LANGUAGE");
    std::optional<std::string> savedLang_ = Read("LANG");
};

TEST(SystemLocaleTest, ReadsLanguageAndCountryFromTheSystemAndABoundListWinsWhileItLives) {
    LanguageEnvironment environment(nullptr, "uk_UA.UTF-8");
    EXPECT_THAT(SystemLocale::Preferred(), ElementsAre(Locale{"uk", "UA"}));
    {
        const SystemLocale::Binding binding = SystemLocale::Use({{"zh", "TW"}, {"en", ""}});
        EXPECT_THAT(SystemLocale::Preferred(), ElementsAre(Locale{"zh", "TW"}, Locale{"en", ""}));
        {
            // Even an empty list stands for the desktop: a system that names no language.
            const SystemLocale::Binding silent = SystemLocale::Use({});
            EXPECT_THAT(SystemLocale::Preferred(), ::testing::IsEmpty());
        }
        EXPECT_THAT(SystemLocale::Preferred(), ElementsAre(Locale{"zh", "TW"}, Locale{"en", ""}));
    }
    EXPECT_THAT(SystemLocale::Preferred(), ElementsAre(Locale{"uk", "UA"}));
}

TEST(SystemLocaleTest, ALanguageWithoutACountryHasAnEmptyCountry) {
    LanguageEnvironment environment("pt", nullptr);
    EXPECT_THAT(SystemLocale::Preferred(), ElementsAre(Locale{"pt", ""}));
}

}  // namespace
}  // namespace engine::testing
