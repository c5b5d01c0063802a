/*
 * Keeps a list of layout roots that need work and runs the controllers below them when a pass is
 * due. MarkLayoutForRebuild() adds at most one entry for each root, and layoutMark_ holds its
 * index plus one, so a mark is found and removed without a search. RebuildDirty() takes the list,
 * sorts the controllers by depth and hands them to Run(). Two remembered version counters tell
 * whether everything must run and whether the last placement still holds.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/ui/ComponentQuery.h"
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
template <class Wanted>
std::vector<Entry> Collect(Wanted wanted) {
    std::vector<Entry> entries;
    for (LayoutController* controller : LayoutController::ActiveControllers()) {
        const GameObject& object = controller->GetGameObject();
        if (wanted(object)) entries.push_back({controller, DepthOf(object)});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.depth != b.depth) return a.depth < b.depth;
        return a.controller->ControlsOwnRect() && !b.controller->ControlsOwnRect();
    });
    return entries;
}

// Inputs are worked out from the deepest up, so a group sees its children's results; rectangles
// are set from the top down, so a child is placed in a parent already set. Widths are set before
// heights are worked out, because a height may depend on a width.
void Run(const std::vector<Entry>& entries) {
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
        entry->controller->CalculateLayoutInputHorizontal();
    for (const Entry& entry : entries) entry.controller->SetLayoutHorizontal();
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
        entry->controller->CalculateLayoutInputVertical();
    for (const Entry& entry : entries) entry.controller->SetLayoutVertical();
}

}  // namespace

bool LayoutRebuilder::UnderMarked(const GameObject& object) {
    for (const GameObject* above = &object; above; above = above->Parent())
        if (const RectTransform* rect = RectTransform::Of(*above); rect && rect->layoutMark_ != 0) return true;
    return false;
}

int LayoutRebuilder::RebuildDirty() {
    const bool everything = laidOutHierarchy_ != GameObject::HierarchyVersion();
    if (!everything && marked_.empty()) {
        laidOutSizes_ = RectTransform::SizeVersion();
        return 0;
    }
    const std::vector<Entry> entries =
        Collect([everything](const GameObject& object) { return everything || UnderMarked(object); });
    // Cleared before running, so what the pass itself changes is marked for the next one.
    for (RectTransform* rect : marked_) rect->layoutMark_ = 0;
    marked_.clear();
    // Taken before the run, so a hierarchy change made by a controller makes the next pass run
    // everything. The size version is taken after it, so sizes the pass set count as laid out.
    laidOutHierarchy_ = GameObject::HierarchyVersion();
    Run(entries);
    laidOutSizes_ = RectTransform::SizeVersion();
    return static_cast<int>(entries.size());
}

void LayoutRebuilder::RebuildAll() {
    laidOutHierarchy_ = ~std::uint64_t{0};
    RebuildDirty();
}

bool LayoutRebuilder::LaidOut() {
    return laidOutHierarchy_ == GameObject::HierarchyVersion() && laidOutSizes_ == RectTransform::SizeVersion();
}

// Neither reads nor clears the marks, so the next pass may run these controllers again.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    const GameObject& top = root.GetGameObject();
    Run(Collect([&top](const GameObject& object) { return object.IsChildOf(top); }));
}

// For a child of a group inside another group, under a parent with no controller, the climb ends
// at the outer group.
void LayoutRebuilder::MarkLayoutForRebuild(const GameObject& object) {
    const GameObject* root = &object;
    while (const GameObject* parent = root->Parent()) {
        if (!HasEnabled<LayoutController>(*parent)) break;
        root = parent;
    }
    RectTransform* rect = RectTransform::Of(*root);
    if (!rect || rect->layoutMark_ != 0) return;
    marked_.push_back(rect);
    rect->layoutMark_ = marked_.size();
}

void LayoutRebuilder::MarkMoved(const GameObject& object) {
    if (const GameObject* parent = object.Parent(); parent && HasEnabled<LayoutController>(*parent))
        MarkLayoutForRebuild(*parent);
}

void LayoutRebuilder::Forget(RectTransform& rect) {
    if (rect.layoutMark_ == 0) return;
    // Any order will do: the last mark takes the leaving one's place.
    RectTransform* last = marked_.back();
    // With three marks, forgetting mark 1 moves mark 3 into slot 0 and renumbers it 1.
    marked_[rect.layoutMark_ - 1] = last;
    last->layoutMark_ = rect.layoutMark_;
    marked_.pop_back();
    rect.layoutMark_ = 0;
}

}  // namespace engine
