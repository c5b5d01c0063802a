#pragma once
// The main scene's start-up and lifecycle. So far only the save guard.
class GameManager {
public:
    // False while a save or a change of the state in several steps runs; the backup save and the quit wait for it.
    static inline bool canSave = true;
};
