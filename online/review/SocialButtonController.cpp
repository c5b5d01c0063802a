/*
 * Puts two network icons on a button and keeps exactly the one that fits the interface language
 * visible. Build creates both in the state that matches the remembered language, and UpdateIcons,
 * run at the start and on every tick, switches them only when the language differs from it.
 */
#include "online/review/SocialButtonController.h"

#include <string>

#include "core/lang/LangManager.h"
#include "engine/look/EmblemArt.h"
#include "engine/look/SpriteName.h"
#include "engine/ui/RectTransform.h"
#include "engine/widgets/UiImage.h"

namespace {

constexpr float IconSize = 30.0f;
constexpr float IconInset = 8.0f;
// Two made-up "share" badges in two shades of blue; no network's logo.
const engine::Color RussianNetworkBlue{0.27f, 0.47f, 0.73f, 1.0f};
const engine::Color OtherNetworkBlue{0.23f, 0.35f, 0.6f, 1.0f};

// Anchored to the middle of the button's left edge: the position is 8 + 30 / 2 = 23 to the right,
// which leaves the inset of 8 before a centred icon.
engine::GameObject& Icon(engine::GameObject& button, const char* name, engine::Color badge) {
    engine::GameObject& icon = engine::GameObject::Create(name);
    icon.SetParent(&button, false);
    auto& rect = engine::RectTransform::Require(icon);
    rect.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    rect.SetSizeDelta({IconSize, IconSize});
    rect.SetAnchoredPosition({IconInset + IconSize * 0.5f, 0.0f});
    icon.AddComponent<engine::UiImage>().SetSprite(engine::SpriteName::Emblem(engine::EmblemSymbol::Arrow, badge));
    return icon;
}

}  // namespace

SocialButtonController& SocialButtonController::Build(const engine::Theme&, engine::GameObject& button) {
    auto& controller = button.AddComponent<SocialButtonController>();
    controller.vkImage = &Icon(button, "vkIcon", RussianNetworkBlue);
    controller.facebookImage = &Icon(button, "facebookIcon", OtherNetworkBlue);
    // Must agree with currentLanguage starting as Russian, since UpdateIcons does nothing while
    // the language equals it.
    controller.facebookImage->SetActive(false);
    return controller;
}

// Until the language manager is ready the icons stay as built. A change from English to French
// passes the comparison but sets the same icons again.
void SocialButtonController::UpdateIcons() {
    if (!LangManager::IsInitialized()) return;
    const SystemLanguage language = LangManager::Instance().CurrentLanguage();
    if (language == currentLanguage) return;
    currentLanguage = language;
    const bool russian = language == SystemLanguage::Russian;
    // An icon whose handle is empty is passed over.
    if (engine::GameObject* icon = vkImage.Get()) icon->SetActive(russian);
    if (engine::GameObject* icon = facebookImage.Get()) icon->SetActive(!russian);
}
