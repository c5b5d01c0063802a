#pragma once
// Which of the machine window's buttons show and which take taps, from the facts of the machine shown. Every
// refresh applies it whole: the sell, to-warehouse and cancel-order buttons obey both the tutorial's profit lock
// and the machine's own state, so neither the last machine viewed nor the lock's end leaves them wrong.
#include <cstdint>

#include "factory/MachineStatus.h"

struct MachineWindowButtons {
    struct Facts {
        MachineStatus status = MachineStatus::Idle;
        bool isBroken = false;
        // A repairer is at work on it.
        bool isRepaired = false;
        // A premium model.
        bool isSpecOffer = false;
        bool hasOrder = false;
        bool orderProfitLocked = false;
        bool improvementUnlocked = false;
        bool improvementDone = false;
        std::int32_t performanceLvl = 0;
        std::int32_t reliabilityLvl = 0;
        std::int32_t durabilityLvl = 0;
    };
    struct Button {
        bool shown = false;
        bool interactable = false;
        friend bool operator==(const Button&, const Button&) = default;
    };

    Button toStore;
    Button cancelOrder;
    Button sell;
    Button repair;
    Button repairFast;
    Button overhaul;
    Button overhaulFast;
    bool performanceInteractable = false;
    bool reliabilityInteractable = false;
    bool durabilityInteractable = false;

    static MachineWindowButtons For(const Facts& facts);
    friend bool operator==(const MachineWindowButtons&, const MachineWindowButtons&) = default;
};
