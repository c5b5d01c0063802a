#pragma once
// A pack button of the store window: "+" the pack's amount and currency, the store's price, clickable once the
// store knows the product. Until then it retries every second, and fills at once when the store reports ready. On a
// platform without a store it says so and waits for nothing.
#include <memory>
#include <string>
#include <string_view>

#include "core/tick/QuorTimer.h"
#include "engine/object/Event.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/text/Text.h"
#include "engine/view/UIButton.h"

namespace Zorv::Core::IAP {
class PurchaseController;
}

class DonateButton final : public engine::Behaviour {
public:
    static constexpr std::string_view STORE_NOT_READY_LABEL = "LBLY0655";
    static constexpr std::string_view STORE_UNAVAILABLE_LABEL = "STORE_UNAVAILABLE";
    static constexpr double RETRY_SECONDS = 1.0;

    engine::Handle<engine::UIButton> button;
    engine::Handle<engine::Text> textValue;
    engine::Handle<engine::Text> textPrice;
    std::string productId;
    bool setDataSuccess = false;

    void SetData();
    void ButtonClick();
    // The pending retry, if any.
    const std::shared_ptr<QuorTimer>& RetryTimer() const { return timer_; }

protected:
    void Start() override;
    void OnEnable() override { SetData(); }
    void OnDestroy() override;

private:
    void ShowNotReady(std::string_view label);

    std::shared_ptr<QuorTimer> timer_;
    std::weak_ptr<Zorv::Core::IAP::PurchaseController> subscribedTo_;
    engine::EventToken initialized_;
};
