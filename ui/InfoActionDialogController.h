#pragma once
// The game's message box, confirmation and not-enough-money prompt: a title, a message, up to two buttons, an
// optional quantity slider with its info line, and the money panel. While it is open a plain message waits in the
// saved queue and the tick shows it later; any other request is dropped.
#include <functional>
#include <string>
#include <string_view>

#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "engine/view/UIButton.h"
#include "engine/widgets/Slider.h"
#include "ui/WindowController.h"

class InfoActionDialogController : public WindowController {
public:
    using Action = std::function<void()>;

    static constexpr std::string_view Name = "InfoActionDialog";
    static constexpr std::string_view COLOR_BLUE_STRING = "#3E99F1FF";
    static constexpr std::string_view COLOR_GREEN_BUTTON_STRING = "#7AC343FF";
    static constexpr std::string_view COLOR_RED_BUTTON_STRING = "#F14444FF";
    static constexpr int DEFAULT_SLIDER_MAXVALUE = 20;
    static constexpr int DEFAULT_SLIDER_MINVALUE = 1;
    // A pressed button is its colour this much darker.
    static constexpr float PRESSED_COLOR_FACTOR = 0.7f;
    static constexpr std::string_view DEFAULT_TITLE_LABEL = "LBLY0633";
    static constexpr std::string_view OK_LABEL = "LBLY0424";
    static constexpr std::string_view ADD_MONEY_LABEL = "LBLY0634";
    static constexpr std::string_view CANCEL_LABEL = "LBLY0303";

    // Everything a request may say; the shorter forms leave the rest as written here.
    struct Request {
        std::string message;
        std::string leftButtonTxt;
        std::string rightButtonTxt;
        Action leftButtonAction;
        Action rightButtonAction;
        bool showSlider = false;
        std::string leftButtonColor{COLOR_BLUE_STRING};
        std::string rightButtonColor{COLOR_RED_BUTTON_STRING};
        std::string title;  // empty takes the translated default title
        int sliderMaxValue = DEFAULT_SLIDER_MAXVALUE;
        int sliderMinValue = DEFAULT_SLIDER_MINVALUE;
        int sliderValue = 1;
        Action sliderAction;
        bool showMoneyPanel = false;
    };

    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> messageText;
    engine::Handle<engine::Text> leftButtonTxt;
    engine::Handle<engine::Text> rightButtonTxt;
    engine::Handle<engine::UIButton> leftButton;
    engine::Handle<engine::UIButton> rightButton;
    engine::Handle<engine::Slider> slider;
    engine::Handle<engine::Text> sliderText;
    engine::Handle<engine::UIButton> sliderPlusButton;
    engine::Handle<engine::UIButton> sliderMinusButton;
    engine::Handle<engine::Text> sliderInfoText;
    engine::Handle<engine::GameObject> moneyPanelGO;
    Action sliderAction;

    static InfoActionDialogController* Instance();
    // Builds the registered dialog, closed, on the canvas and binds its parts; nothing (logged) when it fails.
    static InfoActionDialogController* Build(const engine::Theme& theme, engine::GameObject& canvas);

    void ShowDialog(Request request);
    void ShowDialog(std::string message, std::string leftButtonTxt = {}, std::string rightButtonTxt = {},
                    Action leftButtonAction = {}, Action rightButtonAction = {}, bool showSlider = false);
    // One OK button under the default title, or under `title`.
    void ShowMessage(std::string message);
    void ShowMessage(std::string message, std::string title);
    // A red button that only closes; the green one to the currency store waits for the store.
    void ShowDialogAddMoney(std::string message);
    // The translated label as a message, when the scene has the dialog.
    static void ShowMessageStatic(std::string_view label);
    // The first queued message, once the dialog is fully closed; the tick calls it every second.
    void ShowMessageFromQueue();
    void RunSliderAction();
    void SetSliderInfoText(std::string text);
    void CloseWindow() override;

    // Normal, highlighted and selected take the colour; pressed is it times 0.7 with alpha 1.
    static void ChangeColorsButton(engine::UIButton& button, std::string_view colorString);

private:
    void SetButton(engine::UIButton& button, engine::Text& caption, const std::string& text,
                   const std::string& color, Action action);
};
