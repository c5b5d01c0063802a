#pragma once
// The modal store-wait indicator, shown from a purchase's start until the store answers. A store that keeps
// silent past timeOutConnect seconds gets the not-responding message, and the purchase stops blocking the next one.
#include "engine/routine/Behaviour.h"

class DonateStoreResponsePreloader final : public engine::Behaviour {
public:
    static constexpr float TIME_OUT_CONNECT = 30.0f;

    // The scene's one, inactive too; nullptr when there is none.
    static DonateStoreResponsePreloader* Instance();

    void Show();
    void Hide();
    bool IsActive() const { return GetGameObject().ActiveSelf(); }
    void ResetTimeOut() { timeOutCounter = 0.0f; }

    float timeOutConnect = TIME_OUT_CONNECT;
    float timeOutCounter = 0.0f;

protected:
    void Update() override;
};
