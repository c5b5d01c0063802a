/*
 * Keeps the one bound review service in a static slot, which Use fills and Current reads; it is
 * nullptr until a service is bound.
 */
#include "online/review/InAppReviewService.h"

namespace {

// A platform binding: it outlives the game's resets.
InAppReviewService*& Slot() {
    static InAppReviewService* service = nullptr;
    return service;
}

}  // namespace

InAppReviewService* InAppReviewService::Current() { return Slot(); }

InAppReviewService::Binding InAppReviewService::Use(InAppReviewService& service) {
    // Takes the previous service before the slot is overwritten.
    Binding binding(Slot());
    Slot() = &service;
    return binding;
}

void InAppReviewService::Set(InAppReviewService* service) { Slot() = service; }
