#pragma once
// One cell of the material store: a kind of material and its quantity, at most
// MaterialManager::MAX_QTY_TILE_STORE_MATERIAL units; a cell of type None is empty.
#include <memory>
#include <string_view>

#include "factory/MaterialDescription.h"
#include "factory/StoreCellState.h"

class MaterialStoreCellState final : public StoreCellState {
public:
    static constexpr std::string_view SCENEOBJECTID_PREFIX = "MaterialStoreCell_";

    // The reader's blank record; the game makes cells through Construct.
    MaterialStoreCellState() = default;
    MaterialStoreCellState(const MaterialStoreCellState&) = default;
    MaterialStoreCellState& operator=(const MaterialStoreCellState&) = default;

    // A new cell of the material holding nothing.
    static std::shared_ptr<MaterialStoreCellState> Construct(MaterialDescription::MaterialType type);
    // An empty cell (type None).
    static std::shared_ptr<MaterialStoreCellState> EmptyStoreCellState() {
        return Construct(MaterialDescription::MaterialType::None);
    }

    bool IsBlank() const { return materialType == MaterialDescription::MaterialType::None; }
    // Type None and nothing held.
    void SetEmpty();
    // The cell's catalogue entry as a material.
    std::shared_ptr<::MaterialDescription> MaterialDescription();
    // A new cell of the same type and quantity.
    std::shared_ptr<MaterialStoreCellState> Copy() const;

    // In slot order.
    std::string_view SceneObjectIdPrefix() const override { return SCENEOBJECTID_PREFIX; }
    // For an empty cell a placeholder material of type None made for the asking; else the catalogue entry, or
    // nullptr (logged) when the catalogue lacks it.
    std::shared_ptr<::ItemDescription> GetItemDescription() override;
    engine::GameObject* GetTilePrefab(ItemPrefabType prefabType) override;

    // A type outside the list reads as an empty cell, a quantity outside 0..8 as the nearer end; each logged.
    void OnDeserialized() override;

    MaterialDescription::MaterialType materialType = MaterialDescription::MaterialType::None;

    static constexpr auto Fields =
        SAVED_TABLE(MaterialStoreCellState, StoreCellState, SAVED_FIELD(MaterialStoreCellState, materialType));
};
