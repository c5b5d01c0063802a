/*
 * Answers which collider lies on top at a point. A linear pass over the active colliders gathers
 * the hits with their rank, and one comparison orders them for both the single and the full query.
 * Screen points are first turned into world points by a camera, then take the same path.
 */
#include "engine/scene/Physics2D.h"

#include <algorithm>
#include <cstddef>

#include "engine/object/ObjectFind.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Camera2D.h"
#include "engine/scene/Collider2D.h"

namespace engine {
namespace {

struct Hit {
    Collider2D* collider;
    const Drawable* drawable;
    std::size_t activation;  // place in the active list
};

// Strict ordering for sort and min_element, where the smaller element is the one on top.
bool IsAbove(const Hit& a, const Hit& b) {
    if (a.drawable != b.drawable) {
        // The two differ, so at most one is null here, and the hit with a Drawable wins.
        if (!a.drawable || !b.drawable) return a.drawable != nullptr;
        return Drawable::DrawsBefore(*b.drawable, *a.drawable);
    }
    return a.activation > b.activation;
}

std::vector<Hit> HitsAt(Vector2 worldPoint) {
    const std::vector<Collider2D*>& active = Collider2D::ActiveColliders();
    std::vector<Hit> hits;
    for (std::size_t i = 0; i < active.size(); ++i) {
        Collider2D* collider = active[i];
        if (!collider->OverlapPoint(worldPoint)) continue;
        hits.push_back({collider, collider->GetComponentInParent<Drawable>(), i});
    }
    return hits;
}

}  // namespace

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 worldPoint) {
    std::vector<Hit> hits = HitsAt(worldPoint);
    std::sort(hits.begin(), hits.end(), IsAbove);
    std::vector<Collider2D*> colliders;
    colliders.reserve(hits.size());
    for (const Hit& hit : hits) colliders.push_back(hit.collider);
    return colliders;
}

Collider2D* Physics2D::OverlapPoint(Vector2 worldPoint) {
    const std::vector<Hit> hits = HitsAt(worldPoint);
    // The minimum under IsAbove is the topmost hit, found without sorting.
    const auto top = std::min_element(hits.begin(), hits.end(), IsAbove);
    return top == hits.end() ? nullptr : top->collider;
}

RaycastHit2D Physics2D::Raycast(Vector2 screenPoint) {
    const Camera2D* camera = Camera2D::Main();
    return camera ? Raycast(*camera, screenPoint) : RaycastHit2D{};
}

RaycastHit2D Physics2D::Raycast(const Camera2D& camera, Vector2 screenPoint) {
    const Vector2 world = camera.ScreenToWorldPoint(screenPoint).XY();
    return {OverlapPoint(world), world};
}

void Physics2D::SetAllCollidersEnabled(bool enabled) {
    // Searches all objects because the active list lacks the disabled colliders that need
    // switching back on.
    for (Collider2D* collider : FindObjectsOfTypeAll<Collider2D>())
        if (collider->GetGameObject().IsInLoadedScene()) collider->SetEnabled(enabled);
}

}  // namespace engine
