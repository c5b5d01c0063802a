#pragma once
// The main scene's start-up and lifecycle. So far only the save guard; the start sequence that will call into the
// built services is marked here until it exists:
// UNWIRED: GameManager.Start (places RemoteConfigManager, ServerTimeManager and Timer in the main scene; creates or
// loads the saved game and deletes a new game's old copies)
// UNWIRED: ServerTimeManager.GetCurrentServerTime (on start, resume, new game and cloud restore)
// UNWIRED: GameDataManager.SetWelcomeBonusExitDT (on pause and quit)
// UNWIRED: GameManager.Update (the machine-improvement help timer)
class GameManager {
public:
    // False while a save or a change of the state in several steps runs; the backup save and the quit wait for it.
    static inline bool canSave = true;

    // Saving allowed, as at start-up; ResetCoreState calls it.
    static void ResetStatics() { canSave = true; }
};
