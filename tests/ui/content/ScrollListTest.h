#pragma once
// A vertical list panel from the game's own template on a headless canvas, over entries whose tiles are 100 units
// high, with the game manager that makes and destroys tiles. Scrolling moves the content as a drag would, so the
// scroll view reports each move.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "engine/form/FormBuilder.h"
#include "engine/look/Theme.h"
#include "engine/object/Prefabs.h"
#include "engine/ui/RectTransform.h"
#include "engine/widgets/UiImage.h"
#include "tests/support/GameTest.h"
#include "ui/WindowTabContent.h"
#include "ui/WindowTileIniter.h"
#include "ui/content/ContentPanels.h"
#include "ui/content/WindowContentScrollVController.h"

namespace ui::testing {

inline constexpr float TileHeight = 100.0f;
inline constexpr const char* TileTemplate = "ScrollListTestTile";

// Tiles of the test draw no catalogue entry.
class TestTile final : public WindowTileIniter {
public:
    bool NeedCheckItemDescription() override { return false; }
    void Init() override { ++inits; }
    int inits = 0;
};

class TestEntry final : public IUIWindowTile {
public:
    explicit TestEntry(int number, bool visible = true) : number(number), visible(visible) {}
    std::shared_ptr<ItemDescription> GetItemDescription() override { return nullptr; }
    engine::GameObject* GetTilePrefab(ItemPrefabType) override { return engine::Prefabs::Template(TileTemplate); }
    std::shared_ptr<SceneObjectState> GetSceneObjectState() override { return nullptr; }
    bool Visible() override { return visible; }
    int number;
    bool visible;
};

class ScrollListTest : public joinery::testing::GameTest {
protected:
    ScrollListTest() {
        ContentPanels::Register(theme);
        engine::Prefabs::Register(TileTemplate, [](engine::GameObject& root) {
            auto& rect = engine::RectTransform::Require(root);
            rect.SetAnchors({0, 1}, {1, 1});
            rect.SetPivot({0.5f, 1});
            rect.SetSizeDelta({0, TileHeight});
            root.AddComponent<engine::UiImage>();
            root.AddComponent<TestTile>();
        });
        canvas = &engine::form::FormBuilder::MakeCanvas("Canvas");
        engine::GameObject::Create("GameManager").AddComponent<GameManager>();
        engine::GameObject* made = engine::Prefabs::Instantiate(WindowTabContentScrollV::BACKGROUND_PREFAB, canvas);
        panel = made->GetComponent<WindowContentScrollVController>();
        auto& rect = engine::RectTransform::Require(*made);
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetSizeDelta({600, 450});
        Step();
    }

    // Opens the panel afresh over `count` entries (those listed in `hidden` not visible).
    void Open(int count, bool useShortList, int shortListLen = 0, std::vector<int> hidden = {}) {
        content.needReinit = true;
        content.useShortList = useShortList;
        content.shortListLen = shortListLen;
        std::vector<std::shared_ptr<TestEntry>> made;
        for (int i = 0; i < count; ++i)
            made.push_back(std::make_shared<TestEntry>(i, std::ranges::find(hidden, i) == hidden.end()));
        entries = made;
        content.scrollItemList->InitFromList(made);
        panel->Init(nullptr, &content);
    }

    engine::RectTransform& Content() const { return *panel->ScrollPlaceRectTransform(); }
    // Moves the content by whole tiles: positive towards later entries.
    void ScrollTiles(float tiles) {
        engine::RectTransform& place = Content();
        place.SetAnchoredPosition(place.AnchoredPosition() + engine::Vector2{0, tiles * TileHeight});
    }

    // The entry numbers of the live tiles, in order.
    std::vector<int> Live() const {
        std::vector<int> numbers;
        for (const UITileGameObject& tile : panel->uiTileList)
            numbers.push_back(static_cast<TestEntry*>(tile.uiWindowTile.get())->number);
        std::ranges::sort(numbers);
        return numbers;
    }
    static std::vector<int> Span(int first, int last) {
        std::vector<int> numbers;
        for (int i = first; i <= last; ++i) numbers.push_back(i);
        return numbers;
    }
    const UITileGameObject* TileOf(int number) const {
        for (const UITileGameObject& tile : panel->uiTileList)
            if (static_cast<TestEntry*>(tile.uiWindowTile.get())->number == number) return &tile;
        return nullptr;
    }
    float TileY(int number) const {
        const UITileGameObject* tile = TileOf(number);
        return tile ? engine::RectTransform::Of(*tile->gameObject)->AnchoredPosition().y : 1.0f;
    }

    engine::Theme theme;
    engine::GameObject* canvas = nullptr;
    WindowContentScrollVController* panel = nullptr;
    WindowTabContentScrollV content;
    std::vector<std::shared_ptr<TestEntry>> entries;
};

}  // namespace ui::testing
