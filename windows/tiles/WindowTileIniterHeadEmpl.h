#pragma once
// The card of one head employee in the head-employee window: picture (the shadow while not hired), role, level bar
// in the premium or the default colour, and the premium button or the smile of a running premium. A tap on the
// card opens the role's info window.
#include <memory>

#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/text/Text.h"
#include "engine/view/UIButton.h"
#include "engine/widgets/UiImage.h"

class HeadEmplDescription;

class WindowTileIniterHeadEmpl final : public engine::Behaviour {
public:
    engine::Handle<engine::UiImage> headEmplIconImage;
    engine::Handle<engine::GameObject> levelProgressbar;
    engine::Handle<engine::Text> emplHeaderTypeText;
    engine::Handle<engine::UIButton> payPremiumButton;
    engine::Handle<engine::GameObject> premiumSmile;
    engine::Color defaultProgressColor = engine::Color::White();
    engine::Color premiumActiveProgressColor = engine::Color::White();
    int barRadius = 6;

    // What the premium corner shows: the offer to a hired role without a premium, the smile during one.
    struct PremiumView {
        bool payPremiumButton = false;
        bool premiumSmile = false;
        friend bool operator==(const PremiumView&, const PremiumView&) = default;
    };
    static PremiumView PremiumViewFor(bool hired, bool premiumActive);

    void Init(HeadEmplDescription* headEmplDescription);
    void UpdateView();
    // The card's tap: the role's info window.
    void ShowDetailWindow();
    void PayPremium();

    HeadEmplDescription* Description() const { return headEmplDescription_.get(); }

private:
    std::shared_ptr<HeadEmplDescription> headEmplDescription_;
};
