#pragma once
// The head-employee panel of the head-employee info window: a role not hired with its hire buttons, or a hired one
// with its level bar (in the premium colour while a premium runs), the improvement buttons to the next level, the
// premium countdown, and the pager of its bonus lines.
#include <cstdint>
#include <memory>

#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "engine/view/UIButton.h"
#include "personnel/HeadEmplDescription.h"
#include "ui/MEMessageContentController.h"
#include "windows/HeadEmplImprovementDescriptionController.h"

class MEMessageHeadEmplController final : public MEMessageContentController {
public:
    using HeadEmplType = HeadEmplDescription::HeadEmplType;

    engine::Handle<engine::GameObject> activeViewPanel;
    engine::Handle<engine::GameObject> notActiveViewPanel;
    engine::Handle<engine::Text> headEmplTitleActiveViewText;
    engine::Handle<engine::Text> headEmplTitleNotActiveViewText;
    engine::Handle<engine::Text> headEmplDescriptionText;
    engine::Handle<engine::GameObject> headEmplExpProgressbarImage;
    engine::Handle<engine::Text> progressPercentTextOutline;
    engine::Color defaultProgressColor = engine::Color::White();
    engine::Color premiumActiveProgressColor = engine::Color::White();
    int barRadius = 6;
    engine::Handle<engine::UIButton> payPremiumButton;
    engine::Handle<engine::GameObject> x2Text;
    engine::Handle<engine::GameObject> premiumTimerIcon;
    engine::Handle<engine::Text> premiumTimerText;
    engine::Handle<engine::UIButton> improveLevelAgButton;
    engine::Handle<engine::UIButton> improveLevelAuButton;
    engine::Handle<engine::UIButton> improveLevelAuBigButton;
    engine::Handle<engine::GameObject> improveLevelLabelText;
    engine::Handle<HeadEmplImprovementDescriptionController> headEmplImprovementDescriptionController;

    // Which buttons and marks show, over plain facts.
    struct ViewFacts {
        bool hired = false;
        bool maxLevel = false;
        bool improveOnlyAu = false;
        bool premiumActive = false;
        bool noSilverPrice = false;
        bool visibleBuyButtons = false;
    };
    struct View {
        bool buyPair = false;
        bool buyGoldBig = false;
        bool improvePair = false;
        bool improveAuBig = false;
        bool improveLabel = false;
        bool payPremium = false;
        bool premiumMarks = false;
        friend bool operator==(const View&, const View&) = default;
    };
    static View ViewFor(const ViewFacts& facts);
    // Whether a role may be bought now: always outside the tutorial; during it only the head of laboratory while
    // its lesson runs, and any role once that lesson is done.
    static bool PurchaseAllowed(bool eduActive, bool headEmplStepRunning, bool headEmplStepDone, HeadEmplType type);

    // The scene's panel; logged when there is none.
    static MEMessageHeadEmplController* Instance();
    static bool IsActiveForType(HeadEmplType type);
    static void UpdateViewIfActive(HeadEmplType type);
    static void UpdatePremiumTimeIfActive(HeadEmplType type);

    void LockTile(bool lock) override;
    // The silver and gold captions and, for the big gold button, the gold price; each the role's hire.
    void InitBuyButtons(const std::shared_ptr<ItemDescription>& itemDescription) override;
    void InitItemIcon(const std::shared_ptr<ItemDescription>& itemDescription, bool setNativeSize) override;
    void InitView(const std::shared_ptr<ItemDescription>& item, bool visibleBuyButtons,
                  const std::shared_ptr<SceneObjectState>& sceneObjectState) override;
    void UpdateView();
    void UpdatePremiumTimer();
    void ImproveLevelAg();
    void ImproveLevelAu();
    void PayPremium();
    bool IsActive() const;

    const std::shared_ptr<HeadEmplDescription>& Description() const { return headEmplDescription_; }

private:
    View CurrentView() const;
    void InitNotActiveView(const View& view);
    void InitActiveView(const View& view);

    std::shared_ptr<HeadEmplDescription> headEmplDescription_;
};
