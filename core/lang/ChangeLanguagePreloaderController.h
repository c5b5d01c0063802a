#pragma once
// The short waiting screen of a language change: drawn with its message first, the change runs on its next frame,
// and the screen closes in that same frame once the language has changed, or after `timeout` seconds at the latest.
// A tap shows it in the frame that then updates the world, so the change waits for a frame after the one it was
// shown in: otherwise it would run and close the screen before it was ever drawn.
#include <cstdint>
#include <string>

#include "core/lang/SystemLanguage.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/text/Text.h"

class ChangeLanguagePreloaderController final : public engine::Component {
public:
    // The scene's one, by the scene-service look-up (SceneService.h); nullptr, logged, when there is none.
    static ChangeLanguagePreloaderController* Instance();

    float timeout = 3.0f;
    engine::Handle<engine::Text> messageText;
    float timeOutCounter = 0.0f;
    // Unknown while no change is waiting.
    SystemLanguage targetLanguage = SystemLanguage::Unknown;
    bool changeLanguage = false;

    // Nothing when the target is the current language.
    void Show(const std::string& message, SystemLanguage target);
    void Hide();
    void HideIfActive();
    bool IsActive() const;
    void ResetTimeOut() { timeOutCounter = 0.0f; }

protected:
    void Update() override;

private:
    std::int64_t shownFrame_ = -1;
};
