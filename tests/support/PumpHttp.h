#pragma once
// Lets real transfers to the fake server finish without sleeping for a guessed time: waits for network activity,
// runs a frame, and checks. Bounded, so a fault shows as a failed expectation rather than a hung test.
#include <chrono>
#include <functional>

#include "engine/net/HttpClient.h"

namespace joinery::testing {

inline bool PumpUntil(engine::HttpClient& client, const std::function<bool()>& done,
                      const std::function<void()>& frame = {}) {
    constexpr int MaxRounds = 250;
    constexpr std::chrono::milliseconds RoundLimit{20};
    for (int round = 0; round < MaxRounds; ++round) {
        if (done()) return true;
        client.WaitForActivity(RoundLimit);
        if (frame) frame();
    }
    return done();
}

}  // namespace joinery::testing
