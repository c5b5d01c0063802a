#pragma once
// The demo window's list of DemoCatalogue::EntryCount entries, each row with a picture, a title, a detail line, a
// price and an action button; the list reuses a few live rows as it scrolls and refills them when the tab changes.
#include <functional>

#include "app/demo/DemoCatalogue.h"
#include "app/demo/DemoSounds.h"
#include "engine/form/Form.h"
#include "engine/form/ListView.h"
#include "engine/form/Part.h"
#include "engine/look/Theme.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"

namespace joinery::demo {

class ItemList final : public engine::Component {
public:
    using Action = std::function<void(const DemoEntry&)>;

    static constexpr const char* PartId = "list";

    // The list part, its rows as described by Row.
    static engine::form::Part Describe(const engine::Theme& theme);
    static engine::form::Part Row();

    // Fills the list on this object; a row's button taps and runs `onAction` with the row's entry.
    void Build(const engine::Theme& theme, DemoSounds& sounds, Action onAction);
    void Show(DemoTab tab);
    DemoTab Shown() const { return tab_; }

private:
    void Wire(engine::form::Form& row, DemoSounds& sounds);
    void Fill(engine::form::Form& row, int index) const;

    const engine::Theme* theme_ = nullptr;  // outlives the scene
    engine::Handle<engine::form::ListView> list_;
    DemoTab tab_ = DemoTab::Machines;
    Action onAction_;
};

}  // namespace joinery::demo
