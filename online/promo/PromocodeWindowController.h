#pragma once
// The promo-code window, opened from the settings' profile: a 10-character code sent to "promocode.php", whose
// answer credits a currency to the wallet once per purchase id. A rejected code locks the window for 15 ticks (the
// lock runs on while it is closed); a request that does not answer within 30 seconds frees the inputs, and its late
// answer is still processed.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/form/WindowDescription.h"
#include "engine/look/Theme.h"
#include "engine/math/Color.h"
#include "engine/net/HttpForm.h"
#include "engine/net/HttpResult.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "engine/view/UIButton.h"
#include "engine/widgets/InputField.h"
#include "online/promo/PromocodeReply.h"
#include "ui/WindowController.h"

class PromocodeWindowController final : public WindowController {
public:
    static constexpr std::string_view Name = "PromocodeWindow";
    static constexpr std::string_view PROMOCODE_FILE_NAME = "promocode.php";
    static constexpr std::size_t PROMOCODE_VALUE_LENGTH = 10;
    static constexpr int ACTIVATION_DELAY = 15;
    static constexpr float ACTIVATION_TIMEOUT = 30.0f;
    static constexpr std::string_view TRANS_ID = "TR_ID_1";
    static constexpr std::string_view NO_INTERNET_LABEL = "LBLY0560";
    static constexpr std::string_view REJECTED_LABEL = "LBLY0561";
    static constexpr std::string_view REJECTED_SECONDS_LABEL = "LBLY0562";
    static constexpr std::string_view FAILED_LABEL = "LBLY0563";
    static constexpr std::string_view ACTIVATED_LABEL = "LBLY0564";
    static constexpr std::string_view ACTIVATE_LABEL = "LBLY0565";
    static constexpr std::string_view TIMEOUT_LABEL = "LBLY0566";
    static constexpr std::string_view USED_PURCH_ID_LABEL = "LBLY0668";
    static constexpr std::string_view REPORT_FORMAT =
        "_PC1_ Активирован промокод ({6}). Ag: {0}=>{1} Au: {2}=>{3} Rb: {4}=>{5}";

    engine::Handle<engine::InputField> pcField;
    engine::Handle<engine::UIButton> activateButton;
    engine::Handle<engine::Text> activateButtonText;
    engine::Handle<engine::Text> statusText;
    engine::Handle<engine::GameObject> preloaderGO;
    // The theme's own green and red, which read on the window's light panel.
    engine::Color greenStatusColor = engine::Color::White();
    engine::Color redStatusColor = engine::Color::White();
    engine::Color whiteStatusColor = engine::Color::White();

    bool delayIsActive = false;
    std::int32_t delayTimer = 0;
    bool activationIsActive = false;
    float activationTimer = 0.0f;

    // The scene's window, looked up once and cached.
    static PromocodeWindowController* Instance();
    static engine::form::WindowDescription Describe(const engine::Theme& theme);
    static void Register();
    // Builds the registered window, closed, on the canvas; nothing (logged) when it fails.
    static PromocodeWindowController* Build(const engine::Theme& theme, engine::GameObject& canvas);
    // The request's form, in the server's field order.
    static engine::HttpForm BuildWWWForm(std::string_view promocode);

    void Show() { ShowWindow(0); }
    void ShowWindow(int activeTabNum) override;
    void CloseWindow() override;
    // Once per tick: the lock's countdown.
    void UpdateDelay();
    void OnValuePCFieldChanged();
    void ActivatePCOnClick();

protected:
    // The request's time-out.
    void Update() override;

private:
    void SendRequest(const std::string& promocode);
    void OnReply(bool ok, const engine::HttpResult& answer, const std::string& promocode);
    void ProcessReply(const PromocodeReply& reply, const std::string& promocode);
    // The credit, its purchase id, the report, the message and the save; false when the wallet refused it.
    bool Credit(const PromocodeReply& reply, const std::string& promocode);
    void ShowErrorMessageWithDelay();
    void LockActivation();
    void EndRequest();
    void ShowStatus(std::string text, engine::Color color);
    void HideStatus();
    void SetFieldUsable(bool usable);
    void SetActivateCaption(std::string caption);
};
