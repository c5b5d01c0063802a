#pragma once
// One owned workshop: its kind, number and id (the key machines, staff and running orders name it by), its
// construction clock, the machines and staff inside it and its wall colour. Saved in GameDataManager.workshopList.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "factory/MachineState.h"
#include "factory/SceneObjectState.h"
#include "factory/WSColor.h"
#include "factory/WorkshopDescription.h"
#include "factory/WorkshopTileState.h"
#include "personnel/ManState.h"
#include "ui/IUIWindowTile.h"

class WorkshopState final : public SceneObjectState, public IUIWindowTile {
public:
    using WSColor = ::WSColor;
    enum class WSStatus : std::int32_t { Ok = 0, Warning = 1, Alarm = 2 };

    static constexpr std::string_view SCENEOBJECTID_PREFIX = "Workshop_";
    static constexpr std::string_view WORKSHOP_NAME_LABEL = "LBLY0311";
    static constexpr std::string_view DELETE_NOT_EMPTY_LABEL = "LBLW0023";
    static constexpr std::string_view DELETE_LAST_LABEL = "LBLW0026";
    static constexpr std::string_view DELETE_NO_OTHER_LABEL = "LBLW0024";
    static constexpr std::string_view DELETE_APPROVE_LABEL = "LBLW0022";
    static constexpr std::string_view SELL_TRANS_ID = "TR_ID_29";

    // The reader's blank record; the game makes records through Construct.
    WorkshopState() = default;
    WorkshopState(const WorkshopState&) = default;
    WorkshopState& operator=(const WorkshopState&) = default;

    // A new workshop numbered `num` of kind `type`, timed by the workshops owned before it.
    static std::shared_ptr<WorkshopState> Construct(std::int32_t num, WorkshopDescription::Type type);

    // In slot order.
    std::string_view SceneObjectIdPrefix() const override { return SCENEOBJECTID_PREFIX; }
    // Finishes the construction once its clock reaches the total time.
    void Update(double deltaTime, double preProcessedTime) override;
    std::shared_ptr<::ItemDescription> GetItemDescription() override { return ItemDescription(); }
    engine::GameObject* GetTilePrefab(ItemPrefabType prefabType) override;
    std::shared_ptr<SceneObjectState> GetSceneObjectState() override { return weak_from_this().lock(); }
    bool Visible() override { return true; }

    // Translated anew on every call.
    std::string Name() const;
    // The stored name; an empty one is rebuilt and stored.
    const std::string& WorkshopName();
    const std::string& WorkshopId() const { return workshopId; }
    std::int32_t WorkshopNum() const { return workshopNum; }
    float MachineImproveAvg() const { return machineImproveAvg; }
    std::shared_ptr<::WorkshopDescription> WorkshopDescription();
    WSColor Color() const { return color; }
    // The colour window is the only writer.
    void SetColor(WSColor value);
    bool IsPremium() const { return typeOfWorkshop == WorkshopDescription::Type::PremiumWorkshop; }
    bool IsConstructed() const { return isConstructed; }

    std::int32_t CountEmplsInside(ManType manType) const;
    std::string CountWorkersInsideStr(ManType manType) const;
    std::string CountAllEmplsInsideStr() const;
    std::int32_t CountMachinesInside() const { return static_cast<std::int32_t>(machinesInsideList.size()); }
    std::string CountMachinesInsideStr() const;
    // The running orders in this workshop.
    std::int32_t CountOrdersInside() const;
    std::string CountOrdersInsideStr() const;

    // Processed over total time, as a part of one or as a percentage.
    float ConstructingProgressPercent(bool partOfOne) const;
    std::string ConstructingProgressText() const;

    WSStatus GetCurrentStatus() const;
    bool HasProfitMachine() const;
    // The mean improvement level of the machines not worn out, 0 without any; kept in machineImproveAvg.
    float CalcMachineImprovementAvg();
    // Half the default workshop's current RUB price.
    std::int32_t CalcSellPrice() const;
    // "" when the workshop may go; otherwise the translated reason.
    std::string ValidateDelete() const;
    // The check, then the confirmation that runs Delete.
    void DeleteRequest();
    void Delete();
    // Makes the live map of this workshop; the caller has made it the current one.
    void LoadWorkshop();

    // The first saved workshop with the id; nullptr for an empty id or before the saved state exists.
    static std::shared_ptr<WorkshopState> Find(std::string_view workshopId);
    // The construction tick of every workshop not yet built.
    static void UpdateStates();

    // The rules, over plain facts.
    static WSStatus StatusRule(const std::vector<std::shared_ptr<MachineState>>& machines);
    static std::int32_t SellPriceOf(float defaultPriceRub);
    // The label refusing the deletion, or "".
    static std::string_view DeleteRule(bool hasContents, bool constructed, std::int32_t constructedCount);

    std::string workshopName;
    WorkshopDescription::Type typeOfWorkshop = WorkshopDescription::Type::DefaultWorkshop;
    std::string workshopId;
    std::int32_t workshopNum = 0;
    bool isConstructed = false;
    // Saved empty; the live tile lists are the Workshop's.
    std::vector<std::shared_ptr<WorkshopTileState>> unwalkableTilesList;
    std::vector<std::shared_ptr<WorkshopTileState>> busyTilesList;
    std::vector<std::shared_ptr<ManState>> workersInsideList;
    std::vector<std::shared_ptr<MachineState>> machinesInsideList;
    WSColor color = WSColor::Blue;

    // Not saved.
    float machineImproveAvg = 0.0f;

    static constexpr auto Fields = SAVED_TABLE(WorkshopState, SceneObjectState,
        SAVED_FIELD(WorkshopState, workshopName),
        SAVED_FIELD(WorkshopState, typeOfWorkshop),
        SAVED_FIELD(WorkshopState, workshopId),
        SAVED_FIELD(WorkshopState, workshopNum),
        SAVED_FIELD(WorkshopState, isConstructed),
        SAVED_FIELD(WorkshopState, unwalkableTilesList),
        SAVED_FIELD(WorkshopState, busyTilesList),
        SAVED_FIELD(WorkshopState, workersInsideList),
        SAVED_FIELD(WorkshopState, machinesInsideList),
        SAVED_FIELD(WorkshopState, color));
};
