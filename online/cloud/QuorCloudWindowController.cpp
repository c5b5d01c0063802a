/*
 * Runs the login and registration dialog from field checks to the server's answer. A click goes
 * through SendIfChecked and SendServerRequest, and the answer returns to OnReply, which either
 * shows a message or passes the id to QuorCloud and closes the window. requestSerial_ ties an
 * answer to the opening it was sent from, and signedIn_ tells CloseWindow whether to report a
 * failed sign-in. Register has to run before Build, which finds the description by name.
 */
#include "online/cloud/QuorCloudWindowController.h"

#include <fmt/format.h>

#include <exception>
#include <regex>
#include <utility>

#include "core/lang/LangManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "core/utils/TextFormat.h"
#include "engine/form/FormBuilder.h"
#include "engine/form/WindowDescriptions.h"
#include "engine/platform/Utf.h"
#include "online/server/ServerApi.h"
#include "online/server/ServerResponses.h"
#include "ui/InfoActionDialogController.h"
#include "ui/UiWindows.h"
#include "ui/widgets/ThemedInputField.h"

namespace {

namespace form = engine::form;

constexpr float WindowWidth = 760.0f;
constexpr float InputHeight = 56.0f;
constexpr float ButtonWidth = 260.0f;

constexpr std::string_view TITLE_LABEL = "QUORCLOUD_WINDOW_TITLE";
constexpr std::string_view EMAIL_HINT_LABEL = "QUORCLOUD_EMAIL_HINT";
constexpr std::string_view PASSWORD_HINT_LABEL = "QUORCLOUD_PASSWORD_HINT";
constexpr std::string_view EMPTY_FIELDS_LABEL = "LBLW0456";
constexpr std::string_view BAD_EMAIL_LABEL = "LBLW0454";
constexpr std::string_view SHORT_PASSWORD_LABEL = "LBLW0455";
constexpr std::string_view WRONG_CREDENTIALS_LABEL = "LBLW0453";

std::string Translated(std::string_view label) { return LangManager::Translate(label); }

engine::InputField& BuildInput(const engine::Theme& theme, engine::GameObject& place, std::string_view hint,
                               std::size_t limit, bool password) {
    engine::InputField& field = ThemedInputField::Build(theme, place, Translated(hint), limit);
    field.SetPassword(password);
    return field;
}

void ShowMessage(std::string message) {
    if (InfoActionDialogController* dialog = InfoActionDialogController::Instance())
        dialog->ShowMessage(std::move(message));
}

// The handle is resolved at each use, so a caption whose text object is gone is skipped.
void SetCaption(const engine::Handle<engine::Text>& text, std::string_view label) {
    if (engine::Text* live = text.Get()) live->SetText(Translated(label));
}

}  // namespace

QuorCloudWindowController* QuorCloudWindowController::Instance() {
    return SceneService<QuorCloudWindowController>::Find();
}

// Lays out the window only. The "email" and "password" spacers reserve room for the input fields
// that Build places there, so these ids and the button ids must match those Build asks for.
form::WindowDescription QuorCloudWindowController::Describe(const engine::Theme& theme) {
    const float gap = theme.SpacingOf("gap");
    form::WindowDescription window;
    window.category = std::string(WindowController::WINDOW_VIEW_CATEGORY_NAME);
    window.root = UiWindows::DialogPanel(
        theme,
        {UiWindows::TitleRow(theme), form::Spacer().Id("email").FillWidth().Height(InputHeight),
         form::Spacer().Id("password").FillWidth().Height(InputHeight),
         UiWindows::CentredRow(
             {UiWindows::ActionButton(theme, Translated(LOGIN_LABEL), "buttonGreen", "login", ButtonWidth),
              UiWindows::ActionButton(theme, Translated(REGISTRATION_LABEL), "buttonBlue", "registration",
                                      ButtonWidth)},
             gap)},
        WindowWidth);
    return window;
}

void QuorCloudWindowController::Register() { form::WindowDescriptions::Register(std::string(Name), &Describe); }

QuorCloudWindowController* QuorCloudWindowController::Build(const engine::Theme& theme, engine::GameObject& canvas) {
    form::Form* built = form::FormBuilder(theme).Build(Name, canvas);
    if (!built) return nullptr;
    // The controller sits on the form's own object, and the click listeners below refer to it by
    // reference.
    auto& window = built->GetGameObject().AddComponent<QuorCloudWindowController>();
    built->Get<engine::Text>("title").SetText(Translated(TITLE_LABEL));
    window.emailField = &BuildInput(theme, built->GetObject("email"), EMAIL_HINT_LABEL, MAX_EMAIL_LENGTH, false);
    window.passwordField =
        &BuildInput(theme, built->GetObject("password"), PASSWORD_HINT_LABEL, MAX_PASSWORD_LENGTH, true);
    window.loginButton = built->Get<engine::UIButton>("login");
    window.registrationButton = built->Get<engine::UIButton>("registration");
    window.loginButtonText = window.loginButton->GetGameObject().GetComponentInChildren<engine::Text>(true);
    window.registrationButtonText =
        window.registrationButton->GetGameObject().GetComponentInChildren<engine::Text>(true);
    window.loginButton->OnClick().AddListener([&window] { window.LoginOnClick(); });
    window.registrationButton->OnClick().AddListener([&window] { window.RegistrationOnClick(); });
    built->Get<engine::UIButton>("close").OnClick().AddListener([&window] { window.CloseWindow(); });
    // Built hidden; ShowWindow brings it up when a sign-in needs it.
    built->Hide(true);
    return &window;
}

// The checks run from cheap to costly and stop at the first failure, so the player sees one
// message at a time.
std::optional<std::string> QuorCloudWindowController::CheckFields(std::string_view email, std::string_view password) {
    if (email.empty() || password.empty()) return Translated(EMPTY_FIELDS_LABEL);
    // Static, so the pattern is compiled once, on the first call that gets this far. Case is
    // ignored. The part after the @ needs at least two characters before a dot, so a one-letter
    // domain name is refused.
    static const std::regex pattern(R"([.\-_a-z0-9]+@([a-z0-9][\-a-z0-9]+\.)+[a-z]{2,6})",
                                    std::regex::ECMAScript | std::regex::icase);
    // The length test stands first so that the regular expression does not run on overlong text,
    // where its cost and stack use can grow with the input.
    if (email.size() > MAX_EMAIL_LENGTH ||
        !std::regex_search(email.begin(), email.end(), pattern))
        return Translated(BAD_EMAIL_LABEL);
    // Counted in code points, not bytes: four two-byte letters take 8 bytes but count as 4 and
    // fall short of the minimum of 5.
    const std::size_t characters = engine::Utf::ToCodePoints(password).size();
    // A password of 129 characters gets the wrong-credentials message without asking the server;
    // 128 still pass.
    if (characters > MAX_PASSWORD_LENGTH) return Translated(WRONG_CREDENTIALS_LABEL);
    if (characters < PASSWORD_MIN_LENGTH)
        return TextFormat::Format(Translated(SHORT_PASSWORD_LABEL), PASSWORD_MIN_LENGTH);
    return std::nullopt;
}

// A code of 0 without a usable id is shown as a connection problem, so a success reply that names
// no account does not pass silently. A code such as 9 gives no label.
std::optional<std::string_view> QuorCloudWindowController::MessageLabelFor(std::int32_t responseCode, bool hasCloudId) {
    switch (responseCode) {
        case 0: return hasCloudId ? std::nullopt : std::optional<std::string_view>(NO_CONNECTION_LABEL);
        case 1: return EMPTY_FIELDS_LABEL;
        case 2: return BAD_EMAIL_LABEL;
        case 3: return WRONG_CREDENTIALS_LABEL;
        case 4: return NO_CONNECTION_LABEL;
        case 5: return "LBLW0452";
        case 6: return "LBLW0457";
        default: return std::nullopt;
    }
}

void QuorCloudWindowController::ShowWindow(int activeTabNum) {
    try {
        signedIn_ = false;
        // Outdates requests from an earlier opening, so their replies cannot touch the fresh
        // fields and buttons.
        ++requestSerial_;
        ClearFields();
        ResetButtons();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("QuorCloudWindowController.ShowWindow() | {0}", error.what()));
    }
    // Outside the try block, so the window still opens when the preparation above has failed and
    // been logged.
    WindowController::ShowWindow(activeTabNum);
}

void QuorCloudWindowController::CloseWindow() {
    try {
        WindowController::CloseWindow();
        // A reply still under way now carries an old serial: sent under 3, it meets 4 and is
        // dropped, so closing really cancels the sign-in.
        ++requestSerial_;
        ClearFields();
        ResetButtons();
        // The exchange reads the flag and lowers it for the next opening. After a sign-in the flag
        // is up and no failure is reported. Closing again is harmless to a finished sign-in,
        // because QuorCloud has already given its callback away.
        if (!std::exchange(signedIn_, false))
            QuorCloud::Instance().OnAuthentificationFailed(std::string(WINDOW_CLOSED_MESSAGE));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("QuorCloudWindowController.CloseWindow() | {0}", error.what()));
    }
}

void QuorCloudWindowController::SendIfChecked(QuorCloud::ServerRequestType type) {
    try {
        const std::string email = emailField ? emailField->GetText() : std::string();
        const std::string password = passwordField ? passwordField->GetText() : std::string();
        // A refused input leaves the buttons untouched, so the player can correct it and press
        // again.
        if (const std::optional<std::string> refusal = CheckFields(email, password)) {
            ShowMessage(*refusal);
            return;
        }
        SendServerRequest(type, email, password);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("QuorCloudWindowController.SendIfChecked() | {0}", error.what()));
    }
}

void QuorCloudWindowController::SendServerRequest(QuorCloud::ServerRequestType type, const std::string& email,
                                                  const std::string& password) {
    const bool login = type == QuorCloud::ServerRequestType::Login;
    // Only the pressed button gets its waiting caption; the other returns to its normal one. For a
    // login that is LOGIN_WAITING_LABEL beside REGISTRATION_LABEL.
    SetCaption(loginButtonText, login ? LOGIN_WAITING_LABEL : LOGIN_LABEL);
    SetCaption(registrationButtonText, login ? REGISTRATION_LABEL : REGISTRATION_WAITING_LABEL);
    // Both are locked, not just the pressed one. The serial changes on opening and closing but not
    // per request, so the lock is what keeps two requests of one opening apart.
    if (engine::UIButton* button = loginButton.Get()) button->SetInteractable(false);
    if (engine::UIButton* button = registrationButton.Get()) button->SetInteractable(false);
    ServerApi* api = ServerApi::Instance();
    // Holds a handle and the serial of this moment: the handle covers a destroyed window, the
    // serial one that was closed or reopened meanwhile.
    const auto answer = [window = engine::Handle<QuorCloudWindowController>(*this), serial = requestSerial_](
                            bool ok, const engine::HttpResult& reply) {
        QuorCloudWindowController* live = window.Get();
        if (live && live->requestSerial_ == serial) live->OnReply(ok, reply.body);
    };
    if (!api) {
        // Goes through the same path as a failed request, so the buttons unlock and the connection
        // message appears.
        answer(false, engine::HttpResult::Failed("no server client"));
        return;
    }
    api->QuorCloudRequest(ServerApi::BuildRequestUrl(QuorCloud::CLOUD_FILE_NAME),
                          ServerApi::BuildWWWFormCloud(type, email, password), answer);
}

void QuorCloudWindowController::OnReply(bool ok, const std::string& body) {
    try {
        // First, so that each early return below leaves the window ready for another try.
        ResetButtons();
        if (!ok) {
            ShowMessage(Translated(NO_CONNECTION_LABEL));
            return;
        }
        const std::optional<JsonServerQuorCloud> parsed = JsonServerQuorCloud::FromJson(body);
        if (!parsed) DebugQuor::LogWarning("QuorCloudWindowController | the reply does not read: no account");
        // A body that does not parse is handled as a default-constructed reply and takes the same
        // path as a real one.
        const JsonServerQuorCloud reply = parsed.value_or(JsonServerQuorCloud{});
        const bool hasId = QuorCloud::IsUsableCloudId(reply.CloudId);
        if (const std::optional<std::string_view> label = MessageLabelFor(reply.ResponseCode, hasId)) {
            ShowMessage(Translated(*label));
            return;
        }
        // Reached with a nonzero code only when that code has no label: the window stays open
        // without a message.
        if (reply.ResponseCode != 0) return;
        // Raised before the account is told, because its callback runs inside that call and may
        // close the window itself; that closing must not count as a cancelled sign-in.
        signedIn_ = true;
        // Comes before CloseWindow so that the waiting callback is used up by the success. The
        // server gives no name here, so the user name is empty.
        QuorCloud::Instance().OnAuthentificationSuccess(reply.CloudId, "", "Success");
        CloseWindow();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("QuorCloudWindowController.OnReply() | {0}", error.what()));
    }
}

// Undoes what SendServerRequest did to both buttons; used on opening, closing and each accepted
// reply.
void QuorCloudWindowController::ResetButtons() {
    SetCaption(loginButtonText, LOGIN_LABEL);
    SetCaption(registrationButtonText, REGISTRATION_LABEL);
    if (engine::UIButton* button = loginButton.Get()) button->SetInteractable(true);
    if (engine::UIButton* button = registrationButton.Get()) button->SetInteractable(true);
}

void QuorCloudWindowController::ClearFields() {
    // Set without notifying, so emptying the fields does not look like typing to their listeners.
    if (engine::InputField* field = emailField.Get()) field->SetTextWithoutNotify("");
    if (engine::InputField* field = passwordField.Get()) field->SetTextWithoutNotify("");
}
