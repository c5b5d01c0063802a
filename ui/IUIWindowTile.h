#pragma once
// An entry of a scrolling list: a catalogue entry, a saved state, or a row that holds several of them. The list
// panel asks each entry whether it is listed and which tile template draws it, and hands both the entry's catalogue
// entry and its saved state to the tile's filler.
#include <cstdint>
#include <memory>

namespace engine {
class GameObject;
}
class ItemDescription;
class SceneObjectState;

// Which list a tile is drawn for.
enum class ItemPrefabType : std::int32_t {
    Default = 0,
    OrderInfoItem = 1,
    PremiumResearch = 2,
    NewLvlInfo = 3,
    EmplSelect = 4
};

class IUIWindowTile {
public:
    virtual ~IUIWindowTile() = default;

    virtual std::shared_ptr<ItemDescription> GetItemDescription() = 0;
    // The tile template for that list; nullptr when the entry has none.
    virtual engine::GameObject* GetTilePrefab(ItemPrefabType prefabType) = 0;
    virtual std::shared_ptr<SceneObjectState> GetSceneObjectState() = 0;
    virtual bool Visible() = 0;

protected:
    IUIWindowTile() = default;
    IUIWindowTile(const IUIWindowTile&) = default;
    IUIWindowTile& operator=(const IUIWindowTile&) = default;
};
