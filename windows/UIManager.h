#pragma once
// The main scene's UI hub: the objects every window shares (the dimming overlay, the main-screen buttons, the
// tab-button template, the canvas scalers), the default list windows it opens by type, closing all windows or the
// top one, switching every button and tap area on or off, the number and time texts every window uses, reward
// icons flying to the HUD counters, the screen's measures and the camera of the factory and the minigames.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/utils/GameEnums.h"
#include "engine/math/Vector.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/scene/Camera2D.h"
#include "engine/scene/TouchCamera.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/view/Animator.h"
#include "engine/view/UIButton.h"
#include "engine/view/UIView.h"
#include "engine/widgets/Button.h"
#include "ui/WindowDefaultController.h"
#include "windows/hud/MoneyPanelController.h"

class ColorBlink;
class NotifCenterButtonTopUIController;
class ItemDescription;
class OrderDescription;
class SceneObjectState;

class UIManager : public engine::Behaviour {
public:
    using DefaultWindowType = WindowDefaultController::DefaultWindowType;
    enum class RewardAnimationType : std::int32_t { None = 0, Xp = 1, Ag = 2, Au = 3, Rb = 4 };
    enum class CameraFitMode : std::int32_t { FixedHeight = 0, FixedWidth = 1 };
    // How the trading camera fits the screen: the size is the vertical one in FixedHeight, the horizontal one in
    // FixedWidth.
    struct CameraFitSetting {
        CameraFitMode mode;
        float size;
    };

    // A text needing this many separators or more is so long that it comes back as it is.
    static constexpr std::size_t MAX_DELIMITED_GROUPS = 101;

    static constexpr float ANIMATION_SLIDE_DURATION = 0.2f;
    static constexpr float ANIMATION_PAUSE_DURATION = 0.5f;
    static constexpr float ANIMATION_MOVE_DURATION = 1.0f;
    static constexpr float ANIMATION_SCALE1_DURATION = 0.5f;
    static constexpr float ANIMATION_SCALE2_DURATION = 0.15f;
    static constexpr float ANIMATION_FADE_DURATION = 0.1f;
    static constexpr float ANIMATION_DOSCALE_FACTOR = 0.35f;
    // Each machine reward icon shown starts this far (times the bubble's height scale) above the next.
    static constexpr float REWARD_ICON_LIFT = 60.0f;

    static constexpr float DEFAULT_WIDTH = 1920.0f;
    static constexpr float DEFAULT_HEIGHT = 1080.0f;
    static constexpr float BIG_SCREEN_RATIO = 1.4f;
    static constexpr float MIN_SCREEN_FACTOR_MATCH = 1.779f;
    static constexpr float CANVAS_MATCH_MIN = 0.0f;
    static constexpr float CANVAS_MATCH_MAX = 1.0f;
    static constexpr float FOCUS_CAMERA_ZOOM = 3.0f;
    static constexpr float TRADING_CANVAS_SCALER_LONG_SCREEN = 0.985f;
    static constexpr float TRADING_CANVAS_SCALER_SQUARE_SCREEN = 0.53f;
    static constexpr float TRADING_CANVAS_SCALER_SQUARE_SCREEN_BORDER = 1.6f;
    static constexpr float TRADING_CANVAS_SCALER_SQUARE_SCREEN_FACTOR = 1.118881f;
    static constexpr float TRADING_CAMERA_FIT_SCREEN_FACTOR = 16.0f / 9.0f;
    // The corner box of the floor: where the camera may look and machines may be dragged.
    static constexpr engine::Vector3 leftTopBorder{-10.0f, 5.8f, -10.0f};
    static constexpr engine::Vector3 leftBotBorder{-10.0f, -6.0f, -10.0f};
    static constexpr engine::Vector3 rightTopBorder{12.0f, 5.8f, -10.0f};
    static constexpr engine::Vector3 rightBotBorder{12.0f, -6.0f, -10.0f};

    static constexpr std::string_view BUY_REQUEST_ACTION_LABEL = "LBLY0577";
    static constexpr std::string_view BUY_REQUEST_MESSAGE_LABEL = "LBLY0578";
    static constexpr std::string_view BUY_REQUEST_TITLE_LABEL = "LBLY0580";
    static constexpr std::string_view YES_LABEL = "LBLY0307";
    static constexpr std::string_view NO_LABEL = "LBLY0308";
    static constexpr std::string_view PROFIT_RUB_COLOR = "98E261FF";
    static constexpr std::string_view PROFIT_GOLD_COLOR = "FFBA13FF";
    static constexpr std::string_view PLAYER_TASK_LEVEL_LABEL = "LBLW0405";
    // The player tasks open above this level.
    static constexpr std::int32_t PLAYER_TASK_MIN_LVL = 2;

    // The view that dims everything below the topmost window.
    engine::Handle<engine::UIView> uiViewOverlay;
    // Holds the main screen's buttons, which take no taps while a window is open.
    engine::Handle<engine::GameObject> mainButtonsPanel;
    // The tab button of windows that bring none of their own.
    engine::Handle<engine::GameObject> prefabWindowTabButton;
    // The list tile templates: shop entries, hire entries, rows of product cards.
    engine::Handle<engine::GameObject> prefabWindowTileBuyItem;
    engine::Handle<engine::GameObject> prefabWindowTileRecruitMan;
    engine::Handle<engine::GameObject> prefabWindowTileProductListCell;
    // A row of six match-3 levels.
    engine::Handle<engine::GameObject> prefabMatch3LvlList;
    // A row of four warehouse cells.
    engine::Handle<engine::GameObject> prefabWindowTileMachineStoreLine;
    // A machine of the machine list.
    engine::Handle<engine::GameObject> prefabWindowTileMachineList;
    engine::Handle<engine::GameObject> prefabWindowTileEmplList;
    engine::Handle<engine::GameObject> prefabWindowTileEmplSelect;
    // A message of the notification centre.
    engine::Handle<engine::GameObject> prefabWindowTileNotifCenterMessage;
    engine::Handle<engine::GameObject> prefabWindowTilePlayerTask;
    // The Store window's product store page.
    engine::Handle<engine::GameObject> prefabProductStoreWindowTab;
    // The statistics window's page.
    engine::Handle<engine::GameObject> prefabStatGraphWindowTabPhone;
    engine::Handle<engine::GameObject> prefabRatingStatsWindowTab;
    // A workshop of the workshop list.
    engine::Handle<engine::GameObject> prefabWindowTileGoToWorkshop;
    // The tutorial's arrow templates.
    engine::Handle<engine::GameObject> arrowRightPrefab;
    engine::Handle<engine::GameObject> arrowUpPrefab;
    // The lesson's shadow, the layer it is drawn in above the windows, and the marker over a scene object.
    engine::Handle<engine::GameObject> eduShadowPrefab;
    engine::Handle<engine::GameObject> eduShadowCanvas;
    engine::Handle<engine::GameObject> sceneArrowPrefab;
    engine::Handle<engine::CanvasScaler> windowsCanvasScaler;
    engine::Handle<engine::CanvasScaler> infoCloudDialogCanvasScaler;
    engine::Handle<engine::CanvasScaler> canvasScalerMainButtons;
    engine::Handle<engine::CanvasScaler> canvasScalerTopUIElements;
    engine::Handle<engine::CanvasScaler> canvasScalerTradingGameMain;
    engine::Handle<engine::CanvasScaler> canvasScalerTradingGameMoveObjects;

    engine::Handle<engine::UIButton> shopButton;
    engine::Handle<engine::UIButton> productListButton;
    engine::Handle<engine::UIButton> productStoryButton;
    engine::Handle<engine::UIButton> ratingButton;
    engine::Handle<engine::UIButton> tradingGameButton;
    // On the top bar: opens the statistics window.
    engine::Handle<engine::UIButton> statsButton;
    // Pulses the Store button while the product store is full.
    engine::Handle<ColorBlink> colorBlinkProductStore;
    // Pulses the top bar's staff counter while an employee is owed salary.
    engine::Handle<ColorBlink> colorBlinkEmplInfo;
    engine::Handle<engine::GameObject> floorGreedGO;

    engine::Handle<WindowDefaultController> windowControllerMachineShop;
    engine::Handle<WindowDefaultController> windowControllerEmplShop;
    engine::Handle<WindowDefaultController> windowControllerEmplList;
    engine::Handle<WindowDefaultController> windowControllerMachineList;
    engine::Handle<WindowDefaultController> windowControllerBuyWorkshop;
    engine::Handle<WindowDefaultController> windowControllerProduct;
    engine::Handle<WindowDefaultController> windowControllerStats;
    engine::Handle<WindowDefaultController> windowControllerStore;
    engine::Handle<WindowDefaultController> windowControllerRating;
    engine::Handle<WindowDefaultController> windowControllerNotifCenter;
    engine::Handle<WindowDefaultController> windowControllerPlayerTask;

    // The screen-wide layer over the HUD that flying reward copies move in.
    engine::Handle<engine::GameObject> topUIElementsGO;
    // The HUD counters that reward icons fly to.
    engine::Handle<engine::GameObject> targetAnimationXp;
    engine::Handle<engine::GameObject> targetAnimationAg;
    engine::Handle<engine::GameObject> targetAnimationAu;
    engine::Handle<engine::GameObject> targetAnimationRb;
    // The HUD parts the triggered lessons point at: the Rb counter, the workshop button, the lower line of the
    // experience panel.
    engine::Handle<engine::GameObject> moneyPanelRbGO;
    engine::Handle<engine::GameObject> workshopPanelGO;
    engine::Handle<engine::GameObject> expInfoPanelBorderBotLineGO;
    // The HUD's money counters.
    engine::Handle<MoneyPanelController> mainMoneyPanelController;
    // Takes the player to the workshop whose machines the improvement hint marks.
    engine::Handle<engine::UIButton> goToWorkshopMachineImprovementButton;
    // The notification button: its unread count with the alarm behind it, its "New" label and pulse, and its copy
    // that pulses while windows are open.
    engine::Handle<engine::Text> notifCenterUnreadMessageCounterText;
    engine::Handle<engine::GameObject> notifCenterButtonAlarmBG;
    engine::Handle<NotifCenterButtonTopUIController> notifCenterButtonTopUIController;
    engine::Handle<engine::Animator> notifCenterMainButtonAnimator;
    engine::Handle<engine::GameObject> notifCenterButtonNewLabel;
    // The task button: rewards waiting on the green badge, else the open tasks on the plain one.
    engine::Handle<engine::UIButton> playerTaskButton;
    engine::Handle<engine::Text> playerTaskDoneText;
    engine::Handle<engine::Text> playerTaskActiveText;
    engine::Handle<engine::GameObject> playerTaskDoneAlarmBG;
    engine::Handle<engine::GameObject> playerTaskDoneAlarmGreenBG;
    // The unread count last shown; -1 draws it on the first frame.
    std::int32_t notifCenterUnreadMessageCounterLast = -1;

    engine::Handle<engine::TouchCamera> touchCamera;
    // The match-3 level map's view; the squarer the screen, the nearer the size goes to the 4:3 one.
    engine::Vector3 match3GameCamPos;
    float match3GameCamSize = engine::Camera2D::DefaultOrthographicSize;
    float match3GameCamSize4x3 = engine::Camera2D::DefaultOrthographicSize * 4.0f / 3.0f;
    // The trading camera's size in its fixed-width and its fixed-height fit.
    float fixedWidthValue = 5.05f;
    float fixedHeightValue = 2.867677f;

    // Window objects kept by type; the game itself fills nothing in yet.
    std::map<DefaultWindowType, engine::Handle<engine::GameObject>> defaultWindowDictionary;

    static UIManager* Instance();
    // The main money panel's counters jump to the wallet; nothing without a hub or a panel.
    static void InitMainMoneyPanel();

    // The screen and camera set-up, once the scene has set the references: window and main-button canvas matches,
    // zoom limits and size, trading canvases.
    void Start() override;

    // Type 6 opens the workshop list window; every other type opens on its first tab.
    void ShowDefaultWindow(int type);
    // The default window of the type on a tab; Research, WorkshopGoToList and unknown types open nothing, and the
    // player tasks wait for level 3 with a message.
    void ShowDefaultWindow(int type, int activeTab);
    void ShowRecruitEmplWindow();
    void ShowBuyPlayMoneyWindow(bool validateInternet);
    // Destroys the kept window objects and forgets them.
    void ClearWindowList();
    // Forgets them without destroying anything (a new game or a cloud restore rebuilds the scene).
    void ClearGOWindowList();
    void ClearCashedWindowList();
    static void ShowMachineListWindow();
    // An unlocked product's orders window, else its unlock window; nothing for an unknown product.
    static void ShowProductInfo(std::string_view orderId);
    // The staff list on its workers tab.
    static void ShowEmplListWindow();

    // A copy of the template as a scene object, attached over `parent` at the offset; nullptr (logged) without a
    // game manager.
    engine::GameObject* CreateChildSceneItem(engine::GameObject& parent, const engine::GameObject& prefab,
                                             engine::Vector2 offset);
    // Takes the state's tile out of every shown vertical list of that tab (of every tab when tabName is empty),
    // the stripes of the rest following.
    void HideUITileByState(const SceneObjectState& state, std::string_view tabName);
    // The main screen's part of the one-second tick.
    void UpdateStates();
    // Every frame, the top bar's views that follow the game, each written only when it changes.
    void Update() override;
    // The go-to-improvement button shows while the hint marks machines of a workshop other than the shown one.
    static bool GoToImprovementButtonRule(bool hasActiveMachine, std::string_view markedWorkshopId,
                                          std::string_view currentWorkshopId) {
        return hasActiveMachine && !markedWorkshopId.empty() && markedWorkshopId != currentWorkshopId;
    }
    // A message arrived: the top-bar copy pulses while windows are open, else the main button.
    void ShowNotifCenterButtonAnimation();
    void StopNotifCenterButtonAnimation();
    // Goes to the marked workshop when it is not the one shown, closing the windows.
    void GoToWorkshopMachineImprovement();
    // The Store button blinks while the store is full, outside the tutorial; switched only when it changes.
    // Every staff overview panel in the scene redraws: after each hire.
    static void UpdateEmplInfoContentPanelControllers();
    static bool StoreBlinkRule(bool storeFull, bool eduActive) { return storeFull && !eduActive; }
    // Minigames hide the main buttons.
    void SetEnabledMainSceneUI(bool enabled);
    void SetActiveFloorGrid(bool active);
    // Closes the window on top of the stack unless it refuses (the hint bubble); never one beneath it.
    void CloseTopWindow();
    // The platform's back key (Escape) is the close-top-window action while the hub is on.
    void OnEnable() override;
    void OnDisable() override;

    // Closes every window that is open and not closing, but with keepWindowType the default window of that type;
    // without keepWindowType buttons and tap areas come back afterwards. cancelActions first cancels the bottom
    // strip and closes the message dialog.
    static void CloseAllWindows(bool keepWindowType, DefaultWindowType windowType, bool cancelActions);
    // Every button under every canvas, inactive ones included, but those tagged "IgnoreDisablingButtons"; the first
    // outline under each follows it.
    static void SetActiveAllButtons(bool active);
    // Every polygon tap area of the scene, inactive objects included.
    static void SetActiveAllColliders(bool active);
    // Nothing when the state is already `value`; with changeOutline the outlines under the button follow it.
    static void SetButtonInteractable(engine::Button& button, bool value, bool changeOutline);
    // The button's alarm blink (a ColorBlink, added on first use) on or off.
    static void AlarmButton(engine::Button& button, bool value);
    // Asks "{action} {item} for {price} {currency}?" in the message dialog; only Yes runs the action. Callers decide
    // beforehand whether to ask at all.
    static void DoBuyRequest(std::function<void()> action, const ItemDescription& item, Currency currency);
    static void DoBuyRequest(std::function<void()> action, const ItemDescription& item, Currency currency,
                             const std::string& actionName);

    // The digit-group separator of the current language: "." until the languages are loaded.
    static std::string_view GetDelimiter();
    // The separator between groups of three characters counted from the right; a leading minus stays in front
    // of the first group. Never throws: a failure is logged and the input comes back.
    static std::string AmountDelimiterStr(std::string_view amount);
    // Two digits at least.
    static std::string TimePartStr(std::int32_t part);
    // "hh:mm:ss" or "hh:mm" with whole days folded into the hours; a negative time counts as 0.
    static std::string Int2TimeStrWithNoDays(std::int32_t seconds, bool showSec);
    // "hh:mm:ss" within the day, after "{days}д. " when there are whole days; a negative time counts as 0.
    static std::string Int2TimeStr(std::int32_t seconds);
    // The grouped value and the currency's name, with "+" in front when asked.
    static std::string BuildCurrencyStr(Currency currency, std::int32_t value, bool withPlus);
    // The text in a colour tag of `color` (RGBA hex without "#") when asked, else as it is.
    static std::string BuildTextColor(std::string_view text, std::string_view color, bool applyColor);
    // The product's RUB profit in green and, when it earns gold, `delimiter` and its gold profit in yellow; each with
    // its currency's name when asked.
    static std::string BuildProfitOrderTextMultiColor(const OrderDescription& product, std::string_view delimiter,
                                                      bool withCurrencySymbols);
    static RewardAnimationType GetRewardAnimationTypeByCurrency(Currency currency);

    // Nothing drawn under the object takes taps, so a flying copy never stands in the way of what lies beneath.
    static void PassTapsThrough(engine::GameObject& object);
    // The HUD counter of the type; nullptr for None and a counter the scene lacks.
    engine::GameObject* GetTargetTransform(RewardAnimationType type) const;
    // One reward copy flies to its counter, shrinks there and goes; a total task's copy fades its images first.
    void RewardAnimationFlyPlayerTask(engine::GameObject& object, RewardAnimationType type, bool totalTask);
    // The shown icons of a collected machine reward hold, fly to their counters and shrink; each one shown lifts
    // the ones after it. The bubble goes when the first flight ends, if it is still there.
    void RewardAnimationFlyMachine(engine::GameObject& iconXp, engine::GameObject& iconAg, engine::GameObject& iconAu,
                                   bool activeXp, bool activeAg, bool activeAu, engine::GameObject& bubble);
    void RewardAnimationFlyExitTrading(engine::GameObject& object, std::function<void()> onComplete);
    // A short pulse to 1.35 times the object's scale and back; the speed does not change it.
    void AnimationScaleObject(engine::GameObject& object, float speed);

    static float ScreenDpi();
    static float ScreenWidthInch();
    static float ScreenHeightInch();
    // Measured once.
    static float ScreenDiagonalInch();
    // Width / height below BIG_SCREEN_RATIO: a tablet-like screen.
    static bool IsBigScreen();
    static float ScreenFactorDefault() { return 16.0f / 9.0f; }
    // Width / height, measured once; 16/9 while the height reads 0.
    static float ScreenFactor();
    // Measured once: 0 (windows follow the width) on a screen clearly squarer than 16:9, else 1.
    static float WindowCanvasMatch();
    // 1 on a screen longer than MIN_SCREEN_FACTOR_MATCH, else -1 (keep the scene's value).
    static float GetCanvasMatch();
    // Screen width / screen height; 1 when the width is 0.
    static float CalcHeightWidthFactor();
    // The main camera's size after start-up (its current size until then).
    static float CamSizeDefault();
    // The screen point (pixels, y down) of a world point through the camera on the hub's own object, else the
    // main camera.
    engine::Vector2 GetScreenPosition(engine::Vector3 worldPoint) const;

    // The component that glides the view onto scene objects: the main camera.
    static engine::Camera2D* FocusCameraOnItemController();
    // Glides the main camera onto the point at the zoom, then calls focusAction; forceEnabled enables the camera
    // first. A failure is logged.
    static void FocusCameraOnItem(engine::Vector3 point, std::function<void()> focusAction, float targetZoom,
                                  bool forceEnabled);

    // Keeps the factory camera's position, size and zoom limits for when the factory comes back.
    void SaveMainGameCamValue(const engine::Camera2D& camera);
    // The factory is back: the kept camera returns once.
    void SetDefaultValuesMainGameCam();
    void SetDefaultValuesMatch3GameCam();
    void SetDefaultValuesTradingGameCam();
    // Fixed height on 16:9 and longer screens, else fixed width; returns the fit it chose.
    CameraFitSetting InitCameraFit();
    void LockCamZoom(float size);
    bool GameMainCamInited() const { return gameMainCamInited; }

    // The screen measures back to unmeasured; ResetWindowsState calls it.
    static void ResetStatics();

private:
    // The unread count and its alarm, written when the count changes.
    void UpdateNotifCenterCounter();
    void UpdatePlayerTaskCounters();
    void InitWindowCanvasMatch();
    void InitMainButtonsCanvasMatch();
    void InitCameraZoom();
    void InitTradingGameCanvas();
    // The main camera, with the hub's touch camera when the scene has one.
    static engine::Camera2D* MainCamera();

    engine::Vector3 gameMainCamPos;
    float gameMainCamSize = 0.0f;
    float camZoomMax = 0.0f;
    float camZoomMin = 0.0f;
    bool gameMainCamInited = false;

    struct Statics {
        float camSizeDefault = 0.0f;
        float screenDiagonalInch = 0.0f;
        bool screenDiagonalInchInited = false;
        float screenFactor = 0.0f;
        bool screenFactorInited = false;
        float windowCanvasMatch = 0.0f;
        bool windowCanvasMatchInited = false;
    };
    // Defined in UIManagerScreen.cpp: the struct's start values must be complete before the object is.
    static Statics statics_;
};
