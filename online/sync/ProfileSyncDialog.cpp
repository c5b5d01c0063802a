#include "online/sync/ProfileSyncDialog.h"

#include <fmt/format.h>

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "core/lang/LangManager.h"
#include "core/settings/SettingManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "core/utils/TextFormat.h"
#include "engine/form/FormBuilder.h"
#include "engine/form/PictureFit.h"
#include "engine/form/WindowDescriptions.h"
#include "engine/look/EmblemArt.h"
#include "engine/look/FigureArt.h"
#include "engine/look/SpriteName.h"
#include "engine/ui/Canvas.h"
#include "engine/view/UIButton.h"
#include "online/gs/GSManager.h"
#include "ui/UiWindows.h"

namespace {

namespace form = engine::form;

constexpr float WindowWidth = 980.0f;
constexpr float ButtonWidth = 220.0f;
constexpr float IconSize = 64.0f;
constexpr float TextHeight = 150.0f;
constexpr float PortraitScale = 2.0f;

constexpr std::string_view TITLE_LABEL = "PROFILE_SYNC_LOGIN_TITLE";
constexpr std::string_view LOGIN_LABEL = "PROFILE_SYNC_LOGIN_BUTTON";
constexpr std::string_view LATER_LABEL = "PROFILE_SYNC_LATER_BUTTON";
constexpr std::string_view NEVER_LABEL = "PROFILE_SYNC_NEVER_BUTTON";
constexpr std::string_view OK_LABEL = "PROFILE_SYNC_OK_BUTTON";
constexpr std::string_view LOGOFF_LABEL = "PROFILE_SYNC_LOGOFF_BUTTON";

std::string Translated(std::string_view label) { return LangManager::Translate(label); }

form::Part Buttons(std::vector<form::Part> buttons, float gap) {
    return form::Row(std::move(buttons)).Gap(gap).Align(engine::TextAnchor::MiddleCenter).FillWidth();
}

form::Part Button(std::string id, std::string_view label, std::string color, float height) {
    return form::Button(Translated(label), std::move(color)).Id(std::move(id)).Size(ButtonWidth, height);
}

form::Part ViewText(std::string id) {
    return form::Label("").Id(std::move(id)).Text({"body", "text", false, 0, 1.15f}).Height(TextHeight).FillWidth();
}

template <class Handler>
void OnTap(const form::Form& built, std::string_view id, Handler handler) {
    built.Get<engine::UIButton>(id).OnClick().AddListener(std::move(handler));
}

// Each action closes the dialog, first, so that a window the action opens stands on top.
template <class Action>
void RunAndClose(ProfileSyncDialog& dialog, std::string_view name, Action action) {
    dialog.CloseWindow();
    try {
        action();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ProfileSyncDialog.{0}() | {1}", name, error.what()));
    }
}

}  // namespace

ProfileSyncDialog* ProfileSyncDialog::Instance() { return SceneService<ProfileSyncDialog>::Find(); }

form::WindowDescription ProfileSyncDialog::Describe(const engine::Theme& theme) {
    const float pad = theme.SpacingOf("padding");
    const float gap = theme.SpacingOf("gap");
    const float button = theme.SpacingOf("buttonHeight");
    const form::Backdrop none;
    form::WindowDescription window;
    window.category = std::string(WindowController::WINDOW_VIEW_CATEGORY_NAME);
    window.root =
        form::Panel(
            {UiWindows::TitleRow(theme),
             form::Row({form::Picture(none, 1.0f)
                            .Id("engineer")
                            .Size(static_cast<float>(engine::FigureArt::Size.width) * PortraitScale,
                                  static_cast<float>(engine::FigureArt::Size.height) * PortraitScale),
                        form::Column({form::Row({form::Picture(none, 1.0f).Id("serviceIcon").Size(IconSize, IconSize),
                                                 form::Label("")
                                                     .Id("serviceTitle")
                                                     .Align(engine::TextAnchor::MiddleLeft)
                                                     .FillWidth()})
                                          .Gap(gap)
                                          .Align(engine::TextAnchor::MiddleLeft)
                                          .FillWidth(),
                                      form::Column({ViewText("syncRequestText"),
                                                    Buttons({Button("logIn", LOGIN_LABEL, "buttonGreen", button),
                                                             Button("later", LATER_LABEL, "buttonBlue", button),
                                                             Button("never", NEVER_LABEL, "buttonRed", button)},
                                                            gap)})
                                          .Id("userLogInRequest")
                                          .Gap(gap)
                                          .FillWidth(),
                                      form::Column({ViewText("signInErrorText"),
                                                    Buttons({Button("ok", OK_LABEL, "buttonGreen", button),
                                                             Button("logOff", LOGOFF_LABEL, "buttonRed", button)},
                                                            gap)})
                                          .Id("userLogInError")
                                          .Gap(gap)
                                          .FillWidth()})
                            .Gap(gap)
                            .FillWidth()})
                 .Gap(pad)
                 .FillWidth()})
            .Width(WindowWidth)
            .Pad(pad)
            .Gap(gap);
    return window;
}

void ProfileSyncDialog::Register() { form::WindowDescriptions::Register(std::string(Name), &Describe); }

ProfileSyncDialog* ProfileSyncDialog::Build(const engine::Theme& theme, engine::GameObject& canvas) {
    form::Form* built = form::FormBuilder(theme).Build(Name, canvas);
    if (!built) return nullptr;
    const form::Form& parts = *built;
    auto& dialog = built->GetGameObject().AddComponent<ProfileSyncDialog>();
    parts.Get<engine::Text>("title").SetText(Translated(TITLE_LABEL));
    dialog.userLogInRequestInfoPanel = engine::Handle<engine::GameObject>(&parts.GetObject("userLogInRequest"));
    dialog.userLogInErrorInfoPanel = engine::Handle<engine::GameObject>(&parts.GetObject("userLogInError"));
    dialog.syncRequestText = parts.Get<engine::Text>("syncRequestText");
    dialog.signInErrorText = parts.Get<engine::Text>("signInErrorText");
    dialog.serviceTitle = parts.Get<engine::Text>("serviceTitle");
    dialog.playServicesIconImage = parts.Get<form::PictureFit>("serviceIcon");
    OnTap(parts, "close", [&dialog] { dialog.TitleButtonCloseWindow(); });
    OnTap(parts, "logIn", [&dialog] { dialog.LogInOnClick(); });
    OnTap(parts, "later", [&dialog] { dialog.LogInLaterOnClick(); });
    OnTap(parts, "never", [&dialog] { dialog.LogInNotShowOnClick(); });
    OnTap(parts, "ok", [&dialog] { dialog.LoginLetterRequest(); });
    OnTap(parts, "logOff", [&dialog] { dialog.LogOffUser(); });

    engine::GameObject& portrait = parts.GetObject("engineer");
    parts.Get<form::PictureFit>("engineer").Show(engine::SpriteName::Employee(theme.ColorOf("buttonBlue")),
                                                 engine::FigureArt::Size);
    auto& engineer = portrait.AddComponent<MainEngineerDialogController>();
    engineer.canvas = &portrait.AddComponent<engine::Canvas>();
    dialog.engineerView = &engineer;
    engineer.Hide();
    built->Hide(true);
    return &dialog;
}

void ProfileSyncDialog::Show(DialogType type) {
    try {
        if (IsActive()) return;
        if (type != DialogType::UserLogInRequest && type != DialogType::UserLogInError) {
            DebugQuor::LogWarning("ProfileSyncDialog | the sync views come with the cloud save");
            return;
        }
        InitViewByType(type);
        currentDialogType = type;
        ShowWindow(0);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ProfileSyncDialog.Show() | {0}", error.what()));
    }
}

void ProfileSyncDialog::ShowLogInRequest() {
    if (!GSManager::Instance().UserIsAuthenticated()) Show(DialogType::UserLogInRequest);
}

void ProfileSyncDialog::InitViewByType(DialogType type) {
    const std::string service = GSManager::Instance().GameServiceName();
    userLogInRequestInfoPanel->SetActive(type == DialogType::UserLogInRequest);
    userLogInErrorInfoPanel->SetActive(type == DialogType::UserLogInError);
    if (type == DialogType::UserLogInError)
        signInErrorText->SetText(TextFormat::Format(Translated(SIGN_IN_ERROR_LABEL), service));
}

void ProfileSyncDialog::ShowWindow(int activeTabNum) {
    const GSManager& manager = GSManager::Instance();
    const std::string service = manager.GameServiceName();
    if (engine::form::PictureFit* icon = playServicesIconImage.Get())
        icon->Show(GSManager::IconSprite(manager.Icon()), {engine::EmblemArt::Size, engine::EmblemArt::Size});
    if (engine::Text* title = serviceTitle.Get()) title->SetText(service);
    if (engine::Text* request = syncRequestText.Get())
        request->SetText(TextFormat::Format(Translated(SYNC_REQUEST_LABEL), service));
    WindowController::ShowWindow(activeTabNum);
    if (engine::UIView* view = UIViewWindow())
        if (MainEngineerDialogController* engineer = engineerView.Get())
            engineer->Show(view->GetCanvas().SortingOrder());
}

void ProfileSyncDialog::CloseWindow() {
    try {
        if (UIViewWindow())
            if (MainEngineerDialogController* engineer = engineerView.Get()) engineer->Hide();
        WindowController::CloseWindow();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ProfileSyncDialog.CloseWindow() | {0}", error.what()));
    }
}

void ProfileSyncDialog::LogInOnClick() {
    RunAndClose(*this, "LogInOnClick", [] { GSManager::Instance().UserLogIn(false); });
}

void ProfileSyncDialog::LogInLaterOnClick() {
    RunAndClose(*this, "LogInLaterOnClick", [] { GSManager::Instance().SetLaterUserLoginRequest(); });
}

void ProfileSyncDialog::LogInNotShowOnClick() {
    RunAndClose(*this, "LogInNotShowOnClick", [] { GSManager::Instance().SetNeverUserLoginRequest(); });
}

void ProfileSyncDialog::LoginLetterRequest() {
    RunAndClose(*this, "LoginLetterRequest", [] { SettingManager::Instance().SetGSHasLaterLoginRequest(true); });
}

void ProfileSyncDialog::LogOffUser() {
    RunAndClose(*this, "LogOffUser", [] { GSManager::Instance().OnUserSignOut(true, ""); });
}

void ProfileSyncDialog::TitleButtonCloseWindow() {
    if (currentDialogType == DialogType::UserLogInError)
        LoginLetterRequest();
    else if (currentDialogType == DialogType::UserLogInRequest)
        LogInLaterOnClick();
    else
        CloseWindow();
}
