/*
 * Runs the dialog in which the player enters a leaderboard name and picks a country. Describe()
 * lays out the panel with empty places, and Build() fills these with the input field and the
 * dropdown and keeps handles to the parts. Show() loads the stored values and hooks the window to
 * RatingManager; Save checks the input and passes it on, and the outcome comes back through the
 * manager's listener. While isWaiting is set the controls are locked and Update() counts towards a
 * time-out. The dropdown's rows are tied to country numbers by their text, through countryLabelMap
 * and countriesStr.
 */
#include "online/rating/RatingNameEditWindow.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <utility>

#include "core/lang/LangManager.h"
#include "core/settings/SettingManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "engine/form/FormBuilder.h"
#include "engine/form/PictureFit.h"
#include "engine/form/ThemedUi.h"
#include "engine/form/WindowDescriptions.h"
#include "engine/look/FlagArt.h"
#include "engine/time/Time.h"
#include "engine/ui/LayoutElement.h"
#include "online/rating/RatingCountry.h"
#include "ui/UiWindows.h"
#include "ui/widgets/ThemedDropdown.h"
#include "ui/widgets/ThemedInputField.h"

namespace {

namespace form = engine::form;

constexpr float WindowWidth = 620.0f;
constexpr float InputHeight = 56.0f;
constexpr float ButtonWidth = 220.0f;
constexpr float FlagWidth = 60.0f;
constexpr float FlagHeight = 40.0f;
// The open list covers the window below its title.
constexpr float ListTop = 88.0f;
constexpr float ListInset = 24.0f;

std::string Translated(std::string_view label) { return LangManager::Translate(label); }

}  // namespace

RatingNameEditWindow* RatingNameEditWindow::Instance() { return SceneService<RatingNameEditWindow>::Find(); }

// The ids are a contract with Build(), which looks the parts up by them; change both together. The
// spacers "name" and "country" only reserve room for the widgets that Build() puts there.
form::WindowDescription RatingNameEditWindow::Describe(const engine::Theme& theme) {
    const float gap = theme.SpacingOf("gap");
    form::WindowDescription window;
    window.category = std::string(WindowController::WINDOW_VIEW_CATEGORY_NAME);
    window.root = UiWindows::DialogPanel(
        theme,
        {UiWindows::TitleRow(theme), form::Label(Translated(NAME_LABEL)).FillWidth(),
         form::Spacer().Id("name").FillWidth().Height(InputHeight), form::Label(Translated(COUNTRY_LABEL)).FillWidth(),
         form::Row({form::Spacer().Id("country").FillWidth().Height(InputHeight),
                    form::Picture({}, 1.0f).Id("flag").Size(FlagWidth, FlagHeight)})
             .Gap(gap)
             .FillWidth(),
         // The status line keeps its room while hidden, so a message does not move the button.
         form::Row({form::Label("").Id("status").Align(engine::TextAnchor::MiddleCenter).FillWidth()})
             .FillWidth()
             .Height(InputHeight),
         UiWindows::WaitingActionRow(theme, Translated(WAITING_LABEL), Translated(SAVE_LABEL), "save", ButtonWidth)},
        WindowWidth);
    return window;
}

// Build() asks FormBuilder for the window under the same Name, so the registration has to come
// first.
void RatingNameEditWindow::Register() { form::WindowDescriptions::Register(std::string(Name), &Describe); }

// Returns null when the form cannot be built. The result is a component of the form's own game
// object, which owns it; callers must not delete it.
RatingNameEditWindow* RatingNameEditWindow::Build(const engine::Theme& theme, engine::GameObject& canvas) {
    form::Form* built = form::FormBuilder(theme).Build(Name, canvas);
    if (!built) return nullptr;
    auto& window = built->GetGameObject().AddComponent<RatingNameEditWindow>();
    built->Get<engine::Text>("title").SetText(Translated(TITLE_LABEL));
    window.errorColor = theme.ColorOf("buttonRed");
    window.infoColor = theme.ColorOf("text");
    window.playerNameField = &ThemedInputField::Build(theme, built->GetObject("name"), Translated(NAME_LABEL),
                                                      RatingManager::NAME_MAX_LEN);
    // The open list covers the window below its title, in front of every field.
    engine::GameObject& listPlace =
        form::ThemedUi::Stretch("CountryList", built->GetGameObject(), {ListInset, ListInset, ListTop, ListInset})
            .GetGameObject();
    // Keeps the list out of the panel's layout, which would otherwise give it a place among the
    // rows instead of leaving it stretched over them.
    listPlace.AddComponent<engine::LayoutElement>().SetIgnoreLayout(true);
    window.countryDropdown = &ThemedDropdown::Build(theme, built->GetObject("country"), listPlace);
    // Capturing the window by reference works because the component sits on the game object that
    // also holds the dropdown and the buttons.
    window.countryDropdown->OnValueChanged().AddListener([&window](int) { window.LookupValueChanged(); });
    window.flagImage = built->Get<engine::UiImage>("flag");
    window.saveButton = built->Get<engine::UIButton>("save");
    window.saveButton->OnClick().AddListener([&window] { window.SaveButtonOnClick(); });
    window.statusbarText = built->Get<engine::Text>("status");
    window.preloaderGO = engine::Handle<engine::GameObject>(&built->GetObject("preloader"));
    built->Get<engine::UIButton>("close").OnClick().AddListener([&window] { window.CloseWindow(); });
    // The window starts hidden; Show() brings it up.
    built->Hide(true);
    return &window;
}

// The order matters: the country rows must exist before the stored country can be selected, and
// the flag is read from that selection. InitFlag() is called by hand because the values are set
// without notifying the dropdown's listener.
void RatingNameEditWindow::Show(bool showRatingWindow) {
    try {
        ClearStatusbar();
        SetActivePreloader(false);
        InitCountryLookup();
        InitCurrentValues();
        InitFlag();
        WindowController::ShowWindow(0);
        if (RatingManager* manager = RatingManager::Instance()) {
            // Written at each opening, so a value left by an editor that was closed without saving
            // does not carry over.
            manager->showRatingWindowAfter = showRatingWindow;
            // Holds a handle and not a plain pointer: the listener stays with the manager and may
            // be called after this window is destroyed, when Get() gives null.
            manager->nameChangeListener = [window = engine::Handle<RatingNameEditWindow>(*this)](
                                              const std::string& message, MessageType type) {
                if (RatingNameEditWindow* live = window.Get()) live->OnPlayerNameChangeResponse(message, type);
            };
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("RatingNameEditWindow.Show() | {0}", error.what()));
    }
}

// Rebuilds the rows on first use and after a change of language, since the texts serve as keys and
// differ between languages.
void RatingNameEditWindow::InitCountryLookup() {
    const auto language = static_cast<std::int32_t>(LangManager::Instance().CurrentLanguage());
    if (isCountryLookupInited && currentListLang == language) return;
    countryLabelMap.clear();
    countriesStr.assign(RatingCountry::COUNT, std::string());
    for (std::int32_t value = 0; value < RatingCountry::COUNT; ++value) {
        const std::string text = RatingCountry::DisplayText(value);
        // One country per text: a later country with the same text keeps no entry of its own.
        if (!countryLabelMap.emplace(text, value).second) {
            DebugQuor::LogWarning(fmt::format("RatingNameEditWindow | {0} shares the text \"{1}\" and is left out",
                                              RatingCountry::Name(value), text));
            continue;
        }
        // Unknown is in the map, so that its row can be looked up, but not in the sorted texts,
        // because it is always the first row. Its slot and those of left-out countries stay empty.
        if (value != 0) countriesStr[static_cast<std::size_t>(value)] = text;
    }
    // The order is that of the bytes, with empty strings first; Country2DropdownValue() relies on
    // the latter.
    std::ranges::sort(countriesStr);
    std::vector<engine::Dropdown::OptionData> options;
    options.push_back({RatingCountry::DisplayText(0), {}});
    for (const std::string& text : countriesStr) {
        // at() cannot fail here, as each non-empty text was entered in the map before it was put
        // in the list.
        if (!text.empty()) options.push_back({text, RatingManager::GetFlagSprite(countryLabelMap.at(text))});
    }
    if (engine::Dropdown* dropdown = countryDropdown.Get()) {
        dropdown->ClearOptions();
        dropdown->AddOptions(std::move(options));
    }
    // Written last, so that a first build broken off by an exception is repeated at the next
    // Show().
    isCountryLookupInited = true;
    currentListLang = language;
}

// With the sorted slots "", "", "Chad", "Cuba", "Peru", Cuba has index 3; less 2 empty slots and
// plus 1 for the Unknown row this gives row 2. A country left out for its shared text lands on the
// row of the country that has that text. Row 0 stands for everything not found.
int RatingNameEditWindow::Country2DropdownValue(std::int32_t country) const {
    if (!RatingCountry::IsCountry(country)) return 0;
    const std::string text = RatingCountry::DisplayText(country);
    // The options are Unknown and then the non-empty sorted texts, whose empty slots all sort first.
    const auto empty = std::ranges::count(countriesStr, std::string());
    const auto found = std::ranges::find(countriesStr, text);
    if (found == countriesStr.end()) return 0;
    return static_cast<int>(found - countriesStr.begin() - empty + 1);
}

// Goes from the row's text back to the number, because the sorted rows do not follow the country
// numbers. 0 means Unknown as well as a missing or empty dropdown, and Save refuses it.
std::int32_t RatingNameEditWindow::GetSelectedCountry() const {
    const engine::Dropdown* dropdown = countryDropdown.Get();
    if (!dropdown || dropdown->Options().empty()) return 0;
    const auto found = countryLabelMap.find(dropdown->Options()[static_cast<std::size_t>(dropdown->Value())].text);
    return found == countryLabelMap.end() ? 0 : found->second;
}

void RatingNameEditWindow::InitCurrentValues() {
    if (engine::InputField* field = playerNameField.Get()) field->SetTextWithoutNotify(SettingManager::RatingName());
    if (engine::Dropdown* dropdown = countryDropdown.Get())
        dropdown->SetValueWithoutNotify(Country2DropdownValue(SettingManager::RatingCountry()));
}

// Row 0 has no flag. The object is switched off when there is no sprite, so that no empty picture
// shows.
void RatingNameEditWindow::InitFlag() {
    engine::UiImage* flag = flagImage.Get();
    if (!flag) return;
    const engine::Dropdown* dropdown = countryDropdown.Get();
    const std::string sprite =
        dropdown && dropdown->Value() != 0 ? RatingManager::GetFlagSprite(GetSelectedCountry()) : std::string();
    if (auto* fit = flag->GetGameObject().GetComponent<engine::form::PictureFit>())
        fit->Show(sprite, {engine::FlagArt::Width, engine::FlagArt::Height});
    else
        flag->SetSprite(sprite);
    flag->GetGameObject().SetActive(!sprite.empty());
}

void RatingNameEditWindow::SaveButtonOnClick() {
    try {
        if (isWaiting) return;
        const std::int32_t country = GetSelectedCountry();
        const std::string name =
            RatingManager::RemoveSpecSymbols(playerNameField ? playerNameField->GetText() : std::string());
        // The cleaned name goes back into the field, so the player sees what will be sent. A name
        // of special characters alone is empty by now and is refused below.
        if (engine::InputField* field = playerNameField.Get()) field->SetTextWithoutNotify(name);
        if (country == 0) return ShowMessage(Translated(NO_COUNTRY_LABEL), MessageType::Error);
        if (name.empty()) return ShowMessage(Translated(NO_NAME_LABEL), MessageType::Error);
        RatingManager* manager = RatingManager::Instance();
        if (!manager) return;
        // Must come before the request: the manager can answer within the call, for instance when
        // the rename interval has not passed. In the other order that answer would come first and
        // the controls would then lock until the time-out.
        RunWaitingForResponse(true);
        // false keeps the interval test on, and the empty okAction makes the manager read the
        // reply and store the name and country.
        manager->RunChangePlayerNameRequest(name, country, false, {});
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("RatingNameEditWindow.SaveButtonOnClick() | {0}", error.what()));
    }
}

// Does not ask whether the editor is still waiting: an answer that comes after the time-out still
// counts while the window is open, and success then closes it.
void RatingNameEditWindow::OnPlayerNameChangeResponse(const std::string& message, MessageType messageType) {
    if (!IsActive()) return;
    RunWaitingForResponse(false);
    if (!message.empty()) ShowMessage(message, messageType);
    if (messageType == MessageType::Info) CloseWindow();
}

void RatingNameEditWindow::ShowMessage(const std::string& text, MessageType type) {
    engine::Text* status = statusbarText.Get();
    if (!status) return;
    status->SetText(text);
    // Warning shares the error colour; only Info has its own.
    status->SetColor(type == MessageType::Info ? infoColor : errorColor);
    status->GetGameObject().SetActive(true);
}

void RatingNameEditWindow::ClearStatusbar() {
    if (engine::Text* status = statusbarText.Get()) {
        status->SetText("");
        status->GetGameObject().SetActive(false);
    }
}

// Switching on clears the status line, so the preloader and an old message do not show together.
// Switching off leaves the message standing.
void RatingNameEditWindow::SetActivePreloader(bool value) {
    if (value) ClearStatusbar();
    if (engine::GameObject* preloader = preloaderGO.Get()) preloader->SetActive(value);
}

// The one switch for the waiting state; it keeps the preloader, the locked controls and the
// counter in step. An open country list is closed too, as it would otherwise stay over the locked
// window.
void RatingNameEditWindow::RunWaitingForResponse(bool value) {
    isWaiting = value;
    SetActivePreloader(value);
    if (engine::UIButton* button = saveButton.Get()) button->SetInteractable(!value);
    if (engine::InputField* field = playerNameField.Get()) field->SetInteractable(!value);
    if (engine::Dropdown* dropdown = countryDropdown.Get()) {
        if (value) dropdown->Hide();
        dropdown->SetInteractable(!value);
    }
    waitingForResponseCounter = 0.0f;
}

// This time-out belongs to the editor alone. The manager's request goes on, and until it ends the
// manager ignores another save.
void RatingNameEditWindow::Update() {
    if (!isWaiting) return;
    waitingForResponseCounter += engine::Time::DeltaTime();
    if (waitingForResponseCounter <= waitingForResponseTime) return;
    RunWaitingForResponse(false);
    ShowMessage(Translated(TIMEOUT_LABEL), MessageType::Error);
}

// Closing does not cancel the request: a later success is still stored by the manager, while this
// window ignores the answer. The list is hidden explicitly because ending the wait does not close
// it.
void RatingNameEditWindow::CloseWindow() {
    RunWaitingForResponse(false);
    if (engine::Dropdown* dropdown = countryDropdown.Get()) dropdown->Hide();
    WindowController::CloseWindow();
}
