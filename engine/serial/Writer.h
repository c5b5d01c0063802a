#pragma once
// Writes the graph of saved objects reachable from a root: every object once, with its class name and every
// field of its table by name; an object reached again is written as a reference, so shared objects and cycles
// through back links survive. Throws SerialError naming the class and field when an object's class is not
// registered or when owning links form a cycle (such a graph could never be freed once read back).
#include <cstdint>
#include <vector>

#include "engine/serial/Registry.h"

namespace engine::serial {

std::vector<std::uint8_t> Write(const Registry& registry, const Saved& root);

}  // namespace engine::serial
