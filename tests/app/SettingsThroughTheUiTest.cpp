// The settings as a player uses them, from the main screen by taps: music off (stopped at once and still off after
// a restart), the whole game in Russian after the waiting screen (and still after a restart), the device id copied,
// a new game after its confirmation with the old game's copies kept aside, and quitting, which saves. Every button
// shown on the way is bound.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/lang/LangManager.h"
#include "engine/app/AppLifecycle.h"
#include "core/lang/LangTable.h"
#include "core/lang/ChangeLanguagePreloaderController.h"
#include "core/save/SaveArchive.h"
#include "core/settings/SettingManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/form/Form.h"
#include "engine/object/ObjectFind.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/Preferences.h"
#include "engine/text/Text.h"
#include "engine/ui/Clipboard.h"
#include "engine/ui/UiProbe.h"
#include "factory/MachineController.h"
#include "tests/app/PlayedFactoryFixture.h"
#include "ui/InfoActionDialogController.h"
#include "windows/MainScreen.h"
#include "windows/machine/WindowMachineStateController.h"
#include "windows/settings/SettingController.h"
#include "windows/settings/SettingWindowController.h"
#include "windows/settings/SettingWindows.h"

namespace joinery::testing {
namespace {

// The helpers hold ASSERT checks, which on failure return only from the helper itself. The tests
// therefore wrap each such call in ASSERT_NO_FATAL_FAILURE, and a new step needs the same, or the
// test would run on after a failed one.
class SettingsThroughTheUiTest : public PlayedFactoryFixture {
protected:
    static SettingWindowController& Window() { return *SettingWindowController::Instance(); }
    // Dereferences the controller it finds, so it can be called only once a started game has its
    // main screen.
    static engine::GameObject& StripButton(std::string_view id) {
        return Part(*engine::FindObjectOfType<SettingController>(), id);
    }

    void OpenSettings() {
        ASSERT_TRUE(TapChecked(StripButton("settings")));
        ASSERT_TRUE(Window().IsActive());
    }
    void TurnTo(std::string_view tab) { ASSERT_TRUE(TapChecked(Part(Window(), tab))); }

    // The first voice playing the "backtrack" clip decides. A voice that still runs at volume 0
    // counts as silent, and so does having no such voice.
    bool MusicPlays() const {
        for (const auto& voice : device.Playing())
            if (voice.clip == "backtrack") return voice.volume > 0.0f;
        return false;
    }

    // English texts of labels whose Russian text differs, shown under the object.
    static std::vector<std::string> EnglishShown(const engine::GameObject& root) {
        // Both tables are read directly, whatever language the game is in. Labels spelled the same
        // in both languages, or absent from the Russian table, are left out, since seeing them
        // proves nothing.
        const LangTable::Labels english = LangManager::ReadTable(SystemLanguage::English);
        const LangTable::Labels russian = LangManager::ReadTable(SystemLanguage::Russian);
        std::set<std::string> englishOnly;
        for (const auto& [label, text] : english)
            if (const auto found = russian.find(label); found != russian.end() && found->second != text)
                englishOnly.insert(text);
        // Only a whole text equal to a table entry is found: a label with a number formatted into
        // it goes unnoticed. A text shown by two labels is listed twice.
        std::vector<std::string> shown;
        for (const engine::Text* text : root.GetComponentsInChildren<engine::Text>(false))
            if (englishOnly.count(text->GetText())) shown.push_back(text->GetText());
        return shown;
    }

    // The device is declared before its binding, so the binding is released first and does not
    // outlive the device it refers to. Both exist before a test body starts the game.
    engine::SilentAudio device;
    engine::Audio::Binding audio = engine::Audio::Use(device);
};

// The music has to be heard first, or the silence checked afterwards would prove nothing.
TEST_F(SettingsThroughTheUiTest, TheMusicSwitchedOffStopsAtOnceAndStaysOffAfterARestart) {
    ASSERT_NO_FATAL_FAILURE(Start(false));
    Frames(80);
    ASSERT_TRUE(MusicPlays());
    ASSERT_NO_FATAL_FAILURE(OpenSettings());
    ASSERT_TRUE(TapChecked(Part(Window(), "music")));
    // The default of 1 makes a preference that was never written fail the check instead of passing
    // for "off".
    EXPECT_EQ(engine::Preferences::GetInt(std::string(SettingManager::PLAYER_PREF_BACKTRACK), 1), 0);
    EXPECT_FALSE(MusicPlays());

    ASSERT_NO_FATAL_FAILURE(Restart());
    // As many frames as the first start was given before its music was heard, so the silence is
    // not just a check made too early.
    Frames(80);
    EXPECT_FALSE(MusicPlays());
    ASSERT_NO_FATAL_FAILURE(OpenSettings());
    EXPECT_FALSE(Window().backtrackToggle->IsOn());
    // The message is evaluated only when the check fails, so begin() is not dereferenced on an
    // empty result.
    EXPECT_TRUE(UnboundButtons().empty()) << *UnboundButtons().begin();
}

// The language is changed once, then followed from the window already open to the main screen, to
// windows opened later and through a restart.
TEST_F(SettingsThroughTheUiTest, InRussianTheMainScreenAndTheWindowsOpenedAfterSpeakRussianAfterARestartToo) {
    ASSERT_NO_FATAL_FAILURE(Start(true));
    EndTutorial();
    ASSERT_NO_FATAL_FAILURE(BuyMachine());
    // Proves that the search works: if it found no English here, the later checks for none would
    // pass for nothing.
    EXPECT_FALSE(EnglishShown(*engine::UiProbe::Find("Canvas")).empty()) << "the check sees English where it is";
    ASSERT_NO_FATAL_FAILURE(OpenSettings());
    ASSERT_NO_FATAL_FAILURE(TurnTo("tabLanguage"));
    AuditButtons();
    ASSERT_TRUE(probe->Tap(Part(Window(), "languageRussian")));
    const ChangeLanguagePreloaderController* waiting = ChangeLanguagePreloaderController::Instance();
    ASSERT_NE(waiting, nullptr);
    EXPECT_TRUE(waiting->IsActive()) << "the waiting screen is drawn before the change";
    // Right after the tap the waiting screen is up and the language is still the old one; the
    // change comes during Settle. Settling before these checks would miss that state.
    EXPECT_EQ(LangManager::Instance().CurrentLanguage(), SystemLanguage::English);
    Settle();
    EXPECT_FALSE(waiting->IsActive());
    ASSERT_EQ(LangManager::Instance().CurrentLanguage(), SystemLanguage::Russian);
    // The settings window was open during the change, so its label has to be retranslated in
    // place, without reopening.
    EXPECT_EQ(Window().tabButtonLanguage->GetGameObject().GetComponentInChildren<engine::Text>()->GetText(),
              LangManager::Translate("SETTINGS_TAB_LANGUAGE"));
    ASSERT_TRUE(TapChecked(Part(Window(), "close")));

    // Looks at one object's subtree as it stands, so each window must be open when it is passed
    // in.
    const auto russianOnly = [](const engine::GameObject& root, const char* what) {
        const std::vector<std::string> english = EnglishShown(root);
        EXPECT_TRUE(english.empty()) << what << " still shows " << english.front();
    };
    // Taken while the game is in Russian and kept as a string, so the comparison after the restart
    // does not depend on the language then in force.
    const std::string shop = LangManager::Translate(MainScreen::SHOP_LABEL);
    EXPECT_EQ(Hub().shopButton->GetGameObject().GetComponentInChildren<engine::Text>()->GetText(), shop);
    russianOnly(*engine::UiProbe::Find("Canvas"), "the main screen");
    ASSERT_TRUE(TapChecked(Hub().shopButton->GetGameObject()));
    russianOnly(Hub().windowControllerMachineShop->GetGameObject(), "the shop");
    ASSERT_TRUE(TapChecked(Part(*Hub().windowControllerMachineShop, "close")));
    const MachineController* view = machine->GetController<MachineController>(true);
    ASSERT_NE(view, nullptr);
    AuditButtons();
    // The machine is part of the scene and not a button, so it is tapped by position. The shop is
    // closed before that.
    TapScene(view->FocusCameraPos());
    ASSERT_TRUE(WindowMachineStateController::Instance()->IsActive());
    russianOnly(WindowMachineStateController::Instance()->GetGameObject(), "the machine window");
    ASSERT_TRUE(TapChecked(Part(*WindowMachineStateController::Instance(), "close")));
    ASSERT_TRUE(TapChecked(Hub().productStoryButton->GetGameObject()));
    russianOnly(Hub().windowControllerStore->GetGameObject(), "the store");

    // The store is left open here, so the restart happens with a window showing.
    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_EQ(LangManager::Instance().CurrentLanguage(), SystemLanguage::Russian);
    EXPECT_EQ(Hub().shopButton->GetGameObject().GetComponentInChildren<engine::Text>()->GetText(), shop);
    EXPECT_TRUE(UnboundButtons().empty()) << *UnboundButtons().begin();
}

TEST_F(SettingsThroughTheUiTest, TheDeviceIdIsCopiedFromTheProfile) {
    ASSERT_NO_FATAL_FAILURE(Start(true));
    EndTutorial();
    ASSERT_NO_FATAL_FAILURE(OpenSettings());
    ASSERT_NO_FATAL_FAILURE(TurnTo("tabProfile"));
    ASSERT_TRUE(TapChecked(Part(Window(), "copyDeviceId")));
    // The clipboard gets the caption along with the id, not the bare id.
    EXPECT_EQ(engine::Clipboard::Current().GetText(), "Device ID: " + SettingManager::DeviceUniqueIdentifier());
    EXPECT_TRUE(UnboundButtons().empty()) << *UnboundButtons().begin();
}

// A bought machine marks the old game: one machine before the confirmation and none after it show
// that the game was replaced.
TEST_F(SettingsThroughTheUiTest, ANewGameAfterItsConfirmationStartsFreshAndKeepsTheOldCopiesAside) {
    ASSERT_NO_FATAL_FAILURE(Start(true));
    EndTutorial();
    ASSERT_NO_FATAL_FAILURE(BuyMachine());
    // The restart makes the machine come from the saved game, so there are files on disk for the
    // new game to put aside.
    ASSERT_NO_FATAL_FAILURE(Restart());
    ASSERT_EQ(Singleton::Instance().workshopState->machinesInsideList.size(), 1u);
    ASSERT_NO_FATAL_FAILURE(OpenSettings());
    ASSERT_TRUE(TapChecked(Part(Window(), "newGame")));
    InfoActionDialogController& dialog = *InfoActionDialogController::Instance();
    ASSERT_TRUE(dialog.IsActive());
    EXPECT_EQ(dialog.messageText->GetText(), LangManager::Translate(SettingWindowController::NEW_GAME_LABEL));
    // The left button is the one that confirms; the window closes and the new game starts only
    // after it.
    ASSERT_TRUE(TapChecked(dialog.leftButton->GetGameObject()));

    EXPECT_FALSE(Window().IsActive());
    // The workshop is fetched again through Instance() instead of being kept from before, since
    // the new game may have replaced the old objects.
    EXPECT_TRUE(Singleton::Instance().workshopState->machinesInsideList.empty()) << "a fresh game";
    const std::filesystem::path archive = engine::DataFolder::Path() / SaveArchive::ARCHIVE_FOLDER_NAME;
    ASSERT_TRUE(std::filesystem::is_directory(archive));
    int copies = 0;
    // The walk is recursive and counts regular files only, so copies in subfolders are found and
    // the folders themselves do not count.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(archive))
        if (entry.is_regular_file()) ++copies;
    EXPECT_GE(copies, 2) << "the main file and its mirror at least";
    EXPECT_TRUE(UnboundButtons().empty()) << *UnboundButtons().begin();
}

// Follows the quit from the button to the request, to the end of the frames and to what the next
// start loads.
TEST_F(SettingsThroughTheUiTest, QuittingSavesAndEndsTheRun) {
    ASSERT_NO_FATAL_FAILURE(Start(true));
    EndTutorial();
    ASSERT_NO_FATAL_FAILURE(BuyMachine());
    ASSERT_NO_FATAL_FAILURE(OpenSettings());
    ASSERT_TRUE(TapChecked(Part(Window(), "quit")));
    EXPECT_EQ(engine::AppLifecycle::QuitRequests(), 1);
    // Frames returns how many frames really ran, so 0 of the 5 asked for means that the loop has
    // stopped.
    EXPECT_EQ(Frames(5), 0) << "the run is over";
    // The process ends as after closing the window: the quit saves, and the next start finds what was built.
    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_EQ(Singleton::Instance().workshopState->machinesInsideList.size(), 1u);
    EXPECT_TRUE(UnboundButtons().empty()) << *UnboundButtons().begin();
}

}  // namespace
}  // namespace joinery::testing
