/*
 * Drives the match-3 menus and banners and turns their buttons into state changes of the running
 * level. Enabling a menu prepares its content and starts a timed routine, which ends in OnFinished
 * for the step that follows the appearance, such as revealing stars or hiding a banner. Buttons
 * enter through Play, CloseMenu and the purchase methods; these close the menu, set LevelManager's
 * state and, when the level is left, call Match3Manager. A counter raised at each showing lets
 * routines of an earlier showing recognise that they are stale.
 */
#include "match3/menus/AnimationManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "core/Singleton.h"
#include "core/settings/RemoteConfigManager.h"
#include "core/utils/DebugQuor.h"
#include "engine/object/GameObject.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "match3/board/LevelManager.h"
#include "match3/board/SoundBase.h"
#include "match3/meta/Match3DataManager.h"
#include "match3/meta/Match3Manager.h"
#include "match3/meta/Match3Purchase.h"
#include "match3/meta/Match3RewardManager.h"
#include "match3/play/BoostIcon.h"
#include "ui/WindowController.h"
#include "ui/WindowDefaultController.h"
#include "windows/UIManager.h"
#include "windows/match3/Match3LvlListWindowController.h"

namespace {

// Without a running level the request is dropped, so menus can call this whether or not a level
// exists.
void SetRunner(Match3GameState state) {
    if (LevelManager* runner = LevelManager::Instance()) runner->SetGameStatus(state);
}

// Depth first, the root itself excluded: a match deep inside an earlier child wins over a direct
// child that comes later, so names under one root should be unique.
engine::GameObject* FindDeep(const engine::GameObject& root, std::string_view name) {
    for (engine::GameObject* child : root.Children()) {
        if (child->Name() == name) return child;
        if (engine::GameObject* found = FindDeep(*child, name)) return found;
    }
    return nullptr;
}

// Each name of the path found somewhere under the one before, whatever the layout puts between them.
engine::GameObject* ChildAt(const engine::GameObject& root, std::string_view path) {
    // For "Stars/Star2" the first pass finds "Stars" and cuts the path to "Star2", and the second
    // searches only below that object. There is no stepping back: if the first "Stars" found lacks
    // the child, the result is nullptr even when another "Stars" has it.
    const engine::GameObject* at = &root;
    engine::GameObject* found = nullptr;
    while (at) {
        const std::size_t slash = path.find('/');
        found = FindDeep(*at, path.substr(0, slash));
        if (slash == std::string_view::npos) return found;
        path.remove_prefix(slash + 1);
        at = found;
    }
    return nullptr;
}

}  // namespace

const std::string& AnimationManager::MenuName() const { return GetGameObject().Name(); }

engine::GameObject* AnimationManager::FindMenu(std::string_view name) {
    // The order matters when both canvases hold a menu of this name: the one under
    // "Match3CanvasGlobal" is taken.
    for (const char* root : {"Match3CanvasGlobal", "Canvas"})
        if (engine::GameObject* parent = engine::GameObject::Find(root))
            if (engine::GameObject* menu = parent->FindChild(name)) return menu;
    return nullptr;
}

bool AnimationManager::ShowMenu(std::string_view name) {
    engine::GameObject* object = FindMenu(name);
    if (!object) {
        DebugQuor::LogWarning(fmt::format("AnimationManager | no menu \"{0}\" to show", name));
        return false;
    }
    AnimationManager* menu = object->GetComponent<AnimationManager>();
    // An object without this component or without a window is simply activated, which is how
    // banners appear.
    if (WindowController* window = menu ? menu->Window() : nullptr)
        window->ShowWindow(0);
    else
        object->SetActive(true);
    return true;
}

WindowController* AnimationManager::Window() {
    // The result is kept even when there is no window, so a window added after the first call is
    // not noticed and Close goes on deactivating the object.
    if (!windowLooked_) {
        window_ = engine::Handle(GetGameObject().GetComponent<WindowController>());
        windowLooked_ = true;
    }
    return window_.Get();
}

void AnimationManager::OnEnable() {
    // Each showing gets its own number, which the routines carry along and compare with the
    // current one after their waits.
    const std::uint64_t showing = ++showing_;
    try {
        const std::string& name = MenuName();
        if (name == MENU_PLAY) InitMenuPlay();
        // The stars of the last win would otherwise still be lit; ShowStars turns them on again
        // after the appear time.
        if (name == MENU_COMPLETE)
            for (std::int32_t n = 1; n <= Match3RewardManager::MAX_STAR; ++n) ShowStar(n, false);
        if (name == MENU_PAUSE)
            if (LevelManager* runner = LevelManager::Instance();
                runner && runner->gameStatus() == Match3GameState::Playing)
                runner->SetGameStatus(Match3GameState::Pause);
        if (name == PRE_FAILED) {
            SoundBase::PlayAny(&SoundBase::gameOver);
            // BuyFailed disables this button after a payment, so it has to be enabled again for
            // the next failure.
            if (engine::UIButton* buy = moveBuyButton.Get()) buy->SetInteractable(true);
        }
        if (name == MENU_PRE_GAME_OVER)
            if (engine::UIButton* buy = moveBuyButton.Get())
                if (auto* price = buy->GetGameObject().GetComponentInChildren<engine::Text>(true))
                    price->SetText(fmt::format("{0}", std::max(1, RemoteConfigManager::Instance()
                                                                      ? RemoteConfigManager::Instance()->Match3PriceContinueGame()
                                                                      : 1)));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("AnimationManager.OnEnable() {0}: {1}", MenuName(), error.what()));
    }
    // Started outside the try block, so a menu whose preparation failed still reaches OnFinished,
    // and a banner still goes away.
    StartCoroutine(Appear(showing));
}

engine::Routine AnimationManager::Appear(std::uint64_t showing) {
    // Real time, so the appearance ends even when the game's time scale is 0.
    co_await engine::WaitForSecondsRealtime(appearSeconds);
    // If a menu is shown, hidden and shown again within the wait, a routine left from showing 1
    // finds the counter at 2 and does nothing; the second routine does the finishing. A menu
    // hidden by now is skipped as well.
    if (showing == showing_ && GetGameObject().ActiveInHierarchy()) OnFinished();
}

void AnimationManager::InitMenuPlay() {
    const std::int32_t lvl = Singleton::match3OpenLevel;
    // The saved count is capped at the number of star objects. With 2 stars the loop below lights
    // Star1 and Star2 and turns Star3 off, which also clears what another level left on the menu.
    const std::int32_t stars = std::min(Match3DataManager::GetLvlStars(lvl, 0), Match3RewardManager::MAX_STAR);
    for (std::int32_t n = 1; n <= Match3RewardManager::MAX_STAR; ++n)
        if (engine::GameObject* star = ChildAt(GetGameObject(), fmt::format("RewardBackground/Star{0}", n)))
            star->SetActive(n <= stars);
    // The order gives the star: index 0 is the reward for one star. The array has three entries,
    // so MAX_STAR must not exceed 3.
    const std::array<engine::Text*, 3> rewards{agRewardText.Get(), auRewardText.Get(), rbRewardText.Get()};
    for (std::int32_t n = 1; n <= Match3RewardManager::MAX_STAR; ++n)
        if (engine::Text* text = rewards[static_cast<std::size_t>(n - 1)])
            text->SetText(Singleton::Int2Str(Match3RewardManager::CalcReward(lvl, n), true));
    for (const char* boost : {"Boost1", "Boost2", "Boost3"})
        if (engine::GameObject* object = ChildAt(GetGameObject(), boost))
            if (auto* icon = object->GetComponentInChildren<BoostIcon>(true)) icon->InitBoost();
}

void AnimationManager::ShowStar(std::int32_t n, bool shown) const {
    if (engine::GameObject* star = ChildAt(GetGameObject(), fmt::format("Stars/Star{0}", n)))
        star->SetActive(shown);
}

engine::Routine AnimationManager::ShowStars(std::uint64_t showing) {
    const LevelManager* runner = LevelManager::Instance();
    // The count is read once before the first wait, so the runner is not touched after it, and a
    // level that goes away meanwhile does no harm to the sequence.
    const std::int32_t stars = runner ? std::min(runner->stars, Match3RewardManager::MAX_STAR) : 0;
    for (std::int32_t n = 1; n <= stars; ++n) {
        // Checked again before each star, so a menu shown anew does not get stars from the earlier
        // sequence.
        if (showing != showing_) co_return;
        ShowStar(n, true);
        SoundBase::PlayAny(&SoundBase::star);
        co_await engine::WaitForSecondsRealtime(STAR_INTERVAL);
    }
}

void AnimationManager::OnFinished() {
    try {
        const std::string& name = MenuName();
        if (name == MENU_COMPLETE) {
            StartCoroutine(ShowStars(showing_));
        } else if (name == PRE_PLAY) {
            GetGameObject().SetActive(false);
            SetRunner(Match3GameState::WaitForPopup);
        } else if (name == PRE_FAILED) {
            Close();
            // The menu is already closed when the runner takes its next step after the failure.
            if (LevelManager* runner = LevelManager::Instance()) runner->OnPreFailedEnd();
        } else if (name.find("gratzWord") != std::string::npos || name == "NoMoreMatches" || name == "CompleteLabel") {
            GetGameObject().SetActive(false);
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("AnimationManager.OnFinished() {0}: {1}", MenuName(), error.what()));
    }
}

void AnimationManager::Close() {
    if (WindowController* window = Window()) {
        // A window that is not active is left alone, so a second Close does not run its closing
        // again.
        if (window->IsActive()) window->CloseWindow();
    } else {
        GetGameObject().SetActive(false);
    }
}

void AnimationManager::PlaySoundButton() { SoundBase::Play(&SoundBase::click); }

void AnimationManager::SwishSound() { SoundBase::PlayAny(&SoundBase::swish); }

void AnimationManager::Play() {
    try {
        PlaySoundButton();
        const std::string& name = MenuName();
        if (name == MENU_PLAY) {
            // The level list and the task window are closed along with this menu, before the level
            // starts to prepare.
            if (Match3LvlListWindowController* list = Match3LvlListWindowController::Instance()) list->CloseIfActive();
            if (UIManager* hub = UIManager::Instance())
                if (WindowDefaultController* tasks = hub->windowControllerPlayerTask.Get()) tasks->CloseIfActive();
            Close();
            SetRunner(Match3GameState::PrepareGame);
        } else if (name == MENU_FAILED) {
            // A retry: back to the running factory, then the same level's play menu over the list.
            const std::int32_t lvl = Singleton::match3OpenLevel;
            Close();
            SetRunner(Match3GameState::Map);
            if (Match3Manager* manager = Match3Manager::Instance()) {
                manager->StopMatch3Game();
                manager->RunMatch3Game(lvl);
            }
        } else if (name == MENU_PAUSE) {
            SetRunner(Match3GameState::Playing);
            Close();
        } else if (name == MENU_PRE_GAME_OVER) {
            // The continue goes on with the extra moves or seconds, as the pre-failed menu's does; a refused
            // charge leaves the menu open.
            const RemoteConfigManager* config = RemoteConfigManager::Instance();
            // The level continues only after the charge has succeeded.
            if (Match3Purchase::PayGold(TRANS_ID_PRE_GAME_OVER, config ? config->Match3PriceContinueGame() : 1))
                GoOnFailed();
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("AnimationManager.Play() {0}: {1}", MenuName(), error.what()));
    }
}

void AnimationManager::CloseMenu() {
    try {
        const std::string& name = MenuName();
        // These three close without the click sound.
        const bool quiet = name == BOOST_SHOP || name == BOOST_INFO || name == TUTORIAL;
        if (!quiet) PlaySoundButton();
        if (name == MENU_PRE_GAME_OVER) {
            // ShowGameOver closes the menu itself, hence the early return before the common Close.
            ShowGameOver();
            return;
        }
        Close();
        if (name == MENU_PLAY) {
            // Left without Play: the list over the running factory.
            if (Match3Manager* manager = Match3Manager::Instance()) manager->ShowCanvases(false);
        } else if (name == MENU_COMPLETE) {
            const std::int32_t lvl = Singleton::match3OpenLevel;
            SetRunner(Match3GameState::Map);
            // The next level is written after the state change and from the copy taken before it:
            // leaving level 12 sets 13, whatever entering Map does to the number.
            Singleton::match3OpenLevel = lvl + 1;
            if (Match3Manager* manager = Match3Manager::Instance()) manager->StopMatch3Game();
        } else if (name == MENU_FAILED) {
            SetRunner(Match3GameState::Map);
            if (Match3Manager* manager = Match3Manager::Instance()) manager->StopMatch3Game();
        } else if (name == MENU_PAUSE || name == TUTORIAL) {
            // No scene to go back to: closing resumes as Play does (the tutorial opens from the paused level).
            if (LevelManager* runner = LevelManager::Instance();
                runner && runner->gameStatus() == Match3GameState::Pause)
                runner->SetGameStatus(Match3GameState::Playing);
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("AnimationManager.CloseMenu() {0}: {1}", MenuName(), error.what()));
    }
}

void AnimationManager::GoOnFailed() {
    // The runner is told first, then the menu closes; both paid continues, from BuyFailed and from
    // Play, end here.
    if (LevelManager* runner = LevelManager::Instance()) runner->GoOnFailed();
    Close();
}

void AnimationManager::BuyFailed(engine::UIButton* button) {
    try {
        const RemoteConfigManager* config = RemoteConfigManager::Instance();
        const std::int32_t price = std::max(1, config ? config->Match3PriceContinueGame() : 1);
        // A refused payment returns before anything changes, leaving the menu open and the button
        // usable.
        if (!Match3Purchase::PayGold(TRANS_ID_CONTINUE, price)) return;
        // Disabled between the charge and the closing, so a second press while the menu goes away
        // cannot charge again.
        if (button) button->SetInteractable(false);
        GoOnFailed();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("AnimationManager.BuyFailed() {0}", error.what()));
    }
}

void AnimationManager::BuyBoost(BoostType boostType, std::int32_t price, std::int32_t count) {
    PlaySoundButton();
    // The shop stays open when the purchase does not go through.
    if (Match3Purchase::BuyBoost(boostType, price, count)) Close();
}

void AnimationManager::GiveUp() {
    // The level is lost: the runner's game over shows the failed menu.
    Close();
    SetRunner(Match3GameState::GameOver);
}

void AnimationManager::BackToMap() {
    // The time scale is global and would outlast this menu, so a slowed or stopped game is set
    // back to normal speed first.
    engine::Time::SetTimeScale(1.0f);
    Close();
    // The runner goes to GameOver here, as in GiveUp, and not to the Map state.
    SetRunner(Match3GameState::GameOver);
}

void AnimationManager::Info() {
    // This uses Close and not CloseMenu, whose pause branch would resume the level behind the
    // tutorial. If the tutorial is not found, this menu stays open.
    if (ShowMenu(TUTORIAL)) Close();
}

void AnimationManager::ShowInfo() {
    if (WindowController* info = boostInfoWindowController.Get()) info->ShowWindow(0);
}

void AnimationManager::PlayTutorial() {
    PlaySoundButton();
    Close();
    // The same resume as in CloseMenu: only a paused level goes back to play, so a tutorial opened
    // in another state leaves that state alone.
    if (LevelManager* runner = LevelManager::Instance();
        runner && runner->gameStatus() == Match3GameState::Pause)
        runner->SetGameStatus(Match3GameState::Playing);
}

void AnimationManager::ShowGameOver() {
    // The failed menu is this game's game-over menu; the runner's game over shows it.
    SoundBase::PlayAny(&SoundBase::gameOver);
    // CloseMenu comes here when the continue offer is declined; the steps match GiveUp, with the
    // game-over sound added.
    Close();
    SetRunner(Match3GameState::GameOver);
}

void AnimationManager::BuyCoins() {
    PlaySoundButton();
    // This menu is not closed, so the player can go on with it after the purchase window.
    if (UIManager* hub = UIManager::Instance()) hub->ShowBuyPlayMoneyWindow(true);
}
