#pragma once
// A waiting overlay with a message. A requested hide waits until the overlay has been shown for timeOut seconds;
// with hideTime set it also goes by itself after that many seconds. Hiding runs the last recorded action.
#include <functional>
#include <string>

#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/text/Text.h"

class CommonPreloaderController final : public engine::Behaviour {
public:
    static constexpr float TIMEOUT_DEFAULT = 0.8f;
    static constexpr float HIDE_TIME = 30.0f;

    static CommonPreloaderController* Instance();

    void Show(std::string message, float timeOut, float hideTime);
    void Hide(std::function<void()> hideAction, bool forceHide);
    bool IsActive() const { return GetGameObject().ActiveSelf(); }
    void ResetTimeOut();

    engine::Handle<engine::Text> preloaderText;
    float timeOut = TIMEOUT_DEFAULT;
    float hideTime = HIDE_TIME;
    float timeOutCounter = 0.0f;
    float hideTimeCounter = 0.0f;
    bool needHide = false;
    std::function<void()> hideAction;

protected:
    void Update() override;

private:
    void DoHide();
};
