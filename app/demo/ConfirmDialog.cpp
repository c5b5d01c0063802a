/*
 * Asks for a yes or no on one catalogue entry and logs the entry's title on yes. Describe gives
 * the layout as data, Build turns the description registered under Name into live objects and
 * wires the two buttons, and Open refills that one dialog for each entry before showing it. The
 * ids set in Describe are the ones Build and Open look parts up by, so both sides have to change
 * together. Registration comes before Build, and Build before Open, which uses the stored form
 * unchecked.
 */
#include "app/demo/ConfirmDialog.h"

#include "engine/form/FormBuilder.h"
#include "engine/form/PictureFit.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"

namespace joinery::demo {
namespace {

namespace form = engine::form;

constexpr float Width = 720.0f;
constexpr int DialogOrder = 100;
// Below the floor, in the room the window leaves on the right of the reference screen, so an open dialog still
// lets the machines be seen: from the canvas's centre, y down.
constexpr engine::Vector2 FromCentre{440.0f, 275.0f};
// With PictureShare, the picture's longer side comes to 100 * 0.8 = 80 units.
constexpr float WellSize = 100.0f;
// Of the well's side, the picture's longer side.
constexpr float PictureShare = 0.8f;
// Six units more than the well. The body row is fixed at this height, so a larger well needs a
// larger value here too.
constexpr float BodyHeight = 106.0f;
// Two buttons take 480 of Width's 720 units, so the pair fits while twice the padding plus one gap
// stays within 240.
constexpr float ButtonWidth = 240.0f;

// The currency goes in as the icon's text form, so a single label holds the whole question. The
// first machine entry reads "Buy Band saw No. 1 for 1 250", then the icon, then the rest.
std::string Question(const DemoEntry& entry) {
    return "Buy " + entry.title + " for " + entry.price + " " +
           std::string(engine::SpriteName::IconText(entry.priceIcon)) +
           "? It waits in the warehouse until you place it on the floor.";
}

}  // namespace

form::WindowDescription ConfirmDialog::Describe(const engine::Theme& theme) {
    const float pad = theme.SpacingOf("padding");
    const float gap = theme.SpacingOf("gap");
    const float buttonHeight = theme.SpacingOf("buttonHeight");
    const form::Backdrop well{form::Backdrop::Style::Flat, "tileIcon", "tileRadius"};
    form::WindowDescription dialog;
    dialog.placement.offset = FromCentre;
    dialog.order = DialogOrder;
    dialog.modal = true;
    // The message starts empty and the picture as a bare well, because both depend on the entry
    // and are set in Open.
    dialog.root = form::Panel({
                                  form::Label("Buy a machine")
                                      .Id("title")
                                      .Text({"title", "text", true})
                                      .Align(engine::TextAnchor::MiddleCenter)
                                      .Height(theme.SpacingOf("headerHeight"))
                                      .FillWidth(),
                                  form::Row({
                                                form::Picture(well, PictureShare).Id("picture").Size(WellSize,
                                                                                                     WellSize),
                                                form::Label("")
                                                    .Id("message")
                                                    .Text({"body", "text", false, 0, 1.15f})
                                                    .FillWidth(),
                                            })
                                      .Gap(pad)
                                      .Height(BodyHeight)
                                      .FillWidth(),
                                  form::Row({
                                                form::Button("Buy", "buttonBlue")
                                                    .Id("buy")
                                                    .Size(ButtonWidth, buttonHeight),
                                                form::Button("Cancel", "buttonRed")
                                                    .Id("cancel")
                                                    .Size(ButtonWidth, buttonHeight),
                                            })
                                      .Gap(gap)
                                      .Align(engine::TextAnchor::MiddleCenter)
                                      .FillWidth(),
                              })
                      .Width(Width)
                      .Pad({pad, pad, 0, pad})
                      .Gap(gap);
    return dialog;
}

ConfirmDialog* ConfirmDialog::Build(const engine::Theme& theme, engine::GameObject& canvas) {
    form::Form* built = form::FormBuilder(theme).Build(Name, canvas);
    if (!built) return nullptr;
    // The component sits on the form's own object, and the button listeners below are bound to
    // this instance.
    auto& dialog = built->GetGameObject().AddComponent<ConfirmDialog>();
    dialog.form_ = built;
    built->Get<engine::UIButton>("buy").OnClick().AddListener<&ConfirmDialog::Confirm>(dialog);
    built->Get<engine::UIButton>("cancel").OnClick().AddListener<&ConfirmDialog::Close>(dialog);
    // The dialog is made once and kept hidden, so opening it only swaps its contents.
    built->Hide(true);
    return &dialog;
}

void ConfirmDialog::Open(const DemoEntry& entry, bool instant) {
    // Confirm runs later without the entry, so the title is copied here; ItemList, for one, hands
    // its action a temporary entry.
    subject_ = entry.title;
    form_->Get<engine::Text>("message").SetText(Question(entry));
    form_->Get<form::PictureFit>("picture").Show(entry.sprite, entry.spritePixels);
    form_->Show(instant);
}

void ConfirmDialog::Close() { form_->Hide(); }

// Comparing with NotVisible makes the states in between count as open. Without a form or a view
// the answer is false.
bool ConfirmDialog::IsOpen() const {
    const engine::UIView* view = form_ ? form_->View() : nullptr;
    return view && view->Visibility() != engine::UIView::VisibilityState::NotVisible;
}

void ConfirmDialog::Confirm() {
    engine::Log::Info("Bought " + subject_);
    Close();
}

}  // namespace joinery::demo
