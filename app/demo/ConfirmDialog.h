#pragma once
// The demo's modal dialog: a question about a tile's entry with a blue confirming and a red cancelling button,
// over an overlay that dims everything beneath and keeps taps from it. Both show and hide through the view kit.
#include "app/demo/DemoCatalogue.h"
#include "app/demo/ThemedUi.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/view/UIView.h"

namespace joinery::demo {

class ConfirmDialog final : public engine::Component {
public:
    // Builds the overlay and the dialog, hidden, on the canvas; the dialog's centre is `centre` in canvas units from
    // the canvas's centre. Returns the dialog's component.
    static ConfirmDialog& Build(const ThemedUi& ui, engine::GameObject& canvas, engine::Vector2 centre);

    void Open(const DemoEntry& entry, bool instant = false);
    void Close();
    // Open, opening or closing: the camera and the window below wait.
    bool IsOpen() const;

private:
    void Confirm();

    engine::Handle<engine::UIView> overlay_;
    engine::Handle<engine::UIView> panel_;
    engine::Handle<engine::Text> message_;
    engine::Handle<engine::UiImage> picture_;
    std::string subject_;
};

}  // namespace joinery::demo
