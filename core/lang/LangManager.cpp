/*
 * Turns label keys into text of the current language and carries a language switch through the
 * running game. Building the manager settles the language, reads its table plus the English one,
 * and can translate the scene's label components. From then on DoTranslate answers from those two
 * tables in memory. ChangeLanguage replaces the tables first and refreshes labels, shown texts,
 * pools and windows afterwards, so that what is rewritten there finds the new texts.
 */
#include "core/lang/LangManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <exception>
#include <map>
#include <optional>
#include <utility>

#include "core/Singleton.h"
#include "core/lang/LangTextLabel.h"
#include "core/pool/PoolSetup.h"
#include "core/settings/SettingManager.h"
#include "core/utils/AssetFolder.h"
#include "core/utils/DebugQuor.h"
#include "engine/app/SystemLocale.h"
#include "engine/object/ObjectFind.h"
#include "engine/object/SceneManager.h"
#include "engine/platform/BoundedFile.h"
#include "engine/scene/Camera2D.h"
#include "engine/text/Text.h"
#include "factory/AllItemsRepository.h"
#include "online/analytics/AnalyticsController.h"
#include "personnel/HRManager.h"
#include "ui/InfoActionDialogController.h"
#include "ui/InfoCloudDialog.h"
#include "windows/UIManager.h"
#include "windows/hud/InfoPanelController.h"
#include "windows/settings/SettingWindowController.h"

namespace {

// This list decides which languages count as available: IsLanguageAvailable and the file names
// both come from it. Generic Chinese has no entry, so it has to be turned into the simplified form
// before a look-up.
constexpr std::array<std::pair<SystemLanguage, std::string_view>, 10> Tables{{
    {SystemLanguage::Russian, LangManager::XFONT1},
    {SystemLanguage::English, LangManager::XFONT2},
    {SystemLanguage::German, LangManager::XFONT3},
    {SystemLanguage::French, LangManager::XFONT4},
    {SystemLanguage::Spanish, LangManager::XFONT5},
    {SystemLanguage::Italian, LangManager::XFONT6},
    {SystemLanguage::Korean, LangManager::XFONT7},
    {SystemLanguage::Japanese, LangManager::XFONT8},
    {SystemLanguage::ChineseSimplified, LangManager::XFONT9},
    {SystemLanguage::ChineseTraditional, LangManager::XFONT10},
}};

constexpr std::array<SystemLanguage, 4> RussianSpeaking{SystemLanguage::Belarusian, SystemLanguage::Estonian,
                                                        SystemLanguage::Latvian, SystemLanguage::Ukrainian};
// Korean is not listed, so its dialog texts still shrink to fit, although LangTextLabel gives it a
// hieroglyph face.
constexpr std::array<SystemLanguage, 4> NoBestFit{SystemLanguage::Chinese, SystemLanguage::Japanese,
                                                  SystemLanguage::ChineseSimplified,
                                                  SystemLanguage::ChineseTraditional};
// With no table the scene shows nothing rather than bare keys.
constexpr engine::Vector3 HiddenCameraPosition{0.0f, 0.0f, -1000.0f};

// Two characters, a backslash and an n. A table entry ends with its line, so a text has to spell
// its line breaks this way.
constexpr std::string_view EscapedLineBreak = "\\n";

std::optional<std::string_view> TableOf(SystemLanguage language) {
    const auto found = std::ranges::find(Tables, language, &std::pair<SystemLanguage, std::string_view>::first);
    if (found == Tables.end()) return std::nullopt;
    return found->second;
}

bool Contains(const auto& list, SystemLanguage language) { return std::ranges::find(list, language) != list.end(); }

std::string WithLineBreaks(std::string text) {
    // The search goes on from the place just replaced, not from the start. The line break put
    // there cannot begin another match, so nothing is replaced twice.
    for (std::size_t at = text.find(EscapedLineBreak); at != std::string::npos; at = text.find(EscapedLineBreak, at))
        text.replace(at, EscapedLineBreak.size(), 1, '\n');
    return text;
}

}  // namespace

std::string LangManager::Translate(std::string_view label) { return Instance().DoTranslate(label); }

LangManager& LangManager::Instance() {
    // instance_ is set only after the constructor has returned. Code that runs during construction
    // must therefore use the manager it is handed, as LangTextLabel::Translate does; calling
    // Instance() from there would start building a second one.
    if (!instance_) instance_ = std::make_unique<LangManager>(true);
    return *instance_;
}

bool LangManager::IsInitialized() { return instance_ != nullptr; }

void LangManager::ResetStatics() { instance_.reset(); }

LangManager::LangManager(bool translateLabels) { Init(translateLabels); }

void LangManager::Init(bool translateLabels) {
    if (isInited_) return;
    // The order matters: the language names the table to load, and the labels are translated from
    // the loaded table.
    InitCurrentLanguage();
    LoadLabelsDictionary();
    if (translateLabels) TranslateSceneLabels();
    isInited_ = true;
}

void LangManager::InitCurrentLanguage() {
    const std::int32_t saved = SettingManager::CurrentLanguage();
    if (saved != UNKNOWN_LANGUAGE) {
        if (IsLanguageAvailable(static_cast<SystemLanguage>(saved))) {
            currentLanguage_ = static_cast<SystemLanguage>(saved);
            return;
        }
        // A code without a table would leave a blank scene and no menu to choose another language with.
        DebugQuor::LogWarning(fmt::format(
            "LangManager.InitCurrentLanguage() | the saved language {0} has no table; the desktop's is chosen again",
            saved));
    }
    // Reached when nothing usable is saved. A device set to German keeps German, which has a
    // table; Ukrainian has none and becomes Russian; a language in neither list becomes English.
    // The result is stored, so the next start takes the saved branch above and a later change of
    // the device's language has no effect.
    const SystemLanguage system = GetSystemLanguage();
    currentLanguage_ = IsLanguageAvailable(system) ? system : GetCurrentBySystemLanguage(system);
    SettingManager::SetCurrentLanguage(static_cast<std::int32_t>(currentLanguage_));
    if (AnalyticsController* analytics = AnalyticsController::Instance())
        analytics->CurrentLanguage(SystemLanguageName(currentLanguage_));
}

// A file that yields no text and an exception while reading or parsing end alike: one logged error
// and an empty table. Callers need no error handling of their own and tell failure by the
// emptiness.
LangTable::Labels LangManager::ReadTable(SystemLanguage language) {
    const std::string resourceName = std::string(REPOSITORY_PATH) + std::string(TableOf(language).value_or(""));
    try {
        const std::optional<std::string> text =
            engine::BoundedFile::Read(AssetFolder::File(resourceName, TABLE_EXTENSION), LangTable::MAX_FILE_BYTES);
        if (text) return LangTable::Parse(*text, resourceName);
        DebugQuor::LogError(fmt::format("LangManager.LoadLabelsDictionary() | no table {0}", resourceName));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("LangManager.LoadLabelsDictionary() | {0}", error.what()));
    }
    return {};
}

void LangManager::LoadLabelsDictionary() {
    labelsDict_ = ReadTable(currentLanguage_);
    englishDict_ =
        currentLanguage_ == SystemLanguage::English ? LangTable::Labels{} : ReadTable(SystemLanguage::English);
    // The set belongs to the previous language; emptied, it lets the same key be reported again
    // for the new one.
    reportedMissing_.clear();
    if (!labelsDict_.empty() || !englishDict_.empty()) return;
    if (engine::Camera2D* camera = engine::Camera2D::Main()) camera->GetTransform().SetPosition(HiddenCameraPosition);
}

std::string LangManager::DoTranslate(std::string_view label) const {
    try {
        const auto found = labelsDict_.find(std::string(label));
        if (found != labelsDict_.end()) return WithLineBreaks(found->second);
        // Analytics hears of each miss, repeated ones included, while the log below mentions a key
        // once per loaded language. A key that English lacks too is returned as its own text
        // without a log line.
        if (AnalyticsController* analytics = AnalyticsController::Instance())
            analytics->BadLanguageLabel(SystemLanguageName(currentLanguage_), label);
        if (const auto english = englishDict_.find(std::string(label)); english != englishDict_.end()) {
            if (reportedMissing_.insert(std::string(label)).second)
                DebugQuor::LogWarning(
                    fmt::format("LangManager.DoTranslate() | {0} has no {1} text; the English one stands in", label,
                                SystemLanguageName(currentLanguage_)));
            return WithLineBreaks(english->second);
        }
        return WithLineBreaks(std::string(label));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("LangManager.DoTranslate() | {0}", error.what()));
        return std::string(label);
    }
}

void LangManager::ChangeLanguage(SystemLanguage language) {
    if (language == currentLanguage_) return;
    isInited_ = false;
    currentLanguage_ = language;
    SettingManager::SetCurrentLanguage(static_cast<std::int32_t>(language));
    // The old table is moved out before the load overwrites the member: RetranslateShownTexts
    // needs the old texts to find out which label a shown text came from.
    const LangTable::Labels previous = std::move(labelsDict_);
    LoadLabelsDictionary();
    TranslateSceneLabels();
    RetranslateShownTexts(previous);
    // With their subsystems, in this order:
    // Pooled tiles are made again with the new texts.
    if (PoolSetup* pools = PoolSetup::Instance()) pools->Initialize();
    // The cached default windows go.
    if (UIManager* hub = UIManager::Instance()) hub->ClearWindowList();
    HRManager::TranslateEmplNames();
    AllItemsRepository::Instance().Translate();
    if (SettingWindowController* settings = SettingWindowController::Instance()) settings->InitAppInfo();
    if (InfoPanelController* panel = InfoPanelController::Instance()) panel->InitWorkshopPanel();
    // Raised after the tables are swapped, so a cached text that notices the new count is refilled
    // in the new language.
    ++changeCounter_;
    UIManager::InitMainMoneyPanel();
    InitTextBestFit();
}

void LangManager::TranslateSceneLabels() {
    try {
        for (LangTextLabel* label : engine::FindObjectsOfTypeAll<LangTextLabel>())
            label->Translate(*this);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("LangManager.TranslateSceneLabels() | {0}", error.what()));
    }
}

void LangManager::RetranslateShownTexts(const LangTable::Labels& previous) const {
    try {
        // One label per shown text; of labels that read alike, the first in key order, so every run picks the same.
        std::map<std::string, std::string_view> labelOf;
        for (const auto& [label, text] : previous) {
            // The old table is turned round, from text to label. Keys get real line breaks because
            // shown texts hold them. The views point into the keys of `previous`, which outlives
            // this map.
            auto [at, added] = labelOf.try_emplace(WithLineBreaks(text), label);
            if (!added && label < at->second) at->second = label;
        }
        for (engine::Text* text : engine::FindObjectsOfTypeAll<engine::Text>()) {
            if (text->GetText().empty()) continue;
            const auto found = labelOf.find(text->GetText());
            if (found == labelOf.end() || !labelsDict_.contains(std::string(found->second))) continue;
            text->SetText(DoTranslate(found->second));
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("LangManager.RetranslateShownTexts() | {0}", error.what()));
    }
}

void LangManager::InitTextBestFit() {
    try {
        // The two dialogs are touched only in the workshop scene and once UIManager exists; in
        // other scenes the call does nothing.
        if (engine::SceneManager::GetActiveScene().Name() != Singleton::WORKSHOP_SCENE_NAME || !UIManager::Instance())
            return;
        const bool bestFit = IsBestFitLang(currentLanguage_);
        if (InfoActionDialogController* dialog = InfoActionDialogController::Instance())
            if (engine::Text* text = dialog->messageText.Get()) text->SetResizeTextForBestFit(bestFit);
        if (InfoCloudDialog* cloud = InfoCloudDialog::Instance())
            if (engine::Text* text = cloud->infoText.Get()) text->SetResizeTextForBestFit(bestFit);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("LangManager.InitTextBestFit() | {0}", error.what()));
    }
}

std::string LangManager::GetReposFileName() const {
    return std::string(REPOSITORY_PATH) + std::string(TableOf(currentLanguage_).value_or(""));
}

bool LangManager::IsLanguageAvailable(SystemLanguage language) { return TableOf(language).has_value(); }

SystemLanguage LangManager::GetSystemLanguage() {
    const std::vector<engine::Locale> locales = engine::SystemLocale::Preferred();
    // Only the first preferred locale counts. An empty list gives Unknown, which has no table and
    // so ends as English.
    const SystemLanguage language = locales.empty() ? SystemLanguage::Unknown : SystemLanguageOf(locales.front());
    return language == SystemLanguage::Chinese ? SystemLanguage::ChineseSimplified : language;
}

SystemLanguage LangManager::GetCurrentBySystemLanguage(SystemLanguage language) {
    // InitCurrentLanguage asks this only after finding no table for the language. The check must
    // come first: Russian itself is not in the list and would come out as English.
    return Contains(RussianSpeaking, language) ? SystemLanguage::Russian : SystemLanguage::English;
}

bool LangManager::IsBestFitLang(SystemLanguage language) { return !Contains(NoBestFit, language); }

bool LangManager::IsThinFont(SystemLanguage language) {
    return language == SystemLanguage::Japanese || language == SystemLanguage::Korean;
}
