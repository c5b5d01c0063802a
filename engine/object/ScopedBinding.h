#pragma once
// A binding that puts something in force for as long as it lives, for services with one global slot (the sound
// device, the text metrics, the data folder, the desktop's languages). It keeps what the slot held before and hands
// that back when it ends, so nested bindings unwind in the reverse order they were made. Only the owner opens
// bindings; it restores through its private static Set(T).
#include <type_traits>
#include <utility>

namespace engine {

template <typename Owner, typename T>
class [[nodiscard]] ScopedBinding {
public:
    ScopedBinding(ScopedBinding&& other) noexcept(std::is_nothrow_move_constructible_v<T>)
        : previous_(std::move(other.previous_)), owns_(std::exchange(other.owns_, false)) {}
    ScopedBinding& operator=(ScopedBinding&&) = delete;
    ~ScopedBinding() {
        if (owns_) Owner::Set(std::move(previous_));
    }

private:
    friend Owner;
    explicit ScopedBinding(T previous) : previous_(std::move(previous)) {}

    T previous_;
    bool owns_ = true;
};

}  // namespace engine
