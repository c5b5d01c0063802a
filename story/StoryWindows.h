#pragma once
// The story's window descriptions: the main engineer's message window.
#include "engine/form/WindowDescription.h"
#include "engine/look/Theme.h"

namespace StoryWindows {

// Registers the descriptions; built windows keep the theme they were built with.
void Register();
engine::form::WindowDescription DescribeMainEngineerMessageWindow(const engine::Theme& theme);

}  // namespace StoryWindows
