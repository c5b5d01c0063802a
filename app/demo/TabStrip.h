#pragma once
// A row of tab buttons over the demo's list: the selected tab is drawn in the header colour with a white caption,
// the others in the quiet tab colour; choosing one refills the list.
#include <array>

#include "app/demo/DemoCatalogue.h"
#include "app/demo/ItemList.h"
#include "app/demo/ThemedUi.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"

namespace joinery::demo {

class TabStrip final : public engine::Component {
public:
    // Builds one tab per DemoTab along the object's rectangle, each `width` wide.
    void Build(const ThemedUi& ui, ItemList& list, float width);
    void Select(DemoTab tab);

private:
    struct Tab {
        engine::Handle<engine::UiImage> face;
        engine::Handle<engine::Text> caption;
    };

    const engine::Theme* theme_ = nullptr;  // outlives the scene
    std::array<Tab, 3> tabs_;
    engine::Handle<ItemList> list_;
};

}  // namespace joinery::demo
