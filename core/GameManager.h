#pragma once
// The main scene's start-up and lifecycle. So far the save guard, the affordability check and the bookkeeping of
// made objects; the start sequence that will call into the
// built services is marked here until it exists:
// UNWIRED: GameManager.Start (places RemoteConfigManager, ServerTimeManager and Timer in the main scene; creates or
// loads the saved game and deletes a new game's old copies)
// UNWIRED: ServerTimeManager.GetCurrentServerTime (on start, resume, new game and cloud restore)
// UNWIRED: GameDataManager.SetWelcomeBonusExitDT (on pause and quit)
// UNWIRED: GameManager.Update (the machine-improvement help timer)
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/utils/GameEnums.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"

class ItemDescription;
class SceneObjectState;

class GameManager : public engine::Behaviour {
public:
    static GameManager* Instance();

    // Whether the wallet holds `amount` of the currency; when not, the add-money prompt shows `message` (a shown
    // text) and the answer is false. Spends nothing.
    static bool ValidateBuy(double amount, Currency currency, const std::string& message);
    // The same for the entry's price in the currency.
    static bool ValidateBuy(const ItemDescription& item, Currency currency, const std::string& message);

    // Copies of templates (Prefabs::Template) that the game keeps track of, so that a workshop change or a stop of
    // the main game takes them all down.
    engine::GameObject* InstantiateUIObject(const engine::GameObject& prefab);
    engine::GameObject* InstantiateSceneObject(const engine::GameObject& prefab);
    // A copy named after the state, its isometric component bound to it; a template without one gives nothing
    // (logged) and leaves no copy behind.
    engine::GameObject* InstantiateSceneObject(const engine::GameObject& prefab,
                                               std::shared_ptr<SceneObjectState> state);
    void DestroyGOScene(engine::GameObject* object);
    void DestroyGOUI(engine::GameObject* object);
    static void DoDestroy(engine::GameObject* object);
    void ClearDynamicGOList();
    void RemoveUIGOListItem(engine::GameObject* object);
    bool ContainsUIGO(const engine::GameObject* object) const;
    // False when a state of the list already has this scene object id or a scene object has this name (logged).
    template <class State>
    static bool ValidateObjectName(std::string_view name, const std::vector<std::shared_ptr<State>>& states) {
        for (const auto& state : states) {
            if (state && state->sceneObjectId == name) {
                LogIdTaken(name);
                return false;
            }
        }
        return !NameTakenByObject(name);
    }

    std::vector<engine::Handle<engine::GameObject>> dynamicGOList;
    std::vector<engine::Handle<engine::GameObject>> uiGOList;

    // False while a save or a change of the state in several steps runs; the backup save and the quit wait for it.
    static inline bool canSave = true;

    // Saving allowed, as at start-up; ResetCoreState calls it.
    static void ResetStatics() { canSave = true; }

    // Holds canSave false for a scope, then puts back what it found: a save inside a longer change must not end
    // that change's hold early.
    class SaveHold {
    public:
        SaveHold() : found_(canSave) { canSave = false; }
        ~SaveHold() { canSave = found_; }
        SaveHold(const SaveHold&) = delete;
        SaveHold& operator=(const SaveHold&) = delete;

    private:
        bool found_;
    };

private:
    static void LogIdTaken(std::string_view name);
    static bool NameTakenByObject(std::string_view name);
};
