#pragma once
// The base of every tab that fills itself from a form POST to the makers' server. It owns the request's life: one
// at a time, started on the frame after it was asked for, dropped with its answer when the tab goes away, and its
// answer dispatched to the subclass (a good one whole, every failure to ShowRequestError).
#include <memory>
#include <string>

#include "engine/net/HttpForm.h"
#include "engine/net/HttpOperation.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/routine/Routine.h"

class WindowContentController;
class WindowContentScrollVController;
class WindowTabContent;

class ContentDownloader : public engine::Behaviour {
public:
    // The text of the list's preloader while the request runs.
    static constexpr std::string_view PRELOADER_LABEL = "LBLY0655";
    // The HTTP status of a good answer.
    static constexpr long STATUS_OK = 200;

    engine::Handle<WindowContentController> windowContentController;
    // The tab's content lives in the window's tab, which outlives the panel this component sits on.
    WindowTabContent* windowTabContent = nullptr;
    bool isRequestRunned = false;
    bool needRunRequest = false;

    // In slot order. Remembers both, shows the preloader and asks for a request unless one is under way.
    virtual void Download(WindowContentController& controller, WindowTabContent& tabContent);
    virtual engine::HttpForm BuildForm() = 0;
    virtual std::string GetUrl() = 0;
    virtual void ProcessResponse(const std::string& response) = 0;
    virtual void ShowRequestError() = 0;
    // Drops the request under way with its answer.
    void OnDisable() override;
    void Update() override;

    // Asks for a request unless one is under way.
    void DoRunRequest();
    WindowContentScrollVController* windowContentScrollVController() const;

private:
    engine::Routine RunRequest();

    std::shared_ptr<engine::HttpOperation> operation_;
};
