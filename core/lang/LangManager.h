#pragma once
// Every text the game shows is a label key such as LBLY0313, translated at run time through the current
// language's table. The manager chooses the language (the saved choice, else the device's language mapped onto the
// ten languages the game has; a saved code outside the ten is logged and chosen again that way, and the choice
// stored), loads its table, translates keys and the scene's labels, and switches the language while the game runs.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "core/lang/LangTable.h"
#include "core/lang/SystemLanguage.h"
#include "core/settings/SettingManager.h"

class LangManager {
public:
    static constexpr std::string_view REPOSITORY_PATH = "XFont/";
    static constexpr std::string_view XFONT1 = "XFont1";
    static constexpr std::string_view XFONT2 = "XFont2";
    static constexpr std::string_view XFONT3 = "XFont3";
    static constexpr std::string_view XFONT4 = "XFont4";
    static constexpr std::string_view XFONT5 = "XFont5";
    static constexpr std::string_view XFONT6 = "XFont6";
    static constexpr std::string_view XFONT7 = "XFont7";
    static constexpr std::string_view XFONT8 = "XFont8";
    static constexpr std::string_view XFONT9 = "XFont9";
    static constexpr std::string_view XFONT10 = "XFont10";
    // The language preference while none is saved.
    static constexpr std::int32_t UNKNOWN_LANGUAGE = SettingManager::NO_LANGUAGE;
    // Tables are plain UTF-8 text files of the assets.
    static constexpr std::string_view TABLE_EXTENSION = ".txt";

    // The translation every text of the game goes through.
    static std::string Translate(std::string_view label);
    // The shared manager, made on first use with the scene's labels translated.
    static LangManager& Instance();
    static bool IsInitialized();
    // The next use makes a fresh shared manager, as at start-up; ResetCoreState calls it.
    static void ResetStatics();

    // Starts in English with an empty table, then chooses and loads the language.
    explicit LangManager(bool translateLabels);

    // Once: chooses the language, loads its table and, when asked, translates the scene's labels.
    void Init(bool translateLabels);
    SystemLanguage CurrentLanguage() const { return currentLanguage_; }
    // Raised by every language change; cached translated texts compare against it.
    std::int32_t ChangeCounter() const { return changeCounter_; }

    // The label's text with "\n" as line breaks; the label itself when the table lacks it.
    std::string DoTranslate(std::string_view label) const;
    // Nothing when it is the current language.
    void ChangeLanguage(SystemLanguage language);
    // Every label component, inactive ones and templates included.
    void TranslateSceneLabels();
    // Dialog texts shrink to fit except in the languages whose glyphs get too small for it.
    void InitTextBestFit();
    // The resource name of the current language's table, "XFont/XFont2" for English.
    std::string GetReposFileName() const;

    static bool IsLanguageAvailable(SystemLanguage language);
    // The table of any of the ten languages, read apart from the current one; empty (logged) when it cannot be read.
    static LangTable::Labels ReadTable(SystemLanguage language);
    // The device's language, generic Chinese read as the simplified form.
    static SystemLanguage GetSystemLanguage();
    // Russian for Belarusian, Estonian, Latvian and Ukrainian; English for any other.
    static SystemLanguage GetCurrentBySystemLanguage(SystemLanguage language);
    static bool IsBestFitLang(SystemLanguage language);
    static bool IsThinFont(SystemLanguage language);

private:
    void InitCurrentLanguage();
    void LoadLabelsDictionary();
    // Our windows are built once with their texts translated: every text still showing a translation from the
    // previous table shows that label's translation from the current one. Texts a window composed (numbers, names)
    // match no label and are left to the windows, which write them again.
    void RetranslateShownTexts(const LangTable::Labels& previous) const;

    LangTable::Labels labelsDict_;
    // Stands in for a key the current table lacks, or for the whole table when it cannot be read.
    LangTable::Labels englishDict_;
    mutable std::set<std::string, std::less<>> reportedMissing_;  // each stand-in logged once
    SystemLanguage currentLanguage_ = SystemLanguage::English;
    bool isInited_ = false;
    std::int32_t changeCounter_ = 0;

    static inline std::unique_ptr<LangManager> instance_;
};
