/*
 * Guides the unlocking of two products, each gated by an earlier lesson: Product1 by Hello,
 * Product2 by RunProduct1. Whether they are done is read from ResearchDataManager, so a product
 * that is already open satisfies its lesson straight away. Product2 passes on to RunProduct2
 * itself, while Product1 starts no follow-up.
 */
#include "story/StoryStateEdu_Product.h"

#include "core/lang/LangManager.h"
#include "factory/ResearchDataManager.h"
#include "story/StoryStateEdu_Hello.h"
#include "story/StoryStateEdu_RunProduct.h"
#include "story/StoryStateEduViews.h"

std::string StoryStateEdu_Product1::ActivateTxt() { return LangManager::Translate("LBLW0205"); }

bool StoryStateEdu_Product1::ValidateActivate() { return IsStoryDone(StoryStateType::Of<StoryStateEdu_Hello>()); }

bool StoryStateEdu_Product1::ValidateDone() { return ResearchDataManager::IsFirstProductOpened(); }

// Machine1 follows when the orders window builds its views, not here.
void StoryStateEdu_Product1::Activate() {
    StoryStateEdu::Activate();
    AddCentreMessage(NotifCenterMessageType::Edu1);
}

std::string StoryStateEdu_Product2::ActivateTxt() { return LangManager::Translate("LBLW0212"); }

bool StoryStateEdu_Product2::ValidateActivate() {
    return IsStoryDone(StoryStateType::Of<StoryStateEdu_RunProduct1>());
}

bool StoryStateEdu_Product2::ValidateDone() { return ResearchDataManager::IsSecondProductOpened(); }

void StoryStateEdu_Product2::Activate() {
    StoryStateEdu::Activate();
    AddCentreMessage(NotifCenterMessageType::Edu6);
}

// RunProduct2's ValidateActivate asks whether this lesson is done, so the base completion comes
// before the activation.
void StoryStateEdu_Product2::SetDone(bool showMessage) {
    StoryStateEdu::SetDone(showMessage);
    ActivateStoryEdu(StoryStateType::Of<StoryStateEdu_RunProduct2>(), true);
}

// The active check keeps a finished or unstarted lesson from drawing its arrow.
void StoryStateEdu_Product1::InitView() {
    if (IsActive()) StoryStateEduViews::ArrowOnProductList(*this);
}

void StoryStateEdu_Product2::InitView() {
    if (IsActive()) StoryStateEduViews::InitViewProductInfoWindow(*this, "2");
}
