#pragma once
// A weak reference to a game object or component: reads as empty once its target is destroyed, so game code can
// keep it across frames. Dereferencing an empty handle throws, as a null reference would.
#include <cstddef>
#include <stdexcept>
#include <type_traits>

#include "engine/object/Object.h"

namespace engine {

class MissingReferenceError : public std::runtime_error {
public:
    MissingReferenceError() : std::runtime_error("The referenced object was destroyed or never set") {}
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target), id_(target ? target->Id() : ObjectId{}) {}
    Handle(T& target) : target_(&target), id_(target.Id()) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return LifeTable::IsAlive(id_) ? target_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T& operator*() const { return Checked(); }
    T* operator->() const { return &Checked(); }

    void Reset() { *this = Handle(); }

    // Like the engine's null comparison: a destroyed target equals an empty handle.
    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    T& Checked() const {
        T* target = Get();
        if (!target) throw MissingReferenceError();
        return *target;
    }

    T* target_ = nullptr;
    ObjectId id_;
};

}  // namespace engine
