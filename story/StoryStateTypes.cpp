#include "story/StoryStateTypes.h"

#include "story/StoryStateEdu_Machine.h"
#include "story/StoryStateEdu_Notification.h"
#include "story/StoryStateEdu_Profit.h"
#include "story/StoryStateEdu_Worker.h"

const std::vector<StoryStateType>& StoryStateTypes::Known() { return bound_ ? *bound_ : Game(); }

const std::vector<StoryStateType>& StoryStateTypes::Game() {
    static const std::vector<StoryStateType> types = {
        StoryStateType::Of<StoryStateEdu_Machine1>(),
        StoryStateType::Of<StoryStateEdu_Worker>(),
        StoryStateType::Of<StoryStateEdu_Profit>(),
        StoryStateType::Of<StoryStateEdu_Notification>(),
    };
    return types;
}

StoryStateTypes::Binding StoryStateTypes::Use(const std::vector<StoryStateType>& types) {
    Binding binding(bound_);
    bound_ = &types;
    return binding;
}
