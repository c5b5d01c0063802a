#pragma once
// The settings window's social link shows the icon of the network that fits the interface language: the Russian
// network's for Russian, the other one's for any other language. The remembered language starts as Russian, so a
// game in Russian keeps the icons as the window was built until the language changes.
#include "core/lang/SystemLanguage.h"
#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"

class SocialButtonController final : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> vkImage;
    engine::Handle<engine::GameObject> facebookImage;
    SystemLanguage currentLanguage = SystemLanguage::Russian;

    // The two icons put on the end of the button, the Russian one shown, and the controller on the button.
    static SocialButtonController& Build(const engine::Theme& theme, engine::GameObject& button);

protected:
    void Start() override { UpdateIcons(); }
    void Update() override { UpdateIcons(); }

private:
    void UpdateIcons();
};
