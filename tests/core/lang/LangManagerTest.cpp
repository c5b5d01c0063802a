// Localisation: the choice of language, translating keys, switching the language, and the scene labels with their
// fonts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "core/lang/FontManager.h"
#include "core/lang/LangManager.h"
#include "core/lang/LangTextLabel.h"
#include "core/pool/PoolSetup.h"
#include "core/Singleton.h"
#include "core/settings/SettingManager.h"
#include "engine/form/FormBuilder.h"
#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/render/FontFallback.h"
#include "engine/scene/Camera2D.h"
#include "engine/text/Text.h"
#include "tests/core/lang/LangTest.h"
#include "ui/InfoActionDialogController.h"
#include "ui/InfoCloudDialog.h"
#include "ui/UiWindows.h"
#include "windows/UIManager.h"

namespace core::testing {
namespace {

// Exercises the language manager against small tables written to a temporary asset folder, with
// the desktop language set by each test. The manager is created on first use: it then takes the
// saved language or, failing that, the desktop's, and translates the scene labels that exist, so
// tests prepare settings, tables and objects before touching it. ChangeLanguage afterwards swaps
// the table, stores the choice and refreshes texts, fonts and pooled tiles. The later tests cover
// the fallback to English and the rules that depend on the kind of script.
struct DesktopChoice {
    const char* language;
    const char* country;
    SystemLanguage chosen;
};

class LanguageChoiceTest : public LangTest, public ::testing::WithParamInterface<DesktopChoice> {};

// The desktop must be set before Instance is first called, because that call makes the choice. The
// choice is then read back from the settings as a number.
TEST_P(LanguageChoiceTest, TheDesktopLanguageMapsOntoTheTenLanguagesAndTheChoiceIsStored) {
    SetDesktopLanguage(GetParam().language, GetParam().country);
    EXPECT_EQ(LangManager::Instance().CurrentLanguage(), GetParam().chosen);
    EXPECT_EQ(SettingManager::CurrentLanguage(), static_cast<std::int32_t>(GetParam().chosen));
}

// Ukrainian, Belarusian, Estonian and Latvian desktops get Russian, while Portuguese and
// Lithuanian ones get English. For most languages the country is ignored, so French in Canada is
// French. For Chinese it decides: CN or no country gives the simplified script, TW and HK the
// traditional one.
INSTANTIATE_TEST_SUITE_P(
    Desktops, LanguageChoiceTest,
    ::testing::Values(
        DesktopChoice{"en", "GB", SystemLanguage::English}, DesktopChoice{"ru", "RU", SystemLanguage::Russian},
        DesktopChoice{"uk", "UA", SystemLanguage::Russian}, DesktopChoice{"be", "BY", SystemLanguage::Russian},
        DesktopChoice{"et", "EE", SystemLanguage::Russian}, DesktopChoice{"lv", "LV", SystemLanguage::Russian},
        DesktopChoice{"pt", "BR", SystemLanguage::English}, DesktopChoice{"lt", "LT", SystemLanguage::English},
        DesktopChoice{"fr", "CA", SystemLanguage::French}, DesktopChoice{"de", "", SystemLanguage::German},
        DesktopChoice{"es", "", SystemLanguage::Spanish}, DesktopChoice{"it", "", SystemLanguage::Italian},
        DesktopChoice{"ja", "JP", SystemLanguage::Japanese}, DesktopChoice{"ko", "KR", SystemLanguage::Korean},
        DesktopChoice{"zh", "", SystemLanguage::ChineseSimplified},
        DesktopChoice{"zh", "CN", SystemLanguage::ChineseSimplified},
        DesktopChoice{"zh", "TW", SystemLanguage::ChineseTraditional},
        DesktopChoice{"zh", "HK", SystemLanguage::ChineseTraditional}));

class LangManagerTest : public LangTest {};

TEST_F(LangManagerTest, ADesktopThatNamesNoLanguageStartsInEnglish) {
    // An empty list differs from an unsupported language: there is no entry to map at all, and
    // English must still come out.
    SetDesktopLanguages({});
    EXPECT_EQ(LangManager::Instance().CurrentLanguage(), SystemLanguage::English);
}

TEST_F(LangManagerTest, TheSavedChoiceWinsOverTheDesktopLanguage) {
    // Saved before the manager exists, so that its first choice already finds both a saved
    // language and a conflicting German desktop.
    SettingManager::SetCurrentLanguage(static_cast<std::int32_t>(SystemLanguage::Russian));
    SetDesktopLanguage("de");
    EXPECT_EQ(LangManager::Translate("LBLY0303"), "Не сейчас");
    EXPECT_EQ(LangManager::Instance().CurrentLanguage(), SystemLanguage::Russian);
}

TEST_F(LangManagerTest, ASavedCodeWithoutATableFallsBackToTheDesktopLanguageAndIsCorrected) {
    // The fixture writes no German table, so the case that ends in German gets one here.
    WriteTable("XFont3", "LBLY0424;OK\n");
    engine::Camera2D& camera = engine::GameObject::Create("camera").AddComponent<engine::Camera2D>();
    // Four ways for a saved code to be unusable: a number beyond the enumeration, a negative
    // number, a real language that has no table, and the value for an unknown language. In the
    // last case the desktop is Portuguese, so the fallback itself falls back to English.
    const struct {
        std::int32_t saved;
        const char* desktop;
        SystemLanguage chosen;
    } cases[] = {
        {9999, "ru", SystemLanguage::Russian},
        {-7, "ja", SystemLanguage::Japanese},
        {static_cast<std::int32_t>(SystemLanguage::Ukrainian), "de", SystemLanguage::German},
        {static_cast<std::int32_t>(SystemLanguage::Unknown), "pt", SystemLanguage::English},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        SettingManager::SetCurrentLanguage(c.saved);
        SetDesktopLanguage(c.desktop);
        // Drops the manager of the previous case so that Instance chooses afresh from the settings
        // and desktop just set. The log is emptied with it, or an earlier message could satisfy
        // the check below.
        LangManager::ResetStatics();
        log.entries.clear();
        LangManager& manager = LangManager::Instance();
        EXPECT_EQ(manager.CurrentLanguage(), c.chosen);
        // The setting must hold the language really chosen, otherwise the bad code would be met
        // again at every start.
        EXPECT_EQ(SettingManager::CurrentLanguage(), static_cast<std::int32_t>(c.chosen));
        EXPECT_TRUE(log.Contains("the saved language " + std::to_string(c.saved) + " has no table"));
    }
    // The last case ended in English, so this text comes from the English table.
    EXPECT_EQ(LangManager::Translate("LBLY0424"), "OK");
    EXPECT_EQ(camera.GetTransform().Position(), engine::Vector3{}) << "the scene was hidden";
}

// Asking IsInitialized must not create the manager, while a static Translate call does so on its
// own.
TEST_F(LangManagerTest, TheSharedManagerExistsFromTheFirstTranslation) {
    EXPECT_FALSE(LangManager::IsInitialized());
    EXPECT_EQ(LangManager::Translate("LBLY0424"), "OK");
    EXPECT_TRUE(LangManager::IsInitialized());
}

TEST_F(LangManagerTest, AMissingLabelShowsItsKeyAndBackslashNBreaksTheLineWhenHandedOut) {
    // The doubled backslash puts a backslash and the letter n into the file, not a line break. The
    // conversion happens when the text is handed out, and for each occurrence in it, as LBLB shows
    // with two.
    WriteTable("XFont2", "LBLA;A\\nB\nLBLB;one\\ntwo\\nthree\n");
    EXPECT_EQ(LangManager::Translate("LBLA"), "A\nB");
    EXPECT_EQ(LangManager::Translate("LBLB"), "one\ntwo\nthree");
    EXPECT_EQ(LangManager::Translate("LBLY0313"), "LBLY0313");
}

TEST_F(LangManagerTest, EachLanguageHasItsTableAndOtherCodesHaveNone) {
    // A bare "XFont/" marks a language without a table. The path depends on the language alone, so
    // it is right even for languages whose file the fixture never wrote.
    const std::pair<SystemLanguage, const char*> tables[]{
        {SystemLanguage::Russian, "XFont/XFont1"},
        {SystemLanguage::English, "XFont/XFont2"},
        {SystemLanguage::German, "XFont/XFont3"},
        {SystemLanguage::French, "XFont/XFont4"},
        {SystemLanguage::Spanish, "XFont/XFont5"},
        {SystemLanguage::Italian, "XFont/XFont6"},
        {SystemLanguage::Korean, "XFont/XFont7"},
        {SystemLanguage::Japanese, "XFont/XFont8"},
        {SystemLanguage::ChineseSimplified, "XFont/XFont9"},
        {SystemLanguage::ChineseTraditional, "XFont/XFont10"},
        {SystemLanguage::Ukrainian, "XFont/"},
        {SystemLanguage::Chinese, "XFont/"},
    };
    LangManager& manager = LangManager::Instance();
    for (const auto& [language, table] : tables) {
        SCOPED_TRACE(SystemLanguageName(language));
        manager.ChangeLanguage(language);
        EXPECT_EQ(manager.GetReposFileName(), table);
        // Available means that the language has a table name, not that the file was found: German
        // counts as available here although no XFont3 exists.
        EXPECT_EQ(LangManager::IsLanguageAvailable(language), std::string(table) != "XFont/");
    }
}

TEST_F(LangManagerTest, ChangingTheLanguageReloadsTheTableStoresTheChoiceAndRaisesTheCounter) {
    LangManager& manager = LangManager::Instance();
    // Only the difference is compared, so the test does not depend on the value the counter starts
    // with.
    const std::int32_t before = manager.ChangeCounter();

    manager.ChangeLanguage(SystemLanguage::Russian);
    EXPECT_EQ(manager.DoTranslate("LBLY0424"), "ОК");
    // Written as a plain number so that a change to the enumeration's values, which would alter
    // the meaning of saved settings, fails here.
    EXPECT_EQ(SettingManager::CurrentLanguage(), 30);
    EXPECT_EQ(manager.ChangeCounter(), before + 1);

    // The current language again changes nothing.
    manager.ChangeLanguage(SystemLanguage::Russian);
    EXPECT_EQ(manager.ChangeCounter(), before + 1);
}

TEST_F(LangManagerTest, ChangingTheLanguageRetranslatesTheTextsThatShowALabelAndLeavesComposedOnesAlone) {
    // LBLY0303 and LBLY0002 read the same in English but differ in Russian, so a shown "Not now"
    // cannot tell which label it came from. LBLY0002 sorts first and decides.
    WriteTable("XFont2", "LBLY0424;OK\nLBLY0303;Not now\nLBLY0001;Two\\nlines\nLBLY0002;Not now\n");
    WriteTable("XFont1", "LBLY0424;ОК\nLBLY0303;Не сейчас\nLBLY0001;Две\\nстроки\nLBLY0002;Не теперь\n");
    // Makes a text that carries no label marker, so a language change can recognise it only by
    // what it shows.
    const auto text = [](const char* shown, bool active = true) {
        engine::GameObject& object = engine::GameObject::Create(shown);
        auto& label = object.AddComponent<engine::Text>();
        label.SetText(shown);
        object.SetActive(active);
        return &label;
    };
    engine::Text* ok = text("OK");
    engine::Text* hidden = text("Two\nlines", false);
    // Contains a translated label but is not equal to one. Only a complete match is translated, so
    // "OK 5" must stay.
    engine::Text* composed = text("OK 5");
    engine::Text* twice = text("Not now");
    // Sets the text as the game would, through Translate. Matching must therefore use the text
    // after its line breaks were converted, not the raw text of the table.
    hidden->SetText(LangManager::Translate("LBLY0001"));
    LangManager::Instance().ChangeLanguage(SystemLanguage::Russian);
    EXPECT_EQ(ok->GetText(), "ОК");
    EXPECT_EQ(hidden->GetText(), "Две\nстроки") << "a hidden window's text too, line breaks and all";
    EXPECT_EQ(composed->GetText(), "OK 5");
    // Two labels read "Not now": the first in key order speaks for both.
    EXPECT_EQ(twice->GetText(), "Не теперь");
}

TEST_F(LangManagerTest, ChangingTheLanguageBuildsThePooledTilesAgain) {
    auto& pools = engine::GameObject::Create("Pools").AddComponent<PoolSetup>();
    pools.Initialize();
    // Read after Initialize, so the pools' first build is not counted as the one caused by the
    // language change.
    const std::uint32_t builds = PoolManager::BuildCount();
    LangManager::Instance().ChangeLanguage(SystemLanguage::Russian);
    EXPECT_EQ(PoolManager::BuildCount(), builds + 1);
}

// A key or a whole table missing shows the English text, each key logged once; only with no English table either
// does every text show its key and the camera look away.
TEST_F(LangManagerTest, AMissingTextFallsBackToEnglishLoggedOnce) {
    LangManager& manager = LangManager::Instance();
    // The Japanese table holds LBLY0424 only, so LBLY0303 has to come from the English one.
    manager.ChangeLanguage(SystemLanguage::Japanese);
    EXPECT_EQ(manager.DoTranslate("LBLY0424"), "了解");
    EXPECT_EQ(manager.DoTranslate("LBLY0303"), "Not now");
    // The repeat matters: the text must be the same, but no second log entry may appear.
    EXPECT_EQ(manager.DoTranslate("LBLY0303"), "Not now");
    // Counts the matching entries, because Contains could not tell one message from two.
    const auto standIns = [&] {
        return std::ranges::count_if(log.entries, [](const auto& entry) {
            return entry.message.find("LBLY0303 has no Japanese text") != std::string::npos;
        });
    };
    EXPECT_EQ(standIns(), 1);
    EXPECT_EQ(manager.DoTranslate("LBLY9999"), "LBLY9999") << "a key no table has";
}

TEST_F(LangManagerTest, WithoutATableTheEnglishTextsShow) {
    engine::Camera2D& camera = engine::GameObject::Create("camera").AddComponent<engine::Camera2D>();
    LangManager& manager = LangManager::Instance();
    // The fixture writes no Italian table. The failed load is logged, but the English texts stand
    // in and the camera stays at the origin.
    manager.ChangeLanguage(SystemLanguage::Italian);
    EXPECT_EQ(manager.DoTranslate("LBLY0424"), "OK");
    EXPECT_TRUE(log.Contains("LangManager.LoadLabelsDictionary()"));
    EXPECT_EQ(camera.GetTransform().Position(), (engine::Vector3{}));
}

TEST_F(LangManagerTest, WithoutAnyTableEveryTextShowsItsKeyAndTheCameraLooksAway) {
    // Removed before the manager is created; once loaded, the English table would still supply
    // texts. The camera is also made first, so that it is there to be moved.
    std::filesystem::remove(assets.Path() / "XFont" / "XFont2.txt");
    engine::Camera2D& camera = engine::GameObject::Create("camera").AddComponent<engine::Camera2D>();
    LangManager& manager = LangManager::Instance();
    manager.ChangeLanguage(SystemLanguage::Italian);
    EXPECT_EQ(manager.DoTranslate("LBLY0424"), "LBLY0424");
    // Moved 1000 units along negative z, the only sign in the scene that no language table could
    // be loaded.
    EXPECT_EQ(camera.GetTransform().Position(), (engine::Vector3{0.0f, 0.0f, -1000.0f}));
}

TEST_F(LangManagerTest, SizeToFitAndThinFontsByLanguage) {
    // Korean is not in this list although it uses a face of its own: it allows size-to-fit, as the
    // next loop shows, and still counts as a thin font.
    for (SystemLanguage language : {SystemLanguage::Chinese, SystemLanguage::Japanese,
                                    SystemLanguage::ChineseSimplified, SystemLanguage::ChineseTraditional})
        EXPECT_FALSE(LangManager::IsBestFitLang(language)) << SystemLanguageName(language);
    for (SystemLanguage language : {SystemLanguage::Korean, SystemLanguage::English, SystemLanguage::Russian})
        EXPECT_TRUE(LangManager::IsBestFitLang(language)) << SystemLanguageName(language);
    EXPECT_TRUE(LangManager::IsThinFont(SystemLanguage::Japanese));
    EXPECT_TRUE(LangManager::IsThinFont(SystemLanguage::Korean));
    EXPECT_FALSE(LangManager::IsThinFont(SystemLanguage::ChineseSimplified));
}

TEST_F(LangManagerTest, InTheMainSceneTheDialogTextsFitThemselvesUnlessTheLanguageForbidsIt) {
    const engine::Theme theme;
    UiWindows::Register(theme);
    InfoActionDialogController* dialog = nullptr;
    InfoCloudDialog* bubble = nullptr;
    // The lambda runs when the scene is loaded and fills the two pointers, which stay null until
    // then.
    engine::SceneManager::Register(std::string(Singleton::WORKSHOP_SCENE_NAME), [&] {
        engine::GameObject::Create("hub").AddComponent<UIManager>();
        engine::GameObject& canvas = engine::form::FormBuilder::MakeCanvas("Canvas");
        dialog = InfoActionDialogController::Build(theme, canvas);
        bubble = InfoCloudDialog::Build(theme, canvas);
    });
    ASSERT_TRUE(engine::SceneManager::LoadScene(Singleton::WORKSHOP_SCENE_NAME));
    // Gives the new scene's components one frame to start before the language is changed.
    Step();
    ASSERT_TRUE(dialog && bubble);
    LangManager& manager = LangManager::Instance();
    // The manager starts in English, so each case is a real change. Going off, on and off again
    // shows that the flag is switched both ways on texts that already exist.
    const std::pair<SystemLanguage, bool> cases[] = {
        {SystemLanguage::Chinese, false}, {SystemLanguage::English, true}, {SystemLanguage::Chinese, false}};
    for (const auto& [language, bestFit] : cases) {
        manager.ChangeLanguage(language);
        EXPECT_EQ(dialog->messageText->ResizeTextForBestFit(), bestFit) << SystemLanguageName(language);
        EXPECT_EQ(bubble->infoText->ResizeTextForBestFit(), bestFit) << SystemLanguageName(language);
    }
}

class SceneLabelTest : public LangTest {
protected:
    // The text starts bold so that a switch to the regular style can be seen. The marker is filled
    // in before the manager is first used, since that first use translates the labels already in
    // the scene.
    engine::Text& MakeText(const std::string& label, const std::string& font, bool isLabel = true) {
        engine::GameObject& object = engine::GameObject::Create("text " + label);
        engine::Text& text = object.AddComponent<engine::Text>();
        text.SetFont(font);
        text.SetFontStyle(engine::FontStyle::Bold);
        LangTextLabel& marker = object.AddComponent<LangTextLabel>();
        marker.isLabel = isLabel;
        marker.langLabel = label;
        return text;
    }

    // Part of the fixture, so the font manager exists before any text is made or any language
    // chosen.
    FontManager& fonts = engine::GameObject::Create("fonts").AddComponent<FontManager>();
};

TEST_F(SceneLabelTest, LabelsAreTranslatedInactiveOnesTooAndFollowALanguageChange) {
    engine::Text& shown = MakeText("LBLY0424", engine::Font::DefaultFamily);
    engine::Text& hidden = MakeText("LBLY0303", engine::Font::DefaultFamily);
    // Hidden before the manager exists, so its translation shows that inactive objects are
    // searched as well.
    hidden.GetGameObject().SetActive(false);
    // Has the same key as the first text but is not marked as a label, so its own text must
    // survive.
    engine::Text& plain = MakeText("LBLY0424", engine::Font::DefaultFamily, false);
    plain.SetText("as it was");

    // Creating the manager is what translates the scene. No Step is needed before the checks.
    LangManager& manager = LangManager::Instance();
    EXPECT_EQ(shown.GetText(), "OK");
    EXPECT_EQ(hidden.GetText(), "Not now");
    EXPECT_EQ(plain.GetText(), "as it was");

    manager.ChangeLanguage(SystemLanguage::Russian);
    EXPECT_EQ(shown.GetText(), "ОК");
    EXPECT_EQ(hidden.GetText(), "Не сейчас");
}

TEST_F(SceneLabelTest, HieroglyphLanguagesUseTheirOwnRegularFaceTheDisplayFaceNeverChanges) {
    engine::Text& body = MakeText("LBLY0424", engine::Font::DefaultFamily);
    engine::Text& heading = MakeText("LBLY0303", fonts.passionOneFont);
    engine::Text& fixed = MakeText("LBLY0303", engine::Font::DefaultFamily);
    // This marker opts its text out of font changes, though the text starts with the same face as
    // the body text.
    fixed.GetGameObject().GetComponent<LangTextLabel>()->skipChangeFont = true;

    LangManager& manager = LangManager::Instance();
    // Creating the manager already applies the font rules: even in English the body text gets the
    // bold Arial face, and the style turns regular.
    EXPECT_EQ(body.Font(), fonts.arialBoldFont);
    EXPECT_EQ(body.FontStyle(), engine::FontStyle::Regular);

    manager.ChangeLanguage(SystemLanguage::Japanese);
    EXPECT_EQ(body.Font(), engine::Font::JapaneseFamily);
    EXPECT_EQ(body.GetText(), "了解");
    // Letters the display face lacks come from the language's own face first.
    EXPECT_EQ(engine::FontFallback::Families().front(), engine::Font::JapaneseFamily);
    // None of these languages has a table in this test. The face follows the chosen language even
    // when the words fall back to English.
    const std::pair<SystemLanguage, const char*> ownFaces[] = {
        {SystemLanguage::Korean, engine::Font::KoreanFamily},
        {SystemLanguage::ChineseSimplified, engine::Font::ChineseSimplifiedFamily},
        {SystemLanguage::ChineseTraditional, engine::Font::ChineseTraditionalFamily}};
    for (const auto& [language, family] : ownFaces) {
        manager.ChangeLanguage(language);
        EXPECT_EQ(body.Font(), family) << SystemLanguageName(language);
        EXPECT_EQ(engine::FontFallback::Families().front(), family) << SystemLanguageName(language);
    }
    // Going back must restore the face used before, not leave the last Chinese one in place.
    manager.ChangeLanguage(SystemLanguage::English);
    EXPECT_EQ(body.Font(), fonts.arialBoldFont);

    // Checked after all the changes: the display face kept both its font and its bold style, and
    // the text that opted out kept its first font.
    EXPECT_EQ(heading.Font(), fonts.passionOneFont);
    EXPECT_EQ(heading.FontStyle(), engine::FontStyle::Bold);
    EXPECT_EQ(fixed.Font(), engine::Font::DefaultFamily);
}

TEST(LangTextLabelTest, HieroglyphLanguages) {
    // Korean belongs to this group, although it is allowed to size its texts to fit. The two
    // language rules are separate and must not be merged.
    for (SystemLanguage language : {SystemLanguage::Chinese, SystemLanguage::Japanese, SystemLanguage::Korean,
                                    SystemLanguage::ChineseSimplified, SystemLanguage::ChineseTraditional})
        EXPECT_TRUE(LangTextLabel::IsHieroglyphs(language)) << SystemLanguageName(language);
    for (SystemLanguage language : {SystemLanguage::English, SystemLanguage::Russian, SystemLanguage::Unknown})
        EXPECT_FALSE(LangTextLabel::IsHieroglyphs(language)) << SystemLanguageName(language);
}

}  // namespace
}  // namespace core::testing
