#pragma once
// A loaded object never replaces the live one: its saved fields are copied into the live object, each where the
// live object's class has a saved field of the same name and the same type. The copy is shallow: the live object
// takes over the loaded sub-objects, so a link back to the loaded object itself expires once that is dropped.
#include "engine/serial/Registry.h"

namespace engine::serial {

// Throws SerialError when either object's class is not registered.
void CopyFields(const Registry& registry, const Saved& loaded, Saved& live);

}  // namespace engine::serial
