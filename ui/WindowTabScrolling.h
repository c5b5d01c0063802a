#pragma once
// A tab of a default window. Its caption, when it has one, becomes the window's title while the tab is chosen; the
// label names the text of its button where the button shows one.
#include <string>

#include "ui/WindowTab.h"

class WindowController;

class WindowTabScrolling : public WindowTab {
public:
    // The tab lives in the window's tab list, so the window outlives it.
    WindowTabScrolling(WindowController& window, std::string id, std::string caption, std::string textLabel);

    void Activate() override;
    void Deactivate() override;
    engine::Vector3 TabButtonOffset() const override { return {}; }

    std::string tabCaption;
    std::string tabTextLabel;

private:
    WindowController* window_;
};
