/*
 * Leads from a started quality research to a raised quality level, then on to MachineImprove.
 * QualityAg follows NewLvl and starts QualityAu, whose condition is stricter: a research that is
 * merely running does not satisfy it. Both lessons draw their marks on the product returned by
 * GetFirstOrderIdZeroLevel, whose choice is kept in a static cache.
 */
#include "story/StoryStateEdu_Quality.h"

#include "core/lang/LangManager.h"
#include "economy/OrderDescription.h"
#include "economy/OrderItemRepository.h"
#include "factory/ResearchDataManager.h"
#include "story/StoryStateEdu_MachineImprove.h"
#include "story/StoryStateEdu_NewLvl.h"
#include "windows/UIManager.h"
#include "story/StoryStateEduViews.h"

std::string StoryStateEdu_QualityAg::ActivateTxt() { return LangManager::Translate("LBLW0217"); }

bool StoryStateEdu_QualityAg::ValidateActivate() { return IsStoryDone(StoryStateType::Of<StoryStateEdu_NewLvl>()); }

bool StoryStateEdu_QualityAg::ValidateDone() {
    // Checked first because a product already above quality 0 counts even when the research list
    // is empty.
    if (ResearchDataManager::HasProductQualityNotZero()) return true;
    const ResearchDataManager* research = ResearchDataManager::Instance();
    return research && !research->ProductResearchList().empty();
}

void StoryStateEdu_QualityAg::Activate() {
    StoryStateEdu::Activate();
    AddCentreMessage(NotifCenterMessageType::Edu9);
}

void StoryStateEdu_QualityAg::SetDone(bool showMessage) {
    StoryStateEdu::SetDone(showMessage);
    ActivateStoryEdu(StoryStateType::Of<StoryStateEdu_QualityAu>(), true);
}

// Searches again while the cached product is still at level 0, so a product earlier in the list
// that has since become available can take over. Once its level is 1, the cached id is returned
// without a search, which would pass over that product and move the marks elsewhere.
std::string StoryStateEdu_QualityAg::GetFirstOrderIdZeroLevel() {
    // An empty cache ends the condition early, so no empty id is converted.
    const bool stillZero = !firstOrderIdZeroLevelCached.empty() &&
        ResearchDataManager::GetProductQualityLvl(OrderItemRepository::Id2OrderId(firstOrderIdZeroLevelCached)) == 0;
    if (firstOrderIdZeroLevelCached.empty() || stillZero) {
        const OrderItemRepository* catalogue = OrderItemRepository::Instance();
        if (catalogue)
            // The products the product list shows: a special offer's product has no card to point at.
            for (const auto& product : catalogue->GetProductList(OrderItemRepository::OrderFilter::Normal))
                if (product && product->QualityLevel() == 0 && product->IsAvailable()) {
                    // The cache holds OrderIdOrig, which is why the level lookup above converts it
                    // with Id2OrderId.
                    firstOrderIdZeroLevelCached = product->OrderIdOrig;
                    break;
                }
    }
    return firstOrderIdZeroLevelCached;
}

std::string StoryStateEdu_QualityAu::ActivateTxt() { return LangManager::Translate("LBLW0218"); }

bool StoryStateEdu_QualityAu::ValidateActivate() {
    return IsStoryDone(StoryStateType::Of<StoryStateEdu_QualityAg>());
}

bool StoryStateEdu_QualityAu::ValidateDone() { return ResearchDataManager::HasProductQualityNotZero(); }

void StoryStateEdu_QualityAu::SetDone(bool showMessage) {
    StoryStateEdu::SetDone(showMessage);
    UIManager::CloseAllWindows(false, WindowDefaultController::DefaultWindowType::NorifCenter, false);
    ActivateStoryEdu(StoryStateType::Of<StoryStateEdu_MachineImprove>(), true);
}

void StoryStateEdu_QualityAg::InitView() {
    if (IsActive()) StoryStateEduViews::InitViewProductInfoWindow(*this, GetFirstOrderIdZeroLevel());
}

void StoryStateEdu_QualityAu::InitView() {
    if (IsActive())
        StoryStateEduViews::InitViewProductInfoWindow(*this, StoryStateEdu_QualityAg::GetFirstOrderIdZeroLevel());
}
