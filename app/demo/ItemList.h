#pragma once
// The demo window's scrolling list: DemoCatalogue::EntryCount tiles, each with an icon, a title, a detail line, a
// price and an action button, refilled in place when the tab changes.
#include <functional>
#include <vector>

#include "app/demo/DemoCatalogue.h"
#include "app/demo/ThemedUi.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"

namespace joinery::demo {

class ItemList final : public engine::Component {
public:
    using Action = std::function<void(const DemoEntry&)>;

    // Builds the scroll view over the object's rectangle; `onAction` runs for a tile's button.
    void Build(const ThemedUi& ui, Action onAction);
    void Show(DemoTab tab);
    DemoTab Shown() const { return tab_; }

private:
    struct Tile {
        engine::Handle<engine::UiImage> picture;
        engine::Handle<engine::Text> title;
        engine::Handle<engine::Text> detail;
        engine::Handle<engine::UiImage> priceIcon;
        engine::Handle<engine::Text> price;
        engine::Handle<engine::UIButton> action;
    };

    Tile MakeTile(const ThemedUi& ui, engine::GameObject& content, int index);
    void Fill(Tile& tile, const DemoEntry& entry) const;

    const engine::Theme* theme_ = nullptr;
    std::vector<Tile> tiles_;
    DemoTab tab_ = DemoTab::Machines;
    Action onAction_;
};

}  // namespace joinery::demo
