/*
 * Describes the main scene's four waiting overlays and builds them on a canvas. Register puts one
 * description function under each overlay's name; Build then asks the form builder for the same
 * names, adds the controller component to each form it gets back, links the text that the
 * controller writes, and leaves the overlay hidden. Overlay gives all four the same panel, text
 * style and order, so each description function supplies little more than its own label.
 */
#include "core/preload/PreloaderOverlays.h"

#include <string>

#include "core/lang/ChangeLanguagePreloaderController.h"
#include "core/lang/LangManager.h"
#include "core/preload/CommonPreloaderController.h"
#include "core/preload/LoadScenePreloaderController.h"
#include "core/preload/LoadSceneProgressController.h"
#include "core/preload/PreloaderWindows.h"
#include "core/preload/SaveDataPreloader.h"
#include "engine/form/FormBuilder.h"
#include "engine/form/WindowDescriptions.h"
#include "ui/WindowController.h"

namespace PreloaderOverlays {
namespace {

namespace form = engine::form;

constexpr float OverlayWidth = 520.0f;
// Above every window: nothing may be tapped while the game waits.
constexpr int OverlayOrder = 1000;

// The label comes in by value and is moved through the styling calls, so a caller sets only the
// words and, where the text is looked up later, an id.
form::WindowDescription Overlay(const engine::Theme& theme, form::Part text) {
    form::WindowDescription overlay;
    overlay.order = OverlayOrder;
    overlay.root = form::Panel({std::move(text).Text({"title", "text", true})
                                    .Align(engine::TextAnchor::MiddleCenter)
                                    .FillWidth()})
                       .Width(OverlayWidth)
                       .Pad(theme.SpacingOf("padding"));
    return overlay;
}

form::WindowDescription DescribeCommon(const engine::Theme& theme) {
    // The label starts empty; Build finds it by this id and hands it to the controller, so the id
    // here and the one in Build must stay equal.
    return Overlay(theme, form::Label("").Id("message"));
}

// Its message is written in the language chosen, by the language's button.
form::WindowDescription DescribeChangeLanguage(const engine::Theme& theme) {
    return Overlay(theme, form::Label("").Id("waitMessage"));
}

// Its text has an id of its own, so the saving screen is told from the loading one by its parts.
form::WindowDescription DescribeSaving(const engine::Theme& theme) {
    return Overlay(theme, form::Label(LangManager::Translate(SAVING_LABEL)).Id("savingText"));
}

form::WindowDescription DescribeLoadScene(const engine::Theme& theme) {
    form::WindowDescription window = Overlay(theme, form::Label(LangManager::Translate(PreloaderWindows::LOADING_LABEL)));
    // The only one of the four with a window category, and also the one that Build hides through
    // its form instead of switching its object off.
    window.category = std::string(WindowController::WINDOW_VIEW_CATEGORY_NAME);
    return window;
}

}  // namespace

void Register() {
    // Each name here must match the one Build asks for, as the name is the only link between a
    // description and its form.
    form::WindowDescriptions::Register(std::string(CommonPreloader), &DescribeCommon);
    form::WindowDescriptions::Register(std::string(SaveDataPreloader), &DescribeSaving);
    form::WindowDescriptions::Register(std::string(LoadScenePreloader), &DescribeLoadScene);
    form::WindowDescriptions::Register(std::string(ChangeLanguagePreloader), &DescribeChangeLanguage);
}

void Build(const engine::Theme& theme, engine::GameObject& canvas) {
    const form::FormBuilder builder(theme);
    // A form that cannot be built comes back null; it is skipped and the other overlays are still
    // built.
    if (form::Form* common = builder.Build(CommonPreloader, canvas)) {
        common->GetGameObject().AddComponent<CommonPreloaderController>().preloaderText =
            common->Get<engine::Text>("message");
        common->GetGameObject().SetActive(false);
    }
    if (form::Form* saving = builder.Build(SaveDataPreloader, canvas)) {
        // The leading :: is needed: inside this namespace the plain name means the string
        // constant, not the component class.
        saving->GetGameObject().AddComponent<::SaveDataPreloader>();
        // Switched off by the object's active flag, the same flag that the component's Show and
        // Hide set.
        saving->GetGameObject().SetActive(false);
    }
    if (form::Form* loading = builder.Build(LoadScenePreloader, canvas)) {
        auto& window = loading->GetGameObject().AddComponent<LoadScenePreloaderController>();
        // The window's controller is added first because the progress controller on the same
        // object needs a handle to it.
        loading->GetGameObject().AddComponent<LoadSceneProgressController>().preloaderController =
            engine::Handle(&window);
        loading->Hide(true);
    }
    if (form::Form* language = builder.Build(ChangeLanguagePreloader, canvas)) {
        language->GetGameObject().AddComponent<ChangeLanguagePreloaderController>().messageText =
            language->Get<engine::Text>("waitMessage");
        language->GetGameObject().SetActive(false);
    }
}

}  // namespace PreloaderOverlays
