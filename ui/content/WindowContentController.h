#pragma once
// The base of every content panel of a tab: it learns its window and its tab content each time the tab is shown.
// The list panels derive from it; so do the pages that show one thing (statistics, the product store).
#include <memory>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/ui/RectTransform.h"

class WindowController;
class WindowTabContent;

class WindowContentController : public engine::Behaviour {
public:
    // The tab content lives in the window's tab, which outlives its panel.
    ::WindowController* WindowController() const { return windowController_.Get(); }
    ::WindowTabContent* WindowTabContent() const { return windowTabContent_; }
    // Set once a downloaded list has been shown; the ratings window clears it when it closes.
    bool DownloadedContentInited() const { return downloadedContentInited_; }
    void SetDownloadedContentInited(bool inited) { downloadedContentInited_ = inited; }
    engine::RectTransform* ThisRectTransform() { return GetComponent<engine::RectTransform>(); }

    // In slot order.
    virtual void Init(::WindowController* window, ::WindowTabContent* tabContent);
    void Start() override {}
    void Update() override {}
    virtual void ShowMessage(const std::string& message, bool hidePreloader) { (void)message, (void)hidePreloader; }
    virtual void ShowPreloader(const std::string& message) { (void)message; }
    virtual void HidePreloader() {}
    virtual void InitEduView() {}
    virtual void UpdateView() {}

private:
    engine::Handle<::WindowController> windowController_;
    ::WindowTabContent* windowTabContent_ = nullptr;
    bool downloadedContentInited_ = false;
};
