// The own cloud account: its id kept in the preferences across starts, what counts as an id, and its form.
#include "online/cloud/QuorCloud.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "core/utils/CryptoStr.h"
#include "engine/prefs/Preferences.h"
#include "online/server/ServerApi.h"
#include "tests/online/SignInFixture.h"

namespace online::testing {
namespace {

// With the login window, which an account's sign-in opens.
using QuorCloudTest = SignInFixture;

TEST_F(QuorCloudTest, AnIdTheServerGivesSignsInAndStaysForTheNextStartUntilSignOut) {
    // The optional starts empty, which tells a callback that never ran from one that reported a
    // failure.
    std::optional<std::pair<bool, std::string>> answered;
    QuorCloud::Instance().Authenticate([&](bool ok, const std::string& message) { answered = {ok, message}; });
    // The test plays the server's part here: Authenticate only leaves the callback waiting, and
    // this call answers it.
    QuorCloud::Instance().OnAuthentificationSuccess("cloud-7", "", "Success");
    EXPECT_EQ(answered, (std::pair<bool, std::string>{true, "Success"}));
    EXPECT_TRUE(QuorCloud::Instance().Authenticated());

    // The statics go but the preferences stay, so the id read next can only have come from the
    // stored value.
    QuorCloud::ResetStatics();  // the next start
    EXPECT_EQ(QuorCloud::Instance().userId(), "cloud-7");
    QuorCloud::Instance().SignOut();
    // Resetting again after the sign-out shows that the stored id was removed too, and not just
    // the one in memory.
    QuorCloud::ResetStatics();
    EXPECT_FALSE(QuorCloud::Instance().Authenticated());
    EXPECT_FALSE(log.Contains("cloud-7")) << "the id is never logged";
}

TEST_F(QuorCloudTest, AnIdThatIsNoIdSignsNobodyIn) {
    // The four cases are an empty id, one of 129 characters, one with a line break inside and one
    // made of the delete character.
    for (const std::string& id : {std::string(), std::string(129, 'a'), std::string("cloud\n7"), std::string("\x7F")}) {
        SCOPED_TRACE(id.size());
        std::optional<bool> answered;
        QuorCloud::Instance().Authenticate([&](bool ok, const std::string&) { answered = ok; });
        QuorCloud::Instance().OnAuthentificationSuccess(id, "", "Success");
        EXPECT_EQ(answered, false);
        EXPECT_FALSE(QuorCloud::Instance().Authenticated());
    }
    // 128 characters is the longest id accepted, one less than the refused 129.
    EXPECT_TRUE(QuorCloud::IsUsableCloudId(std::string(128, 'a')));

    // The bad value is written past the class's own check, as a damaged store would hold it. The
    // next instance must refuse it and also blank the entry.
    engine::Preferences::SetString(QuorCloud::USER_ID_PREFS_KEY, "bad\tid");
    QuorCloud::ResetStatics();
    EXPECT_FALSE(QuorCloud::Instance().Authenticated());
    EXPECT_EQ(engine::Preferences::GetString(QuorCloud::USER_ID_PREFS_KEY), "");
    EXPECT_TRUE(log.Contains("the stored cloud id is no id"));
}

TEST_F(QuorCloudTest, TheFormCarriesTheTypeTheAddressAndTheDigestOfThePasswordsUtf8Bytes) {
    const engine::HttpForm form = ServerApi::BuildWWWFormCloud(QuorCloud::ServerRequestType::Login, "Ivan@Mail.test",
                                                               "пароль1");
    // An assertion, because the lines below index three fields and must not run on a shorter form.
    ASSERT_EQ(form.Fields().size(), 3u);
    EXPECT_EQ(form.Fields()[0], (engine::HttpForm::Field{"Method", "2"}));
    EXPECT_EQ(form.Fields()[1], (engine::HttpForm::Field{"Email", "Ivan@Mail.test"}));
    const std::string digest = form.Fields()[2].second;
    EXPECT_EQ(form.Fields()[2].first, "Password");
    // An MD5 digest is 16 bytes, written as 32 hexadecimal digits.
    EXPECT_EQ(digest.size(), 32u);
    EXPECT_NE(digest, CryptoStr::CreateMD5Str("пароль1")) << "each non-ASCII character counts, not a '?' for all";
    // For ASCII the digest is the one the server has always had.
    EXPECT_EQ(ServerApi::BuildWWWFormCloud(QuorCloud::ServerRequestType::Registration, "a@b.test", "secret")
                  .Fields()[2]
                  .second,
              CryptoStr::CreateMD5Str("secret"));
}

}  // namespace
}  // namespace online::testing
