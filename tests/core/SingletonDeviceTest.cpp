// The first-run flag on the preferences, the operating-system readings, and the look-ups of tagged children and
// rectangle sizes.
#include <gtest/gtest.h>

#include <string>

#include "core/Singleton.h"
#include "core/utils/CoreUtils.h"
#include "engine/object/GameObject.h"
#include "engine/platform/SystemInfo.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/GameTest.h"

namespace core::testing {
namespace {

using Zorv::Core::CoreUtils;

class SingletonDeviceTest : public joinery::testing::GameTest {
protected:
    // The override is static and would reach into later tests. The destructor lifts it even when
    // an assertion ends a test early.
    ~SingletonDeviceTest() override { engine::SystemInfo::OverrideOperatingSystem(std::nullopt); }
};

// The first read has a side effect: it stores 1 for a key that is absent. Reading alone never
// clears the flag, so a second read is still true.
TEST_F(SingletonDeviceTest, IsFirstRunGameStoresOneOnTheFirstReadAndStaysTrueUntilCleared) {
    EXPECT_TRUE(Singleton::IsFirstRunGame());
    // The fallback -1 tells a missing key apart from a stored 0 or 1.
    EXPECT_EQ(engine::Preferences::GetInt(Singleton::IS_FIRST_RUN_PREFS_NAME, -1), 1);
    EXPECT_TRUE(Singleton::IsFirstRunGame());

    Singleton::SetIsFirstRunGame(false);
    EXPECT_EQ(engine::Preferences::GetInt(Singleton::IS_FIRST_RUN_PREFS_NAME, -1), 0);
    EXPECT_FALSE(Singleton::IsFirstRunGame());
}

// The first answer is cached for the run. The second text names level 29, yet 28 is still
// returned.
TEST_F(SingletonDeviceTest, TheApiLevelIsReadOnceFromTheOperatingSystemText) {
    engine::SystemInfo::OverrideOperatingSystem("Android OS 9 / API-28 (PPR1.180610.011)");
    EXPECT_EQ(Singleton::AndroidApiLvl(), "28");
    engine::SystemInfo::OverrideOperatingSystem("Android OS 10 / API-29 (QP1A)");
    EXPECT_EQ(Singleton::AndroidApiLvl(), "28");
}

// A failed look-up is cached like a successful one: the empty result stays even after a readable
// text is in place.
TEST_F(SingletonDeviceTest, AFailedApiLevelLookUpStaysEmptyForTheRestOfTheRun) {
    engine::SystemInfo::OverrideOperatingSystem("Linux 6.1.0-18-amd64");
    EXPECT_EQ(CoreUtils::AndroidApiLvl(), "");
    EXPECT_TRUE(log.Contains("No API level"));
    engine::SystemInfo::OverrideOperatingSystem("Android OS 9 / API-28 (PPR1.180610.011)");
    EXPECT_EQ(CoreUtils::AndroidApiLvl(), "");

    // Dropping the cached failure is needed for the next text to be looked at. That one fails by
    // itself, as a single digit after "API-" is too short for a level.
    CoreUtils::ResetStatics();
    engine::SystemInfo::OverrideOperatingSystem("Android OS 9 / API-2");
    EXPECT_EQ(CoreUtils::AndroidApiLvl(), "");
}

TEST_F(SingletonDeviceTest, TheAndroidVersionIsTheDigitAtIndexElevenOrZero) {
    // In "Android OS 9" the 9 is at index 11, counted from 0. Version 10 therefore gives 1, its
    // first digit. The texts of 10 and 11 characters end before that index, and the Linux text has
    // a hyphen there, so they give 0.
    const struct {
        const char* system;
        int version;
    } cases[] = {{"Android OS 9 / API-28", 9}, {"Android OS 10 / API-29", 1}, {"Android OS", 0},
                 {"Android OS ", 0},           {"Linux 6.1.0-18-amd64", 0}};
    for (const auto& c : cases) {
        engine::SystemInfo::OverrideOperatingSystem(c.system);
        EXPECT_EQ(Singleton::GetAndroidVersion(), c.version) << c.system;
    }
}

// No override is set, so the readings are those of the machine that runs the tests, and the last
// check expects its system text to carry no Android API mark.
TEST_F(SingletonDeviceTest, TheDesktopReportsNoPhonePlatformAndNoStore) {
    EXPECT_EQ(Singleton::GetPlatformName(), "");
    EXPECT_EQ(Singleton::GetIAPStore(), "not specified");
    EXPECT_EQ(Singleton::Platform(), Singleton::TarvPlatform::None);
    EXPECT_FALSE(Singleton::IsGooglePlayStoreSelected());
    EXPECT_FALSE(Singleton::IsUDPStoreSelected());
    EXPECT_EQ(engine::SystemInfo::OperatingSystem().find(Singleton::ANDROID_API_SUBSTR), std::string::npos);
}

// The search visits root, panel, deep and later in this order and keeps the last match. Starting
// at root gives later, although root itself is tagged and later is inactive. Starting at panel
// ends at deep.
TEST_F(SingletonDeviceTest, FindChildWithTagGivesTheLastTaggedObjectDepthFirstInactiveOnesIncluded) {
    engine::GameObject& root = engine::GameObject::Create("root");
    engine::GameObject& panel = engine::GameObject::Create("panel", &root);
    engine::GameObject& deep = engine::GameObject::Create("deep", &panel);
    engine::GameObject& later = engine::GameObject::Create("later", &root);
    for (engine::GameObject* tagged : {&root, &deep, &later}) tagged->SetTag("Price");
    later.SetActive(false);

    EXPECT_EQ(Singleton::FindChildWithTag(root, "Price"), &later);
    EXPECT_EQ(Singleton::FindChildWithTag(panel, "Price"), &deep);
    // Placed before the failing look-up, which does write to the log: successful ones have to
    // leave it empty.
    EXPECT_TRUE(log.entries.empty());

    EXPECT_EQ(Singleton::FindChildWithTag(panel, "Missing"), nullptr);
    EXPECT_TRUE(log.Contains("Не найден дочерний компонент по тегу Missing"));
}

TEST_F(SingletonDeviceTest, TheRectangleSizeIsScaledPerAxisAndZeroWithoutARectangle) {
    engine::RectTransform& rect = engine::RectTransform::Create("panel");
    rect.SetSizeDelta({200, 50});
    rect.GetGameObject().GetTransform().SetLocalScale({0.5f, 2.0f, 1.0f});
    // Width is 200 * 0.5 and height 50 * 2, so unequal scales give a square of 100. Applying one
    // scale to both axes would not.
    EXPECT_EQ(Singleton::GetRectTrasformSize(rect.GetGameObject()), (engine::Vector2{100, 100}));
    EXPECT_EQ(Singleton::GetRectTrasformSize(engine::GameObject::Create("plain")), (engine::Vector2{}));
}

}  // namespace
}  // namespace core::testing
