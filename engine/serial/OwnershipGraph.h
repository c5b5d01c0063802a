#pragma once
// The owning links between numbered objects. Owning links must not form a cycle: a cycle of shared owners is
// never freed. Back links (std::weak_ptr) are not recorded here.
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace engine::serial {

class OwnershipGraph {
public:
    void AddLink(std::size_t owner, std::size_t owned) { links_.emplace_back(owner, owned); }

    // An object on a cycle of owning links among objects 0 to objectCount - 1, if there is one.
    std::optional<std::size_t> FindCycle(std::size_t objectCount) const;

private:
    std::vector<std::pair<std::size_t, std::size_t>> links_;
};

}  // namespace engine::serial
