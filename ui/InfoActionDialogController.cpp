/*
 * Fills and shows one shared dialog from a Request. The shorter show methods build a Request and
 * end in ShowDialog(Request), which fills the parts and wires the buttons or, when the dialog is
 * already open, queues or drops the call. A button press closes the dialog first and then runs the
 * caller's action. Closing also completes two tutorial lessons if they are active with their goals
 * met. Queued texts live in the game data and come back one at a time through
 * ShowMessageFromQueue, taking the same path again.
 */
#include "ui/InfoActionDialogController.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "engine/form/FormBuilder.h"
#include "engine/form/ThemedUi.h"
#include "ui/widgets/SliderController.h"
#include "windows/UIManager.h"
#include "story/StoryStateEdu_RunProduct.h"
#include "story/StoryStateEdu_NewLvl.h"

namespace {

// Decides what may wait in the queue, which stores text alone: an action, a second button or
// another caption would be lost there. The caption is compared in translated form, so it must come
// from the OK label in the current language, as ShowMessage takes it. The title is not compared,
// and a queued message later appears under the default one.
bool IsPlainMessage(const InfoActionDialogController::Request& request) {
    return !request.leftButtonAction && !request.rightButtonAction &&
           request.leftButtonTxt == LangManager::Translate(InfoActionDialogController::OK_LABEL) &&
           request.rightButtonTxt.empty();
}

// A lesson that waits for a closed message, completed when active with its goal met.
void CompleteIfMet(const StoryStateType& type) {
    // The goal is checked only for an active lesson, so one that is not running is left alone even
    // if its goal is already met.
    StoryState* lesson = StoryState::FindOrCreate(type);
    if (lesson && lesson->IsActive() && lesson->ValidateDone()) StoryStateEdu::SetStoryDoneEdu(type, true);
}

}  // namespace

InfoActionDialogController* InfoActionDialogController::Instance() {
    return SceneService<InfoActionDialogController>::Find();
}

InfoActionDialogController* InfoActionDialogController::Build(const engine::Theme& theme,
                                                              engine::GameObject& canvas) {
    engine::form::Form* form = engine::form::FormBuilder(theme).Build(Name, canvas);
    if (!form) return nullptr;
    auto& dialog = form->GetGameObject().AddComponent<InfoActionDialogController>();
    dialog.titleText = form->Get<engine::Text>("title");
    dialog.messageText = form->Get<engine::Text>("message");
    dialog.leftButton = form->Get<engine::UIButton>("left");
    dialog.rightButton = form->Get<engine::UIButton>("right");
    dialog.leftButtonTxt = form->Get<engine::Text>("left");
    dialog.rightButtonTxt = form->Get<engine::Text>("right");
    dialog.slider = form->Get<engine::Slider>("slider");
    dialog.sliderText = form->Get<engine::Text>("sliderValue");
    dialog.sliderPlusButton = form->Get<engine::UIButton>("sliderPlus");
    dialog.sliderMinusButton = form->Get<engine::UIButton>("sliderMinus");
    dialog.sliderInfoText = form->Get<engine::Text>("sliderInfo");
    dialog.moneyPanelGO = form->GetObject("moneyPanel");
    dialog.slider->SetWholeNumbers(true);
    // The component sits on the dialog's own object because ShowDialog looks it up there to
    // refresh the step buttons.
    form->GetGameObject().AddComponent<SliderController>().Bind(*dialog.slider, *dialog.sliderText,
                                                                *dialog.sliderMinusButton, *dialog.sliderPlusButton);
    form->Hide(true);
    return &dialog;
}

void InfoActionDialogController::ShowDialog(Request request) {
    if (IsActive()) {
        if (!IsPlainMessage(request)) {
            DebugQuor::Log(fmt::format("InfoActionDialogController.ShowDialog() | dropped while open: {0}",
                                       request.message));
            return;
        }
        // The queue belongs to the game data, so without it the message has nowhere to wait and is
        // gone.
        if (GameDataManager* gameData = GameDataManager::Instance())
            gameData->messageQueue.push_back(std::move(request.message));
        return;
    }
    // The same buttons serve each request, so one that was disabled during an earlier showing
    // would otherwise stay dead in this one.
    for (engine::Button* button : GetComponentsInChildren<engine::Button>())
        button->SetInteractable(true);
    ShowWindow(0);

    // The limits go in before the value because the slider still carries those of the previous
    // request: after a range of 1 to 5, a new value of 12 would meet the old maximum of 5.
    slider->SetMinValue(static_cast<float>(request.sliderMinValue));
    slider->SetMaxValue(static_cast<float>(request.sliderMaxValue));
    sliderText->SetText(std::to_string(request.sliderValue));
    sliderAction = {};  // the value set below must not run the previous dialog's action
    slider->SetValue(static_cast<float>(request.sliderValue));

    titleText->SetText(request.title.empty() ? LangManager::Translate(DEFAULT_TITLE_LABEL) : request.title);
    messageText->SetText(request.message);
    // An empty message switches its text object off instead of leaving a blank one.
    messageText->GetGameObject().SetActive(!request.message.empty());

    // A lone left button stands in the middle: the row centres whatever buttons it shows.
    SetButton(*leftButton, *leftButtonTxt, request.leftButtonTxt, request.leftButtonColor,
              std::move(request.leftButtonAction));
    SetButton(*rightButton, *rightButtonTxt, request.rightButtonTxt, request.rightButtonColor,
              std::move(request.rightButtonAction));

    slider->GetGameObject().SetActive(request.showSlider);
    sliderPlusButton->GetGameObject().SetActive(request.showSlider);
    sliderMinusButton->GetGameObject().SetActive(request.showSlider);
    sliderText->GetGameObject().SetActive(request.showSlider);
    sliderInfoText->GetGameObject().SetActive(request.showSlider);

    // The action is installed only now that the slider has its new range and value, then run once
    // so that whatever it derives from the quantity is right before the player moves anything.
    // With the slider hidden it is kept but not run here.
    sliderAction = std::move(request.sliderAction);
    if (sliderAction && request.showSlider) sliderAction();
    // The step buttons are refreshed last, against the limits and value set above.
    if (auto* steps = GetComponent<SliderController>()) steps->UpdateButtons();
    moneyPanelGO->SetActive(request.showMoneyPanel);
}

// Title, colours, slider range and money panel keep the defaults of Request; a caller that needs
// others has to fill a Request itself. An empty caption hides its button.
void InfoActionDialogController::ShowDialog(std::string message, std::string leftCaption, std::string rightCaption,
                                            Action leftButtonAction, Action rightButtonAction, bool showSlider) {
    Request request;
    request.message = std::move(message);
    request.leftButtonTxt = std::move(leftCaption);
    request.rightButtonTxt = std::move(rightCaption);
    request.leftButtonAction = std::move(leftButtonAction);
    request.rightButtonAction = std::move(rightButtonAction);
    request.showSlider = showSlider;
    ShowDialog(std::move(request));
}

// The empty right caption and missing actions make this a plain message, so it is queued when the
// dialog is open.
void InfoActionDialogController::ShowMessage(std::string message) {
    ShowDialog(std::move(message), LangManager::Translate(OK_LABEL));
}

void InfoActionDialogController::ShowMessage(std::string message, std::string title) {
    Request request;
    request.message = std::move(message);
    request.leftButtonTxt = LangManager::Translate(OK_LABEL);
    request.title = std::move(title);
    ShowDialog(std::move(request));
}

// The left action keeps this from being a plain message, so it is dropped when another dialog is
// open. The right button gets no action and needs none, since SetButton closes the dialog on each
// press.
void InfoActionDialogController::ShowDialogAddMoney(std::string message) {
    Request request;
    request.message = std::move(message);
    request.leftButtonTxt = LangManager::Translate(ADD_MONEY_LABEL);
    request.leftButtonColor = COLOR_GREEN_BUTTON_STRING;
    request.leftButtonAction = [] {
        if (UIManager* hub = UIManager::Instance()) hub->ShowBuyPlayMoneyWindow(false);
    };
    request.rightButtonTxt = LangManager::Translate(CANCEL_LABEL);
    request.rightButtonColor = COLOR_RED_BUTTON_STRING;
    ShowDialog(std::move(request));
}

void InfoActionDialogController::ShowMessageStatic(std::string_view label) {
    if (InfoActionDialogController* dialog = Instance()) dialog->ShowMessage(LangManager::Translate(label));
}

// Shows at most one message per call, oldest first. It tests the object's own active flag, so a
// dialog whose object is still switched on keeps the queue waiting. Exceptions are logged and go
// no further, so the caller carries on.
void InfoActionDialogController::ShowMessageFromQueue() {
    try {
        if (GetGameObject().ActiveSelf()) return;
        GameDataManager* gameData = GameDataManager::Instance();
        if (!gameData || gameData->messageQueue.empty()) return;
        // The text is taken out of the queue before it is shown, so the same entry cannot come up
        // twice; if showing it throws, it is not put back.
        std::string text = std::move(gameData->messageQueue.front());
        gameData->messageQueue.erase(gameData->messageQueue.begin());
        ShowMessage(std::move(text));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("InfoActionDialogController.ShowMessageFromQueue() | {0}", error.what()));
    }
}

// Calling an empty std::function throws, so a dialog without a slider action has to be tested for
// here.
void InfoActionDialogController::RunSliderAction() {
    if (sliderAction) sliderAction();
}

void InfoActionDialogController::SetSliderInfoText(std::string text) { sliderInfoText->SetText(std::move(text)); }

// The base class closes the window before the lessons are looked at, so their goals are checked
// with the close already requested. This runs for button presses too, ahead of the button's
// action.
void InfoActionDialogController::CloseWindow() {
    WindowController::CloseWindow();
    // The lessons that wait for a closed message complete, each when active and its goal is met.
    if (!StoryStateEdu::IsEduActive()) return;
    CompleteIfMet(StoryStateType::Of<StoryStateEdu_RunProduct2>());
    CompleteIfMet(StoryStateType::Of<StoryStateEdu_NewLvl>());
}

void InfoActionDialogController::ChangeColorsButton(engine::UIButton& button, std::string_view colorString) {
    const engine::Color color = Singleton::ParseHexStringColor(colorString);
    // The face is painted white so that the tint alone gives the colour.
    engine::form::ThemedUi::SetButtonColor(button, engine::Color::White());
    // The button's present block is the starting point, so the states not assigned below keep
    // their colours.
    engine::ColorBlock colors = button.Colors();
    colors.normalColor = color;
    colors.highlightedColor = color;
    colors.selectedColor = color;
    // Each channel is scaled by itself: in the default blue the green channel is 0x99, which is
    // 0.6, and becomes 0.42 when pressed. Alpha stays at 1, so a pressed button does not turn
    // transparent.
    colors.pressedColor = {color.r * PRESSED_COLOR_FACTOR, color.g * PRESSED_COLOR_FACTOR,
                           color.b * PRESSED_COLOR_FACTOR, 1.0f};
    button.SetColors(colors);
}

// Sets up one button for the current request, where an empty text means there is no such button.
// The action moves into the click listener, which keeps it until the next request clears it.
void InfoActionDialogController::SetButton(engine::UIButton& button, engine::Text& caption, const std::string& text,
                                           const std::string& color, Action action) {
    caption.SetText(text);
    ChangeColorsButton(button, color);
    button.GetGameObject().SetActive(!text.empty());
    // Listeners add up, so without this a press would also run the actions of earlier requests.
    button.OnClick().RemoveAllListeners();
    if (text.empty()) return;
    // Closing comes before the action so that an action which opens this dialog again does not
    // have its new content closed by the same press.
    button.OnClick().AddListener([this, action = std::move(action)] {
        CloseWindow();
        if (action) action();
    });
}
