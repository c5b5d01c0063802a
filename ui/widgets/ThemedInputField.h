#pragma once
// A one-line entry over its place in a window: a rounded box, the text and the hint inside it.
#include <cstddef>
#include <string>

#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"
#include "engine/widgets/InputField.h"

namespace ThemedInputField {

// At most `limit` characters (0 for none).
engine::InputField& Build(const engine::Theme& theme, engine::GameObject& place, std::string hint, std::size_t limit);

}  // namespace ThemedInputField
