#pragma once
// The player's status title, derived from the level alone and never saved: ten titles from an illegal workshop
// to a world corporation. The HUD's status text is told when a level-up changes it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class PlayerStatusDescription;

class PlayerStatusManager {
public:
    enum class StatusType : std::int32_t {
        IllegalWorkshop = 0,
        CottageIndustry = 1,
        SmallBusiness = 2,
        SharkBusiness = 3,
        MediumMusiness = 4,
        BigBusiness = 5,
        IndustrialGiant = 6,
        IndustrialMagnor = 7,
        FirstPlaceOfForbes = 8,
        WorldCorporation = 9,
    };
    static constexpr std::int32_t STATUS_COUNT = 10;

    static PlayerStatusManager& Instance();

    // Computed on first use.
    StatusType CurrentStatus();
    std::string CurrentStatusTxt();
    // Computes the title once when it was never computed; the HUD's experience panel asks on every draw.
    void InitStatus();
    // After every level-up: a changed title, once one was computed, makes the HUD's status text call attention.
    void CalcCurrentStatus();
    // A new game or a restored one: the title again and the list rebuilt.
    void Reset();
    // The ten titles in their order, built on first use.
    const std::vector<std::shared_ptr<PlayerStatusDescription>>& PlayerStatusList();
    // The title after the current one; the last title at the last.
    StatusType GetNextStatus();
    // 0..1 of the experience from the current title's start level to the next title's; 0 at the last title.
    float GetProgressFillAmount();

    // 1, logged, for a value outside the table.
    static std::int32_t GetStartLvlOfStatus(StatusType type);
    static std::string_view DisplayLabel(StatusType type);
    // The title's own name, as an entry's id writes it; "" outside the table.
    static std::string_view StatusName(StatusType type);

    // A fresh manager for the next use; ResetEconomyState calls it.
    static void ResetStatics();

private:
    bool currentStatusInited = false;
    StatusType currentStatus = StatusType::IllegalWorkshop;
    std::vector<std::shared_ptr<PlayerStatusDescription>> playerStatusList;
};
