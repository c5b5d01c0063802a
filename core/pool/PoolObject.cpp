/*
 * Frees a pooled copy by deactivating it, the state ObjectPooling::GetObject searches for.
 */
#include "core/pool/PoolObject.h"

#include "engine/object/GameObject.h"

void PoolObject::ReturnToPool() { GetGameObject().SetActive(false); }
