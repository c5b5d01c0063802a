#pragma once
// Reads a graph written by Write: creates every object blank by its registered class name, fills the fields by
// name (stored fields the class no longer has are skipped, fields the data lacks stay blank), resolves links and
// checks them against their declared classes, then runs every object's OnDeserialized, the root's last.
// Throws SerialError, naming the class and field, for corrupted, truncated or hostile data, an unknown class, a
// value of another type than the field's, or owning links that form a cycle; nothing of a failed read survives.
#include <cstdint>
#include <memory>
#include <span>

#include "engine/serial/LinkCodecs.h"
#include "engine/serial/ReadLimits.h"
#include "engine/serial/Registry.h"

namespace engine::serial {

struct ReadOptions {
    ReadLimits limits;
    // Off only to compare data as stored (the round-trip check); the game always runs them.
    bool runHooks = true;
};

// The root must be accepted by `root`, checked before any hook runs.
std::shared_ptr<Saved> ReadGraph(const Registry& registry, std::span<const std::uint8_t> bytes,
                                 const ReadOptions& options, const LinkTarget& root);

// Proves that Read would take the bytes, short of the values themselves: the scan that bounds them, the format,
// every listed class and the layout, class and memory of every object, without making one. Throws SerialError
// as Read would.
void CheckGraph(const Registry& registry, std::span<const std::uint8_t> bytes, const ReadLimits& limits);

template <class T = Saved>
std::shared_ptr<T> Read(const Registry& registry, std::span<const std::uint8_t> bytes,
                        const ReadOptions& options = {}) {
    return std::static_pointer_cast<T>(ReadGraph(registry, bytes, options, LinkTo<T>(true)));
}

}  // namespace engine::serial
