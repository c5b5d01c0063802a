/*
 * Keeps a cell's type, item id, quantity and catalogue entry in step: Construct and SetEmpty
 * derive the id from the type, and OnDeserialized brings loaded values back into range before the
 * cell is used.
 */
#include "factory/MaterialStoreCellState.h"

#include <fmt/format.h>

#include "core/save/LoadedValue.h"
#include "core/utils/DebugQuor.h"
#include "factory/MaterialManager.h"

std::shared_ptr<MaterialStoreCellState> MaterialStoreCellState::Construct(MaterialDescription::MaterialType type) {
    auto cell = Create<MaterialStoreCellState>(MaterialDescription::TypeName(type));
    cell->materialType = type;
    cell->qty = 0.0f;
    return cell;
}

void MaterialStoreCellState::SetEmpty() {
    materialType = MaterialDescription::MaterialType::None;
    qty = 0.0f;
    itemId = MaterialDescription::TypeName(materialType);
    // Drops the entry of the former material, which would no longer match the new id.
    itemDescription.reset();
}

std::shared_ptr<MaterialDescription> MaterialStoreCellState::MaterialDescription() {
    // Null when the entry is missing or is not a material. The leading :: is needed because this
    // method's name hides the class here.
    return std::dynamic_pointer_cast<::MaterialDescription>(ItemDescription());
}

// Only type and quantity carry over; the rest comes from Construct.
std::shared_ptr<MaterialStoreCellState> MaterialStoreCellState::Copy() const {
    auto copy = Construct(materialType);
    copy->qty = qty;
    return copy;
}

std::shared_ptr<ItemDescription> MaterialStoreCellState::GetItemDescription() {
    if (IsBlank()) return std::make_shared<::MaterialDescription>(materialType);
    auto material = ItemDescription();
    if (!material)
        DebugQuor::LogError(fmt::format("В хранилище materialItemRepository не найден материал {0}",
                                        static_cast<std::int32_t>(materialType)));
    return material;
}

engine::GameObject* MaterialStoreCellState::GetTilePrefab(ItemPrefabType prefabType) {
    (void)prefabType;
    return nullptr;
}

void MaterialStoreCellState::OnDeserialized() {
    StoreCellState::OnDeserialized();
    auto type = static_cast<std::int32_t>(materialType);
    // A bad type empties the cell instead of taking the nearest one: type 25 with 6 units becomes
    // None with 0, not CopperPipe with 6.
    if (LoadedValue::Clamp("MaterialStoreCellState.materialType", type, 0, MaterialDescription::MATERIAL_TYPE_COUNT - 1))
        SetEmpty();
    // Comes before the range check because NaN compares false with both ends.
    LoadedValue::Finite("MaterialStoreCellState.qty", qty, 0.0f);
    LoadedValue::Clamp("MaterialStoreCellState.qty", qty, 0.0f,
                       static_cast<float>(MaterialManager::MAX_QTY_TILE_STORE_MATERIAL));
}
