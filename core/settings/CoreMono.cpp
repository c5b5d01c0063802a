/*
 * Looks up the scene's CoreMono, which holds the build settings.
 */
#include "core/settings/CoreMono.h"

#include "core/utils/SceneService.h"

CoreMono* CoreMono::Instance() { return SceneService<CoreMono>::Find(); }
