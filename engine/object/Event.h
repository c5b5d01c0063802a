#pragma once
// A multicast event. Handlers run in the order they subscribed, on the list as it was when the raise began: a handler
// that subscribes or unsubscribes during a raise changes the next raise, not this one. A handler that throws stops the
// raise and the exception reaches the raiser.
//
// Handlers are removed by the token Subscribe returns, or, for member and free functions, by naming the same function
// (and object) again, which removes the most recent matching subscription, as a delegate removal would:
//     closed.Subscribe<&Window::OnClosed>(window);   ...   closed.Unsubscribe<&Window::OnClosed>(window);
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

struct EventToken {
    std::uint64_t value = 0;

    friend bool operator==(EventToken, EventToken) = default;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    EventToken Subscribe(Handler handler) { return Add(std::move(handler), {}); }

    template <auto Method, class Target>
    EventToken Subscribe(Target& target) {
        return Add([&target](Args... args) { (target.*Method)(std::forward<Args>(args)...); }, KeyOf<Method>(&target));
    }

    template <auto Function>
    EventToken Subscribe() {
        return Add([](Args... args) { Function(std::forward<Args>(args)...); }, KeyOf<Function>(nullptr));
    }

    // False when the token is not subscribed (any more).
    bool Unsubscribe(EventToken token) {
        return RemoveLast([token](const Entry& entry) { return entry.token == token; });
    }

    template <auto Method, class Target>
    bool Unsubscribe(Target& target) {
        return RemoveLast([key = KeyOf<Method>(&target)](const Entry& entry) { return entry.key == key; });
    }

    template <auto Function>
    bool Unsubscribe() {
        return RemoveLast([key = KeyOf<Function>(nullptr)](const Entry& entry) { return entry.key == key; });
    }

    void Raise(Args... args) const {
        const std::shared_ptr<const List> raising = entries_;
        for (const Entry& entry : *raising) entry.handler(args...);
    }

    void Clear() { entries_ = std::make_shared<const List>(); }
    std::size_t Count() const { return entries_->size(); }

private:
    // The function and the object a named handler was made from; empty for plain handlers.
    struct Key {
        const void* function = nullptr;
        const void* target = nullptr;

        friend bool operator==(const Key&, const Key&) = default;
    };

    struct Entry {
        EventToken token;
        Key key;
        Handler handler;
    };
    using List = std::vector<Entry>;

    // One address per function named in a template argument: a cheap identity for it.
    template <auto Function>
    static constexpr char kFunctionTag = 0;

    template <auto Function>
    static Key KeyOf(const void* target) {
        return {&kFunctionTag<Function>, target};
    }

    EventToken Add(Handler handler, Key key) {
        auto updated = std::make_shared<List>(*entries_);
        const EventToken token{++lastToken_};
        updated->push_back({token, key, std::move(handler)});
        entries_ = std::move(updated);
        return token;
    }

    template <class Matches>
    bool RemoveLast(Matches matches) {
        for (std::size_t index = entries_->size(); index-- > 0;) {
            if (!matches((*entries_)[index])) continue;
            auto updated = std::make_shared<List>(*entries_);
            updated->erase(updated->begin() + static_cast<std::ptrdiff_t>(index));
            entries_ = std::move(updated);
            return true;
        }
        return false;
    }

    // Copied on write, so a raise keeps its own list for as long as it runs.
    std::shared_ptr<const List> entries_ = std::make_shared<const List>();
    std::uint64_t lastToken_ = 0;
};

}  // namespace engine
