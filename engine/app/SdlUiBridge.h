#pragma once
// What the UI needs of SDL on the desktop, for the lifetime of a window: text input only while a text field is
// selected (SDL would otherwise send text events, and show an on-screen keyboard, all the time), and the system
// clipboard.
#include "engine/object/Event.h"

namespace engine {

class SdlUiBridge {
public:
    SdlUiBridge();
    ~SdlUiBridge();
    SdlUiBridge(const SdlUiBridge&) = delete;
    SdlUiBridge& operator=(const SdlUiBridge&) = delete;

private:
    EventToken textInputToken_;
};

}  // namespace engine
