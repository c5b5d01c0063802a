#pragma once
// The overlay shown while the game saves before it quits; it goes by itself after timeOutConnect seconds, so a save
// that never reports back does not hold the screen.
#include "engine/routine/Behaviour.h"

class SaveDataPreloader final : public engine::Behaviour {
public:
    static constexpr float TIME_OUT_CONNECT = 15.0f;

    static SaveDataPreloader* Instance();

    void Show();
    void Hide() { GetGameObject().SetActive(false); }
    bool IsActive() const { return GetGameObject().ActiveSelf(); }
    void ResetTimeOut() { timeOutCounter = 0.0f; }

    float timeOutConnect = TIME_OUT_CONNECT;
    float timeOutCounter = 0.0f;

protected:
    void Update() override;
};
