#pragma once
// Random identifiers. Those of the device and the leaderboard identity must differ between devices, so they come
// from the system's entropy; those of saved records follow the game's seeded Random, so a seeded run repeats.
#include <string>

class Guid {
public:
    // A version-4 UUID in its 36-character hyphenated lower-case form.
    static std::string NewGuid();
    // The same 128 random bits as 32 lower-case hex digits, the form of a device identifier.
    static std::string NewHex();
    // A version-4 UUID from Random's id stream, for the ids of saved records.
    static std::string NewRecordGuid();
};
