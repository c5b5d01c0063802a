#pragma once
// Random identifiers for the device and the leaderboard identity. They must differ between devices, so they come
// from the system's entropy, not from the game's seeded Random.
#include <string>

class Guid {
public:
    // A version-4 UUID in its 36-character hyphenated lower-case form.
    static std::string NewGuid();
    // The same 128 random bits as 32 lower-case hex digits, the form of a device identifier.
    static std::string NewHex();
};
