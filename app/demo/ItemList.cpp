/*
 * Shows one tab's entries in a list whose row objects are reused. Describe and Row give the
 * layout; Build, on the object that holds the list view, hooks up the rows and shows the first
 * tab. Wire runs when a row is made and Fill when a row is given an index. Both depend on tab_:
 * Fill reads it to choose the contents, and the button's listener reads it again at the press to
 * find the same entry.
 */
#include "app/demo/ItemList.h"

#include <string>

#include "engine/form/PictureFit.h"
#include "engine/form/ThemedUi.h"
#include "engine/object/GameObject.h"

namespace joinery::demo {
namespace {

namespace form = engine::form;
using engine::TextAnchor;

constexpr float IconWell = 72.0f;
// The picture's longer side within the well; Row passes it on as a share, 62 / 72 or about 0.86.
constexpr float IconFit = 62.0f;
constexpr float ActionWidth = 132.0f;
constexpr float ActionHeight = 56.0f;
// The fixed widths, 72 + 150 + 132, with three gaps and two insets of Inner add up to 424 units.
// The title and detail get what is left of the row.
constexpr float PriceWidth = 150.0f;
constexpr float PriceIcon = 30.0f;
constexpr float Inner = 14.0f;  // from a row's edges to its contents, and between them
constexpr int SmallestTitle = 14;
constexpr int SmallestPrice = 12;

}  // namespace

form::Part ItemList::Describe(const engine::Theme& theme) {
    const float tile = theme.SpacingOf("tileHeight");
    // The minimum height keeps room for two rows, not counting the gap between them.
    return form::List(Row(), tile).Id(PartId).Gap(theme.SpacingOf("gap")).Fill().MinSize(-1, 2 * tile);
}

// The blank texts, the RUB icon and the green button are placeholders that Fill replaces. The
// title and detail take 34 + 4 + 30 = 68 units, just under the well's 72.
form::Part ItemList::Row() {
    const form::Backdrop well{form::Backdrop::Style::Flat, "tileIcon", "controlRadius"};
    return form::Row({
                         form::Picture(well, IconFit / IconWell).Id("picture").Size(IconWell, IconWell),
                         form::Column({
                                          form::Label("")
                                              .Id("title")
                                              .Text({"body", "text", true, SmallestTitle})
                                              .Align(TextAnchor::LowerLeft)
                                              .Height(34)
                                              .FillWidth(),
                                          form::Label("")
                                              .Id("detail")
                                              .Text({"small", "textMuted"})
                                              .Align(TextAnchor::UpperLeft)
                                              .Height(30)
                                              .FillWidth(),
                                      })
                             .Gap(4)
                             .FillWidth(),
                         form::Row({
                                       form::Icon(engine::IconKind::RUB).Id("price icon").Size(PriceIcon, PriceIcon),
                                       form::Label("")
                                           .Id("price")
                                           .Text({"body", "text", true, SmallestPrice})
                                           .Height(ActionHeight)
                                           .FillWidth(),
                                   })
                             .Gap(8)
                             .Size(PriceWidth, ActionHeight),
                         form::Button("", "buttonGreen").Id("action").Size(ActionWidth, ActionHeight),
                     })
        .Id("Tile")
        .On({form::Backdrop::Style::Flat, "tile", "tileRadius"})
        .Pad({Inner, Inner, 0, 0})
        .Gap(Inner);
}

void ItemList::Build(const engine::Theme& theme, DemoSounds& sounds, Action onAction) {
    theme_ = &theme;
    onAction_ = std::move(onAction);
    list_ = GetComponent<form::ListView>();
    if (!list_) return;
    // Set before Show, so that rows made for the first filling are wired too. The sounds are held
    // by reference and have to outlive the rows.
    list_->OnRowMade([this, &sounds](form::Form& row) { Wire(row, sounds); });
    Show(tab_);
}

void ItemList::Show(DemoTab tab) {
    // Stored before the list is refilled, because Fill reads it. Called before Build, this only
    // records the tab, which Build then shows.
    tab_ = tab;
    if (list_) list_->Show(DemoCatalogue::EntryCount, [this](form::Form& row, int index) { Fill(row, index); });
}

void ItemList::Wire(form::Form& row, DemoSounds& sounds) {
    engine::UIButton& action = row.Get<engine::UIButton>("action");
    action.OnClick().AddListener<&DemoSounds::Tap>(sounds);
    action.OnClick().AddListener([this, &row] {
        // The index is looked up at the press, not when wiring, because the same row stands for
        // different entries as the list scrolls. With no list, or a negative index, the press is
        // ignored.
        const int index = list_ ? list_->IndexOf(row) : -1;
        // The entry is a temporary, so the action has to copy whatever it wants to keep.
        if (index >= 0) onAction_(DemoCatalogue::Entry(tab_, index));
    });
}

// Sets every part that varies, colour and caption included, since a reused row still carries its
// previous entry. A new field in the row has to be set here as well.
void ItemList::Fill(form::Form& row, int index) const {
    const DemoEntry entry = DemoCatalogue::Entry(tab_, index);
    row.Get<form::PictureFit>("picture").Show(entry.sprite, entry.spritePixels);
    row.Get<engine::Text>("title").SetText(entry.title);
    row.Get<engine::Text>("detail").SetText(entry.detail);
    row.Get<engine::UiImage>("price icon").SetSprite(engine::SpriteName::Icon(entry.priceIcon, 64));
    row.Get<engine::Text>("price").SetText(entry.price);
    engine::UIButton& action = row.Get<engine::UIButton>("action");
    form::ThemedUi::SetButtonColor(action, theme_->ColorOf(entry.actionColor));
    form::ThemedUi::SetButtonCaption(action, entry.action);
}

}  // namespace joinery::demo
