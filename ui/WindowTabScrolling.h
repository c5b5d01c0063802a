#pragma once
// A tab of a default window: its button, and the content it shows. On the first activation the content's panel is
// made from the content's template under the window and kept; every activation hands the panel the content again,
// which rebuilds or refreshes its list. The caption, when it has one, becomes the window's title while the tab is
// chosen; the label names the text of its button where the button shows one.
#include <memory>
#include <string>

#include "engine/math/Vector.h"
#include "ui/WindowTab.h"
#include "ui/WindowTabContent.h"
#include "ui/content/WindowContentController.h"

class WindowController;

class WindowTabScrolling : public WindowTab {
public:
    // The tab lives in the window's tab list, so the window outlives it.
    WindowTabScrolling(WindowController& window, std::shared_ptr<WindowTabContent> content);

    void Activate() override;
    void Deactivate() override;
    engine::Vector3 TabButtonOffset() const override { return windowTabContent->TabButtonOffset(); }
    virtual void InitContentTileController(WindowContentController& controller, WindowTabContent& content);

    std::string tabCaption;
    std::string tabTextLabel;
    std::shared_ptr<WindowTabContent> windowTabContent;
    engine::Handle<engine::GameObject> contentTileControl;
    engine::Handle<WindowContentController> contentTileController;
    // Where the panel goes; the window's own object when empty.
    engine::Handle<engine::GameObject> contentParent;

private:
    WindowController* window_;
};
