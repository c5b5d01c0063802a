#include "engine/serial/OwnershipGraph.h"

#include <cstdint>

namespace engine::serial {

std::optional<std::size_t> OwnershipGraph::FindCycle(std::size_t objectCount) const {
    // Links grouped by owner: the owned objects of `o` are owned[first[o]] to owned[first[o + 1] - 1].
    std::vector<std::size_t> first(objectCount + 1, 0);
    for (const auto& link : links_) ++first[link.first + 1];
    for (std::size_t o = 0; o < objectCount; ++o) first[o + 1] += first[o];
    std::vector<std::size_t> owned(links_.size());
    std::vector<std::size_t> filled(first.begin(), first.end() - 1);
    for (const auto& link : links_) owned[filled[link.first]++] = link.second;

    // Depth-first with an explicit stack, since ownership chains can be as long as the graph.
    enum class Mark : std::uint8_t { Unvisited, OnPath, Done };
    std::vector<Mark> marks(objectCount, Mark::Unvisited);
    std::vector<std::pair<std::size_t, std::size_t>> path;  // object, index of its next owned link
    for (std::size_t start = 0; start < objectCount; ++start) {
        if (marks[start] != Mark::Unvisited) continue;
        marks[start] = Mark::OnPath;
        path.emplace_back(start, first[start]);
        while (!path.empty()) {
            auto& [object, next] = path.back();
            if (next == first[object + 1]) {
                marks[object] = Mark::Done;
                path.pop_back();
                continue;
            }
            const std::size_t child = owned[next++];
            if (marks[child] == Mark::OnPath) return child;
            if (marks[child] == Mark::Unvisited) {
                marks[child] = Mark::OnPath;
                path.emplace_back(child, first[child]);
            }
        }
    }
    return std::nullopt;
}

}  // namespace engine::serial
