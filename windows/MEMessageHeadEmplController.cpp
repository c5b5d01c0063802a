/*
 * Draws one head employee in either of two layouts, picked by whether the role has an active
 * state. InitView keeps the description and hands over to UpdateView, which gathers plain facts in
 * CurrentView, turns them into show flags in ViewFor and passes those to the layout for a hired or
 * an unhired role. The static calls refresh the panel by role type and do nothing unless it is
 * active and shows that type. While the shared headEmplDescription_ is null, refreshes and button
 * actions do nothing.
 */
#include "windows/MEMessageHeadEmplController.h"

#include <fmt/format.h>

#include <exception>

#include "core/Singleton.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "engine/form/ThemedControls.h"
#include "personnel/HeadEmplState.h"
#include "story/StoryStateEdu.h"
#include "story/StoryStateEdu_Anchors.h"
#include "windows/HeadEmplWindowController.h"
#include "windows/UIManager.h"
#include "windows/tiles/TileViews.h"

using TileViews::SetText;

// Works from the facts alone and touches no scene object. The flags start false and the branch for
// a role not hired returns early, which keeps the improvement and premium flags off there. For a
// hired role below the top level with improveOnlyAu set, improvePair is false while improveAuBig
// and improveLabel are true; at the top level all three are false.
MEMessageHeadEmplController::View MEMessageHeadEmplController::ViewFor(const ViewFacts& facts) {
    View view;
    if (!facts.hired) {
        // These two exclude each other: with visible buy buttons and no silver price only the big
        // gold button shows, and with visibleBuyButtons false neither does.
        view.buyPair = !facts.noSilverPrice && facts.visibleBuyButtons;
        view.buyGoldBig = facts.noSilverPrice && facts.visibleBuyButtons;
        return view;
    }
    view.improvePair = !facts.maxLevel && !facts.improveOnlyAu;
    view.improveAuBig = !facts.maxLevel && facts.improveOnlyAu;
    view.improveLabel = !facts.maxLevel;
    view.payPremium = !facts.premiumActive;
    view.premiumMarks = facts.premiumActive;
    return view;
}

bool MEMessageHeadEmplController::PurchaseAllowed(bool eduActive, bool headEmplStepRunning, bool headEmplStepDone,
                                                  HeadEmplType type) {
    return !eduActive || (headEmplStepRunning && type == HeadEmplType::HeadOfLaboratory) || headEmplStepDone;
}

MEMessageHeadEmplController* MEMessageHeadEmplController::Instance() {
    MEMessageHeadEmplController* panel = SceneService<MEMessageHeadEmplController>::Find();
    if (!panel) DebugQuor::LogWarning("MEMessageHeadEmplController.Instance() | no panel in the scene");
    return panel;
}

// Asks SceneService directly rather than through Instance, so a scene without the panel gives
// false and no warning.
bool MEMessageHeadEmplController::IsActiveForType(HeadEmplType type) {
    const MEMessageHeadEmplController* panel = SceneService<MEMessageHeadEmplController>::Find();
    return panel && panel->IsActive() && panel->headEmplDescription_ && panel->headEmplDescription_->Type() == type;
}

void MEMessageHeadEmplController::UpdateViewIfActive(HeadEmplType type) {
    // A true answer means Find has just returned a panel, which is why the second lookup is used
    // without a null check.
    if (IsActiveForType(type)) SceneService<MEMessageHeadEmplController>::Find()->UpdateView();
}

void MEMessageHeadEmplController::UpdatePremiumTimeIfActive(HeadEmplType type) {
    if (IsActiveForType(type)) SceneService<MEMessageHeadEmplController>::Find()->UpdatePremiumTimer();
}

bool MEMessageHeadEmplController::IsActive() const { return GetGameObject().ActiveInHierarchy(); }

void MEMessageHeadEmplController::LockTile(bool lock) {
    MEMessageContentController::LockTile(lock);
    if (!headEmplDescription_) return;
    const auto lesson = StoryStateType::Of<StoryStateEdu_HeadEmpl>();
    // When the purchase is allowed the base class has already dealt with the silver and gold pair,
    // so only the big gold button is set here. It stays off without a price even when lock is
    // false.
    if (PurchaseAllowed(StoryStateEdu::IsEduActive(), StoryState::IsStoryActive(lesson), StoryState::IsStoryDone(lesson),
                        headEmplDescription_->Type())) {
        SetInteractable(buyGoldButtonBig, !lock && !IsNoPrice(buyGoldButtonBig));
        return;
    }
    // The tutorial forbids this role for now, so all three hire buttons go off whatever lock says.
    for (const auto* button : {&buyGoldButtonBig, &buyRUBButton, &buyGoldButton}) SetInteractable(*button, false);
}

void MEMessageHeadEmplController::InitBuyButtons(const std::shared_ptr<ItemDescription>& itemDescription) {
    MEMessageContentController::InitBuyButtons(itemDescription);
    if (!itemDescription) return;
    SetTextButton(buyGoldButtonBig, PriceCaption(*itemDescription, Currency::Gold));
    if (engine::UIButton* big = buyGoldButtonBig.Get()) {
        // The buttons are filled again on each redraw of an unhired role. Without clearing first,
        // handlers would pile up and one click would run the purchase more than once.
        big->OnClick().RemoveAllListeners();
        itemDescription->AddShopTileButtonListeners(*big, nullptr, Currency::Gold);
    }
}

void MEMessageHeadEmplController::InitItemIcon(const std::shared_ptr<ItemDescription>& itemDescription,
                                               bool setNativeSize) {
    if (!itemDescription || !itemIcon) return;
    SetSpriteImage(*itemIcon, itemDescription->IconSprite(), itemDescription.get(), 1.0f, setNativeSize);
}

void MEMessageHeadEmplController::InitView(const std::shared_ptr<ItemDescription>& item, bool visibleBuyButtons,
                                           const std::shared_ptr<SceneObjectState>& sceneObjectState) {
    try {
        MEMessageContentController::InitView(item, visibleBuyButtons, sceneObjectState);
        // The cast gives null for an entry of another type, and storing that null also drops the
        // role shown before, so later refreshes have nothing to draw.
        headEmplDescription_ = std::dynamic_pointer_cast<HeadEmplDescription>(item);
        if (!headEmplDescription_) {
            DebugQuor::LogWarning("MEMessageHeadEmplController.InitView() | the entry is not a head employee");
            return;
        }
        // InitNotActiveView does not touch the bar, so it is emptied here to keep the level of an
        // earlier role from staying in it.
        if (engine::GameObject* bar = headEmplExpProgressbarImage.Get())
            engine::form::ThemedControls::SetProgress(*bar, 0.0f);
        UpdateView();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MEMessageHeadEmplController.InitView() | {0}", error.what()));
    }
}

// Needs a non-null headEmplDescription_, which UpdateView checks first. A role without a state
// counts as not hired, with the level and premium facts false as well.
MEMessageHeadEmplController::View MEMessageHeadEmplController::CurrentView() const {
    const HeadEmplState* state = headEmplDescription_->State();
    ViewFacts facts;
    facts.hired = state && state->IsActive();
    facts.maxLevel = state && state->IsMaxLevel();
    facts.improveOnlyAu = state && state->IsImproveOnlyAu();
    facts.premiumActive = state && state->IsPremiumActive();
    // Taken from the description's caption and not from a button, so the answer does not depend on
    // InitBuyButtons having run.
    facts.noSilverPrice = IsNoPrice(PriceCaption(*headEmplDescription_, Currency::RUB));
    facts.visibleBuyButtons = visibleBuyButton;
    return ViewFor(facts);
}

void MEMessageHeadEmplController::UpdateView() {
    try {
        if (!headEmplDescription_) return;
        const View view = CurrentView();
        const HeadEmplState* state = headEmplDescription_->State();
        // The same test as the hired fact in CurrentView, so flags and layout agree. It also
        // guarantees the non-null state that InitActiveView dereferences.
        if (state && state->IsActive())
            InitActiveView(view);
        else
            InitNotActiveView(view);
        if (HeadEmplImprovementDescriptionController* pager = headEmplImprovementDescriptionController.Get())
            pager->Init(headEmplDescription_);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MEMessageHeadEmplController.UpdateView() | {0}", error.what()));
    }
}

void MEMessageHeadEmplController::InitNotActiveView(const View& view) {
    TileViews::SetShown(activeViewPanel, false);
    TileViews::SetShown(notActiveViewPanel, true);
    // Captions and listeners come first, and visibility is set after them so that the flags from
    // ViewFor have the last word over what the base class did.
    InitBuyButtons(headEmplDescription_);
    SetShown(buyRUBButton, view.buyPair);
    SetShown(buyGoldButton, view.buyPair);
    SetShown(buyGoldButtonBig, view.buyGoldBig);
    InitItemIcon(headEmplDescription_, false);
    // An available role can still end up with its buttons off, since LockTile also applies the
    // tutorial rule.
    LockTile(!headEmplDescription_->IsAvailable());
    SetText(headEmplTitleNotActiveViewText, headEmplDescription_->TileTxt());
    SetText(headEmplDescriptionText, headEmplDescription_->ExtendedDescription());
}

void MEMessageHeadEmplController::InitActiveView(const View& view) {
    const HeadEmplState& state = *headEmplDescription_->State();
    TileViews::SetShown(activeViewPanel, true);
    TileViews::SetShown(notActiveViewPanel, false);
    SetText(headEmplTitleNotActiveViewText, "");
    SetText(headEmplDescriptionText, headEmplDescription_->ExtendedDescription());
    InitItemIcon(headEmplDescription_, false);
    engine::GameObject* bar = headEmplExpProgressbarImage.Get();
    if (bar) engine::form::ThemedControls::SetProgress(*bar, state.LevelPercent());
    SetText(progressPercentTextOutline, fmt::format("{0} / {1}", state.Level(), HeadEmplDescription::LEVEL_MAX));
    // At the top level there is no next level to price, and both flags that show these buttons are
    // false then, so the old captions stay out of sight.
    if (view.improveLabel) {
        const std::string rub = Singleton::Int2Str(headEmplDescription_->ImproveNextLevelPrice(Currency::RUB), true);
        const std::string gold = Singleton::Int2Str(headEmplDescription_->ImproveNextLevelPrice(Currency::Gold), true);
        SetTextButton(improveLevelAgButton, rub);
        SetTextButton(improveLevelAuButton, gold);
        SetTextButton(improveLevelAuBigButton, gold);
    }
    SetShown(improveLevelAgButton, view.improvePair);
    SetShown(improveLevelAuButton, view.improvePair);
    SetShown(improveLevelAuBigButton, view.improveAuBig);
    const engine::Color color = state.IsPremiumActive() ? premiumActiveProgressColor : defaultProgressColor;
    HeadEmplWindowController::PaintBar(bar, color, barRadius);
    // The colour is written only when it differs, which spares the text a needless change on
    // repeated refreshes.
    if (engine::Text* percent = progressPercentTextOutline.Get(); percent && percent->Color() != color)
        percent->SetColor(color);
    TileViews::SetShown(x2Text, view.premiumMarks);
    TileViews::SetShown(premiumTimerIcon, view.premiumMarks);
    UpdatePremiumTimer();
    SetShown(payPremiumButton, view.payPremium);
    SetInteractable(payPremiumButton, view.payPremium);
    TileViews::SetShown(improveLevelLabelText, view.improveLabel);
    SetText(headEmplTitleActiveViewText, headEmplDescription_->TileTxt());
}

void MEMessageHeadEmplController::UpdatePremiumTimer() {
    const HeadEmplState* state = headEmplDescription_ ? headEmplDescription_->State() : nullptr;
    // Without a running premium the text is left as it is.
    if (!state || !state->IsPremiumActive()) return;
    SetText(premiumTimerText,
            UIManager::Int2TimeStrWithNoDays(static_cast<std::int32_t>(state->PremiumTimeLeft()), true));
}

// Like the two actions below, it only forwards to the description and does not redraw;
// UpdateViewIfActive is the way to refresh the panel after a change.
void MEMessageHeadEmplController::ImproveLevelAg() {
    if (headEmplDescription_) headEmplDescription_->ImproveLevelAg();
}

void MEMessageHeadEmplController::ImproveLevelAu() {
    if (headEmplDescription_) headEmplDescription_->ImproveLevelAu();
}

void MEMessageHeadEmplController::PayPremium() {
    if (headEmplDescription_) headEmplDescription_->PayPremium();
}
