/*
 * Builds a stop reason and derives its priority from the status, so the two agree from the start.
 */
#include "factory/MachineStopReason.h"

std::shared_ptr<MachineStopReason> MachineStopReason::New(const std::shared_ptr<SceneObjectState>& reasonObject,
                                                          Status status, double eventOrderTime) {
    auto reason = std::make_shared<MachineStopReason>();
    reason->reasonObject = reasonObject;
    reason->machineStatus = status;
    reason->eventOrderTime = eventOrderTime;
    reason->InitOrderByField();
    return reason;
}

bool MachineStopReason::IsStopStatus(Status status) {
    return status == Status::EmplDebtSalary || status == Status::EmplLeave || status == Status::Broke;
}

void MachineStopReason::InitOrderByField() {
    // The priority is stored, not worked out on reading, so a later change of machineStatus needs
    // another call.
    orderByField = IsStopStatus(machineStatus) ? static_cast<std::int32_t>(machineStatus) - 1 : 0;
}
