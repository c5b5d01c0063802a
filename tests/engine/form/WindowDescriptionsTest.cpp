/*
 * Runs four registrations against the one registry the static calls share: the second "Shop"
 * replaces the first, while an empty name and a null builder add nothing. Since entries stay until
 * cleared, the test clears the registry before it starts and again at its end.
 */
#include "engine/form/WindowDescriptions.h"

#include <gtest/gtest.h>

#include "engine/log/CapturingSink.h"

namespace engine::form {
namespace {

WindowDescription Titled(std::string title) {
    WindowDescription description;
    description.root = Label(std::move(title));
    return description;
}

TEST(WindowDescriptionsTest, KeepsOneDescriptionPerNameAndRefusesNamelessOnes) {
    WindowDescriptions::Clear();
    CapturingSink log;
    const Theme theme;
    WindowDescriptions::Register("Shop", [](const Theme&) { return Titled("Shop"); });
    WindowDescriptions::Register("Shop", [](const Theme&) { return Titled("Store"); });
    WindowDescriptions::Register("", [](const Theme&) { return Titled("Nameless"); });
    WindowDescriptions::Register("Bank", nullptr);

    ASSERT_EQ(WindowDescriptions::All().size(), 1u);
    ASSERT_NE(WindowDescriptions::Find("Shop"), nullptr);
    EXPECT_EQ((*WindowDescriptions::Find("Shop"))(theme).root.text, "Store");
    EXPECT_EQ(WindowDescriptions::Find("Bank"), nullptr);
    // The count is exact, so one more logged line from these calls would fail here.
    EXPECT_EQ(log.entries.size(), 2u);
    WindowDescriptions::Clear();
    EXPECT_TRUE(WindowDescriptions::All().empty());
}

}  // namespace
}  // namespace engine::form
