#pragma once
// The controller of one match-3 level. So far what reads its level file (the board's size and cells, the target,
// the limit, the colours and the star scores), builds the board's cells from it and keeps the score. Its counters
// are kept in the wallet's digit substitution (PlayerState::Encrypt) and read and written only through their
// accessors.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/look/Match3Art.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "match3/board/Item.h"
#include "match3/board/LevelFile.h"
#include "match3/board/Match3Enums.h"
#include "match3/board/Match3GameState.h"
#include "match3/board/Square.h"
#include "match3/board/SquareBlocks.h"
#include "match3/meta/BoostType.h"
#include "match3/play/CombineManager.h"
#include "engine/object/Event.h"

class BoostIcon;

class LevelManager : public engine::Behaviour {
public:
    // The target pictures: 0 no target, 1 and 2 the ingredients, 3 to 8 the six item colours.
    static constexpr std::int32_t ITEMS_SPRITE_OFFSET = 2;
    static constexpr std::size_t EXPLOSION_POOL_SIZE = 20;
    static constexpr float DOUBLE_BOMB_COLUMN_DELAY = 0.3f;
    static constexpr float EXIT_MARKER_OFFSET = 0.8f;

    // The scene's one, by the scene-service look-up; nullptr, logged, when there is none.
    static LevelManager* Instance();
    static LevelManager* THIS() { return Instance(); }

    // No handler of the game listens to them; they are for the flow and for tests.
    using GameStateEvents = engine::Event<>;
    static inline GameStateEvents OnMapState, OnEnterGame, OnLevelLoaded, OnMenuPlay, OnMenuComplete, OnStartPlay,
        OnWin, OnLose;

    // What a continue after failing adds, and the bonus after the target.
    static constexpr std::int32_t EXTRA_FAILED_MOVES = 5;
    static constexpr std::int32_t EXTRA_FAILED_SECS = 30;
    static constexpr std::int32_t MAX_BONUS_STRIPES = 15;
    static constexpr std::int32_t TIME_BONUS_STRIPES = 8;
    // What the extra-moves and extra-time boosters add to the level's limit.
    static constexpr std::int32_t EXTRA_MOVES = 5;
    static constexpr std::int32_t EXTRA_SECONDS = 30;
    // Levels up to this one skip the bonus when they are won with moves or seconds left.
    static constexpr std::int32_t LAST_LEVEL_WITHOUT_BONUS = 10;

    // The state; entering one acts as the level's life asks (the stored value changes first).
    Match3GameState gameStatus() const { return GameStatus; }
    void SetGameStatus(Match3GameState value);

    // With enable the board is hidden behind the map; without, the match-3 camera is set and the level shown. The
    // game field is emptied either way.
    void EnableMap(bool enable);
    // Resets the level's values and reads its file; false, logged, when the file was refused.
    bool PrepareGame();
    // Builds the board, fills it, starts the clock of a time level and shows the targets.
    void InitLevel();
    // The game field slides in along its "appear" clip; its end event sets Playing.
    void AnimateField(engine::Vector3 to);
    // The clip's end event, through GameFieldAnim; once per slide.
    void EndAnimGamField();
    // Starts the cascade of a turn.
    void FindMatches();
    // Starts the reshuffle of a board without moves.
    void NoMatches();
    // The plain pieces go and new ones come; specials and ingredients stay.
    void ReGenLevel();
    // Judges the end of the level.
    void CheckWinLose();
    // The target is reached (a score level never early).
    bool IsTargetReached() const;
    // The pre-failed window's continue: 5 moves or 30 seconds more, and the level plays on.
    void GoOnFailed();
    // The end of the pre-failed window's animation: the level is over when no limit is left.
    void OnPreFailedEnd();
    // Whether a win with these stars counts the three-star task: the level was not yet at three stars, or the
    // last loop is played.
    static bool CountsMatch3Star3(std::int32_t stars, std::int32_t storedStars, std::int32_t loopCounter);

    // Targets
    void InitTargets();
    // Every destroyed piece and block layer: what a target wants flies to its panel.
    void CheckCollectedTarget(engine::GameObject& object);
    // The counter drops as the copy starts; the level is judged again when it arrives.
    void StartAnimateIngredient(engine::GameObject& copy, std::int32_t i);

    // Boosters: the icon waiting for use, or emptyBoostIcon.
    BoostIcon* ActivatedBoost() const;
    // None spends the waiting booster while Playing and unlocks the others; an icon locks the others, and the
    // extra moves and time act at once.
    void SetActivatedBoost(BoostIcon* icon);
    // Clears the waiting booster without spending it.
    void CancelActivatedBoost();
    void LockBoosts();
    void UnLockBoosts();
    // Places the chosen pre-level boosters once, spending one of each.
    void SetPreBoosts();
    // A press on the board at a world point; a bomb or colour change waits for it.
    void PressAt(engine::Vector2 worldPoint);
    // The effect of a bomb or colour-change booster on the cell has ended.
    void BoostEffectFinished(BoostType type, Square* square);

    // Level Singleton::match3OpenLevel, or 1 when none is open.
    void LoadLevel();
    // The level file of that number; a missing, unreadable or refused file leaves levelLoaded clear.
    void LoadDataFromLocal(std::int32_t currentLevel);
    // Reads a level file over the values in force; refused whole, logged with the level and the line, when it
    // would write past the board or holds a value that is no integer.
    void ProcessGameDataFromString(std::string_view mapText);
    // The blocks target: 1 for each single block of the file, 2 for each double.
    void InitBlocks();

    std::int32_t Limit() const;
    void SetLimit(std::int32_t value);
    std::int32_t star1() const;
    void SetStar1(std::int32_t value);
    std::int32_t star2() const;
    void SetStar2(std::int32_t value);
    std::int32_t star3() const;
    void SetStar3(std::int32_t value);
    std::int32_t TargetBlocks() const;
    void SetTargetBlocks(std::int32_t value);
    // Count target 0 or 1; any other index is logged and reads 0.
    std::int32_t GetIngrCountTarget(std::int32_t i) const;
    void SetIngrCountTarget(std::int32_t i, std::int32_t value);

    // The board's cells from the file, chequered, row 0 at the top, under the game field.
    void GenerateLevel();
    void CreateSquare(std::int32_t col, std::int32_t row, bool chess);
    // The frame: a bar along every side of a cell that borders a hole or the board's edge.
    void GenerateOutline();
    // On an ingredient level, a marker beside each bottom corner, outside the board.
    void ShowIngredientExitMarkers();
    // With NONE the file cell's obstacle digit decides, else `type`.
    void CreateObstacles(std::int32_t col, std::int32_t row, Square& square, SquareTypes type);
    // With safe, col and row are clamped into the board; without, none for a place off the board.
    Square* GetSquare(std::int32_t col, std::int32_t row, bool safe = false) const;

    // The pieces of every cell row by row, of one row or of one column: an entry per cell, none where it is empty.
    std::vector<Item*> GetItems() const;
    std::vector<Item*> GetRow(std::int32_t row) const;
    std::vector<Item*> GetColumn(std::int32_t col) const;
    // The ingredients on the board of count target 0 or 1.
    std::vector<Item*> GetIngredients(std::int32_t i) const;
    // Every run of at least `matches` on the board, column by column from the left, each from the top.
    std::vector<std::vector<Item*>> GetMatches(FindSeparating separating, std::int32_t matches);
    // A new piece on every empty cell that takes one, from the bottom up; falling ones only where nothing solid is
    // above.
    void GenerateNewItems(bool falling);
    bool IsAllItemsFallDown() const;
    // True in the bonus, otherwise while an ingredient falls.
    bool IsIngredientFalling() const;
    // Every piece stands on its cell.
    void CheckItemsPositions();
    // The lowest cell of each column that is not a hole.
    std::vector<Square*> GetBottomRow() const;
    // Ingredients standing there are collected in the next cascade step.
    void CheckIngredient();
    // Every plain piece goes, without score: faded out over a second for a reshuffle, at once otherwise.
    void DestroyItems(bool smooth);
    // The pieces of the 3 x 3 block around the cell, clamped at the edges (so an edge cell gives some twice).
    std::vector<Item*> GetItemsAround(const Square& square) const;
    // The solid and thriving cells of a row or a column.
    std::vector<Square*> GetRowSquaresObstacles(std::int32_t row) const;
    std::vector<Square*> GetColumnSquaresObstacles(std::int32_t col) const;
    // Up to count distinct plain pieces, not being destroyed and with no type pending.
    std::vector<Item*> GetRandomItems(std::int32_t count) const;
    // The special pieces on the board.
    std::vector<Item*> GetAllExtaItems() const;
    // False while a piece is being destroyed and its destroy animation has not ended.
    bool IsAllDestoyFinished() const;
    // Every piece of the colour becomes the type (stripes each at random across or down); with NONE they are
    // destroyed in the next cascade step instead.
    void SetTypeByColor(std::int32_t color, ItemsTypes nextType);
    // Two sweeps from the column outwards, one column each 0.3 s, destroy every piece.
    void DestroyDoubleBomb(std::int32_t col);
    // The stripe effect at the object for a second, turned for a vertical stripe.
    void StrippedShow(const engine::GameObject& object, bool horizontal);
    // A free pooled explosion, shown for a second; none when all are busy.
    engine::GameObject* GetExplFromPool();

    // Only in the bonus after the target, once the three-star score is reached.
    bool NeedForceStop(bool skipCheckFinish = false) const;

    // Adds to the score and raises the stars; the value floats up at the place while showPopupScores is set.
    void PopupScore(std::int32_t value, engine::Vector3 pos, std::int32_t color);
    // The stars rise as the score reaches each star score, each showing its mark; they never fall.
    void CheckStars();
    // The running level's score, one for the class.
    static std::int32_t Score();
    static void SetScore(std::int32_t value);
    // No score, as at start-up; ResetMatch3State calls it.
    static void ResetStatics();

    // "" for an index outside ingrediendSprites.
    std::string GetItemSprite(CollectItems item) const;
    std::string GetItemSprite(Ingredients ingr) const;

    std::int32_t maxRows = LevelFile::MAX_SIZE;
    std::int32_t maxCols = LevelFile::MAX_SIZE;
    std::vector<SquareBlocks> levelSquaresFile = std::vector<SquareBlocks>(LevelFile::MAX_SIZE * LevelFile::MAX_SIZE);
    std::int32_t currentLevel = 1;
    Match3Target target = Match3Target::SCORE;
    Match3LimitType limitType = Match3LimitType::MOVES;
    std::int32_t colorLimit = 0;
    std::array<CollectItems, 2> collectItems{};
    std::array<Ingredients, 2> ingrTarget{};
    bool levelLoaded = false;
    // Sprite names, set with the scene.
    std::vector<std::string> ingrediendSprites;

    float squareWidth = 1.2f;
    float squareHeight = 1.2f;
    engine::Vector3 firstSquarePosition{};
    // Index column + row * maxCols.
    std::vector<engine::Handle<Square>> squaresArray;
    // The parent of the cells; made under this object when the scene sets none.
    engine::Handle<engine::GameObject> gameField;
    // The level's objects around the board (panels, counters, boosters), shown while a level runs.
    engine::Handle<engine::GameObject> levelObject;
    std::int32_t passLevelCounter = 0;
    bool ingredientFly = false;
    std::int32_t latstMatchColor = -1;
    CombineManager combineManager;
    std::vector<std::vector<engine::Handle<Item>>> combinedItems;
    // Pre-level boosters to place when the board fills.
    std::int32_t BoostPackage = 0;
    std::int32_t BoostColorfullBomb = 0;
    std::int32_t BoostStriped = 0;
    engine::Handle<BoostIcon> activatedBoost;
    engine::Handle<BoostIcon> emptyBoostIcon;
    // Element 0 the extra moves, 1 the extra time, then the others.
    std::vector<engine::Handle<BoostIcon>> InGameBoosts;
    // The target panel ("Ingr1", "Ingr2"), the blocks and score panels and the three star marks; the scene's.
    engine::Handle<engine::GameObject> targetBlock;
    engine::Handle<engine::GameObject> blocksObject;
    engine::Handle<engine::GameObject> scoreTargetObject;
    std::array<engine::Handle<engine::GameObject>, 3> starsAnim;
    // The score pop-up, a text under "CanvasScore" copied for each value, and its colours by the colour asked.
    engine::Handle<engine::GameObject> popupScore;
    bool showPopupScores = true;
    std::vector<engine::Color> scoresColors;
    // Label keys for SCORE, BLOCKS, INGREDIENT and COLLECT.
    std::array<std::string, 4> targetDiscriptions{"M3TARGETSCORE", "M3TARGETBLOCKS", "M3TARGETINGR", "M3TARGETCOLLECT"};
    std::int32_t stars = 0;
    std::int32_t scoreForItem = 10;
    std::int32_t scoreForBlock = 100;
    std::int32_t scoreForWireBlock = 100;
    std::int32_t scoreForSolidBlock = 100;
    std::int32_t scoreForThrivingBlock = 100;
    bool thrivingBlockDestroyed = false;
    // While set, only new pieces form runs.
    bool onlyFalling = false;
    std::int32_t lastRandColor = 0;
    // The pieces the running GetMatches has looked at.
    std::unordered_set<const Item*> countedSquares;
    std::vector<std::vector<Item*>> newCombines;
    std::vector<engine::Handle<Item>> destroyAnyway;
    std::vector<engine::Handle<engine::GameObject>> itemExplPool;
    bool itemsHided = false;
    // True while the board is busy: a swap moving, a cascade, a reshuffle.
    bool dragBlocked = false;
    // Accepted swaps; the hint compares it.
    std::int32_t moveID = 0;
    engine::Handle<Item> lastDraggedItem;
    engine::Handle<Item> lastSwitchedItem;

private:
    // The values in force as a file record, so that a file is read over them.
    void Awake() override;
    void OnDestroy() override;
    // Touches on the board while Playing.
    void Update() override;
    void EnterState(Match3GameState value);
    void Win();
    engine::Routine FallingDown();
    engine::Routine RegenMatches(bool onlyFalling);
    engine::Routine NoMatchesCor();
    engine::Routine PreWinAnimationsCor();
    engine::Routine TimeTick();
    engine::Routine FieldWatchdog(std::uint64_t slide);
    engine::Routine IngredientFlight(engine::Handle<engine::GameObject> copy, engine::Vector3 to);
    engine::Routine FindMatchDelay();
    // The first thriving block with a free plain neighbour grows into it.
    void GrowThriving();
    void StartHintSearch();
    // A named object under the named root, switched on; false when the scene has neither.
    static bool ActivateUnder(std::string_view root, std::string_view name);
    Match3GameState GameStatus = Match3GameState::Map;
    engine::RoutineHandle timeTick_;
    std::uint64_t fieldSlide_ = 0;
    bool fieldAppeared_ = false;
    engine::Handle<Item> pressed_;
    engine::Vector2 pressPoint_{};
    LevelFile InForce() const;
    engine::Routine HideDelayed(engine::Handle<engine::GameObject> effect);
    engine::Routine DoubleBombSweep(std::int32_t from, std::int32_t step, bool last);
    engine::Routine RemoveLater(engine::Handle<engine::GameObject> object, float seconds);
    void ShowScorePopup(std::int32_t value, engine::Vector3 pos, std::int32_t color);
    std::string SpriteAt(std::int32_t index) const;
public:
    engine::GameObject& GameField();

private:
    // A layer object on the square at the local depth.
    static engine::GameObject& AddLayer(Square& square, std::string name, float depth);
    void ShowLayer(engine::GameObject& layer, engine::Match3Layer art, int order) const;

    std::string limit_ = Scrambled(0);
    std::string star1_ = Scrambled(0);
    std::string star2_ = Scrambled(0);
    std::string star3_ = Scrambled(0);
    std::string targetBlocks_ = Scrambled(0);
    std::array<std::string, 2> ingrCountTarget_{Scrambled(0), Scrambled(0)};

    static std::string Scrambled(std::int64_t value);
    static inline std::string score_;
};
