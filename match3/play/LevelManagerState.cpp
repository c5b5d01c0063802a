// The level's life: what entering each state does, preparing and building a level, the field's slide-in, the
// judging of the end and the win.
#include <fmt/format.h>

#include <exception>

#include "core/utils/DebugQuor.h"
#include "engine/object/Destruction.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "engine/view/Animator.h"
#include "match3/board/LevelManager.h"
#include "match3/menus/AnimationManager.h"
#include "match3/meta/Match3DataManager.h"
#include "match3/meta/Match3Manager.h"
#include "match3/meta/Match3RewardManager.h"
#include "match3/play/AI.h"
#include "match3/play/BoostIcon.h"
#include "match3/play/GameFieldAnim.h"
#include "engine/scene/TouchCamera.h"
#include "online/analytics/AnalyticsController.h"
#include "story/tasks/PlayerTaskKinds.h"
#include "story/tasks/PlayerTaskState.h"
#include "windows/UIManager.h"

namespace {

constexpr float FIELD_START_OFFSET = 15.0f;
constexpr float FIELD_DEPTH = -10.0f;

// Does nothing when the object is already gone, so callers need no check of their own.
void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* alive = object.Get()) alive->SetActive(shown);
}

}  // namespace

void LevelManager::OnDestroy() {
    // A level left behind keeps no time frozen.
    if (GameStatus == Match3GameState::Pause) engine::Time::SetTimeScale(1.0f);
}

// Returns false when either the root or the child is not found. The bonus uses the result to
// decide whether it has a banner to hide later.
bool LevelManager::ActivateUnder(std::string_view root, std::string_view name) {
    engine::GameObject* parent = engine::GameObject::Find(root);
    engine::GameObject* child = parent ? parent->FindChild(name) : nullptr;
    if (!child) return false;
    child->SetActive(true);
    return true;
}

// The new state is stored before it is entered, because code called from EnterState reads
// GameStatus. If entering throws, the error is logged and the new state stays; nothing is rolled
// back.
void LevelManager::SetGameStatus(Match3GameState value) {
    GameStatus = value;
    try {
        EnterState(value);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("LevelManager.gameStatus | entering {0}: {1}", static_cast<int>(value),
                                        error.what()));
    }
}

// Some states enter another one from here, so calls can nest: a failed PrepareGame sets Map inside
// the handling of PrepareGame. Nothing after such a call may rely on the old state.
void LevelManager::EnterState(Match3GameState value) {
    switch (value) {
        case Match3GameState::Map:
            EnableMap(true);
            OnMapState.Raise();
            break;
        case Match3GameState::PrepareGame:
            // The factory's tick stops while a level runs.
            if (Match3Manager* manager = Match3Manager::Instance()) manager->StopMainGame();
            ++passLevelCounter;
            if (!PrepareGame()) SetGameStatus(Match3GameState::Map);
            break;
        case Match3GameState::Playing:
            // Also ends a pause, which had set the scale to 0.
            engine::Time::SetTimeScale(1.0f);
            StartHintSearch();
            break;
        case Match3GameState::GameOver:
            AnimationManager::ShowMenu(AnimationManager::MENU_FAILED);
            OnLose.Raise();
            if (AnalyticsController* analytics = AnalyticsController::Instance())
                analytics->Match3EventLoseLvl(currentLevel, Limit() <= 0);
            break;
        case Match3GameState::Pause:
            engine::Time::SetTimeScale(0.0f);
            break;
        case Match3GameState::PreWinAnimations:
            // The routine sets Win itself when the bonus is over.
            StartCoroutine(PreWinAnimationsCor());
            break;
        case Match3GameState::Win:
            Win();
            break;
        case Match3GameState::WaitForPopup:
            // Builds and fills the board, but play does not begin yet. Playing comes when the
            // field's slide ends or its watchdog steps in.
            InitLevel();
            OnLevelLoaded.Raise();
            Match3Manager::match3IsRunned = true;
            // The factory camera's pan would pull the view back over the floor at the first touch of the board;
            // the factory's return switches it on again.
            if (UIManager* ui = UIManager::Instance())
                if (engine::TouchCamera* touch = ui->touchCamera.Get()) touch->SetEnabled(false);
            if (AnalyticsController* analytics = AnalyticsController::Instance())
                analytics->Match3EventStartLvl(currentLevel);
            break;
        case Match3GameState::PreFailed:
            AnimationManager::ShowMenu(AnimationManager::PRE_FAILED);
            break;
        default:
            break;
    }
}

// Empties the field in both directions, so a new level never starts among the old one's cells.
// Leaving the map shows the level's screen but not the field, which stays hidden until InitLevel
// has built the board and activates it.
void LevelManager::EnableMap(bool enable) {
    if (enable) {
        if (engine::GameObject* field = gameField.Get()) field->SetActive(false);
        Show(levelObject, false);
    } else {
        latstMatchColor = -1;
        if (UIManager* ui = UIManager::Instance()) ui->SetDefaultValuesMatch3GameCam();
        Show(levelObject, true);
    }
    if (engine::GameObject* field = gameField.Get())
        for (engine::GameObject* child : field->Children()) engine::Destroy(child);
}

// Clears what the last level left, reads the new one and shows its target banner; the board itself
// is built later, by InitLevel. Returns false if the level could not be read, and the caller then
// goes back to the map.
bool LevelManager::PrepareGame() {
    activatedBoost.Reset();
    SetScore(0);
    stars = 0;
    moveID = 0;
    if (engine::GameObject* panel = targetBlock.Get()) {
        for (const char* name : {"Ingr1", "Ingr2"})
            if (engine::GameObject* child = panel->FindChild(name)) child->SetActive(false);
    }
    Show(blocksObject, false);
    Show(scoreTargetObject, false);
    for (const auto& star : starsAnim) Show(star, false);
    collectItems = {};
    ingrTarget = {};
    // Both counts and the block total go to zero before LoadLevel, so a target the new level does
    // not set cannot be carried over from the last one.
    SetIngrCountTarget(0, 0);
    SetIngrCountTarget(1, 0);
    SetTargetBlocks(0);

    EnableMap(false);
    engine::GameObject& field = GameField();
    // The field stands at the runner's place, wherever the scene puts the runner.
    field.GetTransform().SetLocalPosition({});
    firstSquarePosition = field.GetTransform().LocalPosition();
    squaresArray.assign(static_cast<std::size_t>(maxRows * maxCols), {});
    LoadLevel();
    if (!levelLoaded) {
        DebugQuor::LogError(fmt::format("LevelManager.PrepareGame() | level {0} was not read; not prepared",
                                        currentLevel));
        return false;
    }
    InitBlocks();
    // The banner's end sets WaitForPopup.
    ActivateUnder("Canvas", "PrePlay");
    // Works by position: slot 0 is the extra moves booster and slot 1 the extra time one. The
    // level's kind of limit decides which of the two is offered.
    if (InGameBoosts.size() >= 2) {
        const bool moves = limitType == Match3LimitType::MOVES;
        if (BoostIcon* icon = InGameBoosts[0].Get()) icon->GetGameObject().SetActive(moves);
        if (BoostIcon* icon = InGameBoosts[1].Get()) icon->GetGameObject().SetActive(!moves);
    }
    OnEnterGame.Raise();
    return true;
}

// The cells must exist before the outline and the pieces are made. The target panels are set up
// after that, and the field is shown last, when the board is complete.
void LevelManager::InitLevel() {
    GenerateLevel();
    // The built board slides in.
    const float w = squareWidth;
    // Shifts the field left by half the board's width less half a cell: nine columns give 0.5w -
    // 4.5w = -4w. The height depends on the row count alone, so eleven rows give 4.
    AnimateField({w * 0.5f - w * static_cast<float>(maxCols) * 0.5f, static_cast<float>(maxRows) / 2.75f,
                  FIELD_DEPTH});
    GenerateOutline();
    ReGenLevel();
    if (limitType == Match3LimitType::TIME) {
        // The loop of an earlier level must stop first, or two loops would each take a second from
        // the limit per tick.
        if (timeTick_ != engine::RoutineHandle{}) StopCoroutine(timeTick_);
        timeTick_ = StartCoroutine(TimeTick());
    }
    InitTargets();
    GameField().SetActive(true);
}

// Starts a slide under a new number. The number lets the watchdog of an earlier slide see that it
// is out of date.
void LevelManager::AnimateField(engine::Vector3 to) {
    engine::GameObject& field = GameField();
    GameFieldAnim* anim = field.GetComponent<GameFieldAnim>();
    if (!anim) anim = &field.AddComponent<GameFieldAnim>();
    anim->Slide(to, FIELD_START_OFFSET);
    fieldAppeared_ = false;
    StartCoroutine(FieldWatchdog(++fieldSlide_));
}

// Can be reached from both the clip's event and the watchdog. The first call sets fieldAppeared_,
// and a second one returns at once.
void LevelManager::EndAnimGamField() {
    if (fieldAppeared_) return;
    fieldAppeared_ = true;
    // Only the slide of a level being started lets it play.
    if (GameStatus == Match3GameState::WaitForPopup) SetGameStatus(Match3GameState::Playing);
}

engine::Routine LevelManager::FieldWatchdog(std::uint64_t slide) {
    co_await engine::WaitForSeconds(GameFieldAnim::CLIP_SECONDS + Item::EVENT_WATCHDOG);
    // Steps in only if this is still the latest slide, its end was not reported and the level
    // still waits to start. Without it a lost event would leave the level in WaitForPopup.
    if (slide != fieldSlide_ || fieldAppeared_ || GameStatus != Match3GameState::WaitForPopup) co_return;
    DebugQuor::LogWarning("LevelManager | the field's \"EndAnimGamField\" event never came; the level plays");
    EndAnimGamField();
}

// A score target falls to the default and is never reported as reached here; CheckWinLose handles
// it apart.
bool LevelManager::IsTargetReached() const {
    switch (target) {
        case Match3Target::BLOCKS: return TargetBlocks() <= 0;
        case Match3Target::COLLECT:
        case Match3Target::INGREDIENT: return GetIngrCountTarget(0) <= 0 && GetIngrCountTarget(1) <= 0;
        default: return false;
    }
}

// With the limit used up the level must end one way or the other; with some left it ends only if
// the target and the first star are both reached. A score target therefore always plays out its
// limit. With star1 at 1000, a final 1200 leads to the bonus and 900 to PreFailed.
void LevelManager::CheckWinLose() {
    if (Limit() <= 0) {
        // The clock can bring the limit below zero. Setting it to 0 means that GoOnFailed gives
        // the full extra amount and not one less.
        SetLimit(0);
        const bool unreached = target != Match3Target::SCORE && !IsTargetReached();
        SetGameStatus(unreached || Score() < star1() ? Match3GameState::PreFailed
                                                     : Match3GameState::PreWinAnimations);
        return;
    }
    if (!IsTargetReached() || Score() < star1()) return;
    // The early levels skip the bonus here, but not in the branch above, where the limit is used
    // up.
    SetGameStatus(currentLevel <= LAST_LEVEL_WITHOUT_BONUS ? Match3GameState::Win
                                                           : Match3GameState::PreWinAnimations);
}

void LevelManager::GoOnFailed() {
    SetLimit(Limit() + (limitType == Match3LimitType::TIME ? EXTRA_FAILED_SECS : EXTRA_FAILED_MOVES));
    SetGameStatus(Match3GameState::Playing);
}

// If GoOnFailed ran first, the limit is above zero again and the level simply goes on.
void LevelManager::OnPreFailedEnd() {
    if (Limit() <= 0) SetGameStatus(Match3GameState::GameOver);
}

// A top result counts the first time the level is brought to the full number of stars. Repeating a
// level already stored with full stars counts only when loopCounter is at MAX_LOOP_CNT.
bool LevelManager::CountsMatch3Star3(std::int32_t reached, std::int32_t storedStars, std::int32_t loopCounter) {
    return reached == Match3DataManager::MAX_STARS_CNT &&
           (loopCounter == Match3DataManager::MAX_LOOP_CNT || storedStars != Match3DataManager::MAX_STARS_CNT);
}

void LevelManager::Win() {
    // Paid before the stars are stored, so a repeat is judged by what the level held.
    Match3RewardManager::Instance().RewardPlayer(currentLevel, stars);
    OnMenuComplete.Raise();
    // Must be read before SetLvlStarts below, which would hide whether the full stars are new.
    const std::int32_t storedStars = Match3DataManager::GetLvlStars(currentLevel, 0);
    // An error in the player tasks is caught here, so that it cannot keep the stars and the score
    // from being stored.
    try {
        PlayerTaskState::AddDoneQtyByType<PlayerTaskStateDayMatch3>(1);
        if (CountsMatch3Star3(stars, storedStars, Match3DataManager::Instance().loopCounter))
            PlayerTaskState::AddDoneQtyByType<PlayerTaskStateMatch3Star3>(1);
    } catch (const std::exception& error) {
        DebugQuor::LogError(std::string("Match3 player task state add done error ") + error.what());
    }
    // Stars and score are kept as separate bests, and a worse result overwrites neither. IncLoop
    // comes after the task check, which reads loopCounter as it was during the level.
    if (storedStars < stars) Match3DataManager::SetLvlStarts(currentLevel, stars);
    if (Match3DataManager::GetLvlScore(currentLevel, 0) < Score()) Match3DataManager::SetLvlScore(currentLevel, Score());
    Match3DataManager::IncLoop();
    AnimationManager::ShowMenu(AnimationManager::MENU_COMPLETE);
    OnWin.Raise();
    if (AnalyticsController* analytics = AnalyticsController::Instance())
        analytics->Match3EventWinLvl(currentLevel, stars);
}
