#pragma once
// A binding that puts something in force for as long as it lives, for services with one global slot (the sound
// device, the text metrics). Ending it hands the slot back to whatever was bound before, so nested bindings unwind in
// the reverse order they were made. Only the owner opens bindings; it restores through its private static Set.

namespace engine {

template <typename Owner, typename T>
class ScopedBinding {
public:
    ScopedBinding(ScopedBinding&& other) noexcept : previous_(other.previous_) { other.owns_ = false; }
    ScopedBinding& operator=(ScopedBinding&&) = delete;
    ~ScopedBinding() {
        if (owns_) Owner::Set(previous_);
    }

private:
    friend Owner;
    explicit ScopedBinding(T* previous) : previous_(previous) {}

    T* previous_;
    bool owns_ = true;
};

}  // namespace engine
