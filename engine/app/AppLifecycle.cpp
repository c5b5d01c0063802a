#include "engine/app/AppLifecycle.h"

namespace engine {

Event<bool>& AppLifecycle::Pause() {
    static Event<bool> event;
    return event;
}

Event<bool>& AppLifecycle::Focus() {
    static Event<bool> event;
    return event;
}

Event<>& AppLifecycle::Quit() {
    static Event<> event;
    return event;
}

void AppLifecycle::Reset() {
    Pause().Clear();
    Focus().Clear();
    Quit().Clear();
}

}  // namespace engine
