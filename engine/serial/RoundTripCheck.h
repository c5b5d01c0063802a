#pragma once
// The registry-wide check every saved class must pass, run by the tests of whoever owns a registry: each
// creatable class is round-tripped blank and with a sample value in every field, so a class added later is
// covered without test code of its own. It reports a default constructor that leaves a saved field non-blank,
// a field that does not survive writing and reading, data that does not read back to the same bytes, an
// OnDeserialized that fails on data lacking every field (as the oldest saves do), and a link to a class that is not
// registered (or of which nothing registered can be created).
#include <string>
#include <vector>

#include "engine/serial/Registry.h"

namespace engine::serial {

// One line per problem, "Class: problem" or "Class.field: problem"; empty when every class passes.
std::vector<std::string> CheckRoundTrips(const Registry& registry);

}  // namespace engine::serial
