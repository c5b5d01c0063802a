#pragma once
// The research of the factory, saved with the game (GameDataManager.researchDataManager): which products are
// unlocked and at which quality level, and the researches that run. A product is unlocked exactly when
// productQualityDict holds a level for it. The first step of every tick advances the running researches by the
// wall-clock time since their last tick; those that finish during the walk are removed after it, so the time the
// game was closed finishes a research, grants its level and drops it all in one tick.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serial/Dictionary.h"
#include "engine/serial/Table.h"
#include "factory/MachineDescription.h"
#include "factory/MachineResearchState.h"
#include "factory/ProductResearchState.h"

class OrderDescription;
class WindowTileIniter;

class ResearchDataManager final : public engine::serial::Saved {
public:
    using TypeOfMachine = MachineDescription::TypeOfMachine;

    // The dialog that refuses a research over the limit.
    static constexpr std::string_view LIMIT_TITLE_LABEL = "LBLW0137";
    static constexpr std::string_view LIMIT_NOT_HIRED_LABEL = "LBLW0138";
    static constexpr std::string_view LIMIT_BELOW_MAX_LABEL = "LBLW0139";
    static constexpr std::string_view LIMIT_MAX_LABEL = "LBLW0140";
    static constexpr std::string_view HIRE_HEAD_LABEL = "LBLY0302";
    static constexpr std::string_view IMPROVE_HEAD_LABEL = "LBLW0136";
    static constexpr std::string_view OK_LABEL = "LBLX0061";
    static constexpr std::string_view CLOSE_LABEL = "LBLX0062";
    static constexpr std::int32_t HEAD_MAX_LVL = 10;

    // The labels of the limit dialog by the head of laboratory's state; an empty right label shows no button.
    struct LimitDialogTexts {
        std::string_view message;
        std::string_view leftButton;
        std::string_view rightButton;
        // The left button leads to the head employees; otherwise it only closes.
        bool leftOpensHeadEmpl = false;
    };
    static LimitDialogTexts LimitDialog(bool headHired, std::int32_t headLvl);

    // The saved state's manager; nullptr while there is no saved state.
    static ResearchDataManager* Instance();
    static bool IsNull() { return Instance() == nullptr; }

    const std::vector<std::shared_ptr<MachineResearchState>>& MachineResearchList() const {
        return machineResearchList;
    }
    const std::vector<std::shared_ptr<ProductResearchState>>& ProductResearchList() const {
        return productResearchList;
    }
    const engine::Dictionary<std::string, std::int32_t>& ProductQualityDict() const { return productQualityDict; }

    // After a load: mends what a save may hold that the game never writes (see the definition).
    void Init();

    // Every machine model counts as researched.
    bool IsMachineOpen(TypeOfMachine /*typeOfMachine*/) const { return true; }
    // Starts the timed research of the model, linked to the tile; nothing when the model has one. The caller has
    // checked the limit and taken the price.
    void StartMachineResearch(const MachineDescription& machine, WindowTileIniter* tile);
    // The model joins machineAvailableList once; a given tile shows the finished research.
    void FinishMachineResearch(TypeOfMachine typeOfMachine, WindowTileIniter* tile);
    std::shared_ptr<MachineResearchState> FindMachineResearchState(TypeOfMachine typeOfMachine) const;

    // Starts the timed research of the product's level lvl (1..MAX_RESEARCH_LVL); nothing when the product has one
    // running. The caller has checked the limit and taken the price.
    void StartProductResearch(const OrderDescription& orderDescription, std::int32_t lvl);
    // Grants the level at once.
    void FinishProductResearch(const std::string& orderId, std::int32_t lvl);
    static std::shared_ptr<ProductResearchState> FindProductResearchState(std::string_view orderId);
    // Drops the record, except while the tick walks the lists: the walk drops finished records after itself.
    void RemoveProductResearchState(const ProductResearchState& research);

    // 0..5; 0 when the product is locked or there is no saved state.
    static std::int32_t GetProductQualityLvl(std::string_view orderId);
    static bool IsProductUnlocked(std::string_view orderId);
    static bool IsFirstProductOpened() { return UnlockedCount() >= 1; }
    static bool IsSecondProductOpened() { return UnlockedCount() >= 2; }
    // The product at level 0; a product already unlocked keeps its level.
    static void UnlockProduct(std::string_view orderId);
    // The mean of level / 5 over the unlocked products; 0 when none is.
    static float CalcProductImprovementAvg();
    static bool HasProductQualityNotZero();

    // The tick's research step.
    static void UpdateStatic();
    // One research tick over both lists.
    void Update();
    // The total time of every running research again, its processed time kept.
    void ReinitTotalTime();
    static bool IsUpdateLoop();

    // Fewer researches run than the head of laboratory allows at once.
    bool ValidateStartResearch() const;
    // The same; a refusal is explained in the limit dialog.
    bool ValidateStartResearchWithMessage() const;

    bool isUpdateLoop = false;
    std::vector<std::shared_ptr<MachineResearchState>> machineResearchList;
    std::vector<TypeOfMachine> machineAvailableList;
    std::vector<std::shared_ptr<ProductResearchState>> productResearchList;
    engine::Dictionary<std::string, std::int32_t> productQualityDict;

    static constexpr auto Fields = SAVED_TABLE(ResearchDataManager, engine::serial::Saved,
        SAVED_FIELD(ResearchDataManager, isUpdateLoop),
        SAVED_FIELD(ResearchDataManager, machineResearchList),
        SAVED_FIELD(ResearchDataManager, machineAvailableList),
        SAVED_FIELD(ResearchDataManager, productResearchList),
        SAVED_FIELD(ResearchDataManager, productQualityDict));

private:
    static std::size_t UnlockedCount();
    // How many researches may run at once.
    static std::int32_t ResearchQtyMax();
};
