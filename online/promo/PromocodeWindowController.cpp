/*
 * Lets the player type a promo code, sends it to the server and credits what the reply grants. A
 * full-length code enables the button; ActivatePCOnClick locks the input and sends the request,
 * and OnReply passes the parsed answer to ProcessReply. That either credits the wallet and closes
 * the window, locks the input for a countdown, or allows another try at once. activationIsActive
 * marks the wait for an answer, which Update limits in time, and delayIsActive marks the
 * countdown, which UpdateDelay runs down. Both keep the button off.
 */
#include "online/promo/PromocodeWindowController.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/lang/DurationExtensions.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/settings/SettingManager.h"
#include "core/utils/CoreUtils.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "core/utils/TextFormat.h"
#include "economy/store/IAPLog.h"
#include "engine/form/FormBuilder.h"
#include "engine/form/WindowDescriptions.h"
#include "engine/platform/Utf.h"
#include "engine/time/Time.h"
#include "online/server/ServerApi.h"
#include "ui/InfoActionDialogController.h"
#include "ui/UiWindows.h"
#include "ui/widgets/ThemedInputField.h"
#include "windows/hud/InfoPanelController.h"

namespace {

namespace form = engine::form;

constexpr float WindowWidth = 720.0f;
constexpr float InputHeight = 56.0f;
constexpr float ButtonWidth = 300.0f;

constexpr std::string_view TITLE_LABEL = "PROMOCODE_WINDOW_TITLE";
constexpr std::string_view FIELD_HINT_LABEL = "PROMOCODE_FIELD_HINT";
constexpr std::string_view WAITING_LABEL = "PROMOCODE_WAITING";

std::string Translated(std::string_view label) { return LangManager::Translate(label); }

std::string WholeText(double value) { return Singleton::Double2StrInt(value, false); }

// A snapshot of the wallet, taken before and after the credit so that the report can show both.
struct Balances {
    double rub = 0.0;
    double gold = 0.0;
    double rb = 0.0;
};

Balances BalancesOf(const PlayerState& wallet) { return {wallet.MoneyRUB(), wallet.MoneyGold(), wallet.MoneyRb()}; }

// Without a dialog in the scene the message is dropped, and the caller carries on.
void ShowMessage(std::string message) {
    if (InfoActionDialogController* dialog = InfoActionDialogController::Instance())
        dialog->ShowMessage(std::move(message));
}

}  // namespace

PromocodeWindowController* PromocodeWindowController::Instance() {
    return SceneService<PromocodeWindowController>::Find();
}

// The "code" spacer is an empty slot of the right height; Build puts the input field into it. The
// other ids must match the names Build looks up.
form::WindowDescription PromocodeWindowController::Describe(const engine::Theme& theme) {
    form::WindowDescription window;
    window.category = std::string(WindowController::WINDOW_VIEW_CATEGORY_NAME);
    window.root = UiWindows::DialogPanel(
        theme,
        {UiWindows::TitleRow(theme), form::Spacer().Id("code").FillWidth().Height(InputHeight),
         form::Label("").Id("status").Align(engine::TextAnchor::MiddleCenter).FillWidth(),
         UiWindows::WaitingActionRow(theme, Translated(WAITING_LABEL), Translated(ACTIVATE_LABEL), "activate",
                                     ButtonWidth)},
        WindowWidth);
    return window;
}

void PromocodeWindowController::Register() { form::WindowDescriptions::Register(std::string(Name), &Describe); }

// Returns null when the form cannot be built. The listeners hold a plain reference to the window,
// which sits on the same form as the controls they listen to.
PromocodeWindowController* PromocodeWindowController::Build(const engine::Theme& theme, engine::GameObject& canvas) {
    form::Form* built = form::FormBuilder(theme).Build(Name, canvas);
    if (!built) return nullptr;
    auto& window = built->GetGameObject().AddComponent<PromocodeWindowController>();
    built->Get<engine::Text>("title").SetText(Translated(TITLE_LABEL));
    window.greenStatusColor = theme.ColorOf("buttonGreen");
    window.redStatusColor = theme.ColorOf("buttonRed");
    window.whiteStatusColor = theme.ColorOf("text");
    // The field is given the same length that OnValuePCFieldChanged asks for before it enables the
    // button.
    window.pcField = &ThemedInputField::Build(theme, built->GetObject("code"), Translated(FIELD_HINT_LABEL),
                                              PROMOCODE_VALUE_LENGTH);
    window.pcField->OnValueChanged().AddListener([&window](const std::string&) { window.OnValuePCFieldChanged(); });
    window.activateButton = built->Get<engine::UIButton>("activate");
    // The caption is kept apart from the button because the countdown overwrites it.
    window.activateButtonText = window.activateButton->GetGameObject().GetComponentInChildren<engine::Text>(true);
    window.activateButton->OnClick().AddListener([&window] { window.ActivatePCOnClick(); });
    window.statusText = built->Get<engine::Text>("status");
    window.preloaderGO = engine::Handle<engine::GameObject>(&built->GetObject("preloader"));
    built->Get<engine::UIButton>("close").OnClick().AddListener([&window] { window.CloseWindow(); });
    built->Hide(true);
    return &window;
}

// Works without a loaded game as well: level and balances are then sent as zero. The balances go
// as whole-number text.
engine::HttpForm PromocodeWindowController::BuildWWWForm(std::string_view promocode) {
    const GameDataManager* gameData = GameDataManager::Instance();
    const PlayerState* wallet = gameData ? gameData->playerState.get() : nullptr;
    engine::HttpForm form;
    form.Add("Promocode", std::string(promocode))
        .Add("DeviceId", SettingManager::DeviceUniqueIdentifier())
        .Add("Platform", InfoPanelController::StorePlatformName(Singleton::Platform()))
        .Add("AppVersion", std::string(InfoPanelController::APP_VERSION))
        .Add("Level", wallet ? wallet->Lvl() : 0)
        .Add("InstallDate", SettingManager::InstallDate())
        .Add("Rub", WholeText(wallet ? wallet->MoneyRUB() : 0.0))
        .Add("Gold", WholeText(wallet ? wallet->MoneyGold() : 0.0))
        .Add("PurchId", "1");
    return form;
}

// Resets the window before the base class opens it, and still opens it if the reset throws.
void PromocodeWindowController::ShowWindow(int activeTabNum) {
    try {
        // The field starts empty, so there is no code to activate yet.
        if (engine::UIButton* button = activateButton.Get()) button->SetInteractable(false);
        // A countdown begun in an earlier showing still holds: closing and reopening the window
        // does not lift the lock.
        SetFieldUsable(!delayIsActive);
        if (engine::InputField* field = pcField.Get()) field->SetTextWithoutNotify("");
        HideStatus();
        if (engine::GameObject* preloader = preloaderGO.Get()) preloader->SetActive(false);
        activationIsActive = false;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("PromocodeWindowController.ShowWindow() | {0}", error.what()));
    }
    WindowController::ShowWindow(activeTabNum);
}

// Clears the typed code but leaves the countdown and a request under way as they are.
void PromocodeWindowController::CloseWindow() {
    try {
        WindowController::CloseWindow();
        if (engine::InputField* field = pcField.Get()) field->SetTextWithoutNotify("");
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("PromocodeWindowController.CloseWindow() | {0}", error.what()));
    }
}

// The single place that decides whether the button may be enabled; other methods call it after
// changing the field or one of the two flags.
void PromocodeWindowController::OnValuePCFieldChanged() {
    const engine::InputField* field = pcField.Get();
    const bool full =
        field && engine::Utf::ToCodePoints(field->GetText()).size() == PROMOCODE_VALUE_LENGTH;
    if (engine::UIButton* button = activateButton.Get())
        button->SetInteractable(full && !delayIsActive && !activationIsActive);
}

void PromocodeWindowController::ActivatePCOnClick() {
    try {
        const engine::UIButton* button = activateButton.Get();
        // The button state is tested again here, so a call that comes while it is disabled sends
        // nothing.
        if (!button || !button->Interactable() || !pcField) return;
        // Tested before anything is locked, so the player can press again as soon as the
        // connection is back.
        if (!Zorv::Core::CoreUtils::HasInternet()) {
            ShowStatus(Translated(NO_INTERNET_LABEL), greenStatusColor);
            return;
        }
        activationIsActive = true;
        activationTimer = 0.0f;
        SetFieldUsable(false);
        activateButton->SetInteractable(false);
        HideStatus();
        if (engine::GameObject* preloader = preloaderGO.Get()) preloader->SetActive(true);
        // Comes last because SendRequest can answer within the call when there is no server
        // client. Were the locking done afterwards, it would undo the unlocking by OnReply and
        // leave the window waiting.
        SendRequest(pcField->GetText());
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("PromocodeWindowController.ActivatePCOnClick() | {0}", error.what()));
    }
}

// The callback keeps its own copy of the code, since the field may be cleared before the answer
// comes, and a handle to the window, which may be gone by then.
void PromocodeWindowController::SendRequest(const std::string& promocode) {
    const auto answer = [window = engine::Handle<PromocodeWindowController>(*this), promocode](
                            bool ok, const engine::HttpResult& reply) {
        if (PromocodeWindowController* live = window.Get()) live->OnReply(ok, reply, promocode);
    };
    ServerApi* api = ServerApi::Instance();
    if (!api) {
        // Uses the normal failure path, so the player sees the same message and gets the input
        // back.
        answer(false, engine::HttpResult::Failed("no server client"));
        return;
    }
    api->SendPostRequest(ServerApi::BuildRequestUrl(PROMOCODE_FILE_NAME), BuildWWWForm(promocode), answer);
}

void PromocodeWindowController::OnReply(bool ok, const engine::HttpResult& answer, const std::string& promocode) {
    try {
        // Ends the waiting first, whatever the answer, so that Update does not report a timeout on
        // top of it.
        EndRequest();
        if (!ok) {
            // An error page is no answer: the player may retry at once, without the lock.
            DebugQuor::LogWarning(fmt::format("PromocodeWindowController | no answer (status {0}): {1}",
                                              answer.status, answer.error));
            ShowStatus(Translated(FAILED_LABEL), redStatusColor);
            SetFieldUsable(true);
            // The code is still in the field, so this enables the button again for a retry without
            // typing.
            OnValuePCFieldChanged();
            return;
        }
        ProcessReply(PromocodeReply::Read(answer.body), promocode);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("PromocodeWindowController.OnReply() | {0}", error.what()));
    }
}

// A rejected code and an already used purchase id both start the countdown. An unreadable reply or
// a failed credit falls through to the end, where the input is given back at once.
void PromocodeWindowController::ProcessReply(const PromocodeReply& reply, const std::string& promocode) {
    if (reply.kind == PromocodeReply::Kind::Rejected) {
        ShowErrorMessageWithDelay();
        return;
    }
    // Stops one purchase from being paid twice: Credit logs the id after paying, and a later reply
    // with the same id ends here. A reply without an id has nothing to compare and goes on to the
    // credit.
    if (reply.kind == PromocodeReply::Kind::Accepted && !reply.purchId.empty() && IAPLog::Exists(reply.purchId)) {
        ShowMessage(TextFormat::Format(Translated(USED_PURCH_ID_LABEL), reply.purchId));
        ShowErrorMessageWithDelay();
        return;
    }
    if (reply.kind == PromocodeReply::Kind::Unreadable) {
        DebugQuor::LogError("PromocodeWindowController | the accepted reply's amount or purchase id does not read");
    } else if (Credit(reply, promocode)) {
        // The player may have closed the window while the request was out; the reward is credited
        // all the same, and only an open window needs closing.
        if (IsActive()) CloseWindow();
        return;
    }
    ShowStatus(Translated(FAILED_LABEL), redStatusColor);
    SetFieldUsable(true);
    OnValuePCFieldChanged();
}

// Returns true only when the wallet was paid. The steps after the payment record it and tell the
// player, and none of them changes the result.
bool PromocodeWindowController::Credit(const PromocodeReply& reply, const std::string& promocode) {
    GameDataManager* gameData = GameDataManager::Instance();
    if (!gameData || !gameData->playerState) {
        DebugQuor::LogError("PromocodeWindowController | no game to credit the promo code to");
        return false;
    }
    PlayerState& wallet = *gameData->playerState;
    // Must be read before the payment, or the report would show the same balances twice.
    const Balances before = BalancesOf(wallet);
    // A refused payment leaves before anything is logged, reported or saved, so the same code can
    // be tried again.
    if (!wallet.CommitBuyTrans(TRANS_ID, reply.currency, reply.amount, 0, false, false, true)) return false;
    // Logged only after the payment; done earlier, a refused payment would make the next try look
    // like a used purchase.
    if (!reply.purchId.empty()) IAPLog::Save(reply.purchId);
    const Balances after = BalancesOf(wallet);
    // The report names each currency's balance before and after, then the code. Without the panel
    // it is left out, and the credit stands.
    if (InfoPanelController* panel = InfoPanelController::Instance())
        panel->SendMessage2Server(TextFormat::Format(REPORT_FORMAT, WholeText(before.rub), WholeText(after.rub),
                                                     WholeText(before.gold), WholeText(after.gold),
                                                     WholeText(before.rb), WholeText(after.rb), promocode));
    ShowMessage(TextFormat::Format(Translated(ACTIVATED_LABEL), Singleton::Int2Str(reply.amount, true),
                                   DurationExtensions::ToDescription(reply.currency)));
    // Saves at once, so that the new balance does not wait for a later save.
    GameManager::SaveGame();
    return true;
}

// The message names the full length of the lock, while the button's caption counts it down.
void PromocodeWindowController::ShowErrorMessageWithDelay() {
    ShowStatus(TextFormat::Format("{0} {1} {2}", Translated(REJECTED_LABEL), ACTIVATION_DELAY,
                                  Translated(REJECTED_SECONDS_LABEL)),
               redStatusColor);
    LockActivation();
}

// Starts the countdown and also ends the waiting, so the timeout in Update cannot fire during the
// lock.
void PromocodeWindowController::LockActivation() {
    delayIsActive = true;
    activationIsActive = false;
    SetFieldUsable(false);
    if (engine::UIButton* button = activateButton.Get()) button->SetInteractable(false);
    SetActivateCaption(std::to_string(ACTIVATION_DELAY));
    delayTimer = 0;
}

// Counts calls and not time, so the length of the lock depends on how often it is called. With an
// ACTIVATION_DELAY of 3 the caption would go 3, 2, 1, and the third call would unlock.
void PromocodeWindowController::UpdateDelay() {
    try {
        if (!delayIsActive) return;
        ++delayTimer;
        if (delayTimer < ACTIVATION_DELAY) {
            SetActivateCaption(std::to_string(ACTIVATION_DELAY - delayTimer));
            return;
        }
        // Cleared before OnValuePCFieldChanged runs, which would otherwise still see the lock.
        delayIsActive = false;
        SetActivateCaption(Translated(ACTIVATE_LABEL));
        HideStatus();
        if (engine::InputField* field = pcField.Get()) field->SetTextWithoutNotify("");
        SetFieldUsable(true);
        // The field was just emptied, so the button stays off until a full code is typed.
        OnValuePCFieldChanged();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("PromocodeWindowController.UpdateDelay() | {0}", error.what()));
    }
}

// Adds up frame time while an answer is awaited. Once the sum passes the limit, the input is given
// back with the code still in it, so the player can send it again.
void PromocodeWindowController::Update() {
    if (!activationIsActive) return;
    activationTimer += engine::Time::DeltaTime();
    if (activationTimer <= ACTIVATION_TIMEOUT) return;
    EndRequest();
    SetFieldUsable(true);
    OnValuePCFieldChanged();
    ShowStatus(Translated(TIMEOUT_LABEL), redStatusColor);
}

// Shared by the reply and the timeout. It leaves the field and the button alone, since the outcome
// decides whether they are unlocked.
void PromocodeWindowController::EndRequest() {
    activationIsActive = false;
    if (engine::GameObject* preloader = preloaderGO.Get()) preloader->SetActive(false);
}

// Also activates the label's object, which HideStatus switches off; setting the text alone would
// leave it invisible.
void PromocodeWindowController::ShowStatus(std::string text, engine::Color color) {
    engine::Text* status = statusText.Get();
    if (!status) return;
    status->SetText(std::move(text));
    status->SetColor(color);
    status->GetGameObject().SetActive(true);
}

void PromocodeWindowController::HideStatus() {
    engine::Text* status = statusText.Get();
    if (!status) return;
    status->SetText("");
    status->GetGameObject().SetActive(false);
}

// Touches only the field; the button follows its own rule in OnValuePCFieldChanged, so unlocking
// usually needs both calls.
void PromocodeWindowController::SetFieldUsable(bool usable) {
    if (engine::InputField* field = pcField.Get()) field->SetInteractable(usable);
}

// Shows either the remaining count or the normal label; UpdateDelay puts the label back when the
// lock ends.
void PromocodeWindowController::SetActivateCaption(std::string caption) {
    if (engine::Text* text = activateButtonText.Get()) text->SetText(std::move(caption));
}
