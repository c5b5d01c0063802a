#pragma once
// The demo's modal dialog: a question about a tile's entry with a blue confirming and a red cancelling button,
// over an overlay that dims everything beneath and keeps taps from it. Both show and hide through the view kit.
#include <string>

#include "app/demo/DemoCatalogue.h"
#include "engine/form/Form.h"
#include "engine/form/WindowDescription.h"
#include "engine/look/Theme.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"

namespace joinery::demo {

class ConfirmDialog final : public engine::Component {
public:
    static constexpr const char* Name = "Dialog";

    static engine::form::WindowDescription Describe(const engine::Theme& theme);
    // Builds the registered dialog, hidden, on the canvas; nothing when it could not be built.
    static ConfirmDialog* Build(const engine::Theme& theme, engine::GameObject& canvas);

    void Open(const DemoEntry& entry, bool instant = false);
    void Close();
    // Open, opening or closing: the camera and the window below wait.
    bool IsOpen() const;

private:
    void Confirm();

    engine::Handle<engine::form::Form> form_;
    std::string subject_;
};

}  // namespace joinery::demo
