#pragma once
// One language button of the settings window: its check mark shows whether its language is the current one, and a
// tap starts the change through the waiting screen. The current language's button takes no taps: choosing it again
// would change nothing.
#include <string>

#include "core/lang/SystemLanguage.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/widgets/Selectable.h"

class SetLanguageButtonController final : public engine::Component {
public:
    SystemLanguage language = SystemLanguage::English;
    engine::Handle<engine::GameObject> markObject;
    engine::Handle<engine::Selectable> button;
    // Shown on the waiting screen as it is: it is written in the button's own language.
    std::string preloaderMessage;

    void ButtonOnClick();
    // The check mark and the button follow the current language; each is switched only when that differs.
    void InitView();
    bool IsCurrentLang() const;

protected:
    void Update() override { InitView(); }
};
