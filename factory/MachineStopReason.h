#pragma once
// One reason why a machine in an order stands still: the employee owed salary, or the machine itself for a
// breakdown and for a leave, with the status it imposes, its priority and when it happens on the order's time.
// The reason points back at its cause without owning it: the cause belongs to a workshop or the staff list.
#include <cstdint>
#include <memory>

#include "factory/MachineStatus.h"
#include "factory/SceneObjectState.h"

class MachineStopReason final : public engine::serial::Saved {
public:
    using Status = ::MachineStatus;

    static std::shared_ptr<MachineStopReason> New(const std::shared_ptr<SceneObjectState>& reasonObject,
                                                  Status status, double eventOrderTime);

    // machineStatus - 1 for the three stopping statuses, 0 for any other.
    void InitOrderByField();
    void ResetReasonObject(const std::shared_ptr<SceneObjectState>& newReasonObject) { reasonObject = newReasonObject; }
    // nullptr once the cause is gone.
    std::shared_ptr<SceneObjectState> ReasonObject() const { return reasonObject.lock(); }
    Status MachineStatus() const { return machineStatus; }
    std::int32_t OrderByField() const { return orderByField; }
    double EventOrderTime() const { return eventOrderTime; }
    // A status only these reasons impose.
    static bool IsStopStatus(Status status);

    std::weak_ptr<SceneObjectState> reasonObject;
    Status machineStatus = Status::Idle;
    std::int32_t orderByField = 0;
    double eventOrderTime = 0.0;

    static constexpr auto Fields = SAVED_TABLE(MachineStopReason, engine::serial::Saved,
        SAVED_FIELD(MachineStopReason, reasonObject),
        SAVED_FIELD(MachineStopReason, machineStatus),
        SAVED_FIELD(MachineStopReason, orderByField),
        SAVED_FIELD(MachineStopReason, eventOrderTime));
};
