/*
 * Shows a reward as icons with amounts that appear at a money icon and fly off. RegisterTemplate
 * must run first, because Show makes its instance from the registered prefab. Show then puts the
 * instance on the top UI layer and calls SetRewardContent, which moves the panel to the money
 * icon, fills in the amounts and hands the icons to UIManager for the flight. Only amounts above
 * zero are shown.
 */
#include "factory/RewardContentController.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>

#include "core/GameManager.h"
#include "core/utils/DebugQuor.h"
#include "engine/form/Form.h"
#include "engine/form/FormBuilder.h"
#include "engine/object/Prefabs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"
#include "windows/UIManager.h"

namespace {

namespace form = engine::form;

// Both sizes feed the pivot set in BuildIcon: 56 * 0.5 / (56 + 200) = 28 / 256, about 0.11 of the
// row's width, which is the middle of the icon. Changing either one moves the pivot with it.
constexpr float IconSize = 56.0f;
constexpr float AmountWidth = 200.0f;

// An icon with its amount beside it, at the panel's middle: the flights move it whole.
engine::Handle<engine::GameObject> BuildIcon(const engine::Theme& theme, engine::GameObject& panel,
                                             engine::IconKind kind, std::string name,
                                             engine::Handle<engine::Text>& text) {
    // The label starts empty and is filled by ShowAmount. Its id has to match the one looked up
    // below for the text handle.
    form::Form& row = form::FormBuilder(theme).Build(
        form::Row({form::Icon(kind).Size(IconSize, IconSize),
                   form::Label("").Id("amount").Text({"title", "text", true}).Size(AmountWidth, IconSize)})
            .Align(engine::TextAnchor::MiddleLeft),
        panel, std::move(name));
    auto& rect = engine::RectTransform::Require(row.GetGameObject());
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta({IconSize + AmountWidth, IconSize});
    // The flights move the pivot: on the icon, it lands on the counter's icon.
    rect.SetPivot({IconSize * 0.5f / (IconSize + AmountWidth), 0.5f});
    text = row.Get<engine::Text>("amount");
    return engine::Handle<engine::GameObject>(row.GetGameObject());
}

// An amount of zero or less hides the icon and leaves its text as it was. Both handles are tested,
// as their objects may be gone.
void ShowAmount(engine::Handle<engine::GameObject>& icon, engine::Handle<engine::Text>& text, float amount) {
    if (engine::GameObject* live = icon.Get()) live->SetActive(amount > 0.0f);
    if (engine::Text* live = text.Get(); live && amount > 0.0f)
        live->SetText(RewardContentController::AmountText(amount));
}

}  // namespace

void RewardContentController::RegisterTemplate(const engine::Theme& theme) {
    // A second call changes nothing, so the theme of the first registration stays in use.
    if (engine::Prefabs::Contains(Name)) return;
    // The theme is captured by value because the builder may run after the caller's reference has
    // ended.
    engine::Prefabs::Register(std::string(Name), [theme](engine::GameObject& root) {
        // Over the whole layer, taking no taps, so the workshop stays reachable under it.
        auto& rect = engine::RectTransform::Require(root);
        // Anchors at opposite corners with no extra size make the root as large as its parent.
        rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect.SetSizeDelta({0.0f, 0.0f});
        engine::RectTransform& panel = engine::RectTransform::Create("Content", &root);
        // The panel is exactly one row in size. The rows get no offset of their own, so all three
        // start from the same spot in its middle.
        panel.SetSizeDelta({IconSize + AmountWidth, IconSize});
        auto& flyout = root.AddComponent<RewardContentController>();
        flyout.content = panel.GetGameObject();
        flyout.iconXp = BuildIcon(theme, panel.GetGameObject(), engine::IconKind::Xp, "IconXp", flyout.textXp);
        flyout.iconAg = BuildIcon(theme, panel.GetGameObject(), engine::IconKind::RUB, "IconAg", flyout.textAg);
        flyout.iconAu = BuildIcon(theme, panel.GetGameObject(), engine::IconKind::Gold, "IconAu", flyout.textAu);
        UIManager::PassTapsThrough(root);
    });
}

RewardContentController* RewardContentController::Show(const engine::GameObject& moneyIcon, float xp, float ag,
                                                       float au) {
    try {
        // One positive amount is enough: with xp 5 and the others 0 the flyout is made and shows a
        // single icon.
        if (xp <= 0.0f && ag <= 0.0f && au <= 0.0f) return nullptr;
        UIManager* hub = UIManager::Instance();
        GameManager* game = GameManager::Instance();
        if (!hub || !hub->topUIElementsGO || !game || !engine::Prefabs::Contains(Name)) return nullptr;
        engine::GameObject* made = game->InstantiateUIObject(*engine::Prefabs::Template(Name));
        if (!made) return nullptr;
        // Has to precede SetRewardContent, which sets a world position that a later change of
        // parent could shift.
        made->SetParent(hub->topUIElementsGO.Get(), false);
        auto* flyout = made->GetComponent<RewardContentController>();
        if (flyout) flyout->SetRewardContent(moneyIcon, xp, ag, au);
        return flyout;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("RewardContentController.Show() | {0}", error.what()));
        return nullptr;
    }
}

void RewardContentController::SetRewardContent(const engine::GameObject& moneyIcon, float xp, float ag, float au) {
    try {
        UIManager* hub = UIManager::Instance();
        if (!hub) return;
        if (engine::GameObject* panel = content.Get()) {
            // The icon's position goes through screen coordinates and back to world space, so the
            // panel lands where the player sees the icon.
            const engine::Vector2 screen = hub->GetScreenPosition(moneyIcon.GetTransform().Position());
            panel->GetTransform().SetPosition(engine::UiScreen::ScreenToWorld(screen));
        }
        ShowAmount(iconXp, textXp, xp);
        ShowAmount(iconAg, textAg, ag);
        ShowAmount(iconAu, textAu, au);
        // All three handles must be live, even for amounts that are not shown, because each is
        // dereferenced here. The flags tell the hub which of them take part in the flight.
        if (iconXp && iconAg && iconAu)
            hub->RewardAnimationFlyMachine(*iconXp, *iconAg, *iconAu, xp > 0.0f, ag > 0.0f, au > 0.0f,
                                           GetGameObject());
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("RewardContentController.SetRewardContent() | {0}", error.what()));
    }
}

// For example, 1500.0 gives the digits 1500 and 2.5 stays 2.5. The bound of 1e15 keeps the
// conversion to a whole number in range and also sends infinity to the second form. The plus sign
// is added after the delimiters, so they are worked out on the bare digits.
std::string RewardContentController::AmountText(float amount) {
    // Whole amounts read as integers, never in exponent form.
    const std::string digits = amount == std::trunc(amount) && std::fabs(amount) < 1e15f
                                   ? fmt::format("{}", static_cast<long long>(amount))
                                   : fmt::format("{}", amount);
    return "+" + UIManager::AmountDelimiterStr(digits);
}
