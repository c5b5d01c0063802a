/*
 * Places the marks that product lessons share. The arrow asks only for an active lesson, so
 * triggers can use it after the tutorial, whereas the card marks also need the tutorial to be
 * running. Each card is handled on its own, so one can be marked without a pass over all of them.
 */
#include "story/StoryStateEduViews.h"

#include "economy/OrderDescription.h"
#include "economy/OrderItemRepository.h"
#include "engine/object/ObjectFind.h"
#include "factory/ResearchDataManager.h"
#include "story/StoryStateEdu.h"
#include "story/StoryStateViewLock.h"
#include "story/StoryStateViewMarks.h"
#include "windows/UIManager.h"
#include "windows/WindowOrdersInfoController.h"
#include "windows/tiles/WindowTileIniterProductListCell.h"

namespace StoryStateEduViews {

void ArrowOnProductList(StoryState& lesson) {
    const UIManager* hub = UIManager::Instance();
    engine::UIButton* button = hub ? hub->productListButton.Get() : nullptr;
    if (button && lesson.IsActive())
        StoryStateView::ActivateForObject<StoryStateViewArrow>(button->GetGameObject(), lesson);
}

void InitViewProductInfoWindow(StoryState& lesson, std::string_view productId) {
    ArrowOnProductList(lesson);
    ProcessActiveProductListCells(lesson, productId);
    if (WindowOrdersInfoController* orders = WindowOrdersInfoController::Instance()) orders->InitEduView();
}

void ProcessActiveProductListCells(StoryState& lesson, std::string_view productId) {
    if (!StoryStateEdu::IsEduActive()) return;
    // The true argument takes in hidden cards too, so they already carry their marks when shown.
    for (WindowTileIniterProductListCell* cell : engine::FindObjectsOfType<WindowTileIniterProductListCell>(true))
        ProductListCellInitView(*cell, lesson, productId);
}

void ProductListCellInitView(WindowTileIniterProductListCell& cell, StoryState& lesson,
                             std::string_view productId) {
    // Repeated here because a single card can be passed in without the loop above.
    if (!StoryStateEdu::IsEduActive() || !lesson.IsActive()) return;
    const auto& product = cell.GetOrderDescription();
    engine::UIButton* unlock = cell.unlockButton.Get();
    if (product && product->OrderIdOrig == productId) {
        const bool open = ResearchDataManager::IsProductUnlocked(OrderItemRepository::Id2OrderId(productId));
        // An open product pulses on its product button, a closed one on unlock. If that button is
        // missing, the card gets no mark, and its unlock button is not locked either.
        if (engine::UIButton* target = open ? cell.productButton.Get() : unlock)
            StoryStateView::ActivateForObject<StoryStateViewClickBite>(target->GetGameObject(), lesson);
    } else if (unlock && unlock->GetGameObject().ActiveSelf()) {
        StoryStateView::ActivateForObject<StoryStateViewLock>(unlock->GetGameObject(), lesson);
    }
}

}  // namespace StoryStateEduViews
