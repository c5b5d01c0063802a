/*
 * Lays out, opens and serves the window whose gold button ends a search early. Register files the
 * layout function under Name; Build makes the form by that same name, puts the controller on it,
 * fills its handles from the part ids and leaves it hidden. Show then stores the description and
 * the tile, InitView writes them into the parts, and a press of the gold button hands both to
 * BuyFastSearching. The order is therefore Register, Build, Show.
 */
#include "windows/EmplSearchingWindowController.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "engine/form/FormBuilder.h"
#include "engine/form/WindowDescriptions.h"
#include "personnel/HeadEmplDescription.h"
#include "personnel/HeadEmplDescriptionRoles.h"
#include "personnel/HeadEmplState.h"
#include "personnel/ManDescription.h"
#include "ui/WindowTileIniter.h"

namespace {

namespace form = engine::form;

constexpr float WindowWidth = 760.0f;
constexpr float IconSize = 140.0f;
constexpr float CloseSize = 48.0f;
constexpr float ButtonWidth = 220.0f;

// The ids set here are the ones Build looks up, so a rename has to be made in both places. The
// description label is 140 * 1.5 = 210 high, taller than the icon, because its text may have two
// paragraphs.
form::WindowDescription Describe(const engine::Theme& theme) {
    const float gap = theme.SpacingOf("gap");
    form::WindowDescription window;
    window.category = std::string(WindowController::WINDOW_VIEW_CATEGORY_NAME);
    window.root =
        form::Panel({form::Row({form::Label(LangManager::Translate("EMPL_SEARCHING_WINDOW_TITLE"))
                                    .Text({"title", "text", true})
                                    .FillWidth(),
                                form::IconButton(engine::IconKind::Close, "buttonRed")
                                    .Id("close")
                                    .Size(CloseSize, CloseSize)})
                         .Gap(gap)
                         .Align(engine::TextAnchor::MiddleLeft)
                         .FillWidth(),
                     form::Row({form::Picture({}, 1.0f).Id("icon").Size(IconSize, IconSize),
                                form::Label("").Id("description").FillWidth().Height(IconSize * 1.5f)})
                         .Gap(gap)
                         .Align(engine::TextAnchor::MiddleLeft)
                         .FillWidth(),
                     form::Row({form::Icon(engine::IconKind::Gold).Size(CloseSize, CloseSize),
                                form::Button("", "buttonGreen").Id("buyAu").Size(ButtonWidth,
                                                                                  theme.SpacingOf("buttonHeight"))})
                         .Gap(gap)
                         .Align(engine::TextAnchor::MiddleCenter)
                         .FillWidth()})
            .Width(WindowWidth)
            .Pad(theme.SpacingOf("padding"))
            .Gap(gap);
    return window;
}

}  // namespace

EmplSearchingWindowController* EmplSearchingWindowController::Instance() {
    return SceneService<EmplSearchingWindowController>::Find();
}

void EmplSearchingWindowController::Register() {
    form::WindowDescriptions::Register(std::string(Name), &Describe);
}

EmplSearchingWindowController* EmplSearchingWindowController::Build(const engine::Theme& theme,
                                                                    engine::GameObject& canvas) {
    form::Form* form = form::FormBuilder(theme).Build(Name, canvas);
    // Without a form there is nothing to put the controller on, so the caller gets null.
    if (!form) return nullptr;
    auto& window = form->GetGameObject().AddComponent<EmplSearchingWindowController>();
    window.emplIconImage = form->Get<engine::UiImage>("icon");
    window.descriptionText = form->Get<engine::Text>("description");
    auto& buy = form->Get<engine::UIButton>("buyAu");
    // The button is built with an empty label; its text child is kept so that InitView can write
    // the price there.
    window.auButtonText = buy.GetGameObject().GetComponentInChildren<engine::Text>(true);
    // Both listeners hold the controller by reference, which relies on it living as long as the
    // buttons of the form it sits on.
    buy.OnClick().AddListener([&window] { window.buySearchingAuButton(); });
    form->Get<engine::UIButton>("close").OnClick().AddListener([&window] { window.CloseWindow(); });
    form->Hide(true);
    return &window;
}

void EmplSearchingWindowController::CloseIfActive() {
    EmplSearchingWindowController* window = Instance();
    if (window && window->IsActive()) window->CloseWindow();
}

std::string EmplSearchingWindowController::DescriptionText(bool hrHired) {
    std::string text = LangManager::Translate(SEARCHING_LABEL);
    if (!hrHired) text += "\n\n" + LangManager::Translate(HR_HINT_LABEL);
    return text;
}

void EmplSearchingWindowController::Show(std::shared_ptr<::ManDescription> description, WindowTileIniter* tile) {
    try {
        // The fields are set before InitView reads them, and the window is shown last, already
        // filled. An exception in InitView skips ShowWindow and ends in the log.
        manDescription = std::move(description);
        windowTileIniter = engine::Handle<WindowTileIniter>(tile);
        InitView();
        ShowWindow(0);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("EmplSearchingWindowController.Show() | {0}", error.what()));
    }
}

void EmplSearchingWindowController::InitView() {
    // With no description the parts keep what they showed before.
    if (!manDescription) return;
    if (engine::UiImage* icon = emplIconImage.Get()) icon->SetSprite(manDescription->IconSprite());
    if (engine::Text* price = auButtonText.Get())
        price->SetText(Singleton::Int2Str(manDescription->SearchingPrice(Currency::Gold), true));
    const HeadEmplDescriptionHR* hr = HeadEmplDescription::HR();
    // No HR description, no state and an inactive state count alike as not hired, and the hint is
    // then added.
    const HeadEmplState* state = hr ? hr->State() : nullptr;
    if (engine::Text* text = descriptionText.Get()) text->SetText(DescriptionText(state && state->IsActive()));
}

void EmplSearchingWindowController::buySearchingAuButton() {
    try {
        // A press with no description stored does nothing; the window is not closed here.
        if (manDescription) manDescription->BuyFastSearching(Currency::Gold, windowTileIniter.Get());
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("EmplSearchingWindowController.buySearchingAuButton() | {0}", error.what()));
    }
}
