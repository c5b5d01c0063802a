#pragma once
// The main screen's bottom action bar. From player level START_LVL it slides up while one of its four bulk actions
// shown has something to do, and shows how many machines are broken and how many fully worn.
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/form/WindowDescription.h"
#include "engine/look/Theme.h"
#include "engine/math/Vector.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/text/Text.h"
#include "engine/view/UIButton.h"

class BotButtonsController : public engine::Behaviour {
public:
    static constexpr std::string_view Name = "BotButtons";
    static constexpr std::int32_t START_LVL = 4;
    static constexpr std::string_view INFO_TITLE_LABEL = "LBLY0651";
    static constexpr std::string_view INFO_TEXT_LABEL = "LBLW0222";

    // What the bar knows of one of its buttons.
    struct ButtonFacts {
        bool shown = false;    // on screen: its action exists
        bool hasWork = false;  // interactable: something to overhaul, collect, repair or pay
    };
    // The bar is wanted while a button on screen has something to do; a bar whose every button is hidden stays
    // down, whatever there is to do.
    static bool BarIsWanted(std::span<const ButtonFacts> buttons);

    // What decides the once-per-game bubble that explains the bar, asked while the bar is shown.
    struct InfoDialogFacts {
        bool hintLocked = false;
        bool alreadyShown = false;  // the player closed it once in this game
        bool messageWindowActive = false;
        bool levelUpActive = false;
        int openWindows = 0;
        bool storyMessagesQueued = false;
        bool bubbleBusy = false;  // a bubble shows or waits to
    };
    static bool InfoDialogIsWanted(const InfoDialogFacts& facts);

    // The four actions: each opens its paid offer in the entity info window.
    static void OverhaulAllMachines();
    static void GetAllProfitOnClick();
    static void RepairAllMachines();
    static void PayAllSalary();

    engine::Handle<engine::UIButton> overhaulAllMachinesButton;
    engine::Handle<engine::UIButton> getAllProfitButton;
    engine::Handle<engine::UIButton> repaireAllMachinesButton;
    engine::Handle<engine::UIButton> payAllSalaryButton;
    engine::Handle<engine::Text> machineBrokenCounterText;
    engine::Handle<engine::Text> machineFullDegradationCounterText;
    engine::Handle<engine::GameObject> machineBrokenCounterBackground;
    engine::Handle<engine::GameObject> machineFullDegradationCounterBackground;
    float hideSpeed = 1.0f;
    float updateDeley = 0.3f;

    static BotButtonsController* Instance();
    static engine::form::WindowDescription Describe(const engine::Theme& theme);
    static void Register();
    static BotButtonsController* Build(const engine::Theme& theme, engine::GameObject& canvas);

    void Start() override;
    void Update() override;

    void DoUpdate(bool showInfoDialog);
    void HideFast();
    void ShowFast();
    bool CurrentActiveStatus() const { return currentActiveStatus; }
    bool InfoHintIsLoced() const { return infoHintIsLocked; }
    void SetInfoHintIsLoced(bool value) { infoHintIsLocked = value; }

    // Over the machines inside all workshops (the warehouse's excluded).
    static std::int32_t CountBrokenMachines();
    static std::int32_t CountBrokenMachinesNotRepaired();
    static std::int32_t CountFullDegradationMachines(bool excludeGoldPrice);
    static std::int32_t CountFullDegradationMachinesNotRepaired(bool excludeSpecOffer);
    static bool PayAllSalaryButtonIsActive();

private:
    // Recounts the badges and the buttons' states; whether any button has something to do.
    bool Recount();
    void AskInfoDialog();
    void Slide(bool wanted);
    engine::RectTransform* Bar();

    float updateDeleyCounter = 0.3f;
    engine::Vector2 hidenPos;
    bool currentActiveStatus = false;
    bool infoHintIsLocked = false;
    bool wanted = false;
};
