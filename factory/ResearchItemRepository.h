#pragma once
// The research container of the service locator: it holds no entries, only the improvement research factors.
#include "factory/ItemRepository.h"

class ResearchItemRepository final : public ItemRepository {
public:
    static constexpr float IMPROVEMENT_RESEARCH_FACTOR_LVL_1 = 0.02f;
    static constexpr float IMPROVEMENT_RESEARCH_FACTOR_LVL_2 = 0.05f;
    static constexpr float IMPROVEMENT_RESEARCH_FACTOR_LVL_3 = 0.08f;
    static constexpr float IMPROVEMENT_RESEARCH_FACTOR_LVL_4 = 0.1f;
};
