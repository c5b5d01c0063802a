#include "economy/store/StoreProvider.h"

namespace {

// A platform binding, like the desktop's link opener: it outlives the game's resets.
StoreProvider*& Slot() {
    static StoreProvider* provider = nullptr;
    return provider;
}

}  // namespace

StoreProvider* StoreProvider::Current() { return Slot(); }

StoreProvider::Binding StoreProvider::Use(StoreProvider& provider) {
    Binding binding(Slot());
    Slot() = &provider;
    return binding;
}

void StoreProvider::Set(StoreProvider* provider) { Slot() = provider; }
