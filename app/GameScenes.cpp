#include "app/GameScenes.h"

#include <string>

#include "app/NewGameOnStart.h"
#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/assets/BundleAssetManager.h"
#include "core/lang/FontManager.h"
#include "core/pool/PoolSetup.h"
#include "core/preload/PreloadIniter.h"
#include "core/preload/PreloaderOverlays.h"
#include "core/preload/PreloaderController.h"
#include "core/preload/PreloaderWindows.h"
#include "core/server/ServerTimeManager.h"
#include "core/settings/CoreMono.h"
#include "core/settings/RemoteConfigManager.h"
#include "core/sound/SoundManager.h"
#include "core/tick/ThreadManager.h"
#include "core/tick/HelperCommon.h"
#include "core/tick/Timer.h"
#include "core/tick/TimerController.h"
#include "engine/form/FormBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectFind.h"
#include "engine/object/Prefabs.h"
#include "engine/object/SceneManager.h"
#include "engine/routine/Behaviour.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/scene/Camera2D.h"
#include "engine/scene/TouchCamera.h"
#include "factory/MachineRepositoryIniter.h"
#include "trading/rules/TradingGameManager.h"
#include "trading/views/TradingScreen.h"
#include "trading/views/TradingWindows.h"
#include "factory/Workshop.h"
#include "factory/WorkshopAnimator.h"
#include "factory/WorkshopFloor.h"
#include "match3/menus/Match3Menus.h"
#include "match3/play/Match3Screen.h"
#include "online/OnlineWindows.h"
#include "online/analytics/AnalyticsController.h"
#include "online/analytics/FirebaseController.h"
#include "online/diagnostics/TarvDiagnosticController.h"
#include "online/diagnostics/TarvWeb.h"
#include "online/rating/RatingManager.h"
#include "online/news/NewsManager.h"
#include "online/review/FeedbackHelperController.h"
#include "online/server/ServerApi.h"
#include "personnel/EmplRepositoryIniter.h"
#include "story/MainEngineerMessageWindowController.h"
#include "story/NotifController.h"
#include "story/StoryStateMainEngineerMessageHelper.h"
#include "story/StoryWindows.h"
#include "ui/EntityInfoWindowController.h"
#include "ui/InfoActionDialogController.h"
#include "ui/InfoCloudDialog.h"
#include "ui/UiWindows.h"
#include "ui/WindowBottomDialogController.h"
#include "ui/widgets/ButtonTapPlaySoundController.h"
#include "windows/GameWindows.h"
#include "windows/HudWindows.h"
#include "windows/MainScreen.h"
#include "windows/UIManager.h"
#include "windows/match3/Match3LvlListWindowController.h"
#include "windows/match3/Match3Windows.h"
#include "windows/settings/SettingWindows.h"
#include "windows/reward/RewardWindows.h"
#include "windows/store/StoreWindows.h"

namespace joinery {
namespace {

// Camera sizes over the workshop: the whole floor on a 16:9 screen, and how close and far the player may zoom.
constexpr float WorkshopViewSize = 4.5f;
constexpr float WorkshopClosestSize = 1.5f;
constexpr float WorkshopFarthestSize = 5.5f;

void BuildFirstScene(const engine::Theme& theme) {
    engine::GameObject& canvas = engine::form::FormBuilder::MakeCanvas("Canvas");
    engine::GameObject& root = engine::GameObject::Create("Preloader");
    root.AddComponent<PreloadIniter>();
    auto& preloader = root.AddComponent<PreloaderController>();
    preloader.sceneName = std::string(Singleton::WORKSHOP_SCENE_NAME);
    preloader.delayTime = GameScenes::LoadDelay;
    PreloaderWindows::Build(theme, canvas, preloader);
}

// The services first: their components start before the game manager's sequence asks for them.
void BuildServices() {
    engine::GameObject& services = engine::GameObject::Create("Services");
    services.AddComponent<CoreMono>();
    services.AddComponent<RemoteConfigManager>();
    services.AddComponent<ServerTimeManager>();
    services.AddComponent<ThreadManager>();
    services.AddComponent<TimerController>();
    services.AddComponent<BundleAssetManager>();
    services.AddComponent<EmplRepositoryIniter>();
    services.AddComponent<MachineRepositoryIniter>();
    services.AddComponent<StoryStateMainEngineerMessageHelper>();
    services.AddComponent<ServerApi>();
    services.AddComponent<AnalyticsController>();
    services.AddComponent<FirebaseController>();
    services.AddComponent<TarvWeb>();
    services.AddComponent<TarvDiagnosticController>();
    services.AddComponent<RatingManager>();
    services.AddComponent<FeedbackHelperController>();
    services.AddComponent<NewsManager>();
    services.AddComponent<Timer>();
    services.AddComponent<HelperCommon>();
    services.AddComponent<NotifController>();
    // The sound has an object of its own for its outputs; it starts before the sequence marks the first run done.
    engine::GameObject::Create("Sound").AddComponent<SoundManager>();
    // Our list tiles are made afresh each time, so no template is pooled yet; the set-up still builds the pool
    // parent at start and again after a language change.
    engine::GameObject::Create("Pools").AddComponent<PoolSetup>();
    // The fonts outlive the scene; a second load of it finds them standing.
    if (!engine::FindObjectOfType<FontManager>(/*includeInactive=*/true))
        engine::GameObject::Create("Fonts").AddComponent<FontManager>();
}

// The floor of the shown workshop and the camera over it, with the zoom range of the scene.
engine::TouchCamera& BuildWorkshopView(engine::Handle<engine::GameObject>& floor) {
    floor = &WorkshopFloor::Build(Workshop::LenXWorkshopDefault, Workshop::LenYWorkshopDefault).GetGameObject();
    engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
    auto& camera = cameraObject.AddComponent<engine::Camera2D>();
    const engine::Vector3 centre = WorkshopFloor::CornerPos(Workshop::LenXWorkshopDefault * 0.5f,
                                                            Workshop::LenYWorkshopDefault * 0.5f);
    camera.SetPosition({centre.x, centre.y});
    camera.SetOrthographicSize(WorkshopViewSize);
    auto& touch = cameraObject.AddComponent<engine::TouchCamera>();
    touch.SetZoomLimits(WorkshopClosestSize, WorkshopFarthestSize);
    return touch;
}

// Set late in the main scene's first frame, when every Start of that frame (the start sequence's among them) has
// run; cleared as the scene is built.
bool mainSceneStarted = false;

class StartMark final : public engine::Behaviour {
public:
    void LateUpdate() override {
        mainSceneStarted = true;
        SetEnabled(false);
    }
};

void BuildMainScene(const engine::Theme& theme, bool newGame) {
    BuildServices();
    engine::Handle<engine::GameObject> floor;
    engine::TouchCamera& touchCamera = BuildWorkshopView(floor);
    engine::GameObject& canvas = engine::form::FormBuilder::MakeCanvas("Canvas");
    engine::GameObject& hubObject = engine::GameObject::Create("UI");
    auto& hub = hubObject.AddComponent<UIManager>();
    hub.touchCamera = touchCamera;
    hub.uiViewOverlay = UiWindows::BuildOverlay(theme, canvas);
    // One canvas carries the windows and the hint bubble alike.
    hub.windowsCanvasScaler = canvas.GetComponent<engine::CanvasScaler>();
    hub.infoCloudDialogCanvasScaler = hub.windowsCanvasScaler;
    hub.prefabWindowTabButton = engine::Prefabs::Template(UiWindows::TabButtonTemplate);
    MainScreen::Build(theme, canvas, hub);
    // The trading screen stands in for the workshop's floor and walls while a visit runs.
    if (TradingGameManager* trading = TradingScreen::Build(theme, canvas)) trading->mainSceneBackground = floor;
    // The match-3 board stands at a place of its own, its panels hidden until a level starts.
    Match3Screen::Build(theme, canvas, &hub);
    Match3Windows::Build(theme, canvas, hub);
    Match3Menus::Build(theme, canvas);
    GameWindows::Build(theme, canvas, hub);
    HudWindows::Build(theme, canvas, hub);
    SettingWindows::Build(theme, canvas);
    StoreWindows::Build(theme, canvas);
    RewardWindows::Build(theme, canvas);
    InfoActionDialogController::Build(theme, canvas);
    EntityInfoWindowController::Build(theme, canvas);
    WindowBottomDialogController::Build(theme, canvas);
    InfoCloudDialog::Build(theme, canvas);
    MainEngineerMessageWindowController::Build(theme, canvas);
    OnlineWindows::Build(theme, canvas);
    PreloaderOverlays::Build(theme, canvas);
    // Every button of the scene sounds when tapped; the copies made later get theirs from GameManager.
    ButtonTapPlaySoundController::AddToButtons(canvas);
    // Last, so that the sequence finds the scene whole.
    hubObject.AddComponent<GameManager>();
    if (newGame) engine::GameObject::Create("NewGame").AddComponent<NewGameOnStart>();
    mainSceneStarted = false;
    engine::GameObject::Create("StartMark").AddComponent<StartMark>();
}

}  // namespace

bool GameScenes::MainSceneStarted() {
    return mainSceneStarted && engine::SceneManager::GetActiveScene().Name() == Singleton::WORKSHOP_SCENE_NAME;
}

void GameScenes::Register(const engine::Theme& theme, bool newGame) {
    UiWindows::Register(theme);
    MainScreen::Register();
    GameWindows::Register(theme);
    HudWindows::Register();
    SettingWindows::Register();
    StoreWindows::Register();
    RewardWindows::Register(theme);
    StoryWindows::Register();
    OnlineWindows::Register();
    PreloaderWindows::Register();
    PreloaderOverlays::Register();
    TradingWindows::Register();
    Match3Menus::Register(theme);
    Match3LvlListWindowController::Register(theme);
    engine::SceneManager::Register(std::string(FirstScene), [&theme] { BuildFirstScene(theme); });
    engine::SceneManager::Register(std::string(Singleton::WORKSHOP_SCENE_NAME), [&theme, newGame] {
        BuildMainScene(theme, newGame);
    });
}

}  // namespace joinery
