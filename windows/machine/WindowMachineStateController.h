#pragma once
// The window of one placed machine: its model, a one-line state, its worker and engineer with their pay, the three
// improvement bars with the buttons that buy their next level, its wear, and the operations on it (move, sell, to
// the warehouse, stop its order, repair). Every frame it follows the machine it shows; the improvement the hint
// suggests for it moves its icon and lights its button.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/form/WindowDescription.h"
#include "engine/look/Theme.h"
#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "engine/view/Animator.h"
#include "engine/view/UIButton.h"
#include "engine/widgets/UiImage.h"
#include "factory/MachineImprovementDescription.h"
#include "factory/MachineStatus.h"
#include "personnel/ManType.h"
#include "ui/WindowController.h"
#include "windows/machine/MachineWindowButtons.h"

class MachineController;
class MachineDescription;
class MachineState;
class ManState;
class WindowTileIniter;

class WindowMachineStateController : public WindowController {
public:
    static constexpr std::string_view Name = "WindowMachineState";
    static constexpr std::string_view STATUS_COLOR_GREEN = "588b31FF";
    static constexpr std::string_view STATUS_COLOR_RED = "e51f15FF";
    static constexpr std::string_view STATUS_COLOR_ORANGE = "e06400FF";
    static constexpr std::string_view ICON_ANIMATION_PARM = "IconMove";
    static constexpr std::string_view UNKNOWN_ORDER_ID = "XXXXXXXXXXXXX";

    static constexpr std::string_view WORK_LABEL = "LBLY0582";
    static constexpr std::string_view REPAIR_TILE_LABEL = "LBLY0583";
    static constexpr std::string_view REPAIR_WINDOW_LABEL = "LBLY0584";
    static constexpr std::string_view BROKEN_LABEL = "LBLY0585";
    static constexpr std::string_view WORN_OUT_LABEL = "LBLY0586";
    static constexpr std::string_view SALARY_DEBT_LABEL = "LBLY0587";
    static constexpr std::string_view IDLE_LABEL = "LBLY0588";
    static constexpr std::string_view SELL_LABEL = "LBLY0589";
    static constexpr std::string_view SELL_WITH_ORDER_LABEL = "LBLY0590";
    static constexpr std::string_view TO_STORE_LABEL = "LBLY0591";
    static constexpr std::string_view STORE_FULL_LABEL = "LBLY0592";
    static constexpr std::string_view OPEN_STORE_LABEL = "LBLY0452";
    static constexpr std::string_view CANCEL_ORDER_LABEL = "LBLW0095";
    static constexpr std::string_view CANCEL_ORDER_YES_LABEL = "LBLX0061";
    static constexpr std::string_view CANCEL_ORDER_NO_LABEL = "LBLX0062";
    static constexpr std::string_view NO_REPAIRER_LABEL = "LBLY0301";
    static constexpr std::string_view NO_ORDER_LABEL = "LBLY0601";
    static constexpr std::string_view YES_LABEL = "LBLY0307";
    static constexpr std::string_view NO_LABEL = "LBLY0308";

    engine::Handle<MachineController> machineController;
    std::shared_ptr<::MachineState> machineState;
    std::shared_ptr<::MachineDescription> machineDescription;
    std::shared_ptr<ManState> workerState;
    std::shared_ptr<ManState> engineerState;
    engine::Handle<WindowTileIniter> windowTileIniterMachineList;
    bool controllerIsInited = false;
    std::int32_t lastMachineState = -1;
    std::int32_t lastMachineStatusInt = -1;
    std::string lastMachineOrderId{UNKNOWN_ORDER_ID};
    MachineStatus lastMachineStatus = MachineStatus::Idle;

    engine::Handle<engine::Text> typeOfMachineText;
    // The model's picture, and the picture of the product it makes (hidden without one).
    engine::Handle<engine::UiImage> machineIconImage;
    engine::Handle<engine::UiImage> productIconImage;
    engine::Handle<engine::Text> stateText;
    engine::Handle<engine::Text> workerText;
    engine::Handle<engine::Text> engineerText;
    engine::Handle<engine::Text> selectWorkerText;
    engine::Handle<engine::Text> selectEngineerText;
    engine::Handle<engine::Text> durabilityBarText;
    engine::Handle<engine::UIButton> moveMachineButton;
    engine::Handle<engine::UIButton> sellMachineButton;
    engine::Handle<engine::UIButton> toStoreMachineButton;
    engine::Handle<engine::UIButton> cancelOrderButton;
    engine::Handle<engine::UIButton> repairMachineButton;
    engine::Handle<engine::UIButton> repairMachineFastButton;
    engine::Handle<engine::UIButton> overhaulMachineButton;
    engine::Handle<engine::UIButton> overhaulMachineFastButton;
    // The fast overhaul's face: Rb for a premium model, gold for the rest (a press tints either).
    engine::Handle<engine::UiImage> overhaulMachineFastButtonImage;
    std::string overhaulButtonDefaultRbSprite;
    std::string overhaulButtonDefaultAuSprite;
    engine::Handle<engine::UIButton> addPerformanceButton;
    engine::Handle<engine::UIButton> addReliabilityButton;
    engine::Handle<engine::UIButton> addDurabilityButton;
    engine::Handle<engine::UIButton> workerPaySalarySilverButton;
    engine::Handle<engine::UIButton> workerPaySalaryGoldButton;
    engine::Handle<engine::UIButton> engineerPaySalarySilverButton;
    engine::Handle<engine::UIButton> engineerPaySalaryGoldButton;
    engine::Handle<engine::UIButton> selectWorkerButton;
    engine::Handle<engine::UIButton> selectEngineerButton;
    engine::Handle<engine::UIButton> orderInfoButton;
    engine::Handle<engine::GameObject> performanceProgressbar;
    engine::Handle<engine::GameObject> reliabilityProgressbar;
    engine::Handle<engine::GameObject> durabilityProgressbar;
    engine::Handle<engine::GameObject> depricationProgressbar;
    // The improvement icons ("IconMove" while their kind is suggested) and the lights on the buttons that buy them.
    engine::Handle<engine::Animator> performanceIconAnimator;
    engine::Handle<engine::Animator> reliabilityIconAnimator;
    engine::Handle<engine::Animator> durabilityIconAnimator;
    engine::Handle<engine::GameObject> performanceButtonFlare;
    engine::Handle<engine::GameObject> reliabilityButtonFlare;
    engine::Handle<engine::GameObject> durabilityButtonFlare;
    engine::Color greenColor{0x58 / 255.0f, 0x8b / 255.0f, 0x31 / 255.0f, 1.0f};
    engine::Color blueColor{0x3e / 255.0f, 0x99 / 255.0f, 0xf1 / 255.0f, 1.0f};
    engine::Color lightRedColor{0xf1 / 255.0f, 0x44 / 255.0f, 0x44 / 255.0f, 1.0f};
    engine::Color redColor{0xe5 / 255.0f, 0x1f / 255.0f, 0x15 / 255.0f, 1.0f};

    static WindowMachineStateController* Instance();
    static bool IsActiveWindow() { return isActive_; }
    static engine::form::WindowDescription Describe(const engine::Theme& theme);
    static void Register();
    static WindowMachineStateController* Build(const engine::Theme& theme, engine::GameObject& canvas);

    // Opens the window on the machine; nothing while it is open or without a controller. The tile is the machine
    // list's that asked, none from the scene.
    void ShowState(MachineController* controller, WindowTileIniter* windowTileIniter);

    // In slot order.
    void CloseWindow() override;
    void ShowWindow(int activeTabNum) override;
    void Update() override;
    // While the tutorial's improvement lesson runs, its pulse on the performance button.
    void InitEduView() override;

    // The state line; the machine list's tile asks with both flags set.
    static std::string GetMachineStateTxt(::MachineState& machine, bool isWindowTile, bool withColor);
    void InitViewEmplButtons();
    // The choice of the machine's worker or engineer; the change-staff hint is then not needed.
    void SelectWorker();
    void SelectEngineer();
    bool ToStoreButtonShown() const;
    // The shown machine's workshop; empty without one.
    std::string CurrentWorkshopNum() const;

    void MoveMachine();
    void SellMachine();
    void ToStoreMachine();
    void CancelOrder();
    void RepairMachine();
    // The paid services for this machine in the entity info window: the instant repair, the instant overhaul and
    // the repairers' overhaul.
    void FastRepairMachine();
    void OverhaulMachine();
    void OverhaulMachineRUB();
    // The fast overhaul's face by the model.
    void InitOverhaulButtonSprites();
    // The next level of that kind in the entity info window's improvement panel.
    void AddPerformanceOnClick();
    void AddReliabilityOnClick();
    void AddDurabilityOnClick();
    void PerformanceDetailOnClick();
    void ReliabilityDetailOnClick();
    void DurabilityDetailOnClick();
    void OnClickPaySalaryWorker();
    void OnClickPaySalaryEngineer();
    void ShowOrderInfo();
    // The alarm blink of the performance button; the tutorial binds it.
    void AlarmImproveButtonEdu(bool value);

    // The facts the button rule reads from the machine shown.
    static MachineWindowButtons::Facts FactsOf(::MachineState& machine);

    // Closed; ResetWindowsState calls it.
    static void ResetStatics() { isActive_ = false; }

private:
    void InitFromMachineController(MachineController& controller);
    void InitIcons();
    void UpdateControls();
    void UpdateBars();
    void ApplyButtons();
    void OnMachineChanged();
    void UpdateImproveIcons();
    // The three kinds' pictures, from the icon repository when the scene has one.
    void InitImproveIcons();
    void ShowImprovement(MachineImprovementDescription::ImprovementType type);
    // The hint bubble of a bar, pointing at the bar's detail button.
    void ShowDetail(std::string_view title, std::string_view text, std::string_view detailButton);
    // Tells the hint bubble which of this window's controls its hints point at.
    void HandHintControls();
    void PaySalary(const std::shared_ptr<ManState>& man);
    void SelectEmpl(ManType kind);
    void SellConfirmed();
    void ToStoreConfirmed();

    static inline bool isActive_ = false;
};
