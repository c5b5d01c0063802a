#include "core/save/SaveCopyChoice.h"

namespace {

using Copy = SaveCopyChoice::Copy;

constexpr Copy ALL_COPIES[] = {Copy::Mirror, Copy::Main, Copy::Backup, Copy::Native, Copy::DoubleBackup};

// The native and double backups live outside the save folder and outlast it. On a first run or a new game with
// the save folder empty they belong to an earlier install and are left alone; a copy in the save folder shows the
// first-run flag was lost with the preferences, and then they count like the others.
bool OutsideCopiesCount(const SaveCopyChoice::Facts& facts) {
    if (facts[Copy::Main].present || facts[Copy::Backup].present) return true;
    return !facts.firstRun && !facts.newGame;
}

}  // namespace

SaveCopyChoice SaveCopyChoice::Choose(const Facts& facts) {
    SaveCopyChoice choice;
    const bool outsideCount = OutsideCopiesCount(facts);
    bool anyPresent = false;
    for (const Copy copy : ALL_COPIES) {
        const bool outside = copy == Copy::Native || copy == Copy::DoubleBackup;
        if (outside && !outsideCount) continue;
        const Found& found = facts[copy];
        if (!found.present) continue;
        anyPresent = true;
        if (!found.readable) {
            if (copy != Copy::Mirror) choice.keepAside.push_back(copy);
            continue;
        }
        if (!choice.winner || found.saveTime > facts[*choice.winner].saveTime) choice.winner = copy;
    }
    choice.saveLost = anyPresent && !choice.winner;
    choice.moveNativeAside = !outsideCount && facts[Copy::Native].present;
    choice.restoreMain = !facts[Copy::Main].present && (choice.winner == Copy::Backup || choice.winner == Copy::Native);
    choice.reportNoFile = !facts.firstRun && !facts.newGame && !facts[Copy::Main].present &&
                          !facts[Copy::Backup].present && !facts[Copy::Native].present;
    return choice;
}
