#pragma once
// The own cloud account's login and registration window: an e-mail and a password, checked here, then sent to
// "cloud.php"; both buttons stay locked until the reply. A reply with a cloud id signs the player in and closes the
// window; a code shows its message and keeps it open. Closing it without a sign-in fails the waiting one with
// "Window closed". The password is masked, never copied, stored or logged, and the fields empty when it closes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/form/WindowDescription.h"
#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "engine/view/UIButton.h"
#include "engine/widgets/InputField.h"
#include "online/cloud/QuorCloud.h"
#include "ui/WindowController.h"

class QuorCloudWindowController final : public WindowController {
public:
    static constexpr std::string_view Name = "QuorCloudWindow";
    static constexpr std::size_t PASSWORD_MIN_LENGTH = 5;
    // Longer text is refused before the pattern runs.
    static constexpr std::size_t MAX_EMAIL_LENGTH = 254;
    static constexpr std::size_t MAX_PASSWORD_LENGTH = 128;
    static constexpr std::string_view WINDOW_CLOSED_MESSAGE = "Window closed";
    static constexpr std::string_view LOGIN_LABEL = "LBLX0002";
    static constexpr std::string_view LOGIN_WAITING_LABEL = "LBLY0571";
    static constexpr std::string_view REGISTRATION_LABEL = "LBLW0451";
    static constexpr std::string_view REGISTRATION_WAITING_LABEL = "LBLW0458";
    static constexpr std::string_view NO_CONNECTION_LABEL = "LBLX0165";

    engine::Handle<engine::InputField> emailField;
    engine::Handle<engine::InputField> passwordField;
    engine::Handle<engine::UIButton> loginButton;
    engine::Handle<engine::UIButton> registrationButton;
    engine::Handle<engine::Text> loginButtonText;
    engine::Handle<engine::Text> registrationButtonText;

    static QuorCloudWindowController* Instance();
    static engine::form::WindowDescription Describe(const engine::Theme& theme);
    static void Register();
    // Builds the registered window, closed, on the canvas; nothing (logged) when it fails.
    static QuorCloudWindowController* Build(const engine::Theme& theme, engine::GameObject& canvas);

    // The translated message of the first failing check; none when the fields pass.
    static std::optional<std::string> CheckFields(std::string_view email, std::string_view password);
    // The label a reply's code shows; none for a sign-in (code 0 with a usable id) and for unknown codes.
    static std::optional<std::string_view> MessageLabelFor(std::int32_t responseCode, bool hasCloudId);

    void Show() { ShowWindow(0); }
    void ShowWindow(int activeTabNum) override;
    void CloseWindow() override;
    void LoginOnClick() { SendIfChecked(QuorCloud::ServerRequestType::Login); }
    void RegistrationOnClick() { SendIfChecked(QuorCloud::ServerRequestType::Registration); }

private:
    void SendIfChecked(QuorCloud::ServerRequestType type);
    void SendServerRequest(QuorCloud::ServerRequestType type, const std::string& email, const std::string& password);
    void OnReply(bool ok, const std::string& body);
    void ResetButtons();
    void ClearFields();

    bool signedIn_ = false;
    // A reply to an earlier opening is dropped.
    std::uint32_t requestSerial_ = 0;
};
