#include "core/settings/CoreMono.h"

#include "core/utils/CoreUtils.h"
#include "engine/object/Handle.h"

CoreMono* CoreMono::Instance() {
    static engine::Handle<CoreMono> instance;
    if (!instance) instance = Zorv::Core::CoreUtils::FindFirstObjectOfType<CoreMono>(true, false);
    return instance.Get();
}
