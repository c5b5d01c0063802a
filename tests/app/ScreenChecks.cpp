/*
 * Collects what a player would see wrong as lines of text, with an empty list when nothing is
 * found. The text side walks the labels under an object and puts each through two independent
 * tests, one for a raw key and one for a layout that loses something. The window side changes the
 * global screen size, lays the live windows out for it, collects the faults and puts the earlier
 * size back before it returns. The text tests use the rectangles of the layout in force, so the
 * layout has to be up to date when they run.
 */
#include "tests/app/ScreenChecks.h"

#include <cctype>

#include <fmt/format.h>

#include "core/lang/LangManager.h"
#include "engine/form/Form.h"
#include "engine/form/FormCheck.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Utf.h"
#include "engine/text/RichText.h"
#include "engine/text/Text.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextMetrics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/UiSystem.h"
#include "tests/app/ButtonBindings.h"

namespace joinery::testing {
namespace {

// At least one character must follow the prefix, so "LBL" alone is a text. One space or
// punctuation mark anywhere also makes it a text: "LBL 12" fails at the space, while "TR_ID_SHOP"
// passes.
bool StartsWithKeyPrefix(const std::string& shown, std::string_view prefix) {
    if (shown.size() <= prefix.size() || shown.compare(0, prefix.size(), prefix) != 0) return false;
    // The cast matters for UTF-8 texts, whose bytes may be negative as char, and std::isalnum is
    // undefined for such values.
    for (const char c : shown)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

}  // namespace

bool ScreenChecks::IsLabelKey(const std::string& shown) {
    if (StartsWithKeyPrefix(shown, "LBL") || StartsWithKeyPrefix(shown, "TR_ID")) return true;
    // A key of the table translates to something else: no text equals its key.
    return LangManager::IsInitialized() && LangManager::Instance().DoTranslate(shown) != shown;
}

// Lays the text out again with the component's own settings and compares the result with its
// rectangle. Width counts only when wrapping: a 5 unit wide letter in a 4 unit rectangle is cut
// off, as 5 > 4 + 0.5, while overflowing text may be as wide as it likes.
bool ScreenChecks::IsCutOff(const engine::Text& text) {
    const engine::Rect local = text.GetRectTransform().Rect();
    engine::TextLayoutSettings settings;
    settings.family = text.Font();
    settings.style = text.FontStyle();
    settings.fontSize = text.ShownFontSize();
    settings.box = {local.width, local.height};
    settings.align = text.Alignment();
    settings.horizontalOverflow = text.HorizontalOverflow();
    settings.verticalOverflow = text.VerticalOverflow();
    settings.lineSpacing = text.LineSpacing();
    const std::string plain = engine::Utf::Sanitize(text.GetText());
    // With rich text off the tags are ordinary characters that take room, so they must not be
    // parsed away.
    const auto spans = text.SupportRichText() ? engine::RichText::Parse(plain) : engine::RichText::Plain(plain);
    const engine::TextLayoutResult laid = engine::TextLayout::LayOut(spans, settings, engine::TextMetrics::Current());
    if (laid.shownLineCount < laid.lineCount) return true;
    return settings.horizontalOverflow == engine::HorizontalWrapMode::Wrap && laid.size.x > local.width + Slack;
}

// One label can give two faults, as a key may also be cut off. Empty texts are skipped.
std::vector<std::string> ScreenChecks::Texts(const engine::GameObject& root) {
    std::vector<std::string> faults;
    for (const engine::Text* text : root.GetComponentsInChildren<engine::Text>(false)) {
        if (!text->IsActiveAndEnabled()) continue;
        const std::string shown = text->ShownText();
        if (shown.empty()) continue;
        const std::string where = ButtonBindings::PathOf(text->GetGameObject());
        if (IsLabelKey(shown)) faults.push_back("label shown as its key: " + where + " \"" + shown + "\"");
        if (IsCutOff(*text)) faults.push_back("text cut off: " + where + " \"" + shown + "\"");
    }
    return faults;
}

std::vector<std::string> ScreenChecks::Fit(const std::vector<const engine::form::Form*>& windows,
                                           engine::PixelSize screen) {
    const engine::PixelSize shown = engine::UiScreen::Size();
    engine::UiScreen::SetSize(screen);
    engine::UiSystem::RebuildLayout();
    const engine::Rect bounds{0.0f, 0.0f, static_cast<float>(screen.width), static_cast<float>(screen.height)};
    std::vector<std::string> faults;
    for (const engine::form::Form* window : windows) {
        // A panel slid wholly out of sight (the bottom bar with nothing to do) is hidden, not misplaced.
        const engine::RectTransform* rect = engine::RectTransform::Of(window->GetGameObject());
        // A window that only touches the screen's edge has a common area of zero width or height
        // and counts as hidden. One partly in sight is checked, and so is one without a rectangle.
        if (rect) {
            const engine::Rect common = rect->ScreenRect().Intersect(bounds);
            if (common.width <= 0.0f || common.height <= 0.0f) continue;
        }
        for (std::string& fault : engine::form::FormCheck::Layout(*window, bounds))
            faults.push_back(fmt::format("window does not fit {}x{}: {}: {}", screen.width, screen.height,
                                         ButtonBindings::PathOf(window->GetGameObject()), fault));
    }
    // The second rebuild is needed as much as the size, or the windows would keep the rectangles
    // of the checked screen for whatever runs next.
    engine::UiScreen::SetSize(shown);
    engine::UiSystem::RebuildLayout();
    return faults;
}

}  // namespace joinery::testing
