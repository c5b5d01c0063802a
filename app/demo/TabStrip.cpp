#include "app/demo/TabStrip.h"

#include "engine/object/GameObject.h"

namespace joinery::demo {
namespace {

constexpr std::array<DemoTab, 3> Tabs{DemoTab::Machines, DemoTab::Staff, DemoTab::Orders};

}  // namespace

void TabStrip::Build(const ThemedUi& ui, ItemList& list, float width) {
    theme_ = &ui.Look();
    list_ = &list;
    const float height = ui.Look().SpacingOf("tabHeight");
    const float gap = ui.Look().SpacingOf("gap");
    for (std::size_t i = 0; i < Tabs.size(); ++i) {
        const DemoTab tab = Tabs[i];
        engine::GameObject& object =
            ThemedUi::Place(DemoCatalogue::TabTitle(tab), GetGameObject(),
                            {static_cast<float>(i) * (width + gap), 0}, {width, height})
                .GetGameObject();
        engine::UiImage& face = ui.Rounded(object, "tab", "controlRadius");
        engine::GameObject& captionArea = ThemedUi::Stretch("Caption", object).GetGameObject();
        engine::Text& caption = ui.Label(captionArea, DemoCatalogue::TabTitle(tab), "button", "text",
                                         engine::TextAnchor::MiddleCenter, true);
        object.AddComponent<engine::UIButton>().OnClick().AddListener([this, tab] { Select(tab); });
        tabs_[i] = {&face, &caption};
    }
    Select(list.Shown());
}

void TabStrip::Select(DemoTab tab) {
    const ThemedUi ui(*theme_);
    for (std::size_t i = 0; i < Tabs.size(); ++i) {
        const bool selected = Tabs[i] == tab;
        tabs_[i].face->SetSprite(ui.RoundedSprite(selected ? "tabSelected" : "tab", "controlRadius"));
        tabs_[i].caption->SetColor(theme_->ColorOf(selected ? "textOnColor" : "text"));
    }
    if (list_ && list_->Shown() != tab) list_->Show(tab);
}

}  // namespace joinery::demo
