#include "economy/advert/AdvertProvider.h"

namespace {

// A platform binding: it outlives the game's resets.
AdvertProvider*& Slot() {
    static AdvertProvider* provider = nullptr;
    return provider;
}

}  // namespace

AdvertProvider* AdvertProvider::Current() { return Slot(); }

AdvertProvider::Binding AdvertProvider::Use(AdvertProvider& provider) {
    Binding binding(Slot());
    Slot() = &provider;
    return binding;
}

void AdvertProvider::Set(AdvertProvider* provider) { Slot() = provider; }
