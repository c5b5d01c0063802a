/*
 * Builds and runs the dialog in which the player types a new name for one employee. Register
 * stores the layout under the window's name; Build turns it into a hidden window, puts the input
 * field into its reserved slot and wires the buttons. RenameEmpl keeps a handle to the list tile
 * and fills the field, and each edit then switches the save button through TextValueChanged.
 * CloseOk cleans the text once more and writes it to the tile's employee state, so nothing is
 * saved if the tile is gone by then.
 */
#include "windows/WindowEmplRenameController.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "core/lang/LangManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "engine/form/FormBuilder.h"
#include "engine/form/WindowDescriptions.h"
#include "engine/platform/Utf.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "personnel/ManState.h"
#include "ui/widgets/ThemedInputField.h"
#include "windows/tiles/WindowTileIniterEmplList.h"

namespace {

namespace form = engine::form;

constexpr float DialogWidth = 640.0f;
constexpr float InputHeight = 56.0f;
constexpr float ButtonWidth = 200.0f;

// Compares whole code points, so the no-break space U+00A0, two bytes in UTF-8, is matched as one
// character. Other Unicode spaces count as ordinary characters.
bool IsBlank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\u00A0'; }

// The ids input, save and cancel are the keys Build looks up, so a changed id has to change in
// both places. The spacer only reserves the row; Build places the real input field in it.
form::WindowDescription Describe(const engine::Theme& theme) {
    const float gap = theme.SpacingOf("gap");
    const float buttonHeight = theme.SpacingOf("buttonHeight");
    form::WindowDescription window;
    window.category = std::string(WindowController::WINDOW_VIEW_CATEGORY_NAME);
    window.root =
        form::Panel({form::Label(LangManager::Translate("EMPL_RENAME_WINDOW_TITLE")).Text({"title", "text", true})
                         .Align(engine::TextAnchor::MiddleCenter)
                         .FillWidth(),
                     form::Spacer().Id("input").FillWidth().Height(InputHeight),
                     form::Row({form::Button(LangManager::Translate("EMPL_RENAME_SAVE"), "buttonGreen")
                                    .Id("save")
                                    .Size(ButtonWidth, buttonHeight),
                                form::Button(LangManager::Translate("LBLY0303"), "buttonRed")
                                    .Id("cancel")
                                    .Size(ButtonWidth, buttonHeight)})
                         .Gap(gap)
                         .Align(engine::TextAnchor::MiddleCenter)
                         .FillWidth()})
            .Width(DialogWidth)
            .Pad(theme.SpacingOf("padding"))
            .Gap(gap);
    return window;
}

}  // namespace

WindowEmplRenameController* WindowEmplRenameController::Instance() {
    return SceneService<WindowEmplRenameController>::Find();
}

void WindowEmplRenameController::Register() {
    form::WindowDescriptions::Register(std::string(Name), &Describe);
}

WindowEmplRenameController* WindowEmplRenameController::Build(const engine::Theme& theme, engine::GameObject& canvas) {
    form::Form* form = form::FormBuilder(theme).Build(Name, canvas);
    if (!form) return nullptr;
    auto& window = form->GetGameObject().AddComponent<WindowEmplRenameController>();
    engine::InputField& field = ThemedInputField::Build(theme, form->GetObject("input"),
                                                        LangManager::Translate("EMPL_RENAME_HINT"), MAX_NAME_LENGTH);
    window.emplNameInputField = engine::Handle(&field);
    window.saveButton = form->Get<engine::UIButton>("save");
    // The listeners keep a plain reference to the window, which is a component of the same form
    // that holds the field and the buttons.
    field.OnValueChanged().AddListener([&window](const std::string&) { window.TextValueChanged(); });
    window.saveButton->OnClick().AddListener([&window] { window.CloseOk(); });
    form->Get<engine::UIButton>("cancel").OnClick().AddListener([&window] { window.CloseCancel(); });
    form->Hide(true);
    return &window;
}

std::string WindowEmplRenameController::CleanName(std::string_view typed) {
    const std::u32string points = engine::Utf::ToCodePoints(typed);
    std::size_t first = 0;
    std::size_t last = points.size();
    while (first < last && IsBlank(points[first])) ++first;
    // The cut comes between the two trims: leading blanks do not use up the limit, and a blank
    // that the cut leaves at the end is still removed. With 2 leading blanks and 40 letters, first
    // is 2 and last becomes 34, so 32 letters stay. Text of blanks alone ends with first equal to
    // last and gives an empty string.
    last = std::min(last, first + MAX_NAME_LENGTH);
    while (last > first && IsBlank(points[last - 1])) --last;
    std::string clean;
    for (std::size_t n = first; n < last; ++n) engine::Utf::AppendUtf8(clean, points[n]);
    return clean;
}

void WindowEmplRenameController::RenameEmpl(WindowTileIniterEmplList* tile) {
    try {
        // Replaced before the check, so a call without a tile or employee state does not leave the
        // previous employee as the target.
        windowTileIniterEmplList = engine::Handle<WindowTileIniterEmplList>(tile);
        if (!tile || !tile->manState) return;
        ShowWindow(0);
        // The field fits the shown part of its text to its width: laid out first.
        if (auto* rect = GetComponent<engine::RectTransform>()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        if (engine::InputField* field = emplNameInputField.Get()) field->SetText(tile->EmplName());
        // Sets the save button for the filled name directly, whether or not SetText raises the
        // change event.
        TextValueChanged();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowEmplRenameController.RenameEmpl() | {0}", error.what()));
    }
}

void WindowEmplRenameController::TextValueChanged() {
    const engine::InputField* field = emplNameInputField.Get();
    engine::UIButton* save = saveButton.Get();
    if (!field || !save) return;
    // The same cleaning as in CloseOk, so a field of blanks alone keeps the button off.
    const bool savable = !CleanName(field->GetText()).empty();
    if (save->Interactable() != savable) save->SetInteractable(savable);
}

void WindowEmplRenameController::CloseOk() {
    try {
        const engine::InputField* field = emplNameInputField.Get();
        WindowTileIniterEmplList* tile = windowTileIniterEmplList.Get();
        const std::string name = field ? CleanName(field->GetText()) : std::string();
        if (!name.empty() && tile && tile->manState) {
            tile->manState->name = name;
            tile->manState->isNameChanged = true;
            tile->RefreshEmplName();
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowEmplRenameController.CloseOk() | {0}", error.what()));
    }
    // Stands outside the try, so the dialog also closes after a logged failure or when there was
    // nothing to save.
    CloseWindow();
}
