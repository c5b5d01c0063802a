#pragma once
// The trading display: the coins collected, the bonus (the difficulty rate plus one) with its progress bar and the
// hearts, in a tablet layout for screens up to ASPECT_RATIO_TABLET wide per unit of height and a phone layout for
// wider ones. With neither layout shown the setters do nothing.
#include <functional>

#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/text/Text.h"
#include "engine/widgets/UiImage.h"

class TradingDebtAnimationFly;

class TradingUIManager : public engine::Behaviour {
public:
    static constexpr float ASPECT_RATIO_TABLET = 1.4f;

    // One of the two layouts.
    struct Layout {
        engine::Handle<engine::GameObject> view;
        engine::Handle<engine::Text> textReward;
        engine::Handle<engine::Text> textBonus;
        engine::Handle<engine::UiImage> progressBonus;
        engine::Handle<engine::Text> textHeart;
        engine::Handle<engine::GameObject> rewardIcon;
        engine::Handle<engine::GameObject> bonusIcon;
        engine::Handle<engine::GameObject> heartdIcon;
    };

    static bool IsTabletScreen(float width, float height) { return width / height <= ASPECT_RATIO_TABLET; }

    void SetView();
    void SetRewardValue(std::int32_t reward);
    void SetBonusValue(std::int32_t bonus);
    void SetBonusProgress(float progress);
    void SetHeartValue(std::int32_t heart);
    static void Pulsating(engine::GameObject& target);
    engine::GameObject* GetTargetFlyRT();
    // The object flies to the reward icon in 0.8 s, then onComplete runs; the flight goes with the object.
    void RewardAnimationFlyTrading(engine::GameObject& object, std::function<void()> onComplete);

    Layout phone;
    Layout tablet;
    engine::Handle<TradingDebtAnimationFly> debtAnimationFly;

protected:
    void Start() override { SetView(); }

private:
    // The layout shown, or nullptr.
    Layout* Active();
};
