#pragma once
// The listeners of a control's event (a click, a new value), added and removed by the game's windows as they
// open and close. Listeners run in the order they were added, on the list as it was when the event began.
// Persistent listeners are the ones a scene sets up with the control (a tap sound): they run first, and
// RemoveAllListeners and ListenerCount leave them out, so a window that rebinds a button keeps them.
//     button.OnClick().AddListener<&Window::Close>(window);
//     ...
//     button.OnClick().RemoveListener<&Window::Close>(window);
#include <cstddef>
#include <functional>
#include <utility>

#include "engine/object/Event.h"

namespace engine {

template <class... Args>
class UiEvent {
public:
    EventToken AddListener(std::function<void(Args...)> listener) { return event_.Subscribe(std::move(listener)); }
    template <auto Method, class Target>
    EventToken AddListener(Target& target) {
        return event_.template Subscribe<Method>(target);
    }

    // False when the listener is not there (any more).
    bool RemoveListener(EventToken token) { return event_.Unsubscribe(token); }
    template <auto Method, class Target>
    bool RemoveListener(Target& target) {
        return event_.template Unsubscribe<Method>(target);
    }
    void RemoveAllListeners() { event_.Clear(); }
    std::size_t ListenerCount() const { return event_.Count(); }

    template <auto Method, class Target>
    void AddPersistentListener(Target& target) {
        persistent_.template Subscribe<Method>(target);
    }
    template <auto Method, class Target>
    bool RemovePersistentListener(Target& target) {
        return persistent_.template Unsubscribe<Method>(target);
    }
    std::size_t PersistentListenerCount() const { return persistent_.Count(); }

    void Invoke(Args... args) const {
        persistent_.Raise(args...);
        event_.Raise(args...);
    }

private:
    Event<Args...> persistent_;
    Event<Args...> event_;
};

}  // namespace engine
