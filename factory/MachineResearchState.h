#pragma once
// The running research of a machine model. Every model counts as researched, so the game starts none; a record in a
// loaded save still runs out and is removed like a product research.
#include <memory>

#include "factory/ItemResearchState.h"
#include "factory/MachineDescription.h"

class MachineResearchState final : public ItemResearchState {
public:
    using Type = ::MachineDescription::TypeOfMachine;

    // In slot order.
    void Update(double deltaTime, double preProcessedTime) override;
    void StartAction() override;
    void FinishAction() override;

    // nullptr when the catalogue has no such model.
    std::shared_ptr<::MachineDescription> MachineDescription();
    Type TypeOfMachine() const { return typeOfMachine; }

    Type typeOfMachine = Type::None;

    static constexpr auto Fields =
        SAVED_TABLE(MachineResearchState, ItemResearchState, SAVED_FIELD(MachineResearchState, typeOfMachine));
};
