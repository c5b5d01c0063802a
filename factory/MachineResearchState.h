#pragma once
// The running research of a machine model, bought in the machine research window. Every model counts as
// researched, so the game starts none; a record in a loaded save still runs out and is removed like a product
// research. The research window open on the record follows it.
#include <memory>

#include "factory/ItemResearchState.h"
#include "factory/MachineDescription.h"

class MachineResearchState final : public ItemResearchState {
public:
    using Type = ::MachineDescription::TypeOfMachine;

    // A new record of the model (status None), linked to the list tile that shows it, if any.
    static std::shared_ptr<MachineResearchState> Construct(const ::MachineDescription& machineDescription,
                                                           WindowTileIniter* tile);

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
