// A binding hands its slot back exactly once: nested bindings unwind in order, and a moved binding restores only
// from where it ended up. Slots hold pointers (a device bound elsewhere) or values (a folder, a list).
#include "engine/object/ScopedBinding.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

namespace engine {
namespace {

class Slot {
public:
    using Binding = ScopedBinding<Slot, int*>;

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

// A slot that holds its value itself, as the data folder does.
class NameSlot {
public:
    using Binding = ScopedBinding<NameSlot, std::string>;

    [[nodiscard]] static Binding Use(std::string name) {
        Binding binding(std::exchange(name_, std::move(name)));
        return binding;
    }
    static const std::string& Name() { return name_; }

private:
    friend Binding;
    static void Set(std::string name) { name_ = std::move(name); }

    static inline std::string name_ = "default";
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
        // Moving the emptied binding again must not make a second owner.
        const Slot::Binding fromEmpty(std::move(binding));
    }
    EXPECT_EQ(Slot::Bound(), &value);  // the moved-from bindings ended without handing the slot back
    held.reset();
    EXPECT_EQ(Slot::Bound(), nullptr);
    EXPECT_EQ(Slot::Restores() - before, 2);  // bound once, restored once
}

TEST(ScopedBindingTest, AValueSlotGetsItsEarlierValuesBackInReverseOrder) {
    {
        const NameSlot::Binding first = NameSlot::Use("first");
        {
            std::optional<NameSlot::Binding> second(NameSlot::Use("second"));
            const NameSlot::Binding moved(std::move(*second));
            second.reset();
            EXPECT_EQ(NameSlot::Name(), "second");
        }
        EXPECT_EQ(NameSlot::Name(), "first");
    }
    EXPECT_EQ(NameSlot::Name(), "default");
}

}  // namespace
}  // namespace engine
