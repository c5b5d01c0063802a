/*
 * Describes two forms, the settings window and the strip on the main screen, and turns them into
 * live objects with their controllers. Register files the descriptions under the names that Build
 * asks for, so it belongs first. After building, the parts are looked up by the ids the
 * descriptions gave them, stored as handles in the controller and connected to its methods. Those
 * ids are the link between the two halves: renaming one means changing both places. The language
 * list is computed in each half and must come out the same.
 */
#include "windows/settings/SettingWindows.h"

#include <string>
#include <utility>

#include "core/lang/LangManager.h"
#include "core/lang/SetLanguageButtonController.h"
#include "core/settings/DeploymentSettings.h"
#include "engine/app/DesktopServices.h"
#include "engine/form/FormBuilder.h"
#include "engine/form/PictureFit.h"
#include "engine/form/ThemedUi.h"
#include "engine/form/WindowDescriptions.h"
#include "engine/look/SpriteName.h"
#include "online/review/SocialButtonController.h"
#include "ui/UiWindows.h"
#include "windows/settings/SettingController.h"
#include "windows/settings/SettingWindowController.h"

namespace SettingWindows {
namespace {

namespace form = engine::form;

// These are keys into the language tables, not texts. The window and the strip share several of
// them, so a changed key changes both.
inline constexpr std::string_view TITLE_LABEL = "SETTINGS_WINDOW_TITLE";
inline constexpr std::string_view TAB_SETTING_LABEL = "SETTINGS_TAB_GAME";
inline constexpr std::string_view TAB_PROFILE_LABEL = "SETTINGS_TAB_PROFILE";
inline constexpr std::string_view TAB_LANGUAGE_LABEL = "SETTINGS_TAB_LANGUAGE";
inline constexpr std::string_view MUSIC_LABEL = "SETTINGS_MUSIC";
inline constexpr std::string_view SOUNDS_LABEL = "SETTINGS_SOUNDS";
constexpr std::string_view AUTO_SYNC_LABEL = "SETTINGS_AUTO_SYNC";
inline constexpr std::string_view NEW_GAME_BUTTON_LABEL = "SETTINGS_NEW_GAME";
inline constexpr std::string_view QUIT_LABEL = "SETTINGS_QUIT";
inline constexpr std::string_view COPY_LABEL = "SETTINGS_COPY";
inline constexpr std::string_view SUPPORT_LABEL = "SETTINGS_SUPPORT";
inline constexpr std::string_view SOCIAL_PAGE_LABEL = "SETTINGS_SOCIAL_PAGE";
inline constexpr std::string_view WEB_SITE_LABEL = "SETTINGS_WEB_SITE";
inline constexpr std::string_view SETTINGS_BUTTON_LABEL = "SETTINGS_BUTTON";
constexpr std::string_view PROMO_CODE_LABEL = "SETTINGS_PROMO_CODE";

// Has to hold the widest row of fixed buttons: support, social page and web site take 3 * 280 =
// 840, which leaves 140 for the gaps and the padding.
constexpr float WindowWidth = 980.0f;
constexpr float TabWidth = 240.0f;
constexpr float CheckSize = 48.0f;
constexpr float ButtonWidth = 280.0f;
constexpr float CopyWidth = 180.0f;
constexpr float LanguageWidth = 240.0f;
constexpr float StripButtonWidth = 180.0f;
// Distance from the screen's edge; DescribeStrip negates it to move the strip inwards.
constexpr float StripEdgeGap = 16.0f;
constexpr float ServiceIconSize = 56.0f;

// The text is looked up at the moment of the call, so a form carries the words of the language
// that was current when it was described.
std::string Translated(std::string_view label) { return LangManager::Translate(label); }

// LanguagePanel gives this id and BuildLanguageButtons looks it up, so both go through this one
// function. The language's name keeps the ids of different buttons apart.
std::string LanguageId(const OfferedLanguage& offered) { return "language" + SystemLanguageName(offered.language); }
// The check mark beside the button, with a prefix of its own because button and mark of a language
// are in the same form.
std::string MarkId(const OfferedLanguage& offered) { return "mark" + SystemLanguageName(offered.language); }

// Fills the width that the toggle beside it leaves free.
form::Part Caption(std::string_view label) {
    return form::Label(Translated(label)).Align(engine::TextAnchor::MiddleLeft).FillWidth();
}

// The shared row of the settings and profile panels. It takes its whole width, so a part inside
// that fills the rest pushes the buttons after it to the right end.
form::Part Line(std::vector<form::Part> parts, const engine::Theme& theme) {
    return form::Row(std::move(parts)).Gap(theme.SpacingOf("gap")).Align(engine::TextAnchor::MiddleLeft).FillWidth();
}

// The auto-sync toggle, the service line, the sync line and the promo-code button are shown by the window only while
// their services can be had.
form::Part SettingPanel(const engine::Theme& theme) {
    const float button = theme.SpacingOf("buttonHeight");
    // The on and off given to the toggles are starting values, which InitView replaces with the
    // stored ones on opening. The id of the auto-sync row is on the whole line, so hiding it takes
    // the caption along with the toggle.
    return form::Column({Line({form::Toggle(true).Id("music").Size(CheckSize, CheckSize), Caption(MUSIC_LABEL)}, theme),
                         Line({form::Toggle(true).Id("sounds").Size(CheckSize, CheckSize), Caption(SOUNDS_LABEL)},
                              theme),
                         Line({form::Toggle(false).Id("autoSync").Size(CheckSize, CheckSize), Caption(AUTO_SYNC_LABEL)},
                              theme)
                             .Id("autoSyncLine"),
                         Line({form::Button(Translated(NEW_GAME_BUTTON_LABEL), "buttonRed")
                                   .Id("newGame")
                                   .Size(ButtonWidth, button),
                               form::Button(Translated(QUIT_LABEL), "buttonBlue").Id("quit").Size(ButtonWidth, button)},
                              theme)})
        .Id("settingPanel")
        .Gap(theme.SpacingOf("gap"))
        .FillWidth();
}

form::Part ProfilePanel(const engine::Theme& theme) {
    const float button = theme.SpacingOf("buttonHeight");
    // Takes the height by reference and is used only inside this function, while that local still
    // lives.
    const auto copyButton = [&](std::string id) {
        return form::Button(Translated(COPY_LABEL), "buttonBlue").Id(std::move(id)).Size(CopyWidth, button);
    };
    // Empty for now: the controller fills these texts when the window opens or while it runs.
    const auto idText = [](std::string id) {
        return form::Label("").Id(std::move(id)).Align(engine::TextAnchor::MiddleLeft).FillWidth();
    };
    // The service and sync rows have ids of their own because the window hides them as whole
    // lines. The sign-in button starts without a caption, as its words depend on the sign-in
    // state.
    return form::Column(
               {Line({form::Picture(form::Backdrop{}, 1.0f).Id("serviceIcon").Size(ServiceIconSize, ServiceIconSize),
                      idText("serviceName"),
                      form::Button("", "buttonGreen").Id("userLogin").Size(ButtonWidth, button)},
                     theme)
                    .Id("serviceLine"),
                Line({idText("lastSave"),
                      form::Button(Translated(SettingWindowController::SYNC_LABEL), "buttonGreen")
                          .Id("syncCloud")
                          .Size(ButtonWidth, button)},
                     theme)
                    .Id("syncLine"),
                Line({idText("deviceId"), copyButton("copyDeviceId")}, theme),
                Line({idText("userId"), copyButton("copyUserId")}, theme),
                Line({idText("version"),
                      form::Button(Translated(PROMO_CODE_LABEL), "buttonBlue").Id("promoCode").Size(ButtonWidth, button)},
                     theme),
                Line({form::Button(Translated(SUPPORT_LABEL), "buttonGreen").Id("support").Size(ButtonWidth, button),
                      form::Button(Translated(SOCIAL_PAGE_LABEL), "buttonBlue")
                          .Id("socialPage")
                          .Size(ButtonWidth, button),
                      form::Button(Translated(WEB_SITE_LABEL), "buttonBlue").Id("webSite").Size(ButtonWidth, button)},
                     theme)})
        .Id("profilePanel")
        .Gap(theme.SpacingOf("gap"))
        .FillWidth();
}

form::Part LanguagePanel(const engine::Theme& theme) {
    const float button = theme.SpacingOf("buttonHeight");
    std::vector<form::Part> buttons;
    // One pair of check mark and button per language. The caption is the name from the language's
    // own table and is not translated, so players can find their language whatever the current one
    // is.
    for (const OfferedLanguage& offered : OfferedLanguages())
        buttons.push_back(
            form::Row({form::Icon(engine::IconKind::Check).Id(MarkId(offered)).Size(CheckSize, CheckSize),
                       form::Button(offered.name, "buttonBlue").Id(LanguageId(offered)).Size(LanguageWidth, button)})
                .Gap(theme.SpacingOf("gap"))
                .Align(engine::TextAnchor::MiddleLeft));
    // Twice the gap used inside a pair, so that a mark stands nearer to its own button than to the
    // one before it.
    return form::Row(std::move(buttons))
        .Id("languagePanel")
        .Gap(2 * theme.SpacingOf("gap"))
        .Align(engine::TextAnchor::MiddleLeft)
        .FillWidth();
}

form::WindowDescription DescribeWindow(const engine::Theme& theme) {
    const float tabHeight = theme.SpacingOf("tabHeight");
    form::WindowDescription window;
    window.category = std::string(WindowController::WINDOW_VIEW_CATEGORY_NAME);
    // All three panels are built into the same window below the tabs, and DrawPanels later leaves
    // one of them active. The ids "title" and "close", which BuildWindow looks up, come from the
    // title row.
    window.root = form::Panel({UiWindows::TitleRow(theme),
                               form::Row({form::Tab(Translated(TAB_SETTING_LABEL)).Id("tabSetting").Size(TabWidth,
                                                                                                        tabHeight),
                                          form::Tab(Translated(TAB_PROFILE_LABEL)).Id("tabProfile").Size(TabWidth,
                                                                                                        tabHeight),
                                          form::Tab(Translated(TAB_LANGUAGE_LABEL))
                                              .Id("tabLanguage")
                                              .Size(TabWidth, tabHeight)})
                                   .Gap(theme.SpacingOf("gap"))
                                   .FillWidth(),
                               SettingPanel(theme), ProfilePanel(theme), LanguagePanel(theme)})
                      .Width(WindowWidth)
                      .Pad(theme.SpacingOf("padding"))
                      .Gap(theme.SpacingOf("gap"));
    return window;
}

form::WindowDescription DescribeStrip(const engine::Theme& theme) {
    const float button = theme.SpacingOf("buttonHeight");
    // The size is the same for the whole strip; the colour is a name from the theme.
    // SettingController later swaps the images of the music and sound buttons by their state.
    const auto stripButton = [&](std::string id, std::string_view label, std::string color) {
        return form::Button(Translated(label), std::move(color)).Id(std::move(id)).Size(StripButtonWidth, button);
    };
    form::WindowDescription strip;
    // Anchored to the middle of the right edge; the offset of -16 brings the strip back inside by
    // the edge gap.
    strip.placement.anchor = {1.0f, 0.5f};
    strip.placement.offset = {-StripEdgeGap, 0.0f};
    // Ids such as "music" and "quit" are also used in the window. They don't clash, because each
    // look-up goes through its own form.
    strip.root = form::Column({stripButton("music", MUSIC_LABEL, "buttonGreen"),
                               stripButton("sounds", SOUNDS_LABEL, "buttonGreen"),
                               stripButton("newGame", NEW_GAME_BUTTON_LABEL, "buttonRed"),
                               stripButton("quit", QUIT_LABEL, "buttonBlue"),
                               stripButton("settings", SETTINGS_BUTTON_LABEL, "buttonBlue")})
                     .Gap(theme.SpacingOf("gap"));
    return strip;
}

// The address of an outside link as the button may hand it on; empty keeps the button hidden.
bool LinkShown(const std::string& url) { return !url.empty() && engine::DesktopServices::IsOpenableUrl(url); }

// Takes the part's whole object out of view, with its caption.
void Hide(const form::Form& built, std::string_view id) { built.GetObject(id).SetActive(false); }

// The handlers passed here mostly capture their controller by reference. That controller sits on
// the object of the same form as the button, and the two are meant to live and go together.
template <class Handler>
void OnTap(const form::Form& built, std::string_view id, Handler handler) {
    built.Get<engine::UIButton>(id).OnClick().AddListener(std::move(handler));
}

void BuildLanguageButtons(const form::Form& built) {
    // The list is made anew here and has to match the one LanguagePanel was described from, or an
    // id would be asked for that the form doesn't have.
    for (const OfferedLanguage& offered : OfferedLanguages()) {
        auto& button = built.Get<engine::UIButton>(LanguageId(offered));
        // Added to the button's own object, so the reference that the tap handler captures belongs
        // to the object being tapped.
        auto& controller = button.GetGameObject().AddComponent<SetLanguageButtonController>();
        controller.language = offered.language;
        // The language's own text for the change, which is empty if its table has none.
        controller.preloaderMessage = offered.message;
        controller.markObject = engine::Handle<engine::GameObject>(&built.GetObject(MarkId(offered)));
        controller.button = engine::Handle<engine::Selectable>(&button);
        button.OnClick().AddListener([&controller] { controller.ButtonOnClick(); });
        // Called last, once the language, the mark and the button are set.
        controller.InitView();
    }
}

void BuildWindow(const engine::Theme& theme, engine::GameObject& canvas) {
    form::Form* built = form::FormBuilder(theme).Build(SettingWindow, canvas);
    // With no form there is nothing to connect, and the controller is not created either.
    if (!built) return;
    const form::Form& parts = *built;
    // Sits on the form's own object. The handlers below keep a reference to it, so it must stay
    // there as long as the buttons can be tapped.
    auto& window = built->GetGameObject().AddComponent<SettingWindowController>();
    parts.Get<engine::Text>("title").SetText(Translated(TITLE_LABEL));
    const form::ThemedUi look(theme);
    // Both looks are prepared here once, and DrawTab then just picks one of the two. The caption
    // colours follow in the same way, so that the words stay readable on either image.
    window.tabButtonDefaultSprite = look.RoundedSprite("tab", "controlRadius");
    window.tabButtonSelectedSprite = look.RoundedSprite("tabSelected", "controlRadius");
    window.tabCaptionDefaultColor = theme.ColorOf("text");
    window.tabCaptionSelectedColor = theme.ColorOf("textOnColor");
    window.tabButtonSetting = parts.Get<engine::UIButton>("tabSetting");
    window.tabButtonProfile = parts.Get<engine::UIButton>("tabProfile");
    window.tabButtonLanguage = parts.Get<engine::UIButton>("tabLanguage");
    // The taps go to the click methods and not to ShowPanel, so that the window base learns of the
    // change of tab.
    OnTap(parts, "tabSetting", [&window] { window.ClickTabButtonSetting(); });
    OnTap(parts, "tabProfile", [&window] { window.ClickTabButtonProfile(); });
    OnTap(parts, "tabLanguage", [&window] { window.ClickTabButtonLanguage(); });
    // The panels are kept as plain objects, since the controller does nothing with them but switch
    // them on and off.
    window.settingBackground = engine::Handle<engine::GameObject>(&parts.GetObject("settingPanel"));
    window.profileBackground = engine::Handle<engine::GameObject>(&parts.GetObject("profilePanel"));
    window.languageBackground = engine::Handle<engine::GameObject>(&parts.GetObject("languagePanel"));

    window.backtrackToggle = parts.Get<engine::Toggle>("music");
    window.otherSoundsToggle = parts.Get<engine::Toggle>("sounds");
    // Runs when the player flips the toggle and stores the new value. InitView sets the toggle
    // silently, so opening the window doesn't come through here.
    window.backtrackToggle->OnValueChanged().AddListener([&window](bool on) { window.BackTrackButtonOnClick(on); });
    window.otherSoundsToggle->OnValueChanged().AddListener(
        [&window](bool on) { window.OtherSoundsButtonOnClick(on); });
    OnTap(parts, "newGame", [&window] { window.StartNewGameButtonOnClick(); });
    OnTap(parts, "quit", [&window] { window.QuitGame(); });
    window.autoSyncLine = engine::Handle<engine::GameObject>(&parts.GetObject("autoSyncLine"));
    window.autoSyncToggle = parts.Get<engine::Toggle>("autoSync");
    window.autoSyncToggle->OnValueChanged().AddListener([&window](bool on) { window.AutoSyncButtonOnClick(on); });
    window.syncLine = engine::Handle<engine::GameObject>(&parts.GetObject("syncLine"));
    window.lastSaveText = parts.Get<engine::Text>("lastSave");
    window.syncCloudButton = parts.Get<engine::UIButton>("syncCloud");
    // The caption is an object below the button and has no id of its own, so it is found through
    // the button.
    window.syncCloudButtonText = window.syncCloudButton->GetGameObject().GetComponentInChildren<engine::Text>(true);
    OnTap(parts, "syncCloud", [&window] { window.SyncCloudRequest(); });

    window.gameServiceLine = engine::Handle<engine::GameObject>(&parts.GetObject("serviceLine"));
    window.playServiceIconImage = parts.Get<form::PictureFit>("serviceIcon");
    window.gameServiceNameText = parts.Get<engine::Text>("serviceName");
    window.userLoginButton = parts.Get<engine::UIButton>("userLogin");
    // Found like the sync caption. The controller rewrites it as the sign-in state changes.
    window.userLoginButtonText = window.userLoginButton->GetGameObject().GetComponentInChildren<engine::Text>(true);
    OnTap(parts, "userLogin", [&window] { window.UserLogInButtonOnClick(); });
    window.deviceIdText = parts.Get<engine::Text>("deviceId");
    window.userIdText = parts.Get<engine::Text>("userId");
    window.applVersionText = parts.Get<engine::Text>("version");
    OnTap(parts, "copyDeviceId", [&window] { window.DeviceIdCopyToClipboard(); });
    OnTap(parts, "copyUserId", [&window] { window.UserIdCopyToClipboard(); });
    OnTap(parts, "support", [&window] { window.SendSupportEmail(); });
    // Kept as an object and not as a button, because the window only shows or hides it.
    window.promoCodeButton = engine::Handle<engine::GameObject>(&parts.GetObject("promoCode"));
    OnTap(parts, "promoCode", [&window] { window.PromoCodeOnclick(); });
    window.socialPageButton = parts.Get<engine::UIButton>("socialPage");
    // Works on the finished button's object, and the tap itself is connected separately below.
    SocialButtonController::Build(theme, window.socialPageButton->GetGameObject());
    window.webSiteButton = parts.Get<engine::UIButton>("webSite");
    OnTap(parts, "socialPage", [&window] { window.GoToVKOnClick(); });
    OnTap(parts, "webSite", [&window] { window.GoToWebSiteOnClick(); });
    const DeploymentSettings& deployment = DeploymentSettings::Current();
    // Decided once, while building: a link with an empty address, or one that can't be opened, is
    // hidden here. Its tap handler stays connected but can't be reached.
    if (!LinkShown(deployment.socialPageUrl)) Hide(parts, "socialPage");
    if (!LinkShown(deployment.webSiteUrl)) Hide(parts, "webSite");

    BuildLanguageButtons(parts);
    OnTap(parts, "close", [&window] { window.CloseWindow(); });
    // Hidden last, after the parts are connected, and so it waits until ShowWindow opens it.
    built->Hide(true);
}

void BuildStrip(const engine::Theme& theme, engine::GameObject& canvas) {
    form::Form* built = form::FormBuilder(theme).Build(SettingStrip, canvas);
    // A strip that could not be built is left out, and the window made before it is not affected.
    if (!built) return;
    const form::Form& parts = *built;
    auto& strip = built->GetGameObject().AddComponent<SettingController>();
    strip.backTrackButton = parts.Get<engine::UIButton>("music");
    strip.otherSoundsButton = parts.Get<engine::UIButton>("sounds");
    // The image names are derived from theme colours: green for on, the muted text colour for off.
    // Both buttons share this pair, so they look alike in the same state.
    const std::string on = engine::SpriteName::Button(theme.ColorOf("buttonGreen"));
    const std::string off = engine::SpriteName::Button(theme.ColorOf("textMuted"));
    strip.backTrackButtonSpriteEnable = on;
    strip.backTrackButtonSpriteDisable = off;
    strip.otherSoundsButtonSpriteEnable = on;
    strip.otherSoundsButtonSpriteDisable = off;
    OnTap(parts, "music", [&strip] { strip.BackTrackButtonOnClick(); });
    OnTap(parts, "sounds", [&strip] { strip.OtherSoundsButtonOnClick(); });
    OnTap(parts, "newGame", [&strip] { strip.StartNewGameButtonOnClick(); });
    OnTap(parts, "quit", [&strip] { strip.QuitGame(); });
    // Captures nothing, because ShowSettings is static and needs no strip.
    OnTap(parts, "settings", [] { SettingController::ShowSettings(); });
}

}  // namespace

std::vector<OfferedLanguage> OfferedLanguages() {
    std::vector<OfferedLanguage> offered;
    // Read once, for two uses: as English's own table, and as the measure that tells whether
    // another language has a name of its own.
    const LangTable::Labels english = LangManager::ReadTable(SystemLanguage::English);
    // A missing label and an empty text give the same result, so the checks below need to test for
    // empty only.
    const auto textOf = [](const LangTable::Labels& table, std::string_view label) {
        const auto found = table.find(std::string(label));
        return found == table.end() ? std::string() : found->second;
    };
    const std::string englishName = textOf(english, LANGUAGE_NAME_LABEL);
    // Goes through the codes from 0 up to but not including Unknown, so a language numbered after
    // it would not be offered. The buttons follow this order.
    for (int code = 0; code < static_cast<int>(SystemLanguage::Unknown); ++code) {
        const auto language = static_cast<SystemLanguage>(code);
        if (!LangManager::IsLanguageAvailable(language)) continue;
        // English reuses the table already read, the others read their own.
        const LangTable::Labels own = language == SystemLanguage::English ? english : LangManager::ReadTable(language);
        const std::string name = textOf(own, LANGUAGE_NAME_LABEL);
        // A table without its own name, or with the same name as the English one, counts as not
        // translated: if both say "English", the language is left out. English is exempt, as it
        // would otherwise equal itself and drop out.
        if (language != SystemLanguage::English && (name.empty() || name == englishName)) continue;
        // After the check above the name can be empty only for English, which then falls back to
        // its system name and still gets a button.
        offered.push_back({language, name.empty() ? SystemLanguageName(language) : name,
                           textOf(own, LANGUAGE_CHANGING_LABEL)});
    }
    return offered;
}

void Register() {
    // Only the function is handed over. The theme reaches it as an argument, so the description is
    // made from the theme given at that time.
    form::WindowDescriptions::Register(std::string(SettingWindow), &DescribeWindow);
    form::WindowDescriptions::Register(std::string(SettingStrip), &DescribeStrip);
}

// The two forms are built independently on the same canvas: if the window can't be built, the
// strip still is.
void Build(const engine::Theme& theme, engine::GameObject& canvas) {
    BuildWindow(theme, canvas);
    BuildStrip(theme, canvas);
}

}  // namespace SettingWindows
