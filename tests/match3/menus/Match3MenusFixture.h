#pragma once
// The minigame's menus built on a canvas over the level runner's fixture: the menus found by name, their parts by
// id, a shipped level started as its play menu starts it, and the menus built again for a table's next case.
#include <memory>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "core/assets/BundleAssetManager.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/settings/RemoteConfigManager.h"
#include "core/utils/AssetFolder.h"
#include "engine/form/Form.h"
#include "engine/form/FormBuilder.h"
#include "engine/look/Theme.h"
#include "engine/time/Time.h"
#include "engine/widgets/UiImage.h"
#include "match3/menus/AnimationManager.h"
#include "match3/menus/BoostShop.h"
#include "match3/menus/Match3Menus.h"
#include "match3/meta/Match3DataManager.h"
#include "match3/meta/Match3Manager.h"
#include "match3/meta/Match3Purchase.h"
#include "match3/meta/Match3RewardManager.h"
#include "match3/play/BoostIcon.h"
#include "tests/match3/play/RunnerFixture.h"
#include "ui/WindowController.h"

namespace joinery::testing {

class Match3MenusFixture : public RunnerFixture {
protected:
    Match3MenusFixture() : theme(engine::Theme::Load(AssetFolder::Path() / "theme.json")) {
        Singleton::Instance().gameDataManager = std::make_shared<GameDataManager>();
        Singleton::Instance().gameDataManager->playerState = PlayerState::Create();
        canvas = &engine::form::FormBuilder::MakeCanvas("Canvas");
        manager = Match3Menus::Build(theme, *canvas);
    }

    static AnimationManager& Menu(std::string_view name) {
        return *AnimationManager::FindMenu(name)->GetComponent<AnimationManager>();
    }
    static bool Shown(std::string_view name) {
        engine::GameObject* menu = AnimationManager::FindMenu(name);
        return menu && menu->ActiveInHierarchy() && menu->GetComponent<WindowController>()->IsActive();
    }
    static engine::GameObject& Part(std::string_view menu, std::string_view id) {
        return AnimationManager::FindMenu(menu)->GetComponent<engine::form::Form>()->GetObject(id);
    }
    // A level as its tile starts it, then played up to Playing.
    LevelManager& Run(int level) {
        manager->RunMatch3Game(level);
        Idle(0.5f);
        Menu(AnimationManager::MENU_PLAY).Play();
        return StartShipped(level);
    }
    PlayerState& Wallet() { return *Singleton::Instance().gameDataManager->playerState; }
    static engine::GameObject& PartOf(std::string_view menu, std::string_view id) { return Part(menu, id); }
    static bool ActiveIn(std::string_view menu, std::string_view id) { return Part(menu, id).ActiveSelf(); }
    static std::string PictureOf(std::string_view menu, std::string_view id) {
        const auto* image = Part(menu, id).GetComponentInChildren<engine::UiImage>(true);
        return image ? image->Sprite() : std::string{};
    }
    // A new world with the menus built again, for the next case of a table.
    void Rebuild() {
        Fresh();
        Singleton::Instance().gameDataManager = std::make_shared<GameDataManager>();
        Singleton::Instance().gameDataManager->playerState = PlayerState::Create();
        canvas = &engine::form::FormBuilder::MakeCanvas("Canvas");
        manager = Match3Menus::Build(theme, *canvas);
    }

    engine::Theme theme;
    engine::GameObject* canvas = nullptr;
    Match3Manager* manager = nullptr;
};

}  // namespace joinery::testing
