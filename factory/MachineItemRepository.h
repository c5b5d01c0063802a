#pragma once
// The machine catalogue: the thirty models in their fixed order, built in code. Every model then receives its
// repair limit and its research time by the level that opens it.
#include <memory>
#include <string_view>

#include "factory/ItemRepository.h"
#include "factory/MachineDescription.h"

class MachineItemRepository final : public ItemRepository {
public:
    static constexpr std::size_t MODEL_COUNT = 30;

    MachineItemRepository();

    std::shared_ptr<MachineDescription> FindMachine(std::string_view machineId, bool showError) const;
    // Nothing, unlogged, while the catalogue is not built; otherwise the look-up with "Item {0} was not found".
    static std::shared_ptr<MachineDescription> FindMachine(MachineDescription::TypeOfMachine type);
    // Every model forgets its research record, when the catalogue exists.
    static void ClearResearchCash();
};
