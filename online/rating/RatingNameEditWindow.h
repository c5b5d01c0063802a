#pragma once
// The window where the player chooses his leaderboard name and country: a name of at most 25 characters and a
// drop-down of the countries (each a text and a flag, sorted by text in the current language, "not chosen" first).
// Saving cleans the name and asks RatingManager to register or rename; the window then waits for the outcome, at
// most waitingForResponseTime seconds, and closes on success (a late success still closes it).
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/form/WindowDescription.h"
#include "engine/look/Theme.h"
#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "engine/view/UIButton.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/UiImage.h"
#include "online/rating/RatingManager.h"
#include "ui/WindowController.h"

class RatingNameEditWindow final : public WindowController {
public:
    using MessageType = RatingManager::MessageType;

    static constexpr std::string_view Name = "RatingNameEditWindow";
    static constexpr std::string_view TITLE_LABEL = "LBLX0153";
    static constexpr std::string_view NAME_LABEL = "LBLX0160";
    static constexpr std::string_view COUNTRY_LABEL = "LBLX0182";
    static constexpr std::string_view SAVE_LABEL = "RATING_NAME_SAVE";
    static constexpr std::string_view WAITING_LABEL = "LBLY0655";
    static constexpr std::string_view NO_COUNTRY_LABEL = "LBLX0154";
    static constexpr std::string_view NO_NAME_LABEL = "LBLX0152";
    static constexpr std::string_view TIMEOUT_LABEL = "LBLX0155";

    engine::Handle<engine::InputField> playerNameField;
    engine::Handle<engine::Dropdown> countryDropdown;
    engine::Handle<engine::UiImage> flagImage;
    engine::Handle<engine::UIButton> saveButton;
    engine::Handle<engine::GameObject> preloaderGO;
    engine::Handle<engine::Text> statusbarText;
    float waitingForResponseTime = 30.0f;
    float waitingForResponseCounter = 0.0f;
    bool isWaiting = false;
    engine::Color errorColor{0.9f, 0.2f, 0.2f, 1.0f};
    engine::Color infoColor = engine::Color::White();
    bool isCountryLookupInited = false;
    std::int32_t currentListLang = -1;
    // A country's display text to its number, and the texts sorted (slot 0 empty, for Unknown).
    std::map<std::string, std::int32_t> countryLabelMap;
    std::vector<std::string> countriesStr;

    static RatingNameEditWindow* Instance();
    static engine::form::WindowDescription Describe(const engine::Theme& theme);
    static void Register();
    // Builds the registered window, closed, on the canvas, and makes it the manager's listener.
    static RatingNameEditWindow* Build(const engine::Theme& theme, engine::GameObject& canvas);

    void Show(bool showRatingWindow);
    void SaveButtonOnClick();
    void LookupValueChanged() { InitFlag(); }
    // Ignored while the window is closed.
    void OnPlayerNameChangeResponse(const std::string& message, MessageType messageType);
    void ShowMessage(const std::string& text, MessageType type);
    void ClearStatusbar();
    void SetActivePreloader(bool value);
    void RunWaitingForResponse(bool value);
    void InitCountryLookup();
    void InitCurrentValues();
    void InitFlag();
    std::int32_t GetSelectedCountry() const;
    int Country2DropdownValue(std::int32_t country) const;
    void CloseWindow() override;

protected:
    void Update() override;
};
