#pragma once
// The control of one quality level of a product: locked, ready to buy, being researched or reached, with its prices
// and the research progress. It follows the product's research on its own each frame, so a purchase or a finished
// research shows without being told.
#include <cstdint>
#include <memory>
#include <string>

#include "core/utils/GameEnums.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/text/Text.h"
#include "engine/view/UIButton.h"

class OrderDescription;

class ImproveProductLvlUIController final : public engine::Behaviour {
public:
    enum class ViewState : std::int32_t { None = 0, Locked = 1, ReadyToBuy = 2, Research = 3, Ok = 4 };
    static constexpr std::string_view GOLD_APPROVE_LABEL = "LBLW0063";

    engine::Handle<engine::GameObject> okIconImage;
    engine::Handle<engine::GameObject> lockIconImage;
    engine::Handle<engine::UIButton> buyAgButton;
    engine::Handle<engine::UIButton> buyAuButton;
    engine::Handle<engine::GameObject> researchProgressBackground;
    // A progress part: its fill is the research's share.
    engine::Handle<engine::GameObject> researchProgressBar;
    engine::Handle<engine::Text> researchTimeLeftText;
    engine::Handle<engine::Text> agPriceText;
    engine::Handle<engine::Text> auPriceText;

    // The state of level `lvl` of a product at quality `quality`.
    static ViewState StateFor(bool unlocked, std::int32_t quality, std::int32_t lvl, bool researchRuns);

    std::int32_t Lvl() const { return lvl_; }
    void Init(std::shared_ptr<OrderDescription> product, std::int32_t lvl);
    void UpdateViewByCurrentState();
    ViewState GetViewState() const;
    void UpdateView(ViewState state);
    void InitViewState();
    void SetResearchPercent(float value) { researchPercent_ = value; }
    void SetResearchTimeLeft(std::int32_t seconds) { researchTimeLeft_ = seconds; }
    // The next level, with RUB at once; with gold after a confirmation unless the tutorial runs.
    void BuyQualityLvl(Currency currency);

    void Update() override;

private:
    void ReadResearch();

    std::shared_ptr<OrderDescription> orderDescription_;
    std::int32_t lvl_ = 0;
    ViewState viewState_ = ViewState::None;
    std::string lastOrderId_;
    float researchPercent_ = 0.0f;
    std::int32_t researchTimeLeft_ = 0;
};
