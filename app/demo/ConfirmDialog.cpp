#include "app/demo/ConfirmDialog.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"

namespace joinery::demo {
namespace {

using engine::Vector2;

constexpr int OverlayOrder = 90;
constexpr int DialogOrder = 100;
constexpr Vector2 DialogSize{720.0f, 284.0f};
constexpr float WellSize = 100.0f;
// Of the well's side, the picture's longer side.
constexpr float PictureShare = 0.8f;
constexpr float ButtonWidth = 240.0f;
// The overlay only fades: a growing dimmer would show its edges.
constexpr engine::ViewAnimation OverlayShow{0.2f, engine::Ease::OutQuad, true, 1.0f};
constexpr engine::ViewAnimation OverlayHide{0.15f, engine::Ease::InQuad, true, 1.0f};

engine::UIView& MakeView(engine::GameObject& object, int order) {
    auto& view = object.AddComponent<engine::UIView>();
    view.GetCanvas().SetOverrideSorting(true);
    view.GetCanvas().SetSortingOrder(order);
    return view;
}

std::string Question(const DemoEntry& entry) {
    return "Buy " + entry.title + " for " + entry.price + " " +
           std::string(engine::SpriteName::IconText(entry.priceIcon)) +
           "? It waits in the warehouse until you place it on the floor.";
}

}  // namespace

ConfirmDialog& ConfirmDialog::Build(const ThemedUi& ui, engine::GameObject& canvas, Vector2 centre) {
    const engine::Theme& theme = ui.Look();
    engine::GameObject& overlay = ThemedUi::Stretch("Overlay", canvas).GetGameObject();
    overlay.AddComponent<engine::UiImage>().SetColor(theme.ColorOf("overlay"));
    engine::UIView& overlayView = MakeView(overlay, OverlayOrder);
    overlayView.SetShowAnimation(OverlayShow);
    overlayView.SetHideAnimation(OverlayHide);

    engine::RectTransform& rect = engine::RectTransform::Create("Dialog", &canvas);
    rect.SetSizeDelta(DialogSize);
    rect.SetAnchoredPosition(centre);
    engine::GameObject& panel = rect.GetGameObject();
    engine::UIView& panelView = MakeView(panel, DialogOrder);
    ui.Panel(panel, "panel", "panelRadius");

    const float pad = theme.SpacingOf("padding");
    const float gap = theme.SpacingOf("gap");
    const float inner = DialogSize.x - 2 * pad;
    const float header = theme.SpacingOf("headerHeight");
    ui.Label(ThemedUi::Place("Title", panel, {pad, 0}, {inner, header}).GetGameObject(), "Buy a machine", "title",
             "text", engine::TextAnchor::MiddleCenter, true);

    const float buttonHeight = theme.SpacingOf("buttonHeight");
    const float bodyHeight = DialogSize.y - header - buttonHeight - 2 * pad;
    engine::GameObject& well =
        ThemedUi::Place("Well", panel, {pad, header + (bodyHeight - WellSize) * 0.5f}, {WellSize, WellSize})
            .GetGameObject();
    ui.Rounded(well, "tileIcon", "tileRadius");
    engine::RectTransform& picture = engine::RectTransform::Create("Picture", &well);
    auto& image = picture.GetGameObject().AddComponent<engine::UiImage>();
    image.SetRaycastTarget(false);
    engine::GameObject& body =
        ThemedUi::Place("Message", panel, {pad + WellSize + pad, header}, {inner - WellSize - pad, bodyHeight})
            .GetGameObject();
    engine::Text& message = ui.Label(body, "", "body", "text", engine::TextAnchor::MiddleLeft);
    message.SetLineSpacing(1.15f);

    auto& dialog = panel.AddComponent<ConfirmDialog>();
    const float buttonsTop = DialogSize.y - pad - buttonHeight;
    const float buttonsLeft = (DialogSize.x - 2 * ButtonWidth - gap) * 0.5f;
    engine::GameObject& yes =
        ThemedUi::Place("Buy", panel, {buttonsLeft, buttonsTop}, {ButtonWidth, buttonHeight}).GetGameObject();
    ui.Button(yes, "Buy", "buttonBlue").OnClick().AddListener<&ConfirmDialog::Confirm>(dialog);
    engine::GameObject& no = ThemedUi::Place("Cancel", panel, {buttonsLeft + ButtonWidth + gap, buttonsTop},
                                             {ButtonWidth, buttonHeight})
                                 .GetGameObject();
    ui.Button(no, "Cancel", "buttonRed").OnClick().AddListener<&ConfirmDialog::Close>(dialog);

    dialog.overlay_ = &overlayView;
    dialog.panel_ = &panelView;
    dialog.message_ = &message;
    dialog.picture_ = &image;
    overlayView.Hide(true);
    panelView.Hide(true);
    return dialog;
}

void ConfirmDialog::Open(const DemoEntry& entry, bool instant) {
    subject_ = entry.title;
    message_->SetText(Question(entry));
    picture_->SetSprite(entry.sprite);
    picture_->GetRectTransform().SetSizeDelta(ThemedUi::Fit(entry.spritePixels, WellSize * PictureShare));
    overlay_->Show(instant);
    panel_->Show(instant);
}

void ConfirmDialog::Close() {
    overlay_->Hide();
    panel_->Hide();
}

bool ConfirmDialog::IsOpen() const {
    return panel_ && panel_->Visibility() != engine::UIView::VisibilityState::NotVisible;
}

void ConfirmDialog::Confirm() {
    engine::Log::Info("Bought " + subject_);
    Close();
}

}  // namespace joinery::demo
