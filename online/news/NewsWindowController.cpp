/*
 * Shows a news text under a header in a window that has only a close button. Register makes the
 * description known under the window's name, and Build creates the form from it, hidden, and keeps
 * handles to its parts. The ShowNews overloads end in the one that takes both texts, which fills
 * the parts and opens the window.
 */
#include "online/news/NewsWindowController.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "core/lang/LangManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "engine/form/FormBuilder.h"
#include "engine/form/WindowDescriptions.h"
#include "ui/UiWindows.h"

namespace form = engine::form;

// A failed lookup is logged and turned into null, so callers have one case to test.
NewsWindowController* NewsWindowController::Instance() {
    try {
        return SceneService<NewsWindowController>::Find();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("NewsWindowController.Instance | {0}", error.what()));
        return nullptr;
    }
}

// Only "news" is named here; the "title" and "close" that Build asks for come from the shared
// title row.
form::WindowDescription NewsWindowController::Describe(const engine::Theme& theme) {
    form::WindowDescription window;
    window.category = std::string(WindowController::WINDOW_VIEW_CATEGORY_NAME);
    window.root = form::Panel({UiWindows::TitleRow(theme), form::Label("").Id("news").FillWidth().Height(320.0f)})
                      .Width(820.0f)
                      .Pad(theme.SpacingOf("padding"))
                      .Gap(theme.SpacingOf("gap"));
    return window;
}

void NewsWindowController::Register() { form::WindowDescriptions::Register(std::string(Name), &Describe); }

NewsWindowController* NewsWindowController::Build(const engine::Theme& theme, engine::GameObject& canvas) {
    form::Form* built = form::FormBuilder(theme).Build(Name, canvas);
    if (!built) return nullptr;
    auto& window = built->GetGameObject().AddComponent<NewsWindowController>();
    window.headerText = built->Get<engine::Text>("title");
    window.newsText = built->Get<engine::Text>("news");
    window.closeButton = built->Get<engine::UIButton>("close");
    // The button belongs to the same form as the component, so the listener can hold a plain
    // reference.
    window.closeButton->OnClick().AddListener([&window] { window.CloseWindow(); });
    built->Hide(true);
    return &window;
}

// Without a window in the scene the text is dropped silently.
void NewsWindowController::ShowNewsStatic(std::string news) {
    if (NewsWindowController* window = Instance()) window->ShowNews(std::move(news));
}

void NewsWindowController::ShowNews(std::string news) { ShowNews(std::move(news), LangManager::Translate(HEADER_LABEL)); }

// The texts are set before the window opens, so the former news does not flash up; a part that is
// gone is skipped.
void NewsWindowController::ShowNews(std::string news, std::string header) {
    if (engine::Text* text = newsText.Get()) text->SetText(std::move(news));
    if (engine::Text* text = headerText.Get()) text->SetText(std::move(header));
    ShowWindow(0);
}
