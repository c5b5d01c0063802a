#pragma once
// The head-employee info window: one role in the head-employee panel. Opened to buy, it closes itself once the
// role is hired.
#include <memory>
#include <string_view>

#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "ui/WindowController.h"
#include "windows/MEMessageHeadEmplController.h"

class HeadEmplInfoWindowController final : public WindowController {
public:
    static constexpr std::string_view Name = "HeadEmplInfoWindow";
    static constexpr std::string_view TITLE_LABEL = "HEAD_EMPL_INFO_WINDOW_TITLE";

    engine::Handle<MEMessageHeadEmplController> messageHeadEmplController;
    bool closeAfterBuy = false;

    static HeadEmplInfoWindowController* Instance();
    // Builds the registered window, closed, on the canvas with its panel; nothing (logged) when it fails.
    static HeadEmplInfoWindowController* Build(const engine::Theme& theme, engine::GameObject& canvas);
    // The role in the panel with its buy buttons.
    static void Show(HeadEmplDescription& description, bool closeAfterBuy);
    // A hire closes the window when it was opened to buy.
    static void CloseBuyHeadEmplWindow();

    void CloseWindow() override;
    void InitEduView() override;
};
