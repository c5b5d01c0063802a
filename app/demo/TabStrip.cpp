/*
 * Switches the list between its tabs and marks the chosen one. Describe makes the buttons, Build
 * finds them again by id in the finished window, and each press goes through Select. The list has
 * to be passed in so that the strip can start from the tab it shows.
 */
#include "app/demo/TabStrip.h"

#include "engine/form/ThemedUi.h"

namespace joinery::demo {
namespace {

namespace form = engine::form;

struct TabPart {
    DemoTab tab;
    const char* id;
};

// The order here is the order on screen and also the index into tabs_.
constexpr std::array<TabPart, 3> Tabs{{
    {DemoTab::Machines, "machines"},
    {DemoTab::Staff, "staff"},
    {DemoTab::Orders, "orders"},
}};

constexpr float TabWidth = 180.0f;

}  // namespace

form::Part TabStrip::Describe(const engine::Theme& theme) {
    std::vector<form::Part> tabs;
    for (const TabPart& tab : Tabs)
        tabs.push_back(form::Tab(DemoCatalogue::TabTitle(tab.tab)).Id(tab.id).Size(TabWidth,
                                                                                    theme.SpacingOf("tabHeight")));
    return form::Row(std::move(tabs)).Id(PartId).Gap(theme.SpacingOf("gap")).FillWidth();
}

void TabStrip::Build(const engine::Theme& theme, const form::Form& window, ItemList& list) {
    theme_ = &theme;
    list_ = &list;
    for (std::size_t i = 0; i < Tabs.size(); ++i) {
        engine::UIButton& tab = window.Get<engine::UIButton>(Tabs[i].id);
        tab.OnClick().AddListener([this, chosen = Tabs[i].tab] { Select(chosen); });
        tabs_[i] = &tab;
    }
    // Only marks the button: the tab is already the list's own, so nothing is refilled.
    Select(list.Shown());
}

void TabStrip::Select(DemoTab tab) {
    const form::ThemedUi ui(*theme_);
    for (std::size_t i = 0; i < Tabs.size(); ++i)
        if (engine::UIButton* button = tabs_[i].Get()) ui.SelectTab(*button, Tabs[i].tab == tab);
    // Pressing the tab already shown leaves the list untouched.
    if (list_ && list_->Shown() != tab) list_->Show(tab);
}

}  // namespace joinery::demo
