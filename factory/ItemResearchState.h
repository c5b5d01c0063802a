#pragma once
// The record of a timed research of a catalogue entry: its status, moved only along the allowed steps, and its
// progress (the base's processed time against the entry's research time). The kinds of research say what starting
// and finishing do; the research data ticks them and removes the finished ones.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/utils/EnumDisplayTxt.h"
#include "engine/object/Handle.h"
#include "factory/SceneObjectState.h"

class WindowTileIniter;

class ItemResearchState : public SceneObjectState {
public:
    enum class Status : std::int32_t { None = 0, Started = 1, Finished = 2 };

    static constexpr std::string_view SCENEOBJECTID_PREFIX = "RCHS_";
    // A first tick shorter than this still counts as one whole second.
    static constexpr double FIRST_TICK_MIN_DELTA = 2.0;

    // In slot order.
    std::string_view SceneObjectIdPrefix() const override { return SCENEOBJECTID_PREFIX; }
    // Finishes a started research whose time is up, then lets a shown list tile redraw its progress.
    void Update(double deltaTime, double preProcessedTime) override;
    // A delta below FIRST_TICK_MIN_DELTA while nothing is processed yet adds exactly one second.
    void IncProcessedTime(double deltaTime) override;
    using SceneObjectState::IncProcessedTime;
    virtual void StartAction() = 0;
    virtual void FinishAction() = 0;
    // Processed time 0, the total time again, the clock from now.
    virtual void InitProcessedTime();
    // The catalogue entry's research time; kept as it was without an entry.
    virtual void InitTotalTime();
    virtual void UIViewUpdate(Status status);

    Status CurrentStatus() const { return currentStatus; }
    // Moves along an allowed step and runs its effect; any other step changes nothing and is logged.
    void SetStatus(Status newStatus);
    static bool ValidateChangeStatus(Status oldStatus, Status newStatus);
    // Whole seconds left, truncated.
    std::int32_t GetProcessedTime4WindowTile() const { return TimeLeftInt(false); }
    // The time left to the nearest second, without days.
    std::string GetProcessedTime4WindowTileStr() const;
    void LinkView(WindowTileIniter* tile);
    // The done share, 0..1; 0 without a total time.
    float ProgressPercent() const;

    Status currentStatus = Status::None;
    // Not saved.
    engine::Handle<WindowTileIniter> windowTileIniter;

    static constexpr auto Fields =
        SAVED_TABLE(ItemResearchState, SceneObjectState, SAVED_FIELD(ItemResearchState, currentStatus));

protected:
    ItemResearchState() = default;
    ItemResearchState(const ItemResearchState&) = default;
    ItemResearchState& operator=(const ItemResearchState&) = default;
};

// The statuses' display texts are their names: they only reach the log.
inline constexpr std::array<EnumEntry<ItemResearchState::Status>, 3> ItemResearchStatusEntries{{
    {ItemResearchState::Status::None, "None", std::nullopt},
    {ItemResearchState::Status::Started, "Started", std::nullopt},
    {ItemResearchState::Status::Finished, "Finished", std::nullopt},
}};
constexpr const auto& EnumEntries(ItemResearchState::Status) { return ItemResearchStatusEntries; }
