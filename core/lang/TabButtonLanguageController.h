#pragma once
// Remembers the language a tab button was last seen in, so it notices a change.
#include "core/lang/SystemLanguage.h"
#include "engine/object/Component.h"

class TabButtonLanguageController final : public engine::Component {
public:
    SystemLanguage currentLang = SystemLanguage::Unknown;

    // Records the current language when it changed, or always when forced.
    void InitView(bool forceUpdate);

protected:
    void Start() override { InitView(true); }
    void Update() override { InitView(false); }
};
