#include "ui/WindowTabScrolling.h"

#include <utility>

#include "ui/WindowController.h"

WindowTabScrolling::WindowTabScrolling(WindowController& window, std::string id, std::string caption,
                                       std::string textLabel)
    : tabCaption(std::move(caption)), tabTextLabel(std::move(textLabel)), window_(&window) {
    tabId = std::move(id);
}

void WindowTabScrolling::Activate() {
    // UNWIRED: TabButtonIniter.InitView (the button's chosen look)
    // UNWIRED: WindowContentController.Init (the tab's list, made from its content's template on first use)
    if (!tabCaption.empty()) window_->SetHeaderText(tabCaption);
}

void WindowTabScrolling::Deactivate() {
    // UNWIRED: TabButtonIniter.InitView (the button's plain look; the list stays for the next time)
}
