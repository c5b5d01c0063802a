#pragma once
// Free coins from adverts: a few days after installing, with an advert ready, an arrow on the Rb counter. Once done
// it stays done across a new game.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"
#include "story/StoryStateEduTrigger.h"

class StoryStateEduTrigger_FreeCoins final : public StoryStateEduTrigger {
public:
    static constexpr std::int32_t SORT_NUM = 1000;
    static constexpr std::string_view ACTIVATE_LABEL = "LBLW0229";
    static constexpr double DAYS_AFTER_INSTALL = 3.0;

    std::string ActivateTxt() override;
    bool ValidateActivate() override;
    std::int32_t SortNum() override { return SORT_NUM; }
    bool IsAlreadyEducated() override { return false; }
    engine::GameObject* ArrowPrefab() override { return UpArrowPrefab(); }
    void InitView() override;
    void CloseMessageAction() override;

    // Three days after the install date, compared as dates, is today or earlier; an unknown date is never old.
    static bool IsInstallOldEnough(engine::DateTime installDate, engine::DateTime today);
    // False without a saved game and on any error.
    static bool IsDoneStatic();
    static void SetDoneStatic();

    static constexpr auto Fields = SAVED_TABLE(StoryStateEduTrigger_FreeCoins, StoryStateEduTrigger);
};
