// A binding hands its slot back exactly once: nested bindings unwind in order, and a moved binding restores only
// from where it ended up.
#include "engine/object/ScopedBinding.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace engine {
namespace {

class Slot {
public:
    using Binding = ScopedBinding<Slot, int>;

    [[nodiscard]] static Binding Use(int& value) {
        Binding binding(bound_);
        Set(&value);
        return binding;
    }
    static int* Bound() { return bound_; }
    static int Restores() { return restores_; }

private:
    friend Binding;
    static void Set(int* value) {
        bound_ = value;
        ++restores_;
    }

    static inline int* bound_ = nullptr;
    static inline int restores_ = 0;
};

TEST(ScopedBindingTest, NestedBindingsUnwindToWhatWasBoundBefore) {
    int outer = 1;
    int inner = 2;
    {
        const Slot::Binding outerBinding = Slot::Use(outer);
        {
            const Slot::Binding innerBinding = Slot::Use(inner);
            EXPECT_EQ(Slot::Bound(), &inner);
        }
        EXPECT_EQ(Slot::Bound(), &outer);
    }
    EXPECT_EQ(Slot::Bound(), nullptr);
}

TEST(ScopedBindingTest, AMovedBindingRestoresOnceWhenItsLastHolderEnds) {
    int value = 1;
    const int before = Slot::Restores();
    std::optional<Slot::Binding> held;
    {
        Slot::Binding binding = Slot::Use(value);
        held.emplace(std::move(binding));
    }
    EXPECT_EQ(Slot::Bound(), &value);  // the moved-from binding ended without handing the slot back
    held.reset();
    EXPECT_EQ(Slot::Bound(), nullptr);
    EXPECT_EQ(Slot::Restores() - before, 2);  // bound once, restored once
}

}  // namespace
}  // namespace engine
