#include "core/utils/SceneService.h"

#include <string>
#include <typeindex>
#include <unordered_set>

#include "core/utils/DebugQuor.h"
#include "engine/object/WorldVersion.h"
#include "engine/platform/TypeName.h"

namespace {

std::unordered_set<std::type_index>& OpenStreaks() {
    static std::unordered_set<std::type_index> types;
    return types;
}

}  // namespace

void SceneServiceLog::Missing(const std::type_info& type) {
    if (OpenStreaks().insert(type).second) DebugQuor::LogWarning(engine::ReadableTypeName(type) + " is not found");
}

void SceneServiceLog::Found(const std::type_info& type) { OpenStreaks().erase(type); }

void SceneServiceLog::ResetStatics() {
    OpenStreaks().clear();
    // The kept misses go with the streaks, so a new run looks (and reports) afresh.
    engine::WorldVersion::Bump();
}
