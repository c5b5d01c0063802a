#pragma once
// The first scene: the privacy-policy window until the player has accepted it once, then the loading view, the
// background load of the main scene with its percentage, and the switch to it when it is ready.
#include <memory>
#include <string>
#include <string_view>

#include "engine/object/AsyncOperation.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/routine/Routine.h"
#include "engine/text/Text.h"
#include "engine/view/UIView.h"

class PreloaderController final : public engine::Behaviour {
public:
    static constexpr std::string_view PRIVACY_POLICY_PREFS_KEY = "PRIVACY_POLICY_PREFS_KEY";

    // The accept button of the privacy-policy window.
    void AcceptPrivacyPolicy();
    // The loading view has finished appearing.
    void AllowLoadMainScene() { canStart = true; }
    // Starts the background load with the activation held; nothing for a scene that is not registered.
    void LoadSceneAsync(std::string_view name);

    // The whole percentage shown for a load's progress, which runs from 0 to 0.9 before the activation.
    static std::string PercentText(float progress);

    // Set in the scene.
    std::string sceneName;
    float delayTime = 0.0f;
    engine::Handle<engine::Text> textPourcentage;
    engine::Handle<engine::UIView> privacyPolicyWindow;
    engine::Handle<engine::UIView> preloaderMainWindow;
    engine::Handle<engine::GameObject> preloaderGO;

    bool canStart = false;
    float curDelayValue = 0.0f;
    bool loadingIsStarted = false;
    std::shared_ptr<engine::AsyncOperation> async;
    bool corIsStarted = false;

protected:
    void Start() override;
    void Update() override;

private:
    void ShowLoadingView();
    engine::Routine LoadingProgress();
};
