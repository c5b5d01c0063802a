#pragma once
// Which copy of the save a load takes, from what each copy held: the one saved last among those that read whole,
// so that no older copy ever takes the place of a newer one. Equal times go to the copy listed first: the mirror,
// made from the file written last, then the main file.
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/time/DateTime.h"

struct SaveCopyChoice {
    // In the order that breaks a tie.
    enum class Copy { Mirror, Main, Backup, Native, DoubleBackup };
    static constexpr std::size_t COPY_COUNT = 5;

    struct Found {
        // A file in its place; a mirror that is not empty.
        bool present = false;
        // Read whole, with a matching checksum when it has one.
        bool readable = false;
        // As stored, before any migration; only for a readable copy.
        engine::DateTime saveTime;
    };

    struct Facts {
        std::array<Found, COPY_COUNT> copies;
        // The device's first-run flag, and a new game asked for by the player.
        bool firstRun = false;
        bool newGame = false;

        Found& operator[](Copy copy) { return copies[static_cast<std::size_t>(copy)]; }
        const Found& operator[](Copy copy) const { return copies[static_cast<std::size_t>(copy)]; }
    };

    // None: the values of a new game stay.
    std::optional<Copy> winner;
    // The main file is missing and the backup or the native copy won: it takes the main file's place. The double
    // backup is read where it is, so that a later new game still leaves it alone.
    bool restoreMain = false;
    // Copies were there and none read: the player is told, and no backup or mirror is written until the next save.
    bool saveLost = false;
    // "_K12_": a save was expected, but neither the save folder nor the native folder holds a copy.
    bool reportNoFile = false;
    // A new game starts while the native copy of an earlier install is there and left alone: its first save would
    // overwrite that copy, so it is moved aside first.
    bool moveNativeAside = false;
    // Files that are there but do not read, to be kept aside before anything overwrites them.
    std::vector<Copy> keepAside;

    static SaveCopyChoice Choose(const Facts& facts);
};
