#pragma once
// The figure of an employee standing in the shown workshop: it walks tile paths one axis at a time, takes a new
// route at its next waypoint so it never stops on the way, works at its machine once it arrives, and leaves when
// it is sent out. The route searches are spread over frames: a pending route is searched on one frame and taken on
// a later one.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector.h"
#include "factory/IsoObject.h"
#include "factory/WorkshopFloor.h"

class ManState;

class ManController : public IsoObject {
public:
    enum class ActionState : std::int32_t { Stop = 0, DownLeft = 1, DownRight = 2, UpLeft = 3, UpRight = 4, Work = 5 };

    // The entrance tile of every workshop.
    static constexpr float SPAWN_POS_X = 0.0f;
    static constexpr float SPAWN_POS_Y = 13.0f;
    // Tiles per second.
    static constexpr float MOVESPEED = 1.5f;
    // A route search that finds nothing is tried this often before the figure is put on its target.
    static constexpr int RECALC_PATH_TRIES = 6;

    // In slot order.
    engine::Vector3 ZeroTilePos() const override { return ZeroTileManPos; }
    engine::Vector2 GetSpawnPos() const override { return WorkerSpawnPos; }
    void Update() override;
    void Start() override;

    // The bound employee; nullptr when the view is bound to none.
    std::shared_ptr<::ManState> ManState() const;
    static engine::Vector2 SpawnPos() { return {SPAWN_POS_X, SPAWN_POS_Y}; }
    // The employee's target becomes the path's end. A path starting where the figure stands is walked at once;
    // any other is only its end, to be reached by a route searched on the next frame. An empty path changes nothing.
    void SetPath(const std::vector<engine::Vector2>& newRoute, bool destroyAtEnd);
    // A machine placed across the way: a new route from where the figure is to its target, or, when none is found,
    // the figure put straight on its target. Nothing when the target itself lies under a machine.
    void RecalcPath(bool clearPath);
    // The figure is replaced the next time it stands still.
    void SetReSpawn() { needRespawn = true; }
    ActionState CurrentAction() const;

    engine::Vector3 ZeroTileManPos = WorkshopFloor::FIGURE_ZERO_TILE;
    engine::Vector2 WorkerSpawnPos{SPAWN_POS_X, SPAWN_POS_Y};
    bool needRespawn = false;
    bool needDestroy = false;
    std::vector<engine::Vector2> path;
    std::vector<engine::Vector2> newPath;
    bool newPathWasCalculated = false;
    std::int32_t pathLen = 0;

protected:
    // The walking rule of every figure, run first in each frame.
    void Walk();
    // The figure goes, through the game manager's bookkeeping when there is one.
    void DestroyFigure();

private:
    void TakePendingRouteWhileStanding();
    void FollowPath(::ManState& man);
    void Stand(::ManState& man);
    void SetAction(ActionState action);
    std::vector<engine::Vector2> SearchRoute(engine::Vector2 from, engine::Vector2 to) const;
};
