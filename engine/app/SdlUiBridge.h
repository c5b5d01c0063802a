#pragma once
// What the UI needs of SDL on the desktop, for the lifetime of a window: text input only while a text field is
// selected (SDL would otherwise send text events, and show an on-screen keyboard, all the time), and the system
// clipboard, and the opener of web and mail links.
#include <optional>

#include "engine/app/DesktopServices.h"
#include "engine/object/Event.h"

namespace engine {

class SdlUiBridge {
public:
    SdlUiBridge();
    ~SdlUiBridge();
    SdlUiBridge(const SdlUiBridge&) = delete;
    SdlUiBridge& operator=(const SdlUiBridge&) = delete;

private:
    class SdlUrlOpener final : public UrlOpener {
    public:
        bool Open(const std::string& url) override;
    };

    EventToken textInputToken_;
    SdlUrlOpener opener_;
    std::optional<DesktopServices::Binding> openerBinding_;
};

}  // namespace engine
