#include "factory/ProductResearchState.h"

#include "economy/OrderDescription.h"
#include "factory/ResearchDataManager.h"
#include "story/NotifCenterDataManager.h"

std::shared_ptr<ProductResearchState> ProductResearchState::Construct(const ::OrderDescription& orderDescription,
                                                                      std::int32_t lvl) {
    auto research = SceneObjectState::Create<ProductResearchState>(orderDescription.ItemId());
    research->orderId = orderDescription.ItemId();
    research->lvl = lvl;
    // The product keeps the link to its card, and the quality controls read the research each frame themselves.
    research->UIViewUpdate(Status::None);
    research->totalTime = orderDescription.GetQualityResearchTime(lvl);
    return research;
}

void ProductResearchState::Update(double deltaTime, double preProcessedTime) {
    ItemResearchState::Update(deltaTime, preProcessedTime);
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
