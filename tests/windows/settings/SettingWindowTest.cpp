// The settings window's profile panel: the support mail handed to the opener with its body escaped, and the outside
// links, each shown only while the deployment names its address.
#include "windows/settings/SettingWindowController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lang/LangManager.h"
#include "core/settings/DeploymentSettings.h"
#include "core/settings/SettingManager.h"
#include "core/utils/AssetFolder.h"
#include "engine/form/FormCheck.h"
#include "engine/app/DesktopServices.h"
#include "engine/ui/Clipboard.h"
#include "engine/object/Destruction.h"
#include "tests/windows/MainScreenFixture.h"
#include "windows/settings/SettingWindows.h"

namespace windows::testing {
namespace {

// Stands in for the system's opener. It keeps the addresses in call order and reports success, so
// a test can compare the exact text the window handed over.
class RecordingOpener final : public engine::UrlOpener {
public:
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

// Installs deployment settings, builds the real window from them and routes whatever it opens into
// the recorder. A test picks its case through the arguments of Build, then works on the returned
// controller.
class SettingWindowTest : public MainScreenFixture {
protected:
    SettingWindowTest() : MainScreenFixture(engine::Theme::Load(AssetFolder::Path() / "theme.json")) {}

    // The window built under the deployment's links.
    SettingWindowController& Build(std::string socialPage = {}, std::string webSite = {}, std::string server = {}) {
        DeploymentSettings settings;
        settings.serverNameURL = std::move(server);
        settings.supportEmail = "help@joinery.test";
        settings.socialPageUrl = std::move(socialPage);
        settings.webSiteUrl = std::move(webSite);
        // The settings go in before the window is built and shown, so whatever it reads on the way
        // comes from this case's addresses.
        DeploymentSettings::Install(settings);
        SettingWindows::Register();
        SettingWindows::Build(theme, *canvas);
        // Instance is dereferenced unchecked, so it has to come after SettingWindows::Build.
        SettingWindowController& window = *SettingWindowController::Instance();
        window.Show();
        // The tests ask for ActiveInHierarchy, which is false under an inactive parent. The window
        // therefore has to be shown and the profile tab chosen before a button is looked at.
        window.ClickTabButtonProfile();
        Settle();
        return window;
    }

    // An unset handle counts as not shown, so a button that does not exist and a hidden one read
    // the same.
    static bool Shown(const engine::Handle<engine::UIButton>& button) {
        return button && button->GetGameObject().ActiveInHierarchy();
    }

    RecordingOpener opener;
    // Declared after the opener on purpose: members are built in order and destroyed in reverse,
    // so the binding refers to a living recorder for its whole life.
    engine::DesktopServices::Binding openerBinding = engine::DesktopServices::Use(opener);
};

TEST_F(SettingWindowTest, TheSupportMailCarriesTheProfileTextsEscapedWithBlanksAsPercentTwenty) {
    SettingWindowController& window = Build();
    window.SendSupportEmail();
    ASSERT_EQ(opener.opened.size(), 1u);
    // A reference into the recorder's list, good until another address is opened or the list is
    // cleared.
    const std::string& mail = opener.opened.front();
    EXPECT_TRUE(mail.starts_with("mailto:help@joinery.test?subject=")) << mail;
    const std::string device = SettingManager::DeviceUniqueIdentifier();
    // Line breaks are CR LF, written %0D%0A, and the colon becomes %3A. The device id is inserted
    // as it is, so the comparison holds while the id has no character that needs escaping. Nothing
    // follows the last blank because nobody is signed in.
    const std::string body = "%0D%0A%0D%0AVersion%201.0.0%0D%0ADevice%20ID%3A%20" + device +
                             "%0D%0AUser%20ID%3A%20";
    EXPECT_TRUE(mail.ends_with("&body=" + body)) << mail;
    // Form encoding would turn a blank into a plus, which a mailto body shows literally. A real
    // plus is escaped as %2B, so a plus found here would mean the wrong encoding.
    EXPECT_EQ(window.BuildSupportEmailBody().find('+'), std::string::npos);
    EXPECT_EQ(SettingWindowController::FormatURL("a b+c"), "a%20b%2Bc");
}

TEST_F(SettingWindowTest, ALinkButtonShowsOnlyWhileItsAddressIsSetAndHandsItToTheOpener) {
    const struct {
        const char* socialPage;
        const char* webSite;
        bool socialShown;
        bool webShown;
    } cases[] = {
        {"", "", false, false},
        {"https://social.test/joinery", "", true, false},
        {"", "https://joinery.test/", false, true},
        // An address no system may be handed shows no button that would do nothing.
        {"file:///etc/passwd", "https://joinery.test/", false, true},
    };
    for (const auto& [socialPage, webSite, socialShown, webShown] : cases) {
        SCOPED_TRACE(std::string(socialPage) + " | " + webSite);
        SettingWindowController& window = Build(socialPage, webSite);
        EXPECT_EQ(Shown(window.socialPageButton), socialShown);
        EXPECT_EQ(Shown(window.webSiteButton), webShown);
        // The recorder outlives the case, so it is emptied before each click; otherwise the
        // comparison with a one-element list would see earlier addresses too.
        opener.opened.clear();
        if (socialShown) {
            window.socialPageButton->OnClick().Invoke();
            EXPECT_EQ(opener.opened, std::vector<std::string>{socialPage});
        }
        if (webShown) {
            opener.opened.clear();
            window.webSiteButton->OnClick().Invoke();
            EXPECT_EQ(opener.opened, std::vector<std::string>{webSite});
        }
        // Destroyed at once rather than at the end of a frame, so the next round's Build does not
        // meet this case's window.
        engine::DestroyImmediate(&window.GetGameObject());
    }
}

TEST_F(SettingWindowTest, TheSignInShowsOnlyWithAServerAddressRequestsMayGoTo) {
    const struct {
        const char* server;
        // The plain http address hides the sign-in just as the empty one does; the https address
        // shows it.
        bool shown;
    } cases[] = {{"", false}, {"http://game.test/", false}, {"https://game.test/", true}};
    for (const auto& [server, shown] : cases) {
        SCOPED_TRACE(server);
        SettingWindowController& window = Build({}, {}, server);
        EXPECT_EQ(window.gameServiceLine->ActiveInHierarchy(), shown);
        EXPECT_EQ(window.promoCodeButton->ActiveInHierarchy(), shown) << "the promo code needs the server too";
        if (shown) {
            EXPECT_EQ(window.gameServiceNameText->GetText(), LangManager::Translate("LBLW0448"));
            EXPECT_EQ(window.userLoginButtonText->GetText(),
                      LangManager::Translate(SettingWindowController::LOGIN_LABEL));
            EXPECT_EQ(window.userIdText->GetText(), "User ID: ") << "nobody is signed in";
        }
        engine::DestroyImmediate(&window.GetGameObject());
    }
}

TEST_F(SettingWindowTest, TheCopyButtonPutsTheDeviceIdTextOnTheClipboard) {
    SettingWindowController& window = Build();
    window.DeviceIdCopyToClipboard();
    EXPECT_EQ(engine::Clipboard::Current().GetText(), "Device ID: " + SettingManager::DeviceUniqueIdentifier());
}

TEST_F(SettingWindowTest, TheWindowAndTheStripFitEveryScreen) {
    SettingWindows::Register();
    // Registering is enough here: the check works from the registered forms and the theme, with no
    // window built. It returns one text per fault, printed when the list is not empty.
    const std::vector<std::string> faults = engine::form::FormCheck::Registered(theme);
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

}  // namespace
}  // namespace windows::testing
