/*
 * Shows one sync window with four alternative views: a choice between the device's save and a
 * cloud copy, a sync error, a login request and a login error. Describe lays the window out by
 * string ids, and Build finds the parts by those ids, wires the buttons and hides the window until
 * it is needed. Show fills the requested view, remembers its type and opens the window. A cloud
 * copy waits in gameDataManager and match3DataManager from Show until CloseWindow drops it. The
 * answer buttons close the window first and then pass the decision to the cloud save, game
 * service, settings or game manager.
 */
#include "online/sync/ProfileSyncDialog.h"

#include <fmt/format.h>

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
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
#include "engine/time/DateTimeFormat.h"
#include "engine/ui/Canvas.h"
#include "engine/view/UIButton.h"
#include "online/gs/GSManager.h"
#include "online/sync/CloudSaveManager.h"
#include "ui/UiWindows.h"

namespace {

namespace form = engine::form;

constexpr float WindowWidth = 980.0f;
// The widest button row is the login request: 3 * 220 = 660 plus two gaps. In a window 980 wide
// that leaves 320 for the gaps, the padding and the portrait, so check this sum before widening
// the buttons or adding one.
constexpr float ButtonWidth = 220.0f;
// Also the height of the device block's heading, which has no icon. Both headings are then equally
// tall and the figures of the two saves line up side by side.
constexpr float IconSize = 64.0f;
constexpr float TextHeight = 150.0f;
// Multiplies both sides of FigureArt::Size, which keeps the portrait's proportions.
constexpr float PortraitScale = 2.0f;

constexpr std::string_view TITLE_LABEL = "PROFILE_SYNC_LOGIN_TITLE";
constexpr std::string_view LOGIN_LABEL = "PROFILE_SYNC_LOGIN_BUTTON";
constexpr std::string_view LATER_LABEL = "PROFILE_SYNC_LATER_BUTTON";
constexpr std::string_view NEVER_LABEL = "PROFILE_SYNC_NEVER_BUTTON";
constexpr std::string_view OK_LABEL = "PROFILE_SYNC_OK_BUTTON";
constexpr std::string_view LOGOFF_LABEL = "PROFILE_SYNC_LOGOFF_BUTTON";
constexpr std::string_view SYNC_TITLE_LABEL = "PROFILE_SYNC_TITLE";
constexpr std::string_view DEVICE_TITLE_LABEL = "PROFILE_SYNC_DEVICE_TITLE";
constexpr std::string_view CHOICE_LABEL = "PROFILE_SYNC_CHOICE_TEXT";
constexpr std::string_view FROM_CLOUD_LABEL = "PROFILE_SYNC_FROM_CLOUD_BUTTON";
constexpr std::string_view KEEP_DEVICE_LABEL = "PROFILE_SYNC_KEEP_DEVICE_BUTTON";
constexpr std::string_view DISABLE_LABEL = "PROFILE_SYNC_DISABLE_BUTTON";
constexpr std::string_view LEVEL_LABEL = "PROFILE_SYNC_LEVEL";
constexpr std::string_view AG_LABEL = "LBLW0011";
constexpr std::string_view AU_LABEL = "LBLW0010";
constexpr std::string_view RB_LABEL = "PROFILE_SYNC_RB";
// The two blocks stand side by side, so they take 600 plus one padding of the width beside the
// portrait.
constexpr float BlockWidth = 300.0f;
constexpr float LineHeight = 34.0f;

std::string Translated(std::string_view label) { return LangManager::Translate(label); }

form::Part Buttons(std::vector<form::Part> buttons, float gap) {
    return form::Row(std::move(buttons)).Gap(gap).Align(engine::TextAnchor::MiddleCenter).FillWidth();
}

// The color is the name of a theme entry, such as "buttonGreen", not a colour value. The id is
// what Build uses to attach the tap handler.
form::Part Button(std::string id, std::string_view label, std::string color, float height) {
    return form::Button(Translated(label), std::move(color)).Id(std::move(id)).Size(ButtonWidth, height);
}

// Starts empty and gets its text later through the id. The fixed height keeps the buttons below in
// place however long the translated text is.
form::Part ViewText(std::string id) {
    return form::Label("").Id(std::move(id)).Text({"body", "text", false, 0, 1.15f}).Height(TextHeight).FillWidth();
}

// A single left-aligned line that starts empty; Fill writes into it.
form::Part Line(std::string id) {
    return form::Label("").Id(std::move(id)).Align(engine::TextAnchor::MiddleLeft).Height(LineHeight).FillWidth();
}

// A caption and its value on one line.
form::Part Figure(std::string_view caption, std::string id) {
    // Both halves fill the width, so the caption sits at the left edge and the value at the right.
    // Only the value has an id, because the caption does not change after the layout is made.
    return form::Row({form::Label(Translated(caption)).Align(engine::TextAnchor::MiddleLeft).Height(LineHeight).FillWidth(),
                      form::Label("").Id(std::move(id)).Align(engine::TextAnchor::MiddleRight).Height(LineHeight).FillWidth()})
        .FillWidth();
}

// One save's block; `prefix` names its parts ("device", "cloud"), the title line heads it.
form::Part Block(const std::string& prefix, form::Part title) {
    // Part ids are the prefix plus a fixed ending: "device" gives "deviceSyncDate",
    // "deviceLevelNum" and so on. BlockOf builds the same strings, so an ending renamed here must
    // be renamed there too.
    return form::Column({std::move(title), Line(prefix + "SyncDate"), Figure(LEVEL_LABEL, prefix + "LevelNum"),
                         Line(prefix + "LevelText"), Figure(AG_LABEL, prefix + "AgText"),
                         Figure(AU_LABEL, prefix + "AuText"), Figure(RB_LABEL, prefix + "RbText")})
        .Width(BlockWidth);
}

// Collects the six texts that Block created under this prefix. The values are matched to SaveBlock
// by position and are all texts, so two swapped entries would still compile and show figures under
// the wrong captions.
ProfileSyncDialog::SaveBlock BlockOf(const form::Form& parts, const std::string& prefix) {
    return {parts.Get<engine::Text>(prefix + "SyncDate"), parts.Get<engine::Text>(prefix + "LevelNum"),
            parts.Get<engine::Text>(prefix + "LevelText"), parts.Get<engine::Text>(prefix + "AgText"),
            parts.Get<engine::Text>(prefix + "AuText"), parts.Get<engine::Text>(prefix + "RbText")};
}

// The cast drops the fraction instead of rounding: 12.9 shows as 12, and 0.7 shows as 0. The value
// must fit in 32 bits, since converting a double outside that range is undefined in C++.
std::string Whole(double value) { return Singleton::Int2Str(static_cast<std::int32_t>(value), true); }

// Writes one save's figures into its block; the same code serves the running game and the cloud
// copy, so the two can be compared line by line. The state must have a playerState, because it is
// dereferenced without a check.
void Fill(const ProfileSyncDialog::SaveBlock& block, const GameDataManager& state, std::string date) {
    const PlayerState& wallet = *state.playerState;
    block.syncDate->SetText(std::move(date));
    block.levelNum->SetText(Singleton::Int2Str(wallet.Lvl(), true));
    // Progress within the level: the experience held, then what GetExp4LvlUp gives for the current
    // level. With 150 held and 400 needed it combines 150 and 400 around a slash.
    block.levelText->SetText(fmt::format("{0} / {1}", Singleton::Int2Str(wallet.Experience(), true),
                                         Singleton::Int2Str(PlayerState::GetExp4LvlUp(wallet.Lvl()), true)));
    block.agText->SetText(Whole(wallet.MoneyRUB()));
    block.auText->SetText(Whole(wallet.MoneyGold()));
    block.rbText->SetText(Whole(wallet.MoneyRb()));
}

template <class Handler>
void OnTap(const form::Form& built, std::string_view id, Handler handler) {
    built.Get<engine::UIButton>(id).OnClick().AddListener(std::move(handler));
}

// Each action closes the dialog, first, so that a window the action opens stands on top.
template <class Action>
void RunAndClose(ProfileSyncDialog& dialog, std::string_view name, Action action) {
    // CloseWindow also releases the pending cloud copy, so an action that needs it must take its
    // own reference before calling this helper. CloseWindow catches standard exceptions itself, so
    // the action still runs if closing fails that way.
    dialog.CloseWindow();
    // A standard exception from the action is logged under the button's name and goes no further,
    // so it does not escape into the button's event code.
    try {
        action();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ProfileSyncDialog.{0}() | {1}", name, error.what()));
    }
}

}  // namespace

ProfileSyncDialog* ProfileSyncDialog::Instance() { return SceneService<ProfileSyncDialog>::Find(); }

// Only the layout is decided here. Build looks the parts up by the ids given below, so an id
// changed in one place must be changed in the other. Captions passed through Translated are set
// with the layout, while labels made with an empty string are filled by Build or when the dialog
// is shown.
form::WindowDescription ProfileSyncDialog::Describe(const engine::Theme& theme) {
    const float pad = theme.SpacingOf("padding");
    const float gap = theme.SpacingOf("gap");
    const float button = theme.SpacingOf("buttonHeight");
    // An empty placeholder for the pictures. Build puts in the portrait, InitSyncBlocks the cloud
    // block's icon and ShowWindow the icon at the top.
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
                                      form::Column({ViewText("choiceText"),
                                                    form::Row({Block("device", form::Label(Translated(DEVICE_TITLE_LABEL))
                                                                                   .Height(IconSize)
                                                                                   .FillWidth()),
                                                               Block("cloud",
                                                                     form::Row({form::Picture(none, 1.0f)
                                                                                    .Id("cloudServiceIcon")
                                                                                    .Size(IconSize, IconSize),
                                                                                form::Label("")
                                                                                    .Id("cloudServiceTitle")
                                                                                    .Align(engine::TextAnchor::MiddleLeft)
                                                                                    .FillWidth()})
                                                                         .Gap(gap)
                                                                         .FillWidth())})
                                                        .Gap(pad)
                                                        .Align(engine::TextAnchor::MiddleCenter)
                                                        .FillWidth(),
                                                    Buttons({Button("fromCloud", FROM_CLOUD_LABEL, "buttonGreen", button),
                                                             Button("keepDevice", KEEP_DEVICE_LABEL, "buttonBlue", button)},
                                                            gap)})
                                          .Id("syncType")
                                          .Gap(gap)
                                          .FillWidth(),
                                      form::Column({ViewText("syncErrorText"),
                                                    Buttons({Button("syncErrorOk", OK_LABEL, "buttonGreen", button),
                                                             Button("disableSync", DISABLE_LABEL, "buttonRed", button)},
                                                            gap)})
                                          .Id("syncError")
                                          .Gap(gap)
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
    // One view shows at a time.
    window.alternatives = {"syncType", "syncError", "userLogInRequest", "userLogInError"};
    return window;
}

// Build asks the form builder for the window by this same Name, so registration has to come before
// the first Build.
void ProfileSyncDialog::Register() { form::WindowDescriptions::Register(std::string(Name), &Describe); }

// Returns null when the form cannot be built. Otherwise the dialog is a component of the form's
// own game object, which holds it, so the caller must not delete the returned pointer.
ProfileSyncDialog* ProfileSyncDialog::Build(const engine::Theme& theme, engine::GameObject& canvas) {
    form::Form* built = form::FormBuilder(theme).Build(Name, canvas);
    if (!built) return nullptr;
    const form::Form& parts = *built;
    auto& dialog = built->GetGameObject().AddComponent<ProfileSyncDialog>();
    dialog.title = parts.Get<engine::Text>("title");
    dialog.syncTypeInfoPanel = engine::Handle<engine::GameObject>(&parts.GetObject("syncType"));
    dialog.syncErrorInfoPanel = engine::Handle<engine::GameObject>(&parts.GetObject("syncError"));
    dialog.syncErrorText = parts.Get<engine::Text>("syncErrorText");
    // Set once here because this sentence does not name the game service; the texts that do are
    // written again when the dialog is shown.
    parts.Get<engine::Text>("choiceText").SetText(Translated(CHOICE_LABEL));
    dialog.cloudServiceIcon = parts.Get<form::PictureFit>("cloudServiceIcon");
    dialog.cloudServiceTitle = parts.Get<engine::Text>("cloudServiceTitle");
    dialog.device = BlockOf(parts, "device");
    dialog.cloud = BlockOf(parts, "cloud");
    dialog.userLogInRequestInfoPanel = engine::Handle<engine::GameObject>(&parts.GetObject("userLogInRequest"));
    dialog.userLogInErrorInfoPanel = engine::Handle<engine::GameObject>(&parts.GetObject("userLogInError"));
    dialog.syncRequestText = parts.Get<engine::Text>("syncRequestText");
    dialog.signInErrorText = parts.Get<engine::Text>("signInErrorText");
    dialog.serviceTitle = parts.Get<engine::Text>("serviceTitle");
    dialog.playServicesIconImage = parts.Get<form::PictureFit>("serviceIcon");
    // The handlers keep a reference to the dialog, which lives on the same game object as the
    // form. Do not hand them to anything that may outlive that object.
    OnTap(parts, "close", [&dialog] { dialog.TitleButtonCloseWindow(); });
    OnTap(parts, "fromCloud", [&dialog] { dialog.SyncFromCloud(); });
    OnTap(parts, "keepDevice", [&dialog] { dialog.SyncToCloud(); });
    // Just closes: the error is acknowledged and sync stays as it was, unlike the button beside
    // it, which turns sync off.
    OnTap(parts, "syncErrorOk", [&dialog] { dialog.CloseWindow(); });
    OnTap(parts, "disableSync", [&dialog] { dialog.DisableSync(); });
    OnTap(parts, "logIn", [&dialog] { dialog.LogInOnClick(); });
    OnTap(parts, "later", [&dialog] { dialog.LogInLaterOnClick(); });
    OnTap(parts, "never", [&dialog] { dialog.LogInNotShowOnClick(); });
    OnTap(parts, "ok", [&dialog] { dialog.LoginLetterRequest(); });
    OnTap(parts, "logOff", [&dialog] { dialog.LogOffUser(); });

    engine::GameObject& portrait = parts.GetObject("engineer");
    parts.Get<form::PictureFit>("engineer").Show(engine::SpriteName::Employee(theme.ColorOf("buttonBlue")),
                                                 engine::FigureArt::Size);
    auto& engineer = portrait.AddComponent<MainEngineerDialogController>();
    // The portrait gets a canvas of its own so that its drawing order can be set apart from the
    // window's. ShowWindow passes the window's sorting order to it.
    engineer.canvas = &portrait.AddComponent<engine::Canvas>();
    dialog.engineerView = &engineer;
    engineer.Hide();
    // Built but not yet visible; ShowWindow brings it up later.
    built->Hide(true);
    return &dialog;
}

// Does nothing if the dialog is already open, so a new request does not replace the view the
// player is answering. Failures are logged, not thrown, so a caller that must know the outcome has
// to ask IsActive afterwards, as the overload below does.
void ProfileSyncDialog::Show(DialogType type) {
    try {
        if (IsActive()) return;
        // InitSyncBlocks dereferences the cloud state, so the choice view may open only while one
        // is held.
        if (type == DialogType::SyncType && !gameDataManager) {
            DebugQuor::LogWarning("ProfileSyncDialog | no cloud copy to choose");
            return;
        }
        // The view is filled before the window appears, so the player does not see the previous
        // texts. The type is stored only once filling has succeeded, and TitleButtonCloseWindow
        // later relies on it.
        InitViewByType(type);
        currentDialogType = type;
        ShowWindow(0);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ProfileSyncDialog.Show() | {0}", error.what()));
    }
}

// Takes over a decoded cloud copy and offers the choice.
void ProfileSyncDialog::Show(GameDataFromStr gameDataFromStr) {
    // This check comes before the moves. If a dialog is already open, the copy it is offering must
    // not be swapped for another while its figures are on screen.
    if (IsActive() || !gameDataFromStr.gameDataManager) return;
    gameDataManager = std::move(gameDataFromStr.gameDataManager);
    match3DataManager = std::move(gameDataFromStr.match3DataManager);
    Show(DialogType::SyncType);
    // Show reports no failure, so IsActive tells whether the window opened. If it did not, no
    // button will release the copy, and it is dropped here.
    if (!IsActive()) {
        gameDataManager.reset();
        match3DataManager.reset();
    }
}

// A player who is already logged in is not asked; the request is skipped silently.
void ProfileSyncDialog::ShowLogInRequest() {
    if (!GSManager::Instance().UserIsAuthenticated()) Show(DialogType::UserLogInRequest);
}

// Sets all four panels, not just the wanted one, so nothing remains from the view shown last time.
// Texts are written only for the view that needs them.
void ProfileSyncDialog::InitViewByType(DialogType type) {
    const std::string service = GSManager::Instance().GameServiceName();
    const bool signIn = type == DialogType::UserLogInRequest || type == DialogType::UserLogInError;
    // The two login views share one title and the two sync views share the other.
    if (engine::Text* caption = title.Get()) caption->SetText(Translated(signIn ? TITLE_LABEL : SYNC_TITLE_LABEL));
    syncTypeInfoPanel->SetActive(type == DialogType::SyncType);
    syncErrorInfoPanel->SetActive(type == DialogType::SyncError);
    userLogInRequestInfoPanel->SetActive(type == DialogType::UserLogInRequest);
    userLogInErrorInfoPanel->SetActive(type == DialogType::UserLogInError);
    if (type == DialogType::UserLogInError)
        signInErrorText->SetText(TextFormat::Format(Translated(SIGN_IN_ERROR_LABEL), service));
    if (type == DialogType::SyncError)
        syncErrorText->SetText(
            fmt::format("{0} {1} {2}", Translated(SYNC_ERROR_LABEL), service, Translated(SYNC_ERROR_END_LABEL)));
    if (type == DialogType::SyncType) InitSyncBlocks();
}

// Needs a cloud state in gameDataManager, which Show has checked before coming here.
void ProfileSyncDialog::InitSyncBlocks() {
    const GSManager& manager = GSManager::Instance();
    if (engine::form::PictureFit* icon = cloudServiceIcon.Get())
        icon->Show(GSManager::IconSprite(manager.Icon()), {engine::EmblemArt::Size, engine::EmblemArt::Size});
    if (engine::Text* name = cloudServiceTitle.Get()) name->SetText(manager.GameServiceName());
    // Without a running game, or with one that has no player state, the device block is left as it
    // was and the cloud block is still filled.
    if (const GameDataManager* running = GameDataManager::Instance(); running && running->playerState)
        Fill(device, *running,
             fmt::format("{0} {1}", Translated(CloudSaveManager::DIALOG_SYNC_DATE_LABEL),
                         engine::DateTimeFormat::Format(Singleton::CurrentDateTime(), "dd-MM-yyyy HH:mm")));
    Fill(cloud, *gameDataManager, CloudSaveManager::Instance().GetSyncDateStr(true));
}

// Reads the service's icon and name again at each opening, so they match the service in use at
// that time.
void ProfileSyncDialog::ShowWindow(int activeTabNum) {
    const GSManager& manager = GSManager::Instance();
    const std::string service = manager.GameServiceName();
    if (engine::form::PictureFit* icon = playServicesIconImage.Get())
        icon->Show(GSManager::IconSprite(manager.Icon()), {engine::EmblemArt::Size, engine::EmblemArt::Size});
    // This local title hides the member of the same name, whose caption InitViewByType has already
    // set.
    if (engine::Text* title = serviceTitle.Get()) title->SetText(service);
    if (engine::Text* request = syncRequestText.Get())
        request->SetText(TextFormat::Format(Translated(SYNC_REQUEST_LABEL), service));
    WindowController::ShowWindow(activeTabNum);
    // Comes after the base call because the portrait takes its sorting order from the window's
    // canvas. Without a view the portrait stays as it was.
    if (engine::UIView* view = UIViewWindow())
        if (MainEngineerDialogController* engineer = engineerView.Get())
            engineer->Show(view->GetCanvas().SortingOrder());
}

// The one place where all closing paths meet. The cloud copy is released first, even if no window
// is up, so a later Show of the choice view needs a fresh copy.
void ProfileSyncDialog::CloseWindow() {
    try {
        gameDataManager.reset();
        match3DataManager.reset();
        // The portrait has its own canvas and controller, so it is hidden separately from the
        // window.
        if (UIViewWindow())
            if (MainEngineerDialogController* engineer = engineerView.Get()) engineer->Hide();
        WindowController::CloseWindow();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ProfileSyncDialog.CloseWindow() | {0}", error.what()));
    }
}

void ProfileSyncDialog::SyncFromCloud() {
    // These references keep the cloud copy alive through RunAndClose, whose CloseWindow resets
    // both members before the action runs. Reading the members inside the action would find them
    // empty.
    std::shared_ptr<GameDataManager> state = gameDataManager;
    std::shared_ptr<Match3DataManager> match3 = match3DataManager;
    RunAndClose(*this, "SyncFromCloud", [&] {
        // Nothing is held if the copy has already been released, for instance when the button
        // fires again after the dialog closed. The tap then has no effect beyond closing.
        if (!state) return;
        GameManager* game = GameManager::Instance();
        // Ownership passes to the game manager here. A missing game manager or a refusal ends in a
        // warning, with no second attempt.
        if (!game || !game->RestartGameFromCloudKeepingOldSaves(std::move(state), std::move(match3)))
            DebugQuor::LogWarning("ProfileSyncDialog | the cloud copy was not taken: the device's game goes on");
    });
}

// The opposite choice: closing drops the cloud copy, then the device's game is sent up with a new
// game date. No callback is passed, so this dialog does not learn the result.
void ProfileSyncDialog::SyncToCloud() {
    RunAndClose(*this, "SyncToCloud", [] { CloudSaveManager::Instance().SetAllDataToCloud(true, nullptr); });
}

// The arguments ask for a message to the player and for no sync of the save status to the cloud.
// Since the dialog is closed by then, it does not cover that message.
void ProfileSyncDialog::DisableSync() {
    RunAndClose(*this, "DisableSync", [] { CloudSaveManager::Instance().Disable(true, false); });
}

// Show ignores requests while the dialog is active, so it has to be closed before the login can
// lead to another view of it.
void ProfileSyncDialog::LogInOnClick() {
    RunAndClose(*this, "LogInOnClick", [] { GSManager::Instance().UserLogIn(false); });
}

// Postpones the question, while LogInNotShowOnClick below records that it should not be asked
// again.
void ProfileSyncDialog::LogInLaterOnClick() {
    RunAndClose(*this, "LogInLaterOnClick", [] { GSManager::Instance().SetLaterUserLoginRequest(); });
}

void ProfileSyncDialog::LogInNotShowOnClick() {
    RunAndClose(*this, "LogInNotShowOnClick", [] { GSManager::Instance().SetNeverUserLoginRequest(); });
}

// Despite its name it sends nothing: it sets a flag in the settings that a login request is left
// for later. It is the OK answer to a login error.
void ProfileSyncDialog::LoginLetterRequest() {
    RunAndClose(*this, "LoginLetterRequest", [] { SettingManager::Instance().SetGSHasLaterLoginRequest(true); });
}

void ProfileSyncDialog::LogOffUser() {
    RunAndClose(*this, "LogOffUser", [] { GSManager::Instance().OnUserSignOut(true, ""); });
}

// The title's close button counts as the mildest answer to the current view. A login error acts
// like its OK button and a login request like "later", so the postponement is recorded. The sync
// views simply close: neither save is chosen and sync is not disabled.
void ProfileSyncDialog::TitleButtonCloseWindow() {
    if (currentDialogType == DialogType::UserLogInError)
        LoginLetterRequest();
    else if (currentDialogType == DialogType::UserLogInRequest)
        LogInLaterOnClick();
    else
        CloseWindow();
}
