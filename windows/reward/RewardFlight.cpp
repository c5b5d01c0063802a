/*
 * Sends a copy of a reward amount flying from where it is shown. RegisterTemplate stores the
 * prefab, and Fly copies it, fills and places the copy and hands it to the hub, which runs the
 * animation; until the template is registered, Fly does nothing.
 */
#include "windows/reward/RewardFlight.h"

#include <fmt/format.h>

#include <string>

#include "core/GameManager.h"
#include "engine/form/ThemedUi.h"
#include "engine/look/Theme.h"
#include "engine/object/Prefabs.h"
#include "engine/ui/RectTransform.h"

namespace RewardFlight {
namespace {

constexpr float FlightWidth = 240.0f;
constexpr float FlightHeight = 48.0f;

}  // namespace

void Fly(const engine::Text& amount, UIManager::RewardAnimationType type, float scale) {
    UIManager* hub = UIManager::Instance();
    GameManager* game = GameManager::Instance();
    if (type == UIManager::RewardAnimationType::None || !hub || !hub->topUIElementsGO || !game ||
        !engine::Prefabs::Contains(Template))
        return;
    engine::GameObject* copy = game->InstantiateUIObject(*engine::Prefabs::Template(Template));
    if (!copy) return;
    // Parented before position and scale are set, so both hold under the final parent.
    copy->SetParent(hub->topUIElementsGO.Get(), false);
    if (engine::Text* text = copy->GetComponentInChildren<engine::Text>(true))
        text->SetText(fmt::format("+{0}", amount.GetText()));
    copy->GetTransform().SetPosition(amount.GetGameObject().GetTransform().Position());
    copy->GetTransform().SetLocalScale({scale, scale, scale});
    // A pivot x of -0.2 lies 0.2 * 240 = 48 left of the rect, so the text starts that far right of
    // the pivot, or 72 at scale 1.5.
    if (auto* rect = copy->GetComponent<engine::RectTransform>()) rect->SetPivot({-0.2f, 0.5f});
    hub->RewardAnimationFlyPlayerTask(*copy, type, false);
}

void RegisterTemplate(const engine::Theme& theme) {
    if (engine::Prefabs::Contains(Template)) return;
    // The theme is captured by value, so the caller's theme need not outlive the registration.
    engine::Prefabs::Register(std::string(Template), [theme](engine::GameObject& root) {
        engine::RectTransform::Require(root).SetSizeDelta({FlightWidth, FlightHeight});
        engine::RectTransform& text = engine::form::ThemedUi::Stretch("Text", root);
        engine::form::ThemedUi(theme)
            .Label(text.GetGameObject(), "", engine::form::TextLook{"title", "text", true},
                   engine::TextAnchor::MiddleLeft)
            .SetRaycastTarget(false);
    });
}

}  // namespace RewardFlight
