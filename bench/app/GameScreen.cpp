#include "bench/app/GameScreen.h"

#include <memory>
#include <utility>

#include "app/GameScenes.h"
#include "core/Singleton.h"
#include "core/preload/PreloaderController.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/utils/AssetFolder.h"
#include "core/utils/DebugQuor.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectFind.h"
#include "engine/object/SceneManager.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Drawable.h"
#include "engine/routine/Behaviour.h"
#include "engine/scene/SpriteRenderer.h"
#include "factory/MachineView.h"
#include "factory/WorkshopState.h"
#include "personnel/ManController.h"
#include "ui/WindowDefaultController.h"
#include "tests/support/WorldReset.h"
#include "windows/UIManager.h"

namespace joinery::bench {
namespace {

// A minute after the fixture's game was saved: play goes on where the player left it, the same in every run.
const engine::DateTime StartTime(2024, 3, 1, 12, 1, 0, 0, engine::DateTimeKind::Utc);
// Twenty seconds of play for the first scene to load the main one and its start sequence to load the save.
constexpr int LoadFrameLimit = 1200;
// A second of play for the shop's opening to end.
constexpr int SettleFrames = 60;

// The wallet changes every frame, as profits and purchases change it in play, so that the HUD's counters tick.
class WalletTicker final : public engine::Behaviour {
public:
    void Update() override {
        GameDataManager* gameData = GameDataManager::Instance();
        if (!gameData || !gameData->playerState) return;
        PlayerState& wallet = *gameData->playerState;
        wallet.SetMoneyRUB(wallet.MoneyRUB() + 137.0);
        wallet.SetMoneyGold(wallet.MoneyGold() + 1.0);
    }
};

std::unique_ptr<engine::Backend> Kept(std::unique_ptr<SoftwareBackend> backend, SoftwareBackend*& kept) {
    kept = backend.get();
    return backend;
}

bool IsWallPiece(const engine::GameObject& object) {
    return object.Name() == "WallLeft" || object.Name() == "WallRight";
}

}  // namespace

GameScreen::GameScreen(engine::PixelSize size, FixtureDataFolder data)
    : theme_(engine::Theme::Load(AssetFolder::Path() / "theme.json")),
      data_(std::move(data)),
      dataBinding_(engine::DataFolder::Use(data_.Path())),
      app_(Kept(std::make_unique<SoftwareBackend>(size, &sprites_, StartTime), backend_)) {
    app_.SetClearColor(theme_.ColorOf("background"));
}

GameScreen::~GameScreen() {
    // The objects go while the engine and the game's services are whole; nothing is saved back.
    joinery::testing::ResetWorldAndGame();
}

std::optional<std::string> GameScreen::Load(View view) {
    // As the executable starts the game: the log in the data folder, the policy accepted, the first scene.
    DebugQuor::UseDefaultSink();
    engine::Preferences::SetInt(PreloaderController::PRIVACY_POLICY_PREFS_KEY, 1);
    GameScenes::Register(theme_, false);
    engine::SceneManager::LoadScene(GameScenes::FirstScene);
    for (int frame = 0; !WorkshopShown(); ++frame) {
        if (frame == LoadFrameLimit) return "the main scene did not show the saved workshop";
        Frame();
    }
    if (view != View::Settled) engine::GameObject::Create("WalletTicker").AddComponent<WalletTicker>();
    UIManager* hub = UIManager::Instance();
    if (!hub) return "the main scene has no UI hub";
    if (view != View::ShopOpen) {
        app_.Step(SettleFrames);
        return std::nullopt;
    }
    hub->ShowDefaultWindow(static_cast<int>(WindowDefaultController::DefaultWindowType::Shop), 0);
    app_.Step(SettleFrames);
    WindowDefaultController* shop = hub->windowControllerMachineShop.Get();
    if (!shop || !shop->IsActive()) return "the shop did not open";
    return std::nullopt;
}

void GameScreen::ClearAndPresent() {
    backend_->GetRenderer().Clear(theme_.ColorOf("background"));
    backend_->Present();
}

GameScreen::Counts GameScreen::Count() const {
    Counts counts;
    for (const engine::Drawable* drawable : engine::FindObjectsOfType<engine::Drawable>())
        if (drawable->IsActiveAndEnabled()) ++counts.drawn;
    counts.machines = static_cast<int>(engine::FindObjectsOfType<MachineView>().size());
    counts.figures = static_cast<int>(engine::FindObjectsOfType<ManController>().size());
    for (const engine::SpriteRenderer* sprite : engine::FindObjectsOfType<engine::SpriteRenderer>())
        if (IsWallPiece(sprite->GetGameObject())) ++counts.walls;
    if (const std::shared_ptr<WorkshopState>& workshop = Singleton::Instance().workshopState)
        counts.staff = static_cast<int>(workshop->workersInsideList.size());
    return counts;
}

bool GameScreen::WorkshopShown() const {
    if (engine::SceneManager::GetActiveScene().Name() != Singleton::WORKSHOP_SCENE_NAME) return false;
    const std::shared_ptr<WorkshopState>& workshop = Singleton::Instance().workshopState;
    return workshop && !workshop->machinesInsideList.empty() &&
           engine::FindObjectsOfType<MachineView>().size() == workshop->machinesInsideList.size();
}

}  // namespace joinery::bench
