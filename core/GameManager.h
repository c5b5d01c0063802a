#pragma once
// The main scene's start-up and lifecycle: the numbered start sequence (GameManagerStart.cpp), the app's pause,
// focus and quit (GameManagerLifecycle.cpp), new games and cloud restores (GameManagerNewGame.cpp), retention and
// play-time analytics (GameManagerAnalytics.cpp), the release migrations (GameManagerRelease.cpp), the shown
// workshop (GameManagerWorkshop.cpp), the save guard, the affordability check and the bookkeeping of made objects
// (GameManager.cpp).
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/utils/GameEnums.h"
#include "engine/object/GameObject.h"
#include "engine/object/Event.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/routine/Routine.h"
#include "engine/time/DateTime.h"

class GameDataManager;
class ItemDescription;
class Match3DataManager;
class SceneObjectState;

class GameManager : public engine::Behaviour {
public:
    // The play-time counter runs only while it is at most this.
    static constexpr std::int32_t MAX_PLAY_TIME_COUNT = 7200;
    // Away for longer than this (server seconds) earns the welcome-back bonus; Rb and Gold wait for their own spans.
    static constexpr double WELCOME_BACK_MIN_SECONDS = 1800.0;
    static constexpr double WELCOME_BACK_RB_SECONDS = 21600.0;
    static constexpr double WELCOME_BACK_AU_SECONDS = 10800.0;
    // Retention is reported for the day numbers 1 to 29 after the install day.
    static constexpr std::int32_t RETENTION_LAST_DAY = 29;
    static constexpr std::string_view WORKSHOP_NOT_FOUND_LABEL = "LBLW0025";
    static constexpr std::string_view WORKSHOP_UNDER_CONSTRUCTION_LABEL = "LBLY0471";
    static constexpr std::string_view WORKSHOP_UNDER_CONSTRUCTION_BUTTON_LABEL = "LBLY0424";

    static GameManager* Instance();

    // One numbered step of the start sequence; a step numbered 0 reports under no number.
    struct StartStep {
        std::int32_t number = 0;
        std::function<void(GameManager&)> run;
    };
    // The game's steps in their order.
    static std::vector<StartStep> StartSteps();
    // Each step as one unit: its first failure ends it, is reported with its number, and the next step runs.
    void RunStartSequence(const std::vector<StartStep>& steps);
    // "GameManager_ERROR_{0} {1}" with the step number and the message.
    static void SendException(const std::exception& exception, std::int32_t n);

    // Installs the given saved state, or creates one and loads it from the device when none is given; then
    // defaults, validation, the workshop, the tutorial and the offers, each step guarded.
    void InitGame(std::shared_ptr<GameDataManager> gameDataManager);
    // Throws when no saved workshop has the id (the calling step reports it).
    void LoadWorkshop(const std::string& workshopId);
    void StartInit();
    static void SendRetention();
    engine::Routine ProcessPlayTime();
    static void ReleaseUpdate115();
    static void ReleaseUpdate116();
    // Saves the live state to the device when there is one; a failure is logged.
    static void SaveGame();
    // Wipes every copy of the save and starts a fresh game. No guard of its own.
    void StartNewGame();
    // The player's new game: every copy of the running save first goes into the dated folder `--new-game` uses
    // (SaveArchive), which the game never reads or deletes. When they cannot be moved nothing is deleted, the game
    // goes on and the answer is false (logged).
    bool StartNewGameKeepingOldSaves();
    // The player's choice of a checked cloud copy: the running save's copies go aside as for a new game first;
    // false, with the game as it was, when they cannot (or there is no copy).
    bool RestartGameFromCloudKeepingOldSaves(std::shared_ptr<GameDataManager> gameDataManager,
                                             std::shared_ptr<Match3DataManager> match3DataManager);
    // Replaces the game by a decoded cloud copy: saves it over the main file first, and removes the backups only
    // after that save succeeded. No guard of its own.
    void RestartGameFromCloud(std::shared_ptr<GameDataManager> gameDataManager,
                              std::shared_ptr<Match3DataManager> match3DataManager);
    // Shows another saved workshop (or, forced, rebuilds the current one); an unknown id is said in a message and
    // one under construction in a dialog, the scene then staying as it is.
    void GoToWorkshop(const std::string& workshopId, bool closeAllWindows, bool force);
    // Pause and resume the factory around a minigame.
    void StopMainGame();
    void StartMainGame();
    static void WelcomeBackBonusActivate();

    // The day number of retention: whole calendar days from the install date to today, both in UTC.
    static std::int32_t RetentionDay(engine::DateTime installDate, engine::DateTime nowUtc);
    // The welcome-back bonus currency, or nothing when the absence is too short or never began.
    static std::optional<Currency> WelcomeBackCurrency(engine::DateTime now, engine::DateTime exitDT,
                                                       engine::DateTime rbDT, engine::DateTime auDT);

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

protected:
    // The sequence runs when the component starts in the main scene only; elsewhere it is plain bookkeeping.
    void Start() override;
    // Every frame: the machine-improvement hint counts the frame's time.
    void Update() override;
    void OnDestroy() override;

private:
    // The live saved game; throws when there is none (the calling step reports it).
    static GameDataManager& LiveState();
    void SubscribeAppEvents();
    void OnApplicationQuit();
    void OnApplicationPause(bool pause);
    void OnApplicationFocus(bool focus);
    static bool KeepOldSavesAside(std::string_view caller);
    // What StartNewGame and RestartGameFromCloud rebuild after the state changed.
    void RebuildUI();

    std::optional<engine::EventToken> pauseToken_;
    std::optional<engine::EventToken> focusToken_;
    std::optional<engine::EventToken> quitToken_;

    static void LogIdTaken(std::string_view name);
    static bool NameTakenByObject(std::string_view name);
};
