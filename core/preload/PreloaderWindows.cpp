/*
 * Describes the first scene's two views and ties them to the PreloaderController. Register stores
 * the description functions by name, and Build creates both forms hidden and fills the
 * controller's handles: the two views, the percentage text and, through a listener, the accept
 * button's action. After that the controller works through those handles alone and needs no
 * look-up by id. Register belongs before Build, which finds the descriptions by name.
 */
#include "core/preload/PreloaderWindows.h"

#include <string>

#include "core/lang/LangManager.h"
#include "core/preload/PreloaderController.h"
#include "core/preload/PrivacyPolicy.h"
#include "engine/form/FormBuilder.h"
#include "engine/form/WindowDescriptions.h"
#include "engine/view/UIButton.h"

namespace PreloaderWindows {
namespace {

namespace form = engine::form;

constexpr float PolicyWidth = 900.0f;
// Width of the button alone; its row fills the panel and centres it, so the button does not
// stretch to the policy's 900.
constexpr float AcceptWidth = 300.0f;
constexpr float LoadingWidth = 420.0f;

// Translates at the moment a description is made, so the description carries the words of the
// language in force then.
std::string Text(std::string_view label) { return LangManager::Translate(label); }

form::WindowDescription DescribePrivacyPolicy(const engine::Theme& theme) {
    const float gap = theme.SpacingOf("gap");
    form::WindowDescription window;
    // Set for the policy window only; the loading description leaves the field at its default.
    window.modal = true;
    window.root = form::Panel({
                                  form::Label(Text(HEADER_LABEL))
                                      .Text({"title", "text", true})
                                      .Align(engine::TextAnchor::MiddleCenter)
                                      .FillWidth(),
                                  form::Label(Text(POLICY_LABEL)).Text({"body", "text", false, 0, 1.15f}).FillWidth(),
                                  form::Label(Text(FOOTER_LABEL)).Text({"body", "text", false}).FillWidth(),
                                  form::Row({form::Button(Text(ACCEPT_LABEL), "buttonGreen")
                                                 .Id("accept")
                                                 .Size(AcceptWidth, theme.SpacingOf("buttonHeight"))})
                                      .Align(engine::TextAnchor::MiddleCenter)
                                      .FillWidth(),
                              })
                      .Width(PolicyWidth)
                      .Pad(theme.SpacingOf("padding"))
                      .Gap(gap);
    return window;
}

form::WindowDescription DescribeLoading(const engine::Theme& theme) {
    form::WindowDescription window;
    // The second label's "0%" is what shows until the controller writes to it; its id "percent" is
    // the one Build looks up.
    window.root = form::Panel({
                                  form::Label(Text(LOADING_LABEL))
                                      .Text({"title", "text", true})
                                      .Align(engine::TextAnchor::MiddleCenter)
                                      .FillWidth(),
                                  form::Label("0%")
                                      .Id("percent")
                                      .Text({"title", "text", true})
                                      .Align(engine::TextAnchor::MiddleCenter)
                                      .FillWidth(),
                              })
                      .Width(LoadingWidth)
                      .Pad(theme.SpacingOf("padding"))
                      .Gap(theme.SpacingOf("gap"));
    return window;
}

}  // namespace

void Register() {
    // The key must be the same constant that Build passes to the builder.
    form::WindowDescriptions::Register(std::string(PrivacyPolicyWindow), &DescribePrivacyPolicy);
    form::WindowDescriptions::Register(std::string(LoadingView), &DescribeLoading);
}

// The controller must outlive the accept button's listener, which keeps a reference to it and not
// a handle.
void Build(const engine::Theme& theme, engine::GameObject& canvas, PreloaderController& controller) {
    const form::FormBuilder builder(theme);
    // When a view cannot be built, its handles in the controller are left as they were and the
    // other view is still tried.
    if (form::Form* policy = builder.Build(PrivacyPolicyWindow, canvas)) {
        // Hidden straight after it is built, before anything is linked; showing either view is
        // left to the controller.
        policy->Hide(true);
        policy->GetGameObject().AddComponent<PrivacyPolicy>();
        controller.privacyPolicyWindow = policy->View();
        // The button is found by the id "accept" from the description, so renaming it in one place
        // breaks the link.
        policy->Get<engine::UIButton>("accept").OnClick().AddListener(
            [&controller] { controller.AcceptPrivacyPolicy(); });
    }
    if (form::Form* loading = builder.Build(LoadingView, canvas)) {
        loading->Hide(true);
        controller.preloaderMainWindow = loading->View();
        controller.textPourcentage = loading->Get<engine::Text>("percent");
    }
}

}  // namespace PreloaderWindows
