/*
 * Keeps the table of story-state classes and decides which table is in force. Known gives the set
 * last bound through Use, or the game's own table when none is bound. The shared state is one
 * plain pointer, so no set is copied on the way. Table entries come from StoryStateType::Of, which
 * needs the complete class, hence the story-state headers included here.
 */
#include "story/StoryStateTypes.h"

#include "story/StoryStateEdu_Anchors.h"
#include "story/StoryStateEdu_Hello.h"
#include "story/StoryStateEdu_Machine.h"
#include "story/StoryStateEdu_MachineImprove.h"
#include "story/StoryStateEdu_NewLvl.h"
#include "story/StoryStateEdu_Notification.h"
#include "story/StoryStateEdu_Product.h"
#include "story/StoryStateEdu_Profit.h"
#include "story/StoryStateEdu_Quality.h"
#include "story/StoryStateEdu_RunProduct.h"
#include "story/StoryStateEdu_Worker.h"
#include "story/StoryStateEduTrigger_FreeCoins.h"
#include "story/StoryStateEduTrigger_NewWorkshop.h"
#include "story/StoryStateEduTrigger_Rating.h"
#include "story/StoryStateEduTrigger_Statistic.h"
#include "story/StoryStateEduTrigger_WSChangeColor.h"
#include "story/StoryStateEduTrigger_MachineStore.h"
#include "story/StoryStateEduTrigger_Premium.h"
#include "story/StoryStateEduTrigger_TradingGame.h"
#include "story/StoryStateEduTrigger_HeadEmpl.h"

const std::vector<StoryStateType>& StoryStateTypes::Known() { return bound_ ? *bound_ : Game(); }

const std::vector<StoryStateType>& StoryStateTypes::Game() {
    // Built on the first call and kept until the program ends, so references to it stay valid. The
    // trigger flag follows from the base class, not from the place in the list. Entries compare by
    // name alone, so two classes must not share one.
    static const std::vector<StoryStateType> types = {
        StoryStateType::Of<StoryStateEdu_Hello>(),
        StoryStateType::Of<StoryStateEdu_Product1>(),
        StoryStateType::Of<StoryStateEdu_Machine1>(),
        StoryStateType::Of<StoryStateEdu_Machine2>(),
        StoryStateType::Of<StoryStateEdu_Machine3>(),
        StoryStateType::Of<StoryStateEdu_Machine4>(),
        StoryStateType::Of<StoryStateEdu_Worker>(),
        StoryStateType::Of<StoryStateEdu_Engineer>(),
        StoryStateType::Of<StoryStateEdu_RunProduct1>(),
        StoryStateType::Of<StoryStateEdu_Product2>(),
        StoryStateType::Of<StoryStateEdu_RunProduct2>(),
        StoryStateType::Of<StoryStateEdu_Profit>(),
        StoryStateType::Of<StoryStateEdu_NewLvl>(),
        StoryStateType::Of<StoryStateEdu_QualityAg>(),
        StoryStateType::Of<StoryStateEdu_QualityAu>(),
        StoryStateType::Of<StoryStateEdu_MachineImprove>(),
        StoryStateType::Of<StoryStateEdu_ProductStore>(),
        StoryStateType::Of<StoryStateEdu_Notification>(),
        StoryStateType::Of<StoryStateEdu_HeadEmpl>(),
        StoryStateType::Of<StoryStateEduTrigger_FreeCoins>(),
        StoryStateType::Of<StoryStateEduTrigger_NewWorkshop>(),
        StoryStateType::Of<StoryStateEduTrigger_Statistic>(),
        StoryStateType::Of<StoryStateEduTrigger_Rating>(),
        StoryStateType::Of<StoryStateEduTrigger_WSChangeColor>(),
        StoryStateType::Of<StoryStateEduTrigger_MachineStore>(),
        StoryStateType::Of<StoryStateEduTrigger_Premium>(),
        StoryStateType::Of<StoryStateEduTrigger_TradingGame>(),
        StoryStateType::Of<StoryStateEduTrigger_HeadEmpl>(),
    };
    return types;
}

StoryStateTypes::Binding StoryStateTypes::Use(const std::vector<StoryStateType>& types) {
    // The old pointer must go into the binding before the next line replaces it: with A in force,
    // Use(B) returns a binding made from A.
    Binding binding(bound_);
    bound_ = &types;
    return binding;
}
