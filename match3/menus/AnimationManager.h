#pragma once
// The minigame's menus and banners act by the name of the object they sit on: what showing does, what Play and
// closing do, and what the end of the appear time does. A menu with a window on its object shows and closes
// through the window base; a banner shows and hides itself.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/routine/Routine.h"
#include "engine/text/Text.h"
#include "engine/view/UIButton.h"
#include "match3/meta/BoostType.h"

class WindowController;

class AnimationManager final : public engine::Behaviour {
public:
    static constexpr std::string_view MENU_PLAY = "MenuPlay";
    static constexpr std::string_view MENU_COMPLETE = "MenuComplete";
    static constexpr std::string_view MENU_FAILED = "MenuFailed";
    static constexpr std::string_view MENU_PAUSE = "MenuPause";
    static constexpr std::string_view PRE_FAILED = "PreFailed";
    static constexpr std::string_view PRE_PLAY = "PrePlay";
    static constexpr std::string_view BOOST_SHOP = "BoostShop";
    static constexpr std::string_view BOOST_INFO = "BoostInfo";
    static constexpr std::string_view TUTORIAL = "Tutorial";
    static constexpr std::string_view MENU_PRE_GAME_OVER = "MenuPreGameOver";
    static constexpr std::string_view TRANS_ID_CONTINUE = "TR_ID_M3_3";
    static constexpr std::string_view TRANS_ID_PRE_GAME_OVER = "TR_ID_M3_5";
    // The stars of the win menu come one by one.
    static constexpr float STAR_INTERVAL = 0.5f;

    // The play menu's reward of each star.
    engine::Handle<engine::Text> agRewardText;
    engine::Handle<engine::Text> auRewardText;
    engine::Handle<engine::Text> rbRewardText;
    // The Gold continue: on the pre-failed menu usable again whenever it shows, on "MenuPreGameOver" priced then.
    engine::Handle<engine::UIButton> moveBuyButton;
    // The booster descriptions opened by ShowInfo.
    engine::Handle<WindowController> boostInfoWindowController;
    // How long the appear lasts before OnFinished; a banner stays this long.
    float appearSeconds = 0.3f;

    // The menu's name (its object's).
    const std::string& MenuName() const;
    // The menu shown: through its window when it has one.
    static bool ShowMenu(std::string_view name);
    // The menu's object by name under "Match3CanvasGlobal" or "Canvas"; nullptr when there is none.
    static engine::GameObject* FindMenu(std::string_view name);

    void Play();
    void CloseMenu();
    void Close();
    void GoOnFailed();
    void BuyFailed(engine::UIButton* button);
    void BuyBoost(BoostType boostType, std::int32_t price, std::int32_t count);
    void GiveUp();
    void BackToMap();
    void Next() { Close(); }
    // The tutorial's pages, this menu closed.
    void Info();
    void ShowInfo();
    void PlayTutorial();
    // The level lost: the failed menu, this one hidden.
    void ShowGameOver();
    void BuyCoins();
    void PlaySoundButton();
    // A page or panel sliding by.
    void SwishSound();
    // The end of the appear time.
    void OnFinished();

protected:
    void OnEnable() override;

private:
    WindowController* Window();
    void InitMenuPlay();
    engine::Routine Appear(std::uint64_t showing);
    engine::Routine ShowStars(std::uint64_t showing);
    void ShowStar(std::int32_t n, bool shown) const;

    std::uint64_t showing_ = 0;
    bool windowLooked_ = false;
    engine::Handle<WindowController> window_;
};
