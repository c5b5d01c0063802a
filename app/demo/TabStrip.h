#pragma once
// A row of tabs over the demo's list: the chosen tab is drawn in the header colour with a white caption, the others
// in the quiet tab colour; choosing one refills the list.
#include <array>

#include "app/demo/DemoCatalogue.h"
#include "app/demo/ItemList.h"
#include "engine/form/Form.h"
#include "engine/form/Part.h"
#include "engine/look/Theme.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"

namespace joinery::demo {

class TabStrip final : public engine::Component {
public:
    static constexpr const char* PartId = "tabs";

    // One tab per DemoTab, each with the tab's name in lower case as its id.
    static engine::form::Part Describe(const engine::Theme& theme);
    // Wires the tabs of `window`, built from Describe, to the list. The theme must outlive the scene.
    void Build(const engine::Theme& theme, const engine::form::Form& window, ItemList& list);
    void Select(DemoTab tab);

private:
    const engine::Theme* theme_ = nullptr;
    std::array<engine::Handle<engine::UIButton>, 3> tabs_;
    engine::Handle<ItemList> list_;
};

}  // namespace joinery::demo
