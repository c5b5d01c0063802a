// The rate-us window's look: a question, five stars with Later and OK under them, then either No and Yes (a good
// rating) or Close (a low one).
#include <string>

#include "core/lang/LangManager.h"
#include "engine/form/FormBuilder.h"
#include "engine/form/WindowDescriptions.h"
#include "engine/look/EmblemArt.h"
#include "engine/look/SpriteName.h"
#include "online/review/FeedbackController.h"

namespace {

namespace form = engine::form;

// Two buttons take 520 of the 760, which leaves 240 for the gap between them and the padding on
// both sides. Five stars take 440 and four gaps, so the button rows are the ones that set the
// limit.
constexpr float WindowWidth = 760.0f;
constexpr float StarSize = 88.0f;
constexpr float ButtonWidth = 260.0f;
constexpr std::string_view TITLE_LABEL = "FEEDBACK_TITLE";
constexpr std::string_view OK_LABEL = "LBLX0061";
constexpr std::string_view LATER_LABEL = "FEEDBACK_LATER";
constexpr std::string_view NO_LABEL = "FEEDBACK_NO";
constexpr std::string_view CLOSE_LABEL = "FEEDBACK_CLOSE";
const engine::Color GoldStar{1.0f, 0.74f, 0.16f, 1.0f};

std::string Translated(std::string_view label) { return LangManager::Translate(label); }

// Turns an index from 0 into an id from 1: 0 gives "star1", 4 gives "star5". Describe and Build
// both go through it, so the ids they use cannot drift apart.
std::string StarId(int n) { return "star" + std::to_string(n + 1); }

// Serves the stars as well as the buttons; each row fills the width and keeps its content in the
// middle.
form::Part ButtonsRow(std::vector<form::Part> buttons, float gap) {
    return form::Row(std::move(buttons)).Gap(gap).Align(engine::TextAnchor::MiddleCenter).FillWidth();
}

}  // namespace

// Gives only layout, captions and ids. The ids are the contract with Build, which finds the parts
// by them, so an id changed here must change there too.
form::WindowDescription FeedbackController::Describe(const engine::Theme& theme) {
    const float gap = theme.SpacingOf("gap");
    const float button = theme.SpacingOf("buttonHeight");
    std::vector<form::Part> stars;
    // The pictures have no sprite yet; Build gives them one.
    for (int n = 0; n < STAR_COUNT; ++n) stars.push_back(form::Picture({}, 1.0f).Id(StarId(n)).Size(StarSize, StarSize));
    const auto action = [&](std::string_view label, std::string color, std::string id) {
        return form::Button(Translated(label), std::move(color)).Id(std::move(id)).Size(ButtonWidth, button);
    };
    form::WindowDescription window;
    window.category = std::string(WindowController::WINDOW_VIEW_CATEGORY_NAME);
    window.root =
        form::Panel({form::Label(Translated(TITLE_LABEL))
                         .Id("title")
                         .Text({"title", "text", true})
                         .Align(engine::TextAnchor::MiddleCenter)
                         .FillWidth(),
                     form::Label("").Id("question").Align(engine::TextAnchor::MiddleCenter).FillWidth().Height(96.0f),
                     ButtonsRow(std::move(stars), gap),
                     // One row for each view; the rows of the other views are empty while it shows.
                     ButtonsRow({action(LATER_LABEL, "buttonBlue", "later"), action(OK_LABEL, "buttonGreen", "ok")}, gap),
                     ButtonsRow({action(NO_LABEL, "buttonRed", "no"), action(YES_LABEL, "buttonGreen", "yes")}, gap),
                     ButtonsRow({action(CLOSE_LABEL, "buttonBlue", "closeAnswer")}, gap)})
            .Width(WindowWidth)
            .Pad(theme.SpacingOf("padding"))
            .Gap(gap);
    return window;
}

// Files the description under Name, the same name Build hands to the form builder.
void FeedbackController::Register() { form::WindowDescriptions::Register(std::string(Name), &Describe); }

// Builds the form, puts the controller on its object and wires the parts to it; nullptr when the
// form could not be built. The listeners hold a plain reference to the window, so it must live as
// long as its buttons can be tapped.
FeedbackController* FeedbackController::Build(const engine::Theme& theme, engine::GameObject& canvas) {
    form::Form* built = form::FormBuilder(theme).Build(Name, canvas);
    if (!built) return nullptr;
    auto& window = built->GetGameObject().AddComponent<FeedbackController>();
    window.goldStarSprite = engine::SpriteName::Emblem(engine::EmblemSymbol::Star, GoldStar);
    window.grayStarSprite = engine::SpriteName::Emblem(engine::EmblemSymbol::Star, theme.ColorOf("textMuted"));
    // All stars start gray. The index is captured by value, so each listener keeps its own: index
    // 0 reports PressStar(1), index 4 PressStar(5).
    for (int n = 0; n < STAR_COUNT; ++n) {
        auto& star = built->Get<engine::UiImage>(StarId(n));
        star.SetSprite(window.grayStarSprite);
        // Pictures take no taps unless asked to.
        star.SetRaycastTarget(true);
        window.starImages[n] = star;
        auto& tap = star.GetGameObject().AddComponent<engine::UIButton>();
        tap.OnClick().AddListener([&window, n] { window.PressStar(n + 1); });
        window.starButtons[n] = tap;
    }
    window.questionText = built->Get<engine::Text>("question");
    // Finds a button by its id, adds the action and stores the button in the window's handle, so
    // the rest of the class need not search for it.
    const auto bind = [&](std::string_view id, engine::Handle<engine::UIButton>& slot, auto action) {
        auto& button = built->Get<engine::UIButton>(id);
        button.OnClick().AddListener(action);
        slot = button;
    };
    bind("ok", window.okButton, [&window] { window.OkButtonOnClick(); });
    bind("later", window.laterButton, [&window] { window.LaterAction(); });
    bind("yes", window.yesButton, [&window] { window.YesAction(); });
    bind("no", window.noButton, [&window] { window.NoAction(); });
    // After a low rating the answer is final.
    bind("closeAnswer", window.closeButton, [&window] { window.NoAction(); });
    // Has to follow the binding of "yes", because it goes through the handle filled there.
    window.yesButtonText = window.yesButton->GetGameObject().GetComponentInChildren<engine::Text>(true);
    // The window is handed back hidden; showing it is a separate step.
    built->Hide(true);
    return &window;
}
