#pragma once
// The staff panel of the entity info window: one kind of employee at one level, his figures, the candidates the
// hiring pool holds and the time to the next, the hire button at his daily salary in its currency, the hire of as
// many as the product being prepared still needs, and the candidate search once the pool is empty.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "engine/view/UIButton.h"
#include "engine/widgets/UiImage.h"
#include "story/StoryStateView.h"
#include "ui/MEMessageContentController.h"

class EmplSearchButtonAdvertController;
class ManDescription;

class MEMessageEmplController final : public MEMessageContentController {
public:
    static constexpr float RECRUIT_ALL_PULSE_SPEED = 0.15f;

    engine::Handle<engine::Text> emplTypeText;
    engine::Handle<engine::Text> emplKindText;
    engine::Handle<engine::Text> saleryText;
    engine::Handle<engine::Text> needPlayerLvlText;
    engine::Handle<engine::Text> defectFactorText;
    engine::Handle<engine::Text> efficiencyText;
    engine::Handle<engine::Text> expUpText;
    engine::Handle<engine::UIButton> recruitButton;
    engine::Handle<engine::Text> priceText;
    engine::Handle<engine::UiImage> currencyIcon;
    engine::Handle<engine::UIButton> recruitAllButton;
    engine::Handle<engine::Text> priceAllText;
    engine::Handle<engine::Text> qtyAllText;
    engine::Handle<engine::UiImage> currencyAllIcon;
    // The share of the product's need already hired; it only rises while the panel stays open.
    engine::Handle<engine::GameObject> recruitAllProgressbar;
    // The hire-all button with its bar, icon and count: they show and hide together.
    engine::Handle<engine::GameObject> recruitAllGroup;
    engine::Handle<engine::UIButton> searchButton;
    engine::Handle<engine::UIButton> searchAdvertButton;
    engine::Handle<EmplSearchButtonAdvertController> emplSearchButtonAdvertController;
    std::string auSpriteIcon;
    std::string agSpriteIcon;
    engine::Color auPriceTextColor = engine::Color::White();
    engine::Color agPriceTextColor = engine::Color::White();
    engine::Handle<engine::GameObject> searchTimeLeftLabel;
    engine::Handle<engine::Text> searchTimeLeftText;
    // Where the window's title stands while the countdown shows.
    engine::Vector3 titleTextSearchingPos;
    engine::Handle<engine::Text> availableQtyText;
    engine::Color availableQtyTextBlue = engine::Color::White();
    engine::Color availableQtyTextRed = engine::Color::White();
    engine::Handle<engine::GameObject> descriptionLabelText;
    engine::Handle<engine::Text> descriptionText;

    // The visibility rules of UpdateView, over plain facts.
    struct ViewFacts {
        std::int32_t available = 0;
        std::int32_t availableMax = 0;
        // The product being prepared: how many of the kind it needs in all, and how many are still missing.
        std::int32_t neededAll = 0;
        std::int32_t neededLeft = 0;
        bool visibleBuyButtons = false;
        bool eduActive = false;
        // The entry allows an advert search and a service can show one.
        bool advertSearch = false;
    };
    struct ViewRule {
        bool recruit = false;
        bool search = false;
        bool countdown = false;
        bool recruitAll = false;
        bool searchAdvert = false;
    };
    static ViewRule ViewRuleFor(const ViewFacts& facts);

    // Hire caption and check in the salary currency; the hire button refreshes the panel after its purchase.
    void InitBuyButtons(const std::shared_ptr<ItemDescription>& itemDescription) override;
    // The hire button takes taps exactly when not locked.
    void LockTile(bool lock) override;
    // Logged and shown empty when the entry is not an employee.
    void InitView(const std::shared_ptr<ItemDescription>& item, bool visibleBuyButtons,
                  const std::shared_ptr<SceneObjectState>& sceneObjectState) override;
    void PostInitView() override;
    void InitEduView() override;
    // The part that follows the pool and the product's need; with animation the hire-all button pulses when its
    // bar rose.
    void UpdateView(bool animation);
    // The search button: the candidate search window for the shown kind.
    void ShowSearchingInfoWindow();
    // UpdateView of the panel while the entity info window shows it.
    static void UpdateViewIfShown();

    const std::shared_ptr<ManDescription>& Man() const { return man_; }
    float RecruitAllProgress() const { return recruitAllProgress_; }

private:
    void InitRecruitAllButton(bool shown, std::int32_t neededAll, std::int32_t neededLeft, bool animation);
    void InitTitlePos(bool countdown);
    void PaintPrice(const engine::Handle<engine::UiImage>& icon, const engine::Handle<engine::Text>& text) const;

    std::shared_ptr<ManDescription> man_;
    // The hiring lock the tutorial put on the hire button for the kind shown last.
    engine::Handle<StoryStateView> eduLockView_;
    float recruitAllProgress_ = 0.0f;
};
