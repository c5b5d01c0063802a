/*
 * Turns the player's level into one of ten titles through a table of starting levels, and measures
 * progress towards the next one. The title is worked out on first request and then cached, so a
 * later change of level shows only after CalcCurrentStatus runs again, as Reset does. The
 * catalogue entries are likewise built on demand and kept until Reset.
 */
#include "economy/PlayerStatusManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <exception>
#include <optional>

#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/utils/DebugQuor.h"
#include "economy/PlayerStatusDescription.h"
#include "windows/hud/InfoPanelController.h"

namespace {

struct StatusRow {
    std::int32_t startLvl;
    std::string_view label;
    std::string_view name;
};

// The enum value is the row index, so rows must follow StatusType order. Starting levels must
// rise, because the search stops at the first one above the player's level.
constexpr std::array<StatusRow, PlayerStatusManager::STATUS_COUNT> StatusTable{{
    {0, "LBLY0263", "IllegalWorkshop"},
    {5, "LBLY0264", "CottageIndustry"},
    {9, "LBLY0265", "SmallBusiness"},
    {13, "LBLY0266", "SharkBusiness"},
    {17, "LBLY0267", "MediumMusiness"},
    {21, "LBLY0268", "BigBusiness"},
    {25, "LBLY0269", "IndustrialGiant"},
    {29, "LBLY0270", "IndustrialMagnor"},
    {33, "LBLY0271", "FirstPlaceOfForbes"},
    {37, "LBLY0272", "WorldCorporation"},
}};

std::optional<PlayerStatusManager>& Held() {
    static std::optional<PlayerStatusManager> instance;
    return instance;
}

bool InTable(PlayerStatusManager::StatusType type) {
    const auto value = static_cast<std::int32_t>(type);
    return value >= 0 && value < PlayerStatusManager::STATUS_COUNT;
}

}  // namespace

PlayerStatusManager& PlayerStatusManager::Instance() {
    if (!Held()) Held().emplace();
    return *Held();
}

// Destroys the instance, so references taken from Instance() earlier must not be used afterwards;
// the next Instance() call starts with an empty cache.
void PlayerStatusManager::ResetStatics() { Held().reset(); }

PlayerStatusManager::StatusType PlayerStatusManager::CurrentStatus() {
    if (!currentStatusInited) {
        CalcCurrentStatus();
        // Set after the calculation, so that the first one counts as loading the title and not as
        // a promotion.
        currentStatusInited = true;
    }
    return currentStatus;
}

std::string PlayerStatusManager::CurrentStatusTxt() { return LangManager::Translate(DisplayLabel(CurrentStatus())); }

void PlayerStatusManager::InitStatus() {
    if (!currentStatusInited) CurrentStatus();
}

void PlayerStatusManager::CalcCurrentStatus() {
    const StatusType old = currentStatus;
    try {
        const GameDataManager* gameData = GameDataManager::Instance();
        // Without a game or player state the level counts as 0, which gives the first title.
        const std::int32_t lvl = gameData && gameData->playerState ? gameData->playerState->Lvl() : 0;
        for (std::int32_t value = 0; value < STATUS_COUNT; ++value) {
            const auto type = static_cast<StatusType>(value);
            // Level 10 passes the starts 0, 5 and 9 and stops at 13, leaving SmallBusiness.
            if (lvl < GetStartLvlOfStatus(type)) break;
            currentStatus = type;
        }
        if (currentStatusInited && currentStatus != old)
            if (InfoPanelController* panel = InfoPanelController::Instance())
                panel->PlayerStatusTextAnimationEnable(true);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("PlayerStatusManager.CalcCurrentStatus() | {0}", error.what()));
    }
}

void PlayerStatusManager::Reset() {
    CalcCurrentStatus();
    // Emptying the list first is what makes PlayerStatusList build new entries, with their labels
    // translated again.
    playerStatusList.clear();
    PlayerStatusList();
}

const std::vector<std::shared_ptr<PlayerStatusDescription>>& PlayerStatusManager::PlayerStatusList() {
    if (playerStatusList.empty())
        for (std::int32_t value = 0; value < STATUS_COUNT; ++value)
            playerStatusList.push_back(std::make_shared<PlayerStatusDescription>(static_cast<StatusType>(value)));
    return playerStatusList;
}

PlayerStatusManager::StatusType PlayerStatusManager::GetNextStatus() {
    const auto value = static_cast<std::int32_t>(CurrentStatus());
    // The last title is its own successor.
    return static_cast<StatusType>(value + 1 < STATUS_COUNT ? value + 1 : STATUS_COUNT - 1);
}

float PlayerStatusManager::GetProgressFillAmount() {
    const GameDataManager* gameData = GameDataManager::Instance();
    if (!gameData || !gameData->playerState) return 0.0f;
    const PlayerState& wallet = *gameData->playerState;
    // The first title starts at 0, but its experience is summed from level 1.
    const std::int32_t from = std::max(GetStartLvlOfStatus(CurrentStatus()), 1);
    const std::int32_t to = GetStartLvlOfStatus(GetNextStatus());
    // A failure in a sum leaves that sum at 0.
    const auto sum = [](std::int32_t first, std::int32_t last, std::int64_t extra) {
        std::int64_t total = 0;
        try {
            for (std::int32_t lvl = first; lvl <= last; ++lvl) total += PlayerState::GetExp4LvlUp(lvl);
            return total + extra;
        } catch (const std::exception& error) {
            DebugQuor::LogError(fmt::format("PlayerStatusManager.GetProgressFillAmount() | {0}", error.what()));
            return std::int64_t{0};
        }
    };
    // At level 10 the title spans 9 to 12, so this adds GetExp4LvlUp for those four levels, while
    // gathered adds level 9 and the current experience.
    const std::int64_t needed = sum(from, to - 1, 0);
    // At the last title both bounds are 37, the range is empty and the progress is 0; this also
    // avoids dividing by zero.
    if (needed <= 0) return 0.0f;
    const std::int64_t gathered = sum(from, wallet.Lvl() - 1, wallet.Experience());
    return static_cast<float>(static_cast<double>(gathered) / static_cast<double>(needed));
}

std::int32_t PlayerStatusManager::GetStartLvlOfStatus(StatusType type) {
    if (InTable(type)) return StatusTable[static_cast<std::size_t>(type)].startLvl;
    DebugQuor::LogError(fmt::format("Неизвестный статус {0}", static_cast<std::int32_t>(type)));
    return 1;
}

std::string_view PlayerStatusManager::DisplayLabel(StatusType type) {
    // An unknown type gets the first title's label here, but an empty name from StatusName.
    return InTable(type) ? StatusTable[static_cast<std::size_t>(type)].label : StatusTable[0].label;
}

std::string_view PlayerStatusManager::StatusName(StatusType type) {
    return InTable(type) ? StatusTable[static_cast<std::size_t>(type)].name : std::string_view();
}
