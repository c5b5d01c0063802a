/*
 * Declares the concrete tasks on top of the period bases. PlayerTaskFixed turns a kind's label,
 * requirement and target into its text and go-to, and the macros supply those figures as
 * overrides, so a simple kind is one line. Kinds with a requirement of their own keep it in a
 * saved reqQty, which the same macro returns through RequiredQty. A class declared here also needs
 * a row in the catalogue before it can be found by name or registered for saves.
 */
#pragma once
// The task kinds of the catalogue. Most ask a fixed count of one event and differ only in their figures, their text
// and where their go-to leads; those whose requirement or progress is computed have classes of their own.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "factory/MachineImprovementDescription.h"
#include "story/tasks/PlayerTaskPeriods.h"

// A forward declaration is enough, as this header only names the type inside a shared_ptr; code
// that reads the product needs the full definition.
class OrderDescription;

// Where a task's go-to button leads. The head-employee window and the minigames' screens are not built: their
// kinds show no go-to.
enum class PlayerTaskGoTo : std::int32_t {
    // The value that switches the go-to off.
    None,
    // Reported as available by GoToBuilt but not opened by RunGoTo, so a kind using it has to
    // override GoToActionRun, as the production task does.
    ProductInfo,
    MachineList,
    EmplList,
    Store,
    OrderList,
    Shop,
    BuyWorkshop,
    WorkshopGoToList,
    HeadEmpl,
    Match3LvlList,
    TradingGame,
};

namespace player_task_kinds {
bool GoToBuilt(PlayerTaskGoTo target);
// Opens the target's window or starts its game; targets without a case do nothing.
void RunGoTo(PlayerTaskGoTo target);
// Translates the label first and then fills in the requirement and the second value.
std::string Describe(std::string_view label, std::int32_t required, std::string_view second);
}  // namespace player_task_kinds

// A kind of fixed requirement, text and go-to over its period.
template <class Period>
class PlayerTaskFixed : public Period {
public:
    // A translation key, not finished text; Description passes it to Describe.
    virtual std::string_view DescriptionLabel() const = 0;
    // Empty unless a kind's text needs one more value, such as a product, a level or an
    // improvement type.
    virtual std::string DescriptionSecond() const { return {}; }
    virtual PlayerTaskGoTo GoTo() const = 0;
    // Built anew on each call, so it follows the current requirement. The base is a template
    // parameter, so RequiredQty has to be reached through this-> to be found at all.
    std::string Description() const override {
        return player_task_kinds::Describe(DescriptionLabel(), this->RequiredQty(), DescriptionSecond());
    }
    bool GoToActionAvailable() const override { return player_task_kinds::GoToBuilt(GoTo()); }
    // The shared step of PlayerTaskState runs first and the window opens after it; an override has
    // to call that step itself.
    void GoToActionRun() override {
        PlayerTaskState::GoToActionRun();
        player_task_kinds::RunGoTo(GoTo());
    }
};

// Writes the overrides for a kind's figures. Req is pasted as an expression and evaluated on every
// call, which is why a class may pass its own reqQty and have RequiredQty follow it. Target is the
// bare enumerator name, completed here to PlayerTaskGoTo::Target. Fields may be declared after the
// macro's use, because member bodies are compiled once the class is complete. RewardPercentAg is 0
// for every user of the macro.
#define JOINERY_PLAYER_TASK_FIGURES(Class, Req, Exp, Au, Rb, Rotation, LabelText, Target) \
    std::string_view KindName() const override { return Fields.name; }                   \
    std::int32_t RequiredQty() const override { return Req; }                           \
    float RewardPercentExp() const override { return Exp; }                             \
    float RewardPercentAg() const override { return 0.0f; }                             \
    float RewardPercentAu() const override { return Au; }                               \
    float RewardPercentRb() const override { return Rb; }                               \
    std::int32_t RotationNum() const override { return Rotation; }                      \
    std::string_view DescriptionLabel() const override { return LabelText; }             \
    PlayerTaskGoTo GoTo() const override { return PlayerTaskGoTo::Target; }

// A whole class for a kind without state of its own: its table names only the class and its base.
// The closing semicolon is left to the place of use.
#define JOINERY_PLAYER_TASK(Class, Period, Req, Exp, Au, Rb, Rotation, LabelText, Target)  \
    class Class final : public PlayerTaskFixed<Period> {                                   \
    public:                                                                                \
        JOINERY_PLAYER_TASK_FIGURES(Class, Req, Exp, Au, Rb, Rotation, LabelText, Target) \
        static constexpr auto Fields = SAVED_TABLE(Class, Period);                         \
    }

// Day.
class PlayerTaskStateProduceProduct final : public PlayerTaskFixed<PlayerTaskStateDayBase> {
public:
    // Zero until Init takes the figure from the product; saved, so a loaded task keeps the amount
    // it was made with.
    std::int32_t reqQty = 0;
    // The product the task asks for. Empty means none was found, and such a task is neither
    // admitted nor given a go-to.
    std::string orderId;

    JOINERY_PLAYER_TASK_FIGURES(PlayerTaskStateProduceProduct, reqQty, 0.1f, 0.1f, 0.0f, 0, "LBLW0376", ProductInfo)
    std::string DescriptionSecond() const override;
    void Init() override;
    // Two of these may stand in one day, and the manager's temporary id list keeps them on
    // different products.
    std::int32_t TaskQtyInPeriod() const override { return 2; }
    // Init has to run before this, since it is what draws the order id.
    bool CanAdd2List() const override { return AllowedInCurrentRotation() && !orderId.empty(); }
    // Only while no order of its product runs.
    bool GoToActionAvailable() const override;
    void GoToActionRun() override;

    const std::string& OrderId() const { return orderId; }
    // Changes the id alone. The requirement is not adjusted to the new product until Init runs,
    // and Init keeps an id it finds set.
    void SetOrderId(std::string value);
    std::shared_ptr<OrderDescription> GetOrderDescription() const;

    // Repairs the loaded requirement and caps the progress by it.
    void OnDeserialized() override;

    // Both fields have to be listed to be stored. The requirement could not be derived from the id
    // alone, since it is fixed when the task is made.
    static constexpr auto Fields = SAVED_TABLE(PlayerTaskStateProduceProduct, PlayerTaskStateDayBase,
        SAVED_FIELD(PlayerTaskStateProduceProduct, reqQty),
        SAVED_FIELD(PlayerTaskStateProduceProduct, orderId));

private:
    // Sets orderId and marks it as handed out, or leaves it empty when no product qualifies.
    void FindOrderId();
};

// The three machine-improvement kinds, one per day rotation.
class PlayerTaskStateImproveMachine : public PlayerTaskFixed<PlayerTaskStateDayBase> {
public:
    using ImprovementType = MachineImprovementDescription::ImprovementType;
    // Ten improvements of the one type, whatever level each of them reaches.
    static constexpr std::int32_t REQ_QTY = 10;

    // The single point in which the three kinds differ besides their rotation; it also supplies
    // the second value of their text.
    virtual ImprovementType GetImprovementType() const = 0;
    std::int32_t RequiredQty() const override { return REQ_QTY; }
    float RewardPercentExp() const override { return 0.1f; }
    float RewardPercentAg() const override { return 0.0f; }
    float RewardPercentAu() const override { return 0.1f; }
    float RewardPercentRb() const override { return 0.0f; }
    std::string_view DescriptionLabel() const override { return "LBLW0379"; }
    std::string DescriptionSecond() const override;
    PlayerTaskGoTo GoTo() const override { return PlayerTaskGoTo::MachineList; }

    // An improvement of the type bought, lvl the level it reached; failures are logged.
    static void AddDone(ImprovementType type, std::int32_t lvl);

    static constexpr auto Fields = SAVED_TABLE(PlayerTaskStateImproveMachine, PlayerTaskStateDayBase);
};

// Each use creates a distinct class, because AddDone finds the task to advance by its C++ type and
// the save finds it by the class name.
#define JOINERY_IMPROVE_MACHINE_TASK(Class, Kind, Rotation)                                                    \
    class Class final : public PlayerTaskStateImproveMachine {                                                \
    public:                                                                                                    \
        std::string_view KindName() const override { return Fields.name; }                                   \
        ImprovementType GetImprovementType() const override { return ImprovementType::Kind; }                 \
        std::int32_t RotationNum() const override { return Rotation; }                                        \
        static constexpr auto Fields = SAVED_TABLE(Class, PlayerTaskStateImproveMachine);                     \
    }

// The numbers 1 to 3 set these three apart for the rotation check; the other day kinds in this
// header carry 0.
JOINERY_IMPROVE_MACHINE_TASK(PlayerTaskImproveMachinePerformance, Performance, 1);
JOINERY_IMPROVE_MACHINE_TASK(PlayerTaskImproveMachineReliability, Reliability, 2);
JOINERY_IMPROVE_MACHINE_TASK(PlayerTaskImproveMachineDurability, Durability, 3);

// One payment completes it. Admission and go-to use different tests: a payday today is enough to
// list the task, but its button needs a debt.
class PlayerTaskStatePaySalary final : public PlayerTaskFixed<PlayerTaskStateDayBase> {
public:
    JOINERY_PLAYER_TASK_FIGURES(PlayerTaskStatePaySalary, 1, 0.1f, 0.1f, 0.0f, 0, "LBLW0380", EmplList)
    // A salary owed, or a payday today.
    bool CanAdd2List() const override;
    // Only while a salary is owed.
    bool GoToActionAvailable() const override;
    static constexpr auto Fields = SAVED_TABLE(PlayerTaskStatePaySalary, PlayerTaskStateDayBase);
};

class PlayerTaskStateGetProfit final : public PlayerTaskFixed<PlayerTaskStateDayBase> {
public:
    // Multiplied by the player's level, so level 3 asks for 30.
    static constexpr std::int32_t REQ_QTY_LVL_FACTOR = 10;
    std::int32_t reqQty = 0;

    // The target None leaves this task without a go-to.
    JOINERY_PLAYER_TASK_FIGURES(PlayerTaskStateGetProfit, reqQty, 0.1f, 0.1f, 0.0f, 0, "LBLW0386", None)
    // The requirement follows the level the task was made at.
    void Init() override;
    // Keeps the saved requirement at zero or above and the progress within it.
    void OnDeserialized() override;
    static constexpr auto Fields = SAVED_TABLE(PlayerTaskStateGetProfit, PlayerTaskStateDayBase,
        SAVED_FIELD(PlayerTaskStateGetProfit, reqQty));
};

// The minigames' kinds are known to saves but admitted only once their minigame exists.
class PlayerTaskStateDayMatch3 final : public PlayerTaskFixed<PlayerTaskStateDayBase> {
public:
    // Used as the whole requirement: Init copies it unchanged, and the player's level plays no
    // part.
    static constexpr std::int32_t REQ_QTY_LVL_FACTOR = 3;
    std::int32_t reqQty = 0;

    JOINERY_PLAYER_TASK_FIGURES(PlayerTaskStateDayMatch3, reqQty, 0.1f, 0.1f, 0.0f, 0, "LTRG0019", Match3LvlList)
    void Init() override {
        InitReward();
        reqQty = REQ_QTY_LVL_FACTOR;
    }
    static constexpr auto Fields = SAVED_TABLE(PlayerTaskStateDayMatch3, PlayerTaskStateDayBase,
        SAVED_FIELD(PlayerTaskStateDayMatch3, reqQty));
};

class PlayerTaskStateDayTradingOrder final : public PlayerTaskFixed<PlayerTaskStateDayBase> {
public:
    // As in the kind above, this is the full figure of 10 and not a factor; Init assigns it as it
    // is.
    static constexpr std::int32_t REQ_QTY_LVL_FACTOR = 10;
    std::int32_t reqQty = 0;

    JOINERY_PLAYER_TASK_FIGURES(PlayerTaskStateDayTradingOrder, reqQty, 0.2f, 0.2f, 0.0f, 0, "LTRG0021", TradingGame)
    void Init() override {
        InitReward();
        reqQty = REQ_QTY_LVL_FACTOR;
    }
    static constexpr auto Fields = SAVED_TABLE(PlayerTaskStateDayTradingOrder, PlayerTaskStateDayBase,
        SAVED_FIELD(PlayerTaskStateDayTradingOrder, reqQty));
};

JOINERY_PLAYER_TASK(PlayerTaskStateHeadProductStoreCell, PlayerTaskStateDayBase, 5, 0.1f, 0.1f, 0.0f, 0, "LBLW0388",
                    Store);

// Week.
JOINERY_PLAYER_TASK(PlayerTaskStateDoDaily, PlayerTaskStateWeekBase, 5, 0.2f, 0.1f, 0.0f, 0, "LBLW0378", None);

class PlayerTaskStateImproveProduct final : public PlayerTaskFixed<PlayerTaskStateWeekBase> {
public:
    // Asks for 30 quality levels in total, which may be spread over several products; admission
    // checks that so many are left.
    JOINERY_PLAYER_TASK_FIGURES(PlayerTaskStateImproveProduct, 30, 0.1f, 0.1f, 0.0f, 1, "LBLW0381", OrderList)
    bool CanAdd2List() const override;
    static constexpr auto Fields = SAVED_TABLE(PlayerTaskStateImproveProduct, PlayerTaskStateWeekBase);
};

class PlayerTaskStateImproveProductLvl final : public PlayerTaskFixed<PlayerTaskStateWeekBase> {
public:
    // The level named in the text. It happens to equal the number of products required, but the
    // two fives are separate figures and can change independently.
    static constexpr std::int32_t PRODUCT_LVL = 5;
    JOINERY_PLAYER_TASK_FIGURES(PlayerTaskStateImproveProductLvl, 5, 0.1f, 0.1f, 0.0f, 2, "LBLW0382", OrderList)
    std::string DescriptionSecond() const override { return std::to_string(PRODUCT_LVL); }
    // Refuses the task when fewer products are below their top quality than it asks for.
    bool CanAdd2List() const override;
    static constexpr auto Fields = SAVED_TABLE(PlayerTaskStateImproveProductLvl, PlayerTaskStateWeekBase);
};

class PlayerTaskStateImproveMachineLvl final : public PlayerTaskFixed<PlayerTaskStateWeekBase> {
public:
    // Besides standing in the text, this is the level PlayerTaskStateImproveMachine::AddDone
    // compares with, so changing it moves both together. The count of five machines is a separate
    // figure in the macro below.
    static constexpr std::int32_t IMPROVE_LVL = 5;
    JOINERY_PLAYER_TASK_FIGURES(PlayerTaskStateImproveMachineLvl, 5, 0.1f, 0.1f, 0.0f, 1, "LBLW0383", MachineList)
    std::string DescriptionSecond() const override { return std::to_string(IMPROVE_LVL); }
    static constexpr auto Fields = SAVED_TABLE(PlayerTaskStateImproveMachineLvl, PlayerTaskStateWeekBase);
};

class PlayerTaskStateMatch3Star3 final : public PlayerTaskFixed<PlayerTaskStateWeekBase> {
public:
    JOINERY_PLAYER_TASK_FIGURES(PlayerTaskStateMatch3Star3, 5, 0.1f, 0.1f, 0.0f, 1, "LTRG0020", Match3LvlList)
    static constexpr auto Fields = SAVED_TABLE(PlayerTaskStateMatch3Star3, PlayerTaskStateWeekBase);
};

class PlayerTaskStateHireHeadEmpl final : public PlayerTaskFixed<PlayerTaskStateWeekBase> {
public:
    JOINERY_PLAYER_TASK_FIGURES(PlayerTaskStateHireHeadEmpl, 1, 0.1f, 0.1f, 0.0f, 1, "LBLW0384", HeadEmpl)
    // One of the eight roles besides the manager is not hired.
    bool CanAdd2List() const override;
    static constexpr auto Fields = SAVED_TABLE(PlayerTaskStateHireHeadEmpl, PlayerTaskStateWeekBase);
};

JOINERY_PLAYER_TASK(PlayerTaskStateNewWorkshop, PlayerTaskStateWeekBase, 2, 0.1f, 0.1f, 0.0f, 2, "LBLW0385",
                    BuyWorkshop);

class PlayerTaskStateHeadEmplImprove final : public PlayerTaskFixed<PlayerTaskStateWeekBase> {
public:
    JOINERY_PLAYER_TASK_FIGURES(PlayerTaskStateHeadEmplImprove, 1, 0.1f, 0.1f, 0.0f, 2, "LBLW0387", HeadEmpl)
    // One of the eight roles besides the manager is below its top level.
    bool CanAdd2List() const override;
    static constexpr auto Fields = SAVED_TABLE(PlayerTaskStateHeadEmplImprove, PlayerTaskStateWeekBase);
};

class PlayerTaskStateProductImproveGold final : public PlayerTaskFixed<PlayerTaskStateWeekBase> {
public:
    // Uses the same test of remaining quality levels as PlayerTaskStateImproveProduct, with 5 in
    // place of 30.
    JOINERY_PLAYER_TASK_FIGURES(PlayerTaskStateProductImproveGold, 5, 0.1f, 0.1f, 0.0f, 1, "LBLW0389", OrderList)
    bool CanAdd2List() const override;
    static constexpr auto Fields = SAVED_TABLE(PlayerTaskStateProductImproveGold, PlayerTaskStateWeekBase);
};

class PlayerTaskStateProductImproveSameTime final : public PlayerTaskFixed<PlayerTaskStateWeekBase> {
public:
    // Taken from the laboratory's description by Init and then saved, so a later change of that
    // figure does not reach a task already made.
    std::int32_t reqQty = 0;

    JOINERY_PLAYER_TASK_FIGURES(PlayerTaskStateProductImproveSameTime, reqQty, 0.1f, 0.1f, 0.0f, 2, "LBLW0390",
                                OrderList)
    // The research slots, and the researches already running counted.
    void Init() override;
    bool DoneQtyMaxValue() const override { return true; }
    // Compares reqQty with the number of products still below top quality, so it is meaningful
    // only after Init.
    bool CanAdd2List() const override;
    void OnDeserialized() override;
    static constexpr auto Fields = SAVED_TABLE(PlayerTaskStateProductImproveSameTime, PlayerTaskStateWeekBase,
        SAVED_FIELD(PlayerTaskStateProductImproveSameTime, reqQty));
};

// Month.
JOINERY_PLAYER_TASK(PlayerTaskStateHeadEmplPremium, PlayerTaskStateMonthBase, 1, 0.1f, 0.025f, 0.0625f, 0, "LBLW0391",
                    HeadEmpl);
// The month kinds in this header share the same two figures, 0.025 and 0.0625, and differ in the
// first percentage; the day and week kinds have 0 for the last one.
JOINERY_PLAYER_TASK(PlayerTaskStatePremiumWorkshop, PlayerTaskStateMonthBase, 1, 0.2f, 0.025f, 0.0625f, 0, "LBLW0395",
                    BuyWorkshop);
JOINERY_PLAYER_TASK(PlayerTaskStateWorkshopChangeColor, PlayerTaskStateMonthBase, 3, 0.01f, 0.025f, 0.0625f, 0,
                    "LBLW0396", WorkshopGoToList);

// Its progress is the products started beyond those the earlier rewarded tasks of the kind took.
class PlayerTaskStateStartNewProduct final : public PlayerTaskFixed<PlayerTaskStateMonthBase> {
public:
    // Both the requirement and the number of products each rewarded task uses up. The game data
    // counts tasks and not products, so a change here also changes how much the earlier rewards
    // are held to have taken: with a counter of 2, going from 25 to 30 moves it from 50 to 60.
    static constexpr std::int32_t REQ_QTY = 25;
    JOINERY_PLAYER_TASK_FIGURES(PlayerTaskStateStartNewProduct, REQ_QTY, 0.1f, 0.025f, 0.0625f, 0, "LBLW0399",
                                OrderList)
    std::int32_t DoneQty() const override;
    // Besides giving the reward, raises the counter that DoneQty and CanAdd2List subtract.
    void DoReward() override;
    bool CanAdd2List() const override;
    // No fields of its own are saved: the requirement is constant and the progress is worked out
    // from the game data.
    static constexpr auto Fields = SAVED_TABLE(PlayerTaskStateStartNewProduct, PlayerTaskStateMonthBase);
};

class PlayerTaskStateBuyMachine final : public PlayerTaskFixed<PlayerTaskStateMonthBase> {
public:
    // Only fills the second place of the text here; the ten machines required are the separate 10
    // in the macro below.
    static constexpr std::int32_t PLAYER_LVL = 10;
    JOINERY_PLAYER_TASK_FIGURES(PlayerTaskStateBuyMachine, 10, 0.05f, 0.025f, 0.0625f, 0, "LBLW0397", Shop)
    std::string DescriptionSecond() const override { return std::to_string(PLAYER_LVL); }
    static constexpr auto Fields = SAVED_TABLE(PlayerTaskStateBuyMachine, PlayerTaskStateMonthBase);
};

// Shares its label with the weekly PlayerTaskStateDoDaily; the text differs only by the
// requirement, 20 here against 5 there.
JOINERY_PLAYER_TASK(PlayerTaskStateDoDailyMonth, PlayerTaskStateMonthBase, 20, 0.1f, 0.025f, 0.0625f, 0, "LBLW0378",
                    None);

class PlayerTaskStateProductNTimes final : public PlayerTaskFixed<PlayerTaskStateMonthBase> {
public:
    JOINERY_PLAYER_TASK_FIGURES(PlayerTaskStateProductNTimes, 6, 0.05f, 0.025f, 0.0625f, 0, "LBLW0398", OrderList)
    bool DoneQtyMaxValue() const override { return true; }
    static constexpr auto Fields = SAVED_TABLE(PlayerTaskStateProductNTimes, PlayerTaskStateMonthBase);
};

#undef JOINERY_PLAYER_TASK
#undef JOINERY_IMPROVE_MACHINE_TASK
#undef JOINERY_PLAYER_TASK_FIGURES
