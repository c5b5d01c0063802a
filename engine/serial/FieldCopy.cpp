/*
 * Pairs fields by name through the live object's class; loaded fields without a match are skipped,
 * and unmatched live ones keep their values.
 */
#include "engine/serial/FieldCopy.h"

namespace engine::serial {

void CopyFields(const Registry& registry, const Saved& loaded, Saved& live) {
    const ClassInfo& liveClass = registry.ClassOf(live);
    for (const FieldBinding* source : registry.ClassOf(loaded).Fields()) {
        const FieldBinding* target = liveClass.FindField(source->Name());
        // CopyFrom casts the source member's address unchecked, so the types must be equal.
        if (target && target->Type() == source->Type()) target->CopyFrom(*source, loaded, live);
    }
}

}  // namespace engine::serial
