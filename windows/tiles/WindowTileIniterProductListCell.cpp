/*
 * Shows one product as a card that is locked by level, locked until bought, or unlocked with its
 * quality and order count. InitView links the product and draws everything, and Update then polls
 * the state and the research after each delay. CalcViewState gathers the facts and ViewStateRule
 * decides on them alone. UpdateViewByState has to run before UpdateImproveView, which reads what
 * the first has shown and hides the quality icon again during research.
 */
#include "windows/tiles/WindowTileIniterProductListCell.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/TextFormat.h"
#include "economy/OrderDescription.h"
#include "economy/offers/SpecOfferManager.h"
#include "engine/form/ThemedControls.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/time/Time.h"
#include "factory/ProductResearchState.h"
#include "factory/ResearchDataManager.h"
#include "windows/ProductUnlockWindowController.h"
#include "windows/WindowOrdersInfoController.h"
#include "windows/tiles/TileViews.h"
#include "story/StoryStateView.h"
#include "story/StoryStateEduViews.h"
#include "story/StoryStateEdu_Machine.h"
#include "story/StoryStateEdu_NewLvl.h"
#include "story/StoryStateEdu_Product.h"
#include "story/StoryStateEdu_Quality.h"
#include "story/StoryStateEdu_RunProduct.h"
#include "story/StoryStateEdu_Worker.h"

using TileViews::SetShown;
using TileViews::SetText;

// Works on the given facts only and reads no game state. A special offer ignores levels: unlocked
// wins, then a current offer or owned machines make it buyable, and otherwise it looks locked by
// level.
WindowTileIniterProductListCell::ViewState WindowTileIniterProductListCell::ViewStateRule(const ViewFacts& facts) {
    if (!facts.hasGame) return ViewState::LockedLvl;
    if (facts.isSpecOffer) {
        if (facts.unlocked) return ViewState::Unlocked;
        return facts.isCurrentOfferMachine || facts.hasMachines ? ViewState::LockedBuy : ViewState::LockedLvl;
    }
    // The level comes before the unlock: a player of level 4 sees a level 5 product as locked by
    // level even if it is unlocked. From level 5 on, the unlock decides.
    if (facts.playerLvl < facts.productLvl) return ViewState::LockedLvl;
    return facts.unlocked ? ViewState::Unlocked : ViewState::LockedBuy;
}

WindowTileIniterProductListCell::ViewState WindowTileIniterProductListCell::CalcViewState(
    const OrderDescription* product) {
    const GameDataManager* gameData = GameDataManager::Instance();
    ViewFacts facts;
    facts.hasGame = gameData && gameData->playerState && product;
    // The lines below dereference both the product and the player state, so a missing one has to
    // leave here, with the result LockedLvl.
    if (!facts.hasGame) return ViewStateRule(facts);
    facts.isSpecOffer = product->isSpecOffer;
    facts.unlocked = ResearchDataManager::IsProductUnlocked(product->ItemId());
    facts.isCurrentOfferMachine = SpecOfferManager::IsOfferedNow(product->SpecOfferMachineDescription().get());
    facts.hasMachines = product->isSpecOffer && product->HasMachines();
    facts.playerLvl = gameData->playerState->Lvl();
    facts.productLvl = product->playerLvl;
    return ViewStateRule(facts);
}

void WindowTileIniterProductListCell::Awake() {
    // The handlers are added once and read orderDescription_ at the click, so giving the card
    // another product needs no new binding.
    if (productButton) productButton->OnClick().AddListener([this] { ShowOrderInfoWindow(); });
    if (productInfoButton) productInfoButton->OnClick().AddListener([this] { ShowOrderInfoWindow(); });
    if (unlockButton) unlockButton->OnClick().AddListener([this] { ShowUnlockWindow(); });
}

void WindowTileIniterProductListCell::InitView(std::shared_ptr<OrderDescription> product) {
    try {
        // Story views tied to the previous product are dropped before the new one is set. This
        // stands ahead of the null check so that a card left empty is cleared as well.
        for (const auto& button : {productButton, unlockButton})
            if (engine::UIButton* target = button.Get()) StoryStateView::DropAll(target->GetGameObject());
        orderDescription_ = std::move(product);
        // A null product hides the whole card, and a later product shows it again.
        GetGameObject().SetActive(orderDescription_ != nullptr);
        if (!orderDescription_) return;
        orderDescription_->LinkCellView(this);
        UpdateView();
        UpdateImproveView(true);
        InitEduView();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowTileIniterProductListCell.InitView() | {0}", error.what()));
    }
}

void WindowTileIniterProductListCell::InitEduView() {
    if (!StoryStateEdu::IsEduActive()) return;
    // The table below holds string views into this string, so it has to live until the loop is
    // done.
    const std::string zeroQuality = StoryStateEdu_QualityAg::GetFirstOrderIdZeroLevel();
    // Each lesson is paired with the id of the product it concerns. The two quality lessons share
    // an id found at run time; the others name theirs outright.
    const std::pair<StoryStateType, std::string_view> lessons[] = {
        {StoryStateType::Of<StoryStateEdu_Product1>(), "1"},
        {StoryStateType::Of<StoryStateEdu_Machine1>(), "1"},
        {StoryStateType::Of<StoryStateEdu_Engineer>(), "1"},
        {StoryStateType::Of<StoryStateEdu_Worker>(), "1"},
        {StoryStateType::Of<StoryStateEdu_RunProduct1>(), "1"},
        {StoryStateType::Of<StoryStateEdu_Product2>(), "2"},
        {StoryStateType::Of<StoryStateEdu_RunProduct2>(), "2"},
        {StoryStateType::Of<StoryStateEdu_QualityAg>(), zeroQuality},
        {StoryStateType::Of<StoryStateEdu_QualityAu>(), zeroQuality},
        {StoryStateType::Of<StoryStateEdu_NewLvl>(), "3"},
    };
    // Several lessons may be active at once, and each active one gets its call. Whether the card's
    // product matches the id is left to the called view.
    for (const auto& [lesson, productId] : lessons)
        if (StoryState* state = StoryState::FindOrCreate(lesson); state && state->IsActive())
            StoryStateEduViews::ProductListCellInitView(*this, *state, productId);
}

void WindowTileIniterProductListCell::UpdateView() {
    const OrderDescription* product = orderDescription_.get();
    if (!product) return;
    if (productIconImage) productIconImage->SetSprite(product->IconSprite());
    SetText(availableText, TextFormat::Format(LangManager::Translate(AVAILABLE_LVL_LABEL), product->playerLvl));
    SetShown(availableText, !product->isSpecOffer);
    SetShown(availableSpecOfferText, product->isSpecOffer);
    UpdateViewByState();
}

void WindowTileIniterProductListCell::UpdateViewByState() {
    const OrderDescription* product = orderDescription_.get();
    if (!product) return;
    // Worked out afresh on each call, so a level gained or a product bought shows at the next
    // poll.
    viewState_ = CalcViewState(product);
    const bool unlocked = viewState_ == ViewState::Unlocked;
    SetShown(lockLvlImage, viewState_ == ViewState::LockedLvl);
    SetShown(productIconImage, viewState_ != ViewState::LockedLvl);
    SetShown(lockBuyImage, viewState_ == ViewState::LockedBuy);
    SetShown(unlockButton, viewState_ == ViewState::LockedBuy);
    SetShown(orderQtyImage, unlocked);
    SetShown(qualityProgressBar, unlocked);
    SetShown(qualityText, unlocked);
    SetShown(qualityIconImage, unlocked);
    if (productInfoButton) productInfoButton->SetInteractable(unlocked);
    // The quality and order count are hidden in the locked states, so their values are not looked
    // up.
    if (!unlocked) return;
    UpdateViewQuality(ResearchDataManager::GetProductQualityLvl(product->ItemId()));
    UpdateOrderQtyText();
}

void WindowTileIniterProductListCell::UpdateViewQuality(std::int32_t level) {
    if (qualityProgressBar)
        engine::form::ThemedControls::SetProgress(*qualityProgressBar, OrderDescription::QualityPercent(level));
    SetText(qualityText, Singleton::Int2Str(level, true));
}

void WindowTileIniterProductListCell::UpdateOrderQtyText() {
    if (orderDescription_) SetText(orderQtyText, Singleton::Int2Str(orderDescription_->GetQtyActiveOrders(), true));
}

void WindowTileIniterProductListCell::UpdateImproveView(bool updateAnimations) {
    try {
        if (!orderDescription_) return;
        // A research state is found only while the product is being researched; null means that
        // none is running.
        const auto research = ResearchDataManager::FindProductResearchState(orderDescription_->ItemId());
        const bool active = research != nullptr;
        if (engine::Animator* animator = improveAnimator.Get();
            updateAnimations && animator && animator->GetBool(ANI_PARM_IMPROVE_ACTIVE) != active) {
            animator->SetBool(ANI_PARM_IMPROVE_ACTIVE, active);
            PulseImproveIndicator(active);
        }
        // The quality text tells whether the card is unlocked. The icon shows only then and only
        // without research, when the research progress takes over.
        const bool qualityShown = qualityText && qualityText->GetGameObject().ActiveSelf();
        SetShown(qualityIconImage, qualityShown && !active);
        SetShown(improveQualityProgressBG, active);
        if (active && improveQualityProgressFill)
            engine::form::ThemedControls::SetProgress(*improveQualityProgressFill, research->ProgressPercent());
        engine::GameObject* indicator = qualityProgressBarImproveIndicator.Get();
        // An indicator already in the right state is left alone, so its place is worked out only
        // at the moment it turns on.
        if (!indicator || indicator->ActiveSelf() == active) return;
        // The indicator stands on the level being researched: as many of its widths in as levels are reached.
        if (auto* rect = indicator->GetComponent<engine::RectTransform>(); rect && active) {
            // With an indicator 12 wide and level 3 reached, x becomes 36, just past the three
            // reached levels. The place is set before the indicator is shown, so it does not
            // appear at its old spot first.
            const float level = static_cast<float>(ResearchDataManager::GetProductQualityLvl(orderDescription_->ItemId()));
            rect->SetAnchoredPosition({rect->Rect().width * level, rect->AnchoredPosition().y});
        }
        indicator->SetActive(active);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowTileIniterProductListCell.UpdateImproveView() | {0}", error.what()));
    }
}

void WindowTileIniterProductListCell::Update() {
    improveStateViewUpdateDelay += engine::Time::DeltaTime();
    // Time adds up across calls, and the work below runs only once the sum exceeds the delay. The
    // sum then restarts from zero, and any excess is dropped.
    if (improveStateViewUpdateDelay <= IMPROVE_STATE_VIEW_UPDATE_DELAY) return;
    improveStateViewUpdateDelay = 0.0f;
    // A level reached and a research's progress are not told to the card, so it looks itself.
    UpdateViewByState();
    UpdateImproveView(true);
}

void WindowTileIniterProductListCell::PulseImproveIndicator(bool on) {
    engine::GameObject* indicator = qualityProgressBarImproveIndicator.Get();
    if (!indicator) return;
    // The old tween is stopped and the scale put back to 1 in both directions; otherwise the
    // indicator could stay at a half-grown size, or a second pulse could start from there.
    engine::Tweens::Kill(*indicator);
    indicator->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    if (on)
        engine::Tweens::ScaleTo(*indicator, {IMPROVE_PULSE_SCALE, IMPROVE_PULSE_SCALE, 1.0f}, IMPROVE_PULSE_SECONDS)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetLink(*indicator);
}

void WindowTileIniterProductListCell::ShowOrderInfoWindow() {
    if (WindowOrdersInfoController* window = WindowOrdersInfoController::Instance())
        window->ShowOrderInfoWindowAll(orderDescription_, true);
}

void WindowTileIniterProductListCell::ShowUnlockWindow() {
    if (ProductUnlockWindowController* window = ProductUnlockWindowController::Instance())
        window->Show(orderDescription_, true);
}
