/*
 * Shows one employee entry in the entity info window and keeps its hiring controls in step with
 * the pool. InitView binds the entry, writes the figures that stay fixed and then calls
 * UpdateView, which gathers facts, turns them into visibility through ViewRuleFor and repaints the
 * changing part. Hire taps and UpdateViewIfShown come back to UpdateView with animation on. The
 * bound entry man_ is shared by these steps, so it must be set before the buttons are wired.
 */
#include "windows/MEMessageEmplController.h"

#include <fmt/format.h>

#include <exception>

#include "core/Singleton.h"
#include "core/lang/DurationExtensions.h"
#include "core/lang/LangManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/GameEnums.h"
#include "core/utils/SceneService.h"
#include "engine/form/ThemedControls.h"
#include "personnel/ManDescription.h"
#include "story/StoryStateEdu.h"
#include "story/StoryStateEdu_Worker.h"
#include "story/StoryStateViewLock.h"
#include "story/StoryStateViewMarks.h"
#include "story/StoryStateHintManager.h"
#include "ui/EntityInfoWindowController.h"
#include "windows/EmplSearchButtonAdvertController.h"
#include "windows/EmplSearchingWindowController.h"
#include "windows/UIManager.h"
#include "windows/tiles/TileViews.h"
#include "windows/tiles/WindowTileIniterRecruitMan.h"

using TileViews::SetText;

namespace {

// Calls SetActive only on a real change, so repeated refreshes do not toggle an object already in
// the wanted state. An object that is gone is skipped.
void ShowObject(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* live = object.Get(); live && live->ActiveSelf() != shown) live->SetActive(shown);
}

}  // namespace

// Hire and search exclude each other, and both stay hidden without buy buttons; the countdown
// depends on the pool alone. Hiring all needs a total of at least two, since the plain hire button
// covers one. With 3 of 5 available, 4 needed and 2 missing, buttons on and no tutorial, hire,
// hire-all and countdown show. At 0 available, search replaces both hire buttons and the countdown
// stays.
MEMessageEmplController::ViewRule MEMessageEmplController::ViewRuleFor(const ViewFacts& facts) {
    ViewRule rule;
    rule.recruit = facts.available > 0 && facts.visibleBuyButtons;
    rule.search = facts.available <= 0 && facts.visibleBuyButtons;
    rule.searchAdvert = rule.search && facts.advertSearch;
    rule.countdown = facts.available < facts.availableMax;
    rule.recruitAll = facts.neededAll >= 2 && facts.neededLeft > 0 && facts.available > 0 &&
                      facts.visibleBuyButtons && !facts.eduActive;
    return rule;
}

// Without an employee the non-gold look is used. An empty sprite name keeps the current icon, but
// the text colour is set regardless.
void MEMessageEmplController::PaintPrice(const engine::Handle<engine::UiImage>& icon,
                                         const engine::Handle<engine::Text>& text) const {
    const bool gold = man_ && man_->salaryCurrency == Currency::Gold;
    if (engine::UiImage* image = icon.Get()) {
        const std::string& sprite = gold ? auSpriteIcon : agSpriteIcon;
        if (!sprite.empty() && image->Sprite() != sprite) image->SetSprite(sprite);
    }
    if (engine::Text* caption = text.Get()) caption->SetColor(gold ? auPriceTextColor : agPriceTextColor);
}

void MEMessageEmplController::InitBuyButtons(const std::shared_ptr<ItemDescription>& itemDescription) {
    engine::UIButton* button = recruitButton.Get();
    if (!button) return;
    // A panel shown again must not hire twice per tap.
    button->OnClick().RemoveAllListeners();
    // The old listeners are already gone here, so a missing or different entry leaves a button
    // that does nothing instead of one that hires the previous employee.
    if (!man_ || man_ != itemDescription) return;
    PaintPrice(currencyIcon, priceText);
    SetTextButton(*button, PriceCaption(*man_, man_->salaryCurrency));
    man_->AddShopTileButtonListeners(*button, nullptr, man_->salaryCurrency);
    // Added after the purchase listeners. The panel is held by handle because it may be gone when
    // the tap arrives, and animation is on so that a single hire can make the hire-all button
    // pulse.
    button->OnClick().AddListener([self = engine::Handle<MEMessageEmplController>(this)] {
        if (MEMessageEmplController* panel = self.Get()) panel->UpdateView(true);
    });
}

void MEMessageEmplController::LockTile(bool lock) {
    MEMessageContentController::LockTile(lock);
    SetInteractable(recruitButton, !lock);
}

void MEMessageEmplController::InitView(const std::shared_ptr<ItemDescription>& item, bool visibleBuyButtons,
                                       const std::shared_ptr<SceneObjectState>& sceneObjectState) {
    try {
        MEMessageContentController::InitView(item, visibleBuyButtons, sceneObjectState);
        // Must precede InitBuyButtons, which compares its argument with man_ and wires nothing
        // when they differ.
        man_ = std::dynamic_pointer_cast<ManDescription>(item);
        if (!man_) DebugQuor::LogWarning("MEMessageEmplController.InitView() | the entry is not an employee");
        SetShown(recruitButton, visibleBuyButtons && man_);
        // Called even with a null entry, because that is what clears the listeners of the employee
        // shown before.
        InitBuyButtons(man_);
        if (!man_) return;
        InitItemIcon(man_, false);
        LockTile(!man_->IsAvailable());
        SetText(emplTypeText, man_->TileTxt());
        SetText(emplKindText, DurationExtensions::ToDescription(man_->manType));
        SetText(saleryText, man_->SalaryText());
        SetText(needPlayerLvlText, man_->PlayerLvlStrNotZero());
        SetText(defectFactorText, man_->DefectsPrcentText());
        SetText(efficiencyText, man_->EfficiencyPercentStr());
        SetText(expUpText, fmt::format("+{0}", man_->expUp()));
        // Uses the same Offered test as the facts in UpdateView, so the advert control is
        // initialised for the entries whose advert button can appear.
        if (EmplSearchButtonAdvertController* advert = emplSearchButtonAdvertController.Get();
            advert && EmplSearchButtonAdvertController::Offered(*man_))
            advert->Init(man_);
        // InitRecruitAllButton only ever raises this value, so it has to be reset before
        // UpdateView. Otherwise an entry at 0.25 opened after one at 0.75 would keep the old bar.
        recruitAllProgress_ = 0.0f;
        if (engine::GameObject* bar = recruitAllProgressbar.Get()) engine::form::ThemedControls::SetProgress(*bar, 0.0f);
        // No animation on opening: the bar going from zero to its first value is not a new hire.
        UpdateView(false);
        const bool hasComment = !man_->commentLbl.empty();
        ShowObject(descriptionLabelText, hasComment);
        if (descriptionText) descriptionText->GetGameObject().SetActive(hasComment);
        if (hasComment) SetText(descriptionText, LangManager::Translate(man_->commentLbl));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MEMessageEmplController.InitView() | {0}", error.what()));
    }
}

// Applies the same test as the countdown rule: 3 of 5 available moves the title, 5 of 5 puts it
// back to its default place.
void MEMessageEmplController::PostInitView() {
    if (man_) InitTitlePos(man_->AvailableQty() < man_->AvailableQtyMax());
}

// The click mark and the lock are decided separately: the mark follows the active story, the lock
// follows its own check for the kind. Kinds other than engineer and worker get neither.
void MEMessageEmplController::InitEduView() {
    try {
        engine::UIButton* hire = recruitButton.Get();
        if (!StoryStateEdu::IsEduActive() || !hire || !man_) return;
        const StoryStateType engineer = StoryStateType::Of<StoryStateEdu_Engineer>();
        const StoryStateType worker = StoryStateType::Of<StoryStateEdu_Worker>();
        const bool isEngineer = man_->manType == ManType::Engineer;
        const bool isWorker = man_->manType == ManType::Worker;
        if (isEngineer && StoryState::IsStoryActive(engineer))
            StoryState::ActivateView<StoryStateViewClickBite>(hire->GetGameObject(), engineer);
        else if (isWorker && StoryState::IsStoryActive(worker))
            StoryState::ActivateView<StoryStateViewClickBite>(hire->GetGameObject(), worker);
        // The panel is reused: the lock of the kind shown before must not hold this one's hire button.
        if (StoryStateView* previous = eduLockView_.Get()) previous->Drop();
        eduLockView_ = {};
        StoryStateView* lock = nullptr;
        if (isEngineer && StoryStateEdu::IsEngineerLocked())
            lock = StoryState::ActivateView<StoryStateViewLockNotActive>(hire->GetGameObject(), engineer);
        else if (isWorker && StoryStateEdu::IsWorkerLocked())
            lock = StoryState::ActivateView<StoryStateViewLockNotActive>(hire->GetGameObject(), worker);
        // Remembered so that the next call can drop it when the reused panel shows another kind.
        if (lock) eduLockView_ = engine::Handle<StoryStateView>(lock);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MEMessageEmplController.InitEduView() | {0}", error.what()));
    }
}

// Under a parent other than the entity info window there is no title to move, and the call does
// nothing.
void MEMessageEmplController::InitTitlePos(bool countdown) {
    auto* window = dynamic_cast<EntityInfoWindowController*>(ParentWindow());
    if (!window) return;
    if (countdown)
        window->SetTitleTextCustomPos(titleTextSearchingPos);
    else
        window->SetTitleTextDefaultPos();
}

void MEMessageEmplController::UpdateView(bool animation) {
    try {
        if (!man_) return;
        // One snapshot feeds both the rules and the texts, so the visible buttons and the numbers
        // beside them come from the same reading.
        const ViewFacts facts{
            .available = man_->AvailableQty(),
            .availableMax = man_->AvailableQtyMax(),
            .neededAll = EntityInfoWindowController::GetNeedQtyManForOrder(man_.get(), true),
            .neededLeft = EntityInfoWindowController::GetNeedQtyManForOrder(man_.get(), false),
            .visibleBuyButtons = visibleBuyButton,
            .eduActive = StoryStateEdu::IsEduActive(),
            .advertSearch = EmplSearchButtonAdvertController::Offered(*man_),
        };
        const ViewRule rule = ViewRuleFor(facts);
        SetShown(recruitButton, rule.recruit);
        SetShown(searchButton, rule.search);
        SetShown(searchAdvertButton, rule.searchAdvert);
        ShowObject(searchTimeLeftLabel, rule.countdown);
        InitTitlePos(rule.countdown);
        // The time is written only while its label shows; with a full pool the old text stays
        // behind the hidden label.
        if (rule.countdown)
            SetText(searchTimeLeftText, UIManager::Int2TimeStrWithNoDays(
                                            static_cast<std::int32_t>(man_->SearchingTimeLeftSec()), true));
        SetText(availableQtyText, WindowTileIniterRecruitMan::AvailableQtyText(facts.available, facts.availableMax));
        if (engine::Text* qty = availableQtyText.Get())
            qty->SetColor(facts.available <= 0 ? availableQtyTextRed : availableQtyTextBlue);
        InitRecruitAllButton(rule.recruitAll, facts.neededAll, facts.neededLeft, animation);
        // Comes last, after the panel is painted. The close check runs only when the search is
        // offered, and the hint about the limit is skipped when that check returns true.
        if (rule.search && !EntityInfoWindowController::CloseIfEnoughForOrder(true))
            StoryStateHintManager::ShowHint(StoryStateHintManager::HintType::EmplLimit, false, false);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MEMessageEmplController.UpdateView() | {0}", error.what()));
    }
}

void MEMessageEmplController::InitRecruitAllButton(bool shown, std::int32_t neededAll, std::int32_t neededLeft,
                                                   bool animation) {
    engine::UIButton* button = recruitAllButton.Get();
    if (!button) return;
    SetShown(recruitAllButton, shown);
    ShowObject(recruitAllGroup, shown);
    // The rest relies on the hire-all rule: at least two needed, so the division below never has a
    // zero divisor, and at least one missing, so the count on the button is positive.
    if (!shown) return;
    // Each refresh adds a listener again. Without this, one tap would run every earlier one too,
    // each with its outdated quantity.
    button->OnClick().RemoveAllListeners();
    PaintPrice(currencyAllIcon, priceAllText);
    SetText(qtyAllText, fmt::format("x{0}", neededLeft));
    // The total for those still missing: a salary of 300 with 2 missing shows 600.
    SetText(priceAllText, Singleton::Int2Str(man_->SalaryValue() * neededLeft, true));
    const float progress = static_cast<float>(neededAll - neededLeft) / static_cast<float>(neededAll);
    // With 5 needed and 2 missing the share is 3 / 5 = 0.6. If the missing count later grows to 3,
    // the share of 0.4 is ignored and the bar stays at 0.6. The pulse therefore comes only with a
    // real rise.
    if (recruitAllProgress_ < progress) {
        recruitAllProgress_ = progress;
        if (engine::GameObject* bar = recruitAllProgressbar.Get())
            engine::form::ThemedControls::SetProgress(*bar, progress);
        if (UIManager* hub = UIManager::Instance(); hub && animation)
            hub->AnimationScaleObject(button->GetGameObject(), RECRUIT_ALL_PULSE_SPEED);
    }
    // The listener does not keep the employee alive, and it hires the quantity shown when it was
    // added. The next refresh replaces it with the new count.
    const std::weak_ptr<ManDescription> held = man_;
    button->OnClick().AddListener([held, neededLeft] {
        if (const auto man = held.lock()) man->BuyQtyMethod(neededLeft);
    });
}

// Does nothing when the search window does not exist or no employee is bound.
void MEMessageEmplController::ShowSearchingInfoWindow() {
    EmplSearchingWindowController* window = EmplSearchingWindowController::Instance();
    if (window && man_) window->Show(man_, nullptr);
}

// For callers that do not hold the panel. It has no effect when the window is missing or inactive,
// or when its current content is another kind of panel.
void MEMessageEmplController::UpdateViewIfShown() {
    EntityInfoWindowController* window = SceneService<EntityInfoWindowController>::Find();
    if (!window || !window->IsActive()) return;
    if (auto* panel = dynamic_cast<MEMessageEmplController*>(window->GetCurrentContentController()))
        panel->UpdateView(true);
}
