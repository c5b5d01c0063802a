#pragma once
// One product card of a products row: locked by level, waiting to be bought, or unlocked with its quality level,
// its running orders and a running quality research.
#include <cstdint>
#include <memory>

#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/text/Text.h"
#include "engine/view/Animator.h"
#include "engine/view/UIButton.h"
#include "engine/widgets/UiImage.h"

class OrderDescription;

class WindowTileIniterProductListCell final : public engine::Behaviour {
public:
    enum class ViewState : std::int32_t { LockedLvl = 0, LockedBuy = 1, Unlocked = 2 };
    static constexpr std::string_view AVAILABLE_LVL_LABEL = "LBLW0096";
    static constexpr float IMPROVE_STATE_VIEW_UPDATE_DELAY = 0.5f;
    static constexpr std::string_view ANI_PARM_IMPROVE_ACTIVE = "ImproveActive";
    static constexpr float IMPROVE_PULSE_SCALE = 1.25f;
    static constexpr float IMPROVE_PULSE_SECONDS = 0.5f;

    // What the state is decided on.
    struct ViewFacts {
        bool hasGame = false;
        bool isSpecOffer = false;
        bool unlocked = false;
        bool isCurrentOfferMachine = false;
        bool hasMachines = false;
        std::int32_t playerLvl = 0;
        std::int32_t productLvl = 0;
    };
    static ViewState ViewStateRule(const ViewFacts& facts);
    static ViewState CalcViewState(const OrderDescription* product);

    engine::Handle<engine::GameObject> qualityProgressBar;
    engine::Handle<engine::Text> qualityText;
    engine::Handle<engine::GameObject> qualityIconImage;
    engine::Handle<engine::GameObject> qualityProgressBarImproveIndicator;
    engine::Handle<engine::UiImage> productIconImage;
    engine::Handle<engine::UIButton> productButton;
    engine::Handle<engine::UIButton> productInfoButton;
    engine::Handle<engine::GameObject> lockLvlImage;
    engine::Handle<engine::GameObject> lockBuyImage;
    engine::Handle<engine::UIButton> unlockButton;
    engine::Handle<engine::Text> availableText;
    engine::Handle<engine::Text> availableSpecOfferText;
    engine::Handle<engine::GameObject> orderQtyImage;
    engine::Handle<engine::Text> orderQtyText;
    engine::Handle<engine::GameObject> improveQualityProgressBG;
    engine::Handle<engine::GameObject> improveQualityProgressFill;
    // Its "ImproveActive" says a research runs; the research indicator pulses meanwhile.
    engine::Handle<engine::Animator> improveAnimator;
    float improveStateViewUpdateDelay = 0.0f;

    const std::shared_ptr<OrderDescription>& GetOrderDescription() const { return orderDescription_; }
    // No product hides the card.
    // A card reused for another product drops the tutorial marks of the one before.
    void InitView(std::shared_ptr<OrderDescription> product);
    // The card offers itself to the running lesson's marks.
    void InitEduView();
    void UpdateView();
    void UpdateViewByState();
    void UpdateViewQuality(std::int32_t level);
    void UpdateOrderQtyText();
    // With updateAnimations, the research's pulse starts or stops with it.
    void UpdateImproveView(bool updateAnimations);
    ViewState CurrentViewState() const { return viewState_; }

    void ShowOrderInfoWindow();
    void ShowUnlockWindow();

    void Awake() override;
    void Update() override;

private:
    void PulseImproveIndicator(bool on);

    std::shared_ptr<OrderDescription> orderDescription_;
    ViewState viewState_ = ViewState::LockedLvl;
};
