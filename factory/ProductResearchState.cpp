#include "factory/ProductResearchState.h"

#include "economy/OrderDescription.h"
#include "factory/ResearchDataManager.h"
#include "story/NotifCenterDataManager.h"

std::shared_ptr<ProductResearchState> ProductResearchState::Construct(const ::OrderDescription& orderDescription,
                                                                      std::int32_t lvl) {
    auto research = SceneObjectState::Create<ProductResearchState>(orderDescription.ItemId());
    research->orderId = orderDescription.ItemId();
    research->lvl = lvl;
    // UNWIRED: WindowTileIniterProductListCell.UpdateImproveView (the product cell the research is linked to)
    // UNWIRED: ImproveProductLvlUIController.UpdateView (the quality control the research is linked to)
    research->UIViewUpdate(Status::None);
    research->totalTime = orderDescription.GetQualityResearchTime(lvl);
    return research;
}

void ProductResearchState::Update(double deltaTime, double preProcessedTime) {
    // UNWIRED: WindowTileIniterProductListCell.UpdateImproveView (links the product's shown cell when none is)
    ItemResearchState::Update(deltaTime, preProcessedTime);
    // UNWIRED: ImproveProductLvlUIController.SetResearchPercent (progress, time left and view of the linked control,
    // and ReadyToBuy for the next level's control once finished)
}

void ProductResearchState::FinishAction() {
    ResearchDataManager* research = ResearchDataManager::Instance();
    if (!research) return;
    research->FinishProductResearch(orderId, lvl);
    research->RemoveProductResearchState(*this);
    if (NotifCenterDataManager* centre = NotifCenterDataManager::Instance(); centre && RanOut())
        centre->AddMessage(NotifCenterDataManager::MessageType::ProductImprovementComplete, orderId);
}

void ProductResearchState::InitTotalTime() {
    // A product gone from the catalogue keeps the time it had rather than finishing at once.
    if (const std::shared_ptr<::OrderDescription> product = OrderDescription())
        totalTime = product->GetQualityResearchTime(lvl);
}

std::shared_ptr<OrderDescription> ProductResearchState::OrderDescription() {
    return std::dynamic_pointer_cast<::OrderDescription>(ItemDescription());
}
