/*
 * Moves a figure over the workshop floor frame by frame and picks its walking, standing or working
 * pose. Update runs Walk, which takes up a waiting route when no path is left and then either
 * advances one step or stands. SetPath mostly sets the fields Walk reads, so a new order shows its
 * effect on a later Walk. newPathWasCalculated tells what newPath holds: while false only its last
 * point counts, as the goal of a search still to be made; once true it is a found route waiting to
 * be taken.
 */
#include "personnel/ManController.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/utils/DebugQuor.h"
#include "engine/time/Time.h"
#include "factory/Workshop.h"
#include "factory/WorkshopAnimator.h"
#include "personnel/ManState.h"

namespace {

constexpr float SamePosition = 1e-10f;

bool Near(engine::Vector2 a, engine::Vector2 b) {
    const engine::Vector2 d = a - b;
    return d.x * d.x + d.y * d.y < SamePosition;
}

// One coordinate towards its target by `step`, taking the target exactly once it is reached or passed.
float Towards(float from, float to, float step) {
    // At 2.9 with target 3 and step 0.15 the sum 3.05 is cut to exactly 3. FollowPath compares
    // coordinates with !=, and relies on that to change axis.
    if (from < to) return std::min(from + step, to);
    return std::max(from - step, to);
}

}  // namespace

std::shared_ptr<ManState> ManController::ManState() const {
    return std::dynamic_pointer_cast<::ManState>(sceneObjectState);
}

ManController::ActionState ManController::CurrentAction() const {
    return sceneObjectState ? static_cast<ActionState>(sceneObjectState->actionState) : ActionState::Stop;
}

void ManController::Update() {
    try {
        Walk();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ManController.Update() | {0}", error.what()));
    }
    IsoObject::Update();
    // The animator follows the state every frame.
    SetAnimation();
}

void ManController::Walk() {
    const std::shared_ptr<::ManState> man = ManState();
    if (!man) return;
    TakePendingRouteWhileStanding();
    if (!path.empty())
        FollowPath(*man);
    else
        Stand(*man);
}

void ManController::TakePendingRouteWhileStanding() {
    if (!path.empty() || newPath.empty()) return;
    if (newPathWasCalculated) {
        path = std::move(newPath);
        newPath.clear();
        newPathWasCalculated = false;
        pathLen = 0;
    } else {
        // The goal is read out of newPath before the result replaces it. path is still empty, so
        // the figure stands this frame and takes the route on the next; an empty result drops the
        // request.
        newPath = SearchRoute(IsoPos(), newPath.back());
        newPathWasCalculated = true;
    }
}

void ManController::FollowPath(::ManState& man) {
    man.inTransit = true;
    if (!newPath.empty()) {
        if (!newPathWasCalculated) {
            // From the next waypoint, so the figure keeps walking while the new route is found.
            newPath = SearchRoute(path.front(), newPath.back());
            newPathWasCalculated = true;
            // The length marks when a waypoint is reached: with 4 left the new route waits while
            // the size is 4 and replaces path on the frame that finds 3. It starts at that
            // waypoint, so it must not be taken earlier.
            pathLen = static_cast<std::int32_t>(path.size());
        } else if (static_cast<std::int32_t>(path.size()) != pathLen) {
            // The waypoint the new route starts from has been reached.
            if (!newPath.empty()) path = std::move(newPath);
            newPath.clear();
            newPathWasCalculated = false;
            pathLen = 0;
        }
    }
    engine::Vector2 pos = IsoPos();
    if (pos == path.front()) path.erase(path.begin());
    if (path.empty()) return;
    const engine::Vector2 next = path.front();
    const float step = MOVESPEED * engine::Time::DeltaTime();
    // x is finished before y is touched, so a waypoint that differs on both axes is reached by two
    // straight legs.
    if (pos.x != next.x) {
        SetAction(next.x < pos.x ? ActionState::DownLeft : ActionState::UpRight);
        pos.x = Towards(pos.x, next.x, step);
    } else {
        SetAction(next.y < pos.y ? ActionState::DownRight : ActionState::UpLeft);
        pos.y = Towards(pos.y, next.y, step);
    }
    // Dropped in the frame it is reached, so a finished path is already empty when the next Walk
    // decides between a waiting route and standing.
    if (pos == next) path.erase(path.begin());
    SetPositionIso(pos);
}

void ManController::Stand(::ManState& man) {
    man.inTransit = false;
    const ActionState action = CurrentAction();
    const bool walking = action != ActionState::Stop && action != ActionState::Work;
    // A figure that arrives stands for one frame and then works.
    if (walking)
        SetAction(ActionState::Stop);
    else
        SetAction(man.workState == ::ManState::WorkState::Work ? ActionState::Work : ActionState::Stop);
    if (needRespawn) {
        needRespawn = false;
        // A figure leaving the floor is not replaced.
        if (!needDestroy) {
            man.ReSpawn();
            return;
        }
    }
    if (needDestroy) {
        needDestroy = false;
        if (WorkshopAnimator* animator = WorkshopAnimator::Instance()) animator->HideDoors();
        // Update still calls IsoObject::Update and SetAnimation on this figure after Walk returns,
        // so the object has to outlive this call.
        DestroyFigure();
    }
}

void ManController::DestroyFigure() {
    if (GameManager* manager = GameManager::Instance())
        manager->DestroyGOScene(&GetGameObject());
    else
        GameManager::DoDestroy(&GetGameObject());
}

void ManController::SetAction(ActionState action) { SetAnimation(static_cast<std::int32_t>(action)); }

void ManController::Start() {
    IsoObject::Start();
    if (!animator) {
        if (engine::Animator* own = GetComponent<engine::Animator>()) animator = *own;
    }
}

void ManController::SetPath(const std::vector<engine::Vector2>& newRoute, bool destroyAtEnd) {
    try {
        // A search that found no route: the figure goes on as it was.
        if (newRoute.empty()) {
            DebugQuor::LogWarning(fmt::format("ManController.SetPath() | an empty path for {0}", GetGameObject().Name()));
            return;
        }
        const std::shared_ptr<::ManState> man = ManState();
        if (man) man->targetIsoPos = newRoute.back();
        // A route starting elsewhere cannot be walked from here, so only its end is kept, and Walk
        // searches again from the current position or the next waypoint.
        if (newRoute.front() == IsoPos()) {
            path = newRoute;
        } else {
            newPath = newRoute;
            newPathWasCalculated = false;
            pathLen = 0;
        }
        // Overwritten by each accepted route: false withdraws an earlier order to leave, so
        // RecalcPath hands the current value back in.
        needDestroy = destroyAtEnd;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ManController.SetPath() | {0}", error.what()));
    }
}

void ManController::RecalcPath(bool clearPath) {
    try {
        // Comes before the checks below, so with clearPath the old path is gone even when no new
        // route is sought.
        if (clearPath) path.clear();
        const std::shared_ptr<::ManState> man = ManState();
        const std::shared_ptr<Workshop>& workshop = Singleton::Instance().workshop;
        if (!man || !workshop) return;
        for (const auto& tile : workshop->unwalkableTilesList)
            if (tile && Near(tile->curIsoPos, man->targetIsoPos)) return;
        for (int attempt = 0; attempt < RECALC_PATH_TRIES; ++attempt) {
            const std::vector<engine::Vector2> route = SearchRoute(man->curIsoPos, man->targetIsoPos);
            if (!route.empty()) {
                SetPath(route, needDestroy);
                return;
            }
            DebugQuor::LogWarning(fmt::format("ManController.RecalcPath() | no route from ({0}, {1}) to ({2}, {3})",
                                              man->curIsoPos.x, man->curIsoPos.y, man->targetIsoPos.x,
                                              man->targetIsoPos.y));
            for (const auto& tile : workshop->unwalkableTilesList)
                if (tile) DebugQuor::LogWarning(fmt::format("  unwalkable ({0}, {1})", tile->curIsoPos.x, tile->curIsoPos.y));
        }
        SetPositionIso(man->targetIsoPos);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ManController.RecalcPath() | {0}", error.what()));
    }
}

std::vector<engine::Vector2> ManController::SearchRoute(engine::Vector2 from, engine::Vector2 to) const {
    const std::shared_ptr<Workshop>& workshop = Singleton::Instance().workshop;
    // Without a workshop the result is empty, which the callers treat like a search that found
    // nothing.
    return workshop ? workshop->GetPath(from, to) : std::vector<engine::Vector2>{};
}
