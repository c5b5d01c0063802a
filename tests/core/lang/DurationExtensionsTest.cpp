// Display texts of enumeration values.
#include <gtest/gtest.h>

#include <array>

#include "core/Singleton.h"
#include "core/lang/DurationExtensions.h"
#include "tests/core/lang/LangTest.h"

namespace core::testing {

// Checks how an enumeration value becomes display text. ToDescription reads the entry table of the
// value's type and gives the translated label, the plain name when there is no label, or the
// number when there is no entry, as with Night. ToDescriptionLabel gives the label itself,
// untranslated.
enum class Shift { Morning = 0, Evening = 1, Night = 2 };

constexpr std::array<EnumEntry<Shift>, 2> ShiftEntries{{
    {Shift::Morning, "Morning", EnumDisplayTxt("LBLY0424")},
    {Shift::Evening, "Evening", std::nullopt},
}};

// Found through the type of its argument, so it must stay in the namespace of Shift. The value
// passed is not used.
constexpr const auto& EnumEntries(Shift) { return ShiftEntries; }

namespace {

class DurationExtensionsTest : public LangTest {};

TEST_F(DurationExtensionsTest, AMarkedValueShowsItsTranslatedLabelAndOtherValuesTheirName) {
    EXPECT_EQ(DurationExtensions::ToDescription(Shift::Morning), "OK");
    EXPECT_EQ(DurationExtensions::ToDescriptionLabel(Shift::Morning), "LBLY0424");
    EXPECT_EQ(DurationExtensions::ToDescription(Shift::Evening), "Evening");
    EXPECT_EQ(DurationExtensions::ToDescriptionLabel(Shift::Evening), "Evening");
    EXPECT_EQ(DurationExtensions::ToDescription(Shift::Night), "2");
}

TEST_F(DurationExtensionsTest, CurrenciesShowTheirLabels) {
    // Replaces the fixture's English table, so it must come before the first translation loads it.
    WriteTable("XFont2", "LBLW0011;Silver\nLBLW0010;Gold\nLBLW0411;Rubies\n");
    EXPECT_EQ(DurationExtensions::ToDescription(Singleton::Currency::RUB), "Silver");
    EXPECT_EQ(DurationExtensions::ToDescription(Singleton::Currency::Gold), "Gold");
    EXPECT_EQ(DurationExtensions::ToDescription(Singleton::Currency::Rb), "Rubies");
    EXPECT_EQ(DurationExtensions::ToDescriptionLabel(Singleton::Currency::Rb), "LBLW0411");
}

}  // namespace
}  // namespace core::testing
