#pragma once
// Which directory holds the save at this run, given the platform's directory, the one the save was last found in
// and the internal files directory. Some devices report a changed or empty directory between versions, so every
// unusual combination is reported to the makers with its own code.
#include <string>

struct SaveDirectoryChoice {
    // What exists on the device.
    struct Facts {
        bool newExists = false;
        bool oldExists = false;
        bool nativeExists = false;
        // The main save file exists in the new directory.
        bool mainFileInNew = false;
    };

    // The directory to use; empty when none fits and the platform directory stays in use.
    std::string path;
    // Remember `path` as the directory of the save.
    bool store = false;
    // Move the save files from the old directory into the new one first.
    bool moveFromOld = false;
    // The report, when there is one: "_K1_" .. "_K10_" and the message with its placeholders filled.
    std::string code;
    std::string message;

    // newPath is the platform's directory, oldPath the remembered one, nativePath the internal files directory.
    static SaveDirectoryChoice Choose(const std::string& newPath, const std::string& oldPath,
                                      const std::string& nativePath, const Facts& facts);
};
