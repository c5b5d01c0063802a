/*
 * Carries a product through production, readiness and spoiling, and decides which drops it takes.
 * The frame update adds time while NeedUpdateStateTime allows it, NextStateTime gives the limit,
 * and SetProductState announces each change to the view, the tutorial and the sound. Tools collect
 * in appliedToolList, from which packing and the match to an order line are read. The subproduct
 * takes its own branch in many of these rules: it never spoils and cannot be packed.
 */
#include "trading/rules/TradingItemStateProduct.h"

#include <algorithm>

#include "trading/rules/TradingGameCurParm.h"
#include "trading/rules/TradingItemStateOrder.h"
#include "trading/rules/TradingOrderGenerator.h"
#include "trading/views/TradingEdu.h"
#include "trading/views/TradingEduSteps.h"
#include "trading/views/TradingSoundManager.h"

// An entry that is missing or is no product counts as the subproduct too.
bool TradingItemStateProduct::IsSubproduct() const {
    const TradingItemProduct* product = GetTradingItemProduct();
    return !product || product->ProductType() == ProductEnum::Suproducts;
}

bool TradingItemStateProduct::NeedUpdateStateTime() const {
    ITradingItemView* view = TradingItemView();
    if (view && view->IsDragging()) return false;
    if (IsSubproduct()) {
        // During the tutorial the subproduct is made only in its waiting step.
        return !TradingEdu::IsActive() || TradingEdu::IsCurrentStep<TradingEduStep_WaitingSubproductReady>(false);
    }
    const ITradingItemSlot* slot = view ? view->TradingSlot() : nullptr;
    // An ordinary product ages only on a machine slot, or while it has no view at all; a view
    // without a slot stops the clock.
    return !view || (slot && slot->Kind() == TradingSlotKind::Machine);
}

void TradingItemStateProduct::UpdateStateTime(double deltaTime) {
    stateTime += deltaTime;
    const double next = NextStateTime();
    // A negative limit means no further state, though stateTime keeps growing. Reaching the limit
    // exactly is not enough, it must be passed.
    if (next < 0.0 || stateTime <= next) return;
    if (productState == TradingProductState::Production) {
        // With a production time of 10, a step from 9.9 by 0.3 gives 10.2: the product becomes
        // ready and 0.2 already counts towards spoiling.
        stateTime -= next;
        SetProductState(TradingProductState::Ready);
    } else if (productState == TradingProductState::Ready && CanBeDefected()) {
        stateTime -= next;
        SetProductState(TradingProductState::Defected);
    }
}

void TradingItemStateProduct::SetProductState(TradingProductState value) {
    productState = value;
    if (ITradingItemView* view = TradingItemView()) view->UpdateAnimationView(AnimationStateValue());
    // The NextStateTime call below is made for its side effect, filling DefectTimeCache. It fills
    // nothing for the subproduct or during the tutorial, as neither can spoil.
    if (value == TradingProductState::Ready) {
        // The spoiling time is the one of the rate at which the product became ready.
        NextStateTime();
        // The subproduct and an ordinary product each finish only their own waiting step.
        const bool waited = IsSubproduct() ? TradingEdu::IsCurrentStep<TradingEduStep_WaitingSubproductReady>(false)
                                           : TradingEdu::IsCurrentStep<TradingEduStep_WaitingFirstProductReady>(false);
        if (waited) TradingEdu::Instance()->CurrentEduStep()->SetDone();
        TradingSoundManager::Play(TradingSoundManager::SoundType::ProductReady);
    } else if (value == TradingProductState::Defected) {
        if (TradingEdu* edu = TradingEdu::Instance()) edu->ActivateProductDefectedStep();
        TradingSoundManager::Play(TradingSoundManager::SoundType::ProductDefected);
    }
}

void TradingItemStateProduct::SetOnStock(bool value) {
    onStock = value;
    if (ITradingItemView* view = TradingItemView()) view->HideRecyclingProgress();
}

// A spoiled product can still be lifted, since it has to reach the trash basket, the one slot kind
// that accepts it. One in production stays where it is.
bool TradingItemStateProduct::IsDraggable() const {
    return productState == TradingProductState::Ready || productState == TradingProductState::Defected;
}

bool TradingItemStateProduct::ValidateDropToItemSlot(const ITradingItemSlot& slot) const {
    switch (slot.Kind()) {
        case TradingSlotKind::Store:
        case TradingSlotKind::Order:
            return productState == TradingProductState::Ready;
        case TradingSlotKind::TrashBasket:
            return true;
        default:
            return false;
    }
}

bool TradingItemStateProduct::AllowChangeSlot(const ITradingItemSlot* target) const {
    // Dropped onto an order the subproduct stays in its store and the order takes it.
    if (IsSubproduct()) return target && target->Kind() == TradingSlotKind::TrashBasket;
    return true;
}

void TradingItemStateProduct::OnDropObject(TradingItemState& dropped) {
    if (auto* tool = dynamic_cast<TradingItemStateTool*>(&dropped)) ApplyTool(*tool);
}

void TradingItemStateProduct::OnStartDragging(ITradingItemView& view) {
    view.StopAnimation();
    view.HideRecyclingProgressIfActive();
}

void TradingItemStateProduct::OnStopDragging(ITradingItemView& view) {
    // The animation stopped at the start of the drag is set again from the current state, but not
    // for the subproduct.
    if (!IsSubproduct()) view.UpdateAnimationView(AnimationStateValue());
    view.ShowRecyclingProgressIfActive();
}

void TradingItemStateProduct::SetSlot(ITradingItemSlot& slot) {
    // Set on the first store slot only; moving on to another slot does not clear it.
    if (slot.Kind() == TradingSlotKind::Store && !onStock) SetOnStock(true);
    TradingSoundManager::Play(TradingSoundManager::SoundType::MoveProductToStore);
}

bool TradingItemStateProduct::IsPacked() const {
    return std::any_of(appliedToolList.begin(), appliedToolList.end(),
                       [](const auto& tool) { return tool && tool->ToolType() == TradingToolType::Pack; });
}

bool TradingItemStateProduct::IsReadyForOrder() const { return IsSubproduct() || IsPacked(); }

double TradingItemStateProduct::NextStateTime() {
    // During the tutorial CanBeDefected is false, so only production gets past this check and the
    // tutorial time below can never act as a spoiling time.
    const bool hasNext = productState == TradingProductState::Production ||
                         (productState == TradingProductState::Ready && CanBeDefected());
    if (!hasNext) return -1.0;
    // While the tutorial waits for a product its production takes ProductionTimeInEud.
    if (TradingEdu::IsActive() && (TradingEdu::IsCurrentStep<TradingEduStep_WaitingFirstProductReady>(false) ||
                                   TradingEdu::IsCurrentStep<TradingEduStep_WaitingSubproductReady>(false)))
        return TradingEdu::Instance()->ProductionTimeInEud();
    if (productState == TradingProductState::Production) {
        const TradingItemProduct* product = GetTradingItemProduct();
        return product ? product->BaseProductionTime() : -1.0;
    }
    // Worked out once and kept, so a later change of the difficulty rate does not move the limit
    // of a product that is already ageing.
    if (!DefectTimeInited) {
        DefectTimeCache = CalcBaseProductDefectTime();
        DefectTimeInited = true;
    }
    return DefectTimeCache;
}

// The table holds seconds to add, not multipliers: a base of 30 with an entry of -5 for the rate
// gives 25. A rate outside the table leaves the base as it is.
std::int32_t TradingItemStateProduct::CalcBaseProductDefectTime() {
    const std::int32_t rate = TradingOrderGenerator::CurrentDifficultyRate();
    const std::vector<std::int32_t>& factor = TradingGameCurParm::ProductDefectTimeDiffFactor();
    std::int32_t time = TradingGameCurParm::BaseProductDefectTime();
    if (rate >= 0 && static_cast<std::size_t>(rate) < factor.size()) time += factor[static_cast<std::size_t>(rate)];
    return time;
}

bool TradingItemStateProduct::CanBeDefected() const { return !IsSubproduct() && !TradingEdu::IsActive(); }

bool TradingItemStateProduct::CanToolBeApplied(const TradingItemStateTool& tool) const {
    // Refuses the same tool state twice; it compares pointers, not tool kinds.
    for (const auto& applied : appliedToolList)
        if (applied.get() == &tool) return false;
    ITradingItemView* view = TradingItemView();
    const ITradingItemSlot* slot = view ? view->TradingSlot() : nullptr;
    if (!slot || slot->Kind() != TradingSlotKind::Store) return false;
    // The tool has the last word, and the pack tool asks back through CanToolBeAppliedPack.
    return tool.CanToolBeApplied(*this);
}

void TradingItemStateProduct::ApplyTool(TradingItemStateTool& tool) {
    if (!CanToolBeApplied(tool)) return;
    // The list shares ownership, so the tool kinds stay readable for IsPacked and
    // findMatchToOrder. The tool state must itself be held by a shared_ptr.
    appliedToolList.push_back(std::static_pointer_cast<TradingItemStateTool>(tool.shared_from_this()));
    if (ITradingItemView* view = TradingItemView()) view->ApplyTool(tool);
    TradingSoundManager::Play(TradingSoundManager::SoundType::MoveToolToProduct);
}

// Changes neither the product nor the order; the caller removes the line.
TradingOrderLine TradingItemStateProduct::findMatchToOrder(const TradingItemStateOrder& order) const {
    const TradingItemProduct* product = GetTradingItemProduct();
    for (const TradingOrderLine& line : order.ProductList()) {
        if (!line || line->tradingItemProduct.get() != product) continue;
        // Packing is asked for apart and never matched.
        std::vector<TradingToolType> left;
        // Built afresh for each line, because the comparison below uses it up.
        for (const auto& applied : appliedToolList)
            if (applied && applied->ToolType() != TradingToolType::Pack) left.push_back(applied->ToolType());
        bool allFound = true;
        for (TradingToolType wanted : line->toolTypes) {
            // Applied Paint and Lacquer against a line wanting both leaves nothing, a match. Paint
            // alone fails when Lacquer is looked for, and an unwanted Furniture stays in left and
            // fails the check after the loop.
            const auto removed = std::erase(left, wanted);
            if (removed == 0) {
                allFound = false;
                break;
            }
        }
        if (allFound && left.empty()) return line;
    }
    return nullptr;
}

// Touches only the view; the state and its tools stay as they are.
void TradingItemStateProduct::ApplyToOrder() {
    if (ITradingItemView* view = TradingItemView()) view->ApplyToOrder();
}
