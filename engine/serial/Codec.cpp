/*
 * Names the kind of the item at the cursor, so callers that have read further seek back first.
 */
#include "engine/serial/Codec.h"

#include <string>

#include "engine/serial/SerialError.h"

namespace engine::serial {

void ThrowMismatch(std::string_view expected, const CborIn& in) {
    throw SerialError("expected " + std::string(expected) + ", found " + std::string(in.KindName()));
}

}  // namespace engine::serial
