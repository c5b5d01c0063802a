#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

struct Entry {
    LayoutController* controller;
    int depth;
};

int DepthOf(const GameObject& object) {
    int depth = 0;
    for (const GameObject* above = object.Parent(); above; above = above->Parent()) ++depth;
    return depth;
}

// Shallowest first; on one object the controllers of their own rectangle before the groups.
std::vector<Entry> Collect(const GameObject* root) {
    std::vector<Entry> entries;
    for (LayoutController* controller : LayoutController::ActiveControllers()) {
        const GameObject& object = controller->GetGameObject();
        if (root && !object.IsChildOf(*root)) continue;
        entries.push_back({controller, DepthOf(object)});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.depth != b.depth) return a.depth < b.depth;
        return a.controller->ControlsOwnRect() && !b.controller->ControlsOwnRect();
    });
    return entries;
}

void Run(const std::vector<Entry>& entries) {
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
        entry->controller->CalculateLayoutInputHorizontal();
    for (const Entry& entry : entries) entry.controller->SetLayoutHorizontal();
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
        entry->controller->CalculateLayoutInputVertical();
    for (const Entry& entry : entries) entry.controller->SetLayoutVertical();
}

}  // namespace

void LayoutRebuilder::RebuildAll() { Run(Collect(nullptr)); }

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) { Run(Collect(&root.GetGameObject())); }

}  // namespace engine
