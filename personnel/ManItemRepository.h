#pragma once
// The base of the three staff catalogues: each builds the four levels of its kind, in level order, from its own
// table, translates them and lists them.
#include <array>
#include <cstdint>
#include <string_view>

#include "core/utils/GameEnums.h"
#include "factory/ItemRepository.h"
#include "personnel/ManType.h"

class ManItemRepository : public ItemRepository {
public:
    // One level of a kind: the daily salary is in RUB, or in stored Gold (charged ten times over).
    struct Level {
        std::string_view nameLbl;
        Currency salaryCurrency;
        float salary;
        std::int32_t playerLvl;
        float efficiency;
        float defects;
        float lvlUpExp;
        std::int32_t availableMax;
        std::int32_t searchingTime;
        std::int32_t searchingPriceAu;
        bool enableAdvertSearch;
        float repairSpeed;
        std::string_view commentLbl;
    };
    static constexpr std::size_t LEVEL_COUNT = 4;
    using Levels = std::array<Level, LEVEL_COUNT>;

protected:
    ManItemRepository(ManType type, const Levels& levels);
};
